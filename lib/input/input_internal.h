// Shared by the input files: break requests, mouse readings and the line
// breaks of pastes.
#pragma once
#include "casement/input.h"

namespace input_detail {

// Takes a pending break request from the platform and acts on it: the
// installed handler while checking is off, the orderly exit while it is on
// (`mask_check`: the event record asks for the check). Otherwise ignored.
void poll_break(bool mask_check);

// Next mouse reading in pixels (also kept as the last known reading) and
// the wheel notches turned with it; false without a mouse.
bool read_mouse(int& x, int& y, int& buttons, int& wheel);

// Drops the paste line breaks at the front of the keyboard buffer, for the
// readers that never take them. True when a key other than those waits.
bool key_waiting();

}  // namespace input_detail
