// One script position for every reader: the feeder hands the library's
// event reader the pending-key string at that position, the idle hook
// hands out the key there itself; each advances it by the key it took.
#include "designer/demo/demo_keys.h"

#include <cstring>

#include "designer/core/test_form_hooks.h"
#include "designer/core/ticks.h"
#include "designer/demo/demo_state.h"
#include "casement/input.h"

namespace {

constexpr int kAfterEnterTicks = 20;
constexpr int kAfterDownTicks = 4;

// The key at the script position, 0 at its end.
uint16_t key_at(int position) {
  if (!gDemo.playing || position < 0) return 0;
  if (gDemo.word_script)
    return position < static_cast<int>(gDemo.words.size()) ? gDemo.words[position] : 0;
  return position < kByteScriptRoom ? static_cast<uint8_t>(gDemo.bytes[position]) : 0;
}

// The pending-key string at the script position, with its word flag.
void point_pending_string(EventRecord& ev) {
  if (!key_at(gDemo.position)) {
    ev.playback = nullptr;
    return;
  }
  if (gDemo.word_script) {
    ev.mask |= EM_CODES;
    ev.playback = &gDemo.words[gDemo.position];
  } else {
    ev.mask &= static_cast<uint16_t>(~EM_CODES);
    ev.playback = &gDemo.bytes[gDemo.position];
  }
}

void clear_pending_string() {
  EventRecord& ev = vevent();
  ev.playback = nullptr;
  ev.mask &= static_cast<uint16_t>(~EM_CODES);
}

// The waits after and before each scripted key, left out once Esc is held:
// the script's remaining steps are then done at once.
void script_wait(int ticks) {
  if (gDemo.held_key != KEY_ESC) WaitTicks(ticks);
}

}  // namespace

void HoldUsersKeys() {
  while (vkeyready()) {
    uint16_t key = static_cast<uint16_t>(vgetkey());
    if (!gDemo.held_key || key == KEY_ESC) gDemo.held_key = key;
  }
}

uint16_t TakeHeldKey() {
  uint16_t key = gDemo.held_key;
  gDemo.held_key = 0;
  return key;
}

void PlayBytes(const char* keys) {
  std::memset(gDemo.bytes, 0, sizeof gDemo.bytes);
  std::strncpy(gDemo.bytes, keys, kByteScriptRoom - 1);
  gDemo.word_script = false;
  gDemo.position = 0;
  gDemo.playing = true;
}

void PlayWords(std::initializer_list<KeyRun> runs) {
  gDemo.words.clear();
  for (const KeyRun& r : runs)
    for (int i = 0; i < r.count; ++i) gDemo.words.push_back(r.key);
  gDemo.words.push_back(0);
  gDemo.word_script = true;
  gDemo.position = 0;
  gDemo.playing = true;
}

void StopScript() {
  gDemo.playing = false;
  gDemo.words.clear();
  std::memset(gDemo.bytes, 0, sizeof gDemo.bytes);
  gDemo.word_script = false;
  gDemo.position = 0;
  gDemo.idle_waited = false;
  clear_pending_string();
}

void ForgetHeldKey() { gDemo.held_key = 0; }

int ScriptKeysLeft() {
  int n = 0;
  while (key_at(gDemo.position + n)) ++n;
  return n;
}

void SetTypingDelay(int ticks) { gDemo.typing_delay = ticks; }
void SetIdleDelay(int ticks) { gDemo.idle_delay = ticks; }

int FeedDemoKey(void*, TransactionRecord*) {
  EventRecord& ev = vevent();
  if (!kzinput.event_ready) vinitevent(vmouse() ? EM_LIBRARY_MOUSE : EM_LIBRARY_NOMOUSE, &ev);
  HoldUsersKeys();
  const uint16_t scripted = key_at(gDemo.position);
  point_pending_string(ev);
  if (!scripted && gDemo.held_key) {
    // The script has run out with the designer waiting: the user's key is
    // the next event.
    gDemo.held_entry[0] = TakeHeldKey();
    ev.mask |= EM_CODES;
    ev.playback = gDemo.held_entry;
  }
  int code = vwaitevent(nullptr);
  // One key per read: the rest of the script waits for the next reader,
  // whichever it is.
  clear_pending_string();
  if (!scripted) return code;
  ++gDemo.position;
  if (scripted == KEY_ENTER || scripted == KEY_ESC) script_wait(kAfterEnterTicks);
  else if (scripted == KEY_DOWN) script_wait(kAfterDownTicks);
  else script_wait(gDemo.typing_delay);
  return code;
}

int DemoIdle(int phase) {
  if (phase == IDLE_START) {
    script_wait(gDemo.idle_delay);
    gDemo.idle_waited = true;
    return -1;
  }
  if (phase != IDLE_POLL || !gDemo.idle_waited) return -1;
  gDemo.idle_waited = false;
  // What the user typed during the wait is the demonstration's, not the
  // menu's.
  HoldUsersKeys();
  uint16_t key = key_at(gDemo.position);
  if (!key) return -1;
  ++gDemo.position;
  return key;
}

void InstallDemoKeys() {
  gTestForm.demo_key_feeder = FeedDemoKey;
  gTestForm.demo_key_argument = nullptr;
  gTestForm.demo_idle = DemoIdle;
}
