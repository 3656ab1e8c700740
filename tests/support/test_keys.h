// The PC key codes the tests type, by short names (one list, so that test
// files compiled together agree on them).
#pragma once

enum TestKey : int {
  kBackspace = 0x08,
  kTab = 0x09,
  kCtrlEnter = 0x0A,
  kFinish = 0x0A,  // Ctrl-Enter ends a transaction
  kClear = 0x0B,   // Ctrl-K empties a dialog's entry
  kEnter = 0x0D,
  kEsc = 0x1B,
  kSpace = 0x20,
  kShiftTab = 0x0F00,
  kF3 = 0x3D00,
  kF5 = 0x3F00,
  kF9 = 0x4300,
  kF10 = 0x4400,
  kUp = 0x4800,
  kPgUp = 0x4900,
  kLeft = 0x4B00,
  kRight = 0x4D00,
  kDown = 0x5000,
  kPgDn = 0x5100,
  kIns = 0x5200,
  kCtrlEnd = 0x7500,
  kCtrlPgDn = 0x7600,
  kCtrlHome = 0x7700,
  kCtrlPgUp = 0x8400,
};
