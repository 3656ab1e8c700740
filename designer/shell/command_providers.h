// The designer's commands come from several parts of the designer; each
// part offers the handlers it has (the editor's in editor_commands.h, the
// parameter dialogs' in parameter_dialogs.h, the shell's here). A null
// handler means the command is not offered (its menu item stays protected
// and its key does nothing).
#pragma once
#include "designer/core/settings.h"

// resource_commands.cpp: Load, Read Window.
CommandHandler ResourceHandlerOf(CommandId c);
// help_commands.cpp: About, Help.
CommandHandler HelpHandlerOf(CommandId c);
// attribute_commands.cpp: logical attributes and the atsay, background and
// line-draw attribute choices.
CommandHandler AttributeHandlerOf(CommandId c);
// customize_command.cpp: Customize Scrivo.
int CustomizeCommand(MenuItem* item);

// --- hooks of the dispatcher and the palette --------------------------------
// F1 in the designer: help for the current situation (help_commands.cpp).
void ShowHelp();
// The menu bar's help routine (help_commands.cpp); null while help is not
// offered.
using MenuHelpHook = int (*)(MenuItem* item);
MenuHelpHook DesignerMenuHelp();
// Clicks on the ATSAY and BKGRND choice panels (attribute_commands.cpp), in
// sub-palette rows (palette_layout.h).
void AttributePaletteClick(int row);
