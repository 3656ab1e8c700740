// The demonstration's one state record: its windows, the key script being
// played, and the form slot it works in.
#pragma once
#include <cstdint>
#include <vector>

#include "casement/screen.h"

constexpr int kEscResult = 27;  // a pause or scene ended by Esc

struct DemoState {
  // Windows (0 = none).
  HWND pause_window = 0;
  HWND logo = 0;
  HWND intro = 0;      // the introduction window and its six panels
  HWND strip = 0;      // the message strip
  HWND label = 0;      // the label box on the screen
  HWND panel = 0;      // scene 16's title window
  HWND features = 0;   // scene 16's sliding feature pairs
  HWND code = 0;       // scene 17's program listing
  HWND memo = 0;       // scene 7's memo window
  // The key script: bytes (a C text) or 16-bit codes, and how far it was
  // read.
  char bytes[128] = {};
  std::vector<uint16_t> words;
  bool word_script = false;
  int position = 0;
  bool playing = false;
  int typing_delay = 2;
  int idle_delay = 10;
  bool idle_waited = false;  // the idle hook waited and may give a key
  // A key the user pressed while the script was playing, kept for the
  // next pause (0 none); Esc wins over any other.
  uint16_t held_key = 0;
  // That key as the pending-key string the event reader is handed, once the
  // script has run out and the designer waits for the user.
  uint16_t held_entry[2] = {};
  // The form slot of the demonstration's own (-1 none) and what the run
  // changes of the designer, so that the clean-up can put it back.
  int slot = -1;
  int user_slot = 0;
  int mode = 6;  // BKGRND
  bool colours_saved = false;
  int16_t colours[15] = {};
};
extern DemoState gDemo;

// Deletes a demonstration window if it exists and forgets it.
void DropWindow(HWND& w);
