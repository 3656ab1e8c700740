// The main loop's state: the designer's own event record and what the
// last key led to, and what the run was started as (its edition, where
// its help file is, whether the demonstration drives it). It changes with
// every event, while the forms and the screen change only when a command
// acts on them.
#pragma once
#include <cstdint>
#include <string>

#include "casement/input.h"

struct MainLoop {
  EventRecord events;  // the designer's own event record
  uint16_t last_key = 0;
  uint16_t mouse_buttons = 0;  // buttons at the last mouse event
  bool quit_confirmed = false;
  uint16_t quit_key = KEY_ALT_Q;  // the Quit binding
  int help_topic = 1;          // what F1 shows now
  std::string help_title;      // the title of the help topic about to be shown
  bool demo_driven = false;
  // The full edition (scrivo) saves forms, windows and printouts and asks
  // before a changed form is closed; the demonstration edition does not.
  bool full_edition = false;
  std::string help_path;  // whole, however deep the program's folder
};

extern MainLoop gLoop;

// Menus and the library's dialogs read the mouse through records of their
// own: a button they saw pressed (a pulldown item or a push button chosen)
// is still down when the designer reads its record again. The designer's
// record takes that reading as it is, so that neither the held button nor
// its release counts as a press or a release of the designer's. Every read
// of the designer's record comes after it.
void TakeOtherReadings();
