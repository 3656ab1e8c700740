// The editor's commands and keys, as the shell's dispatcher and command
// table reach them. A null handler means the command is not offered.
#pragma once
#include <cstdint>

#include "designer/core/settings.h"
#include "casement/screen.h"

// Handlers of the editing commands (cursor movement, scrolling, object
// operations, test); null for commands the editor does not offer yet.
CommandHandler EditorHandlerOf(CommandId c);
// The Move Cursor and Scroll Form commands alone.
CommandHandler CursorCommandOf(CommandId c);
// background_commands.cpp: erasing, lines, graphic set, line drawing.
CommandHandler BackgroundHandlerOf(CommandId c);
// field_kind_commands.cpp: memo and ticker definition.
CommandHandler FieldKindHandlerOf(CommandId c);
// scrap_commands.cpp: cut, copy and paste through the scrap.
CommandHandler ScrapHandlerOf(CommandId c);

// An arrow key in the edit window. Non-zero: the dispatcher returns at
// once, without its status-bar refresh.
int MoveCursorKey(int key);
// Any other key that is no command: the typing handler.
void TypingKey(int key);
// A key while the graphic character set is in use (background_commands.cpp).
void GraphicSetKey(uint16_t key);
// A left-button release on the edit window's interior or frame.
void EditWindowClick(int screen_row, int screen_col);
// Clicks on the sub-palettes, in their rows (palette_layout.h): the BKGRND
// boxes and line-draw choices (background_commands.cpp), Start in TICKER
// mode (field_kind_commands.cpp), Start or End and Cancel in SUBFORM mode
// (subform_definition.cpp).
void BackgroundPaletteClick(int row);
void TickerPaletteClick(int row);
void SubformPaletteClick(int row);
// Moves the view the least amount that shows the cursor.
void KeepCursorVisible();
// Applies the view steps a click on the frame asked for (after the
// dispatcher's status-bar refresh).
void ApplyFrameScroll();
// Turns of the mouse wheel over a window whose logical window is taller
// than its view: the view moves WHEEL_ROWS rows per notch (down when
// positive), no further than the logical window reaches; the cursor stays.
void WheelScroll(HWND w, int notches);
