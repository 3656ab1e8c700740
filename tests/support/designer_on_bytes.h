// The whole designer fed with the bytes a terminal sends: the bytes go
// through the terminal's key decoder and the decoded keys and mouse
// readings through the designer's dispatcher over the headless screen,
// one event each time the program waits for one. Shared by the
// whole-program fuzz program and the tests of its seeds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless.h"

// The first byte picks the start and the terminal family (see
// kByteRunStarts); the rest is what the terminal sends. Runs end after
// this many decoded events, or this much virtual time, whatever the bytes
// still hold.
constexpr size_t kByteRunMaxEvents = 1000;
constexpr uint32_t kByteRunMaxTicks = 18 * 60 * 60;  // an hour
// Once the bytes are spent the run is ended as a user would: Esc out of
// whatever is open, then Quit and Yes, at most this many times.
constexpr int kByteRunQuitTries = 40;

// Where a run starts: a new form, the shipped sample form, a form of one
// object of every kind, or the 50-row screen with the sample form.
struct ByteRunStart {
  const char* name;
  const char* argument;  // the command line's, or null
  int rows;
};
extern const ByteRunStart kByteRunStarts[4];

struct ByteRunOutcome {
  int exit_status = -1;      // -1: the program did not end
  size_t events = 0;         // decoded events the bytes held (at most the cap)
  size_t delivered = 0;      // of them taken by the program
  bool quit_by_input = false;  // the bytes themselves chose Quit and Yes
  bool trapped = false;        // Esc and Quit could not end it
  bool out_of_time = false;    // the virtual hour ran out first
  // A run is sound when it ended with status 0, after taking every event
  // (or all the time it had) or because its own keys confirmed Quit.
  bool sound() const {
    return exit_status == 0 && !trapped && (delivered == events || quit_by_input || out_of_time);
  }
};

// Runs the designer once on the bytes, in a folder of its own that holds
// the forms it starts with (the current folder is the same again after).
// `watch`, when given, sees the screen each time the program waits.
ByteRunOutcome RunDesignerOnBytes(const uint8_t* data, size_t size,
                                  const std::function<void(plat::Headless&)>& watch = {});
