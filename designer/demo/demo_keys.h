// The demonstration's key scripts and the ways their keys reach the real
// designer: one script position that every reader advances, the key
// feeder through which the dispatcher, the dialogs, Test Form and the
// demonstration's own transactions read (the library's pending-key
// string), and the idle hook that feeds menus and pick lists.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "casement/transaction.h"

// A byte script: ordinary characters, Tab, Enter and Esc, as a C text.
constexpr int kByteScriptRoom = 128;

// A run of one key in a word script: `count` times `key`.
struct KeyRun {
  uint16_t key;
  int count = 1;
};

// A key the user presses while the script plays is the demonstration's, not
// the designer's: given to a dialog or menu in the middle of the script, it
// would leave the script's later keys landing where the script never meant
// them (a field dialog waiting for good). The feeder and the idle hook take
// it before each scripted key and keep it for the next pause (Pause), Esc
// winning over any other; with Esc kept, the script's remaining steps go on
// without their waits, so that the demonstration ends at once.
void HoldUsersKeys();
// The kept key (0 none), forgotten as it is taken.
uint16_t TakeHeldKey();
void ForgetHeldKey();

// Makes the next keys come from a byte script (the text is copied, at most
// 127 characters) or a word script (the runs are spelled out). The position
// starts at the first key.
void PlayBytes(const char* keys);
void PlayWords(std::initializer_list<KeyRun> runs);
// No script any more: the pending-key string is cleared with its word flag.
void StopScript();
// Keys of the script not yet read.
int ScriptKeysLeft();

// Ticks waited after each scripted key (2 unless a scene says otherwise),
// and before each key a menu takes through the idle hook.
void SetTypingDelay(int ticks);
void SetIdleDelay(int ticks);

// The key feeder: the next key of the script through the library's event
// reader, then the wait that lets the viewer follow (20 ticks after Enter or
// Esc, 4 after Down, else the typing delay). When the script has run out,
// the next real event.
int FeedDemoKey(void* argument, TransactionRecord* t);
// The idle hook: with 0 it waits the idle delay, with 1 it gives the next
// script key once per wait (-1 none).
int DemoIdle(int phase);

// Gives the designer the feeder and the hook (the demo flag decides when
// they are used).
void InstallDemoKeys();
