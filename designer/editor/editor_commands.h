// The editor's commands and keys, as the shell's dispatcher reaches them.
#pragma once
#include "designer/shell/settings.h"

struct MenuItem;
using CommandHandler = int (*)(MenuItem* item);

// Handlers of the editing commands (cursor movement, scrolling, object
// operations, test); null for commands the editor does not offer yet.
CommandHandler EditorHandlerOf(CommandId c);
// The Move Cursor and Scroll Form commands alone.
CommandHandler CursorCommandOf(CommandId c);

// An arrow key in the edit window. Non-zero: the dispatcher returns at
// once, without its status-bar refresh.
int MoveCursorKey(int key);
// Any other key that is no command: the typing handler.
void TypingKey(int key);
// A left-button release on the edit window's interior or frame.
void EditWindowClick(int screen_row, int screen_col);
// Moves the view the least amount that shows the cursor.
void KeepCursorVisible();
// Applies the view steps a click on the frame asked for (after the
// dispatcher's status-bar refresh).
void ApplyFrameScroll();
