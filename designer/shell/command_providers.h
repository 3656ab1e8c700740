// The designer's commands come from several parts of the designer; each
// part offers the handlers it has. A null handler means the command is not
// offered (its menu item stays protected and its key does nothing).
#pragma once
#include <cstdint>

#include "designer/shell/settings.h"

struct MenuItem;
using CommandHandler = int (*)(MenuItem* item);

// designer/editor: typing, cursor, object operations, Test Form.
CommandHandler EditorHandlerOf(CommandId c);
// designer/dialogs/resource_commands.cpp: Load, Read Window.
CommandHandler ResourceHandlerOf(CommandId c);
// designer/shell/help_commands.cpp: About, Help.
CommandHandler HelpHandlerOf(CommandId c);
// designer/editor/background_commands.cpp: erasing, lines, graphic set,
// line drawing.
CommandHandler BackgroundHandlerOf(CommandId c);
// designer/shell/attribute_commands.cpp: logical attributes and the
// atsay, background and line-draw attribute choices.
CommandHandler AttributeHandlerOf(CommandId c);
// designer/dialogs/field_kind_commands.cpp: memo and ticker definition.
CommandHandler FieldKindHandlerOf(CommandId c);
// designer/dialogs/parameter_commands.cpp: form and default parameters,
// titles, shadow, reorder.
CommandHandler ParameterHandlerOf(CommandId c);
// designer/editor/scrap_commands.cpp: cut, copy and paste through the scrap.
CommandHandler ScrapHandlerOf(CommandId c);

// --- hooks of the dispatcher and the palette --------------------------------
// F1 in the designer: help for the current situation (help_commands.cpp).
void ShowHelp();
// The menu bar's help routine (help_commands.cpp); null while help is not
// offered.
using MenuHelpHook = int (*)(MenuItem* item);
MenuHelpHook DesignerMenuHelp();
// A key while the graphic character set is in use (background_commands.cpp).
void GraphicSetKey(uint16_t key);
// Clicks on the sub-palettes: rows 10 to 13 of the BKGRND sub-palette
// (background_commands.cpp), rows 16 to 22 of the ATSAY and BKGRND choice
// panels (attribute_commands.cpp), row 15 in TICKER mode
// (field_kind_commands.cpp). Screen rows.
void BackgroundPaletteClick(int row);
void AttributePaletteClick(int row);
void TickerPaletteClick(int row);
