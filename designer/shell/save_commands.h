// The full edition's File commands: Save, Save As, Save Window and Print,
// and the question asked before a changed form is closed, replaced or left.
#pragma once
#include "designer/shell/command_providers.h"

// The handlers of Save, Save As, Save Window and Print; null for other
// commands.
CommandHandler SaveHandlerOf(CommandId c);

// Before the current form is closed, or replaced by Load or Read Window:
// in the full edition a changed form asks whether to save it first (Yes saves it, through Save As when it has
// no name yet). True to go on; false when the user cancelled or the save
// did not happen. The demonstration edition always goes on.
bool KeepChangesOfCurrentForm();
// Before quitting: the same for every changed form in turn, each made the
// current form first so that the user sees what is asked about.
bool KeepChangesOfEveryForm();
// The Quit question, then KeepChangesOfEveryForm: true to quit.
bool ConfirmQuit();
