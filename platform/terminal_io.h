// The terminal itself: raw mode, the alternate screen, the signals that
// must put it back, and plain byte I/O. One terminal per process, so this
// is a set of functions over one state record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat::tty {

// Finds the terminal to draw on and read from: standard input and output
// when both are terminals, else the controlling terminal (/dev/tty), so
// that output sent to a file or a pipe leaves the screen to the program.
// False when the process has no terminal at all.
bool open_terminal();

// Saves the terminal's settings, switches to raw mode, sends `start` (the
// program's modes: terminal_modes), and installs the signal handlers and
// the exit hook that send `leave` and put the settings back.
void enter(std::string_view start, std::string_view leave);
// Raw mode and the alternate screen again, after a suspension.
void reenter();
// Puts the terminal back as it was found, for good. Safe to call twice.
void leave();
// Raw mode and the alternate screen again after leave(), for a program
// that draws once more after giving the terminal back.
void take_back();
// The terminal is in our modes now (not suspended, not left).
bool active();
// leave() was called: the screen is not ours any more.
bool closed();
// Stops the process as Ctrl-Z does from a shell: leaves the terminal,
// stops, and on continuing reports a continue (take_continued).
void suspend();

// Events the signal handlers note; each is reported once.
bool take_break();      // SIGINT from outside
bool take_resized();    // SIGWINCH
bool take_continued();  // SIGCONT (after a stop)

// Terminal size in cells; false when it cannot be read.
bool size(int& rows, int& cols);

// Writes all bytes to standard output, retrying on interruption.
void write_all(std::string_view bytes);
// Reads what standard input has now, without waiting; 0 when nothing.
size_t read_available(uint8_t* buf, size_t cap);
// The terminal went away: a read found the end of its input or failed
// (EIO after a hang-up). Nothing more will come.
bool hung_up();
// Waits until input arrives, a signal is noted, or timeout_ms passes.
// Returns true when input is there.
bool wait_readable(int timeout_ms);

// Sleeps, woken early by a noted signal.
void sleep_ms(int ms);

// The Linux console's shift and lock state as BIOS shift bits; -1 when it
// cannot be read.
int linux_console_shift();

}  // namespace plat::tty
