// The whole designer: a memo and a ticker defined through their modes and
// dialogs, then tested with Alt T, typed into, and left with Esc.
#include "designer/core/form_objects.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"

namespace {

// Widens each character to one key code, so plain ASCII text can be joined with KEY_ constants in
// a single step.
std::vector<uint16_t> keys(const std::string& s) { return {s.begin(), s.end()}; }
// The left side is taken by value and extended, so the result is a new vector and neither operand
// changes. The keys keep their order: text first, then the keys that end it.
std::vector<uint16_t> operator+(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The objects form a ring, so reaching the head again ends the search. The do/while looks at the
// head before comparing; a plain while on the same condition would stop before the first object.
FormObject* first_of(int kind) {
  FormObject* head = CurrentSlot().objects;
  if (!head) return nullptr;
  FormObject* o = head;
  do {
    if (o->kind == kind) return o;
    o = o->next;
  } while (o != head);
  return nullptr;
}

// The null tests come before the dereferences they guard. The twenty X characters come from the
// single X typed with a maximum width of 20; the width of 10 is the screen width typed before it.
bool both_defined(plat::Headless&) {
  FormObject* m = first_of(MEMO);
  FormObject* t = first_of(TICKER);
  return m && t && m->field->memo && m->field->memo->window > 0 && t->field->picture &&
         std::string(t->field->picture) == "XXXXXXXXXXXXXXXXXXXX" && t->width == 10;
}

class FieldKindsDesigner : public HeadlessTest {};

TEST_F(FieldKindsDesigner, AMemoAndATickerAreDefinedAndTestedAsDataEntry) {
  std::vector<Step> steps = StartUpSteps();
  std::vector<Step> more = {
      {"Form1", {KEY_ALT_3}},
      {"MEMO", keys("Notes") + std::vector<uint16_t>{KEY_ENTER}},
      {"Memo Window Parameters",
       keys("memo") + std::vector<uint16_t>{KEY_TAB, KEY_CTRL_K, '5', KEY_TAB, KEY_CTRL_K, '2', '0', KEY_TAB,
                                            KEY_CTRL_K, '5', KEY_TAB, KEY_CTRL_K, '2', '0', KEY_CTRL_ENTER}},
      {"Form1", {KEY_ALT_4, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
      {"Ticker Object Name", keys("tape") + std::vector<uint16_t>{KEY_TAB, KEY_CTRL_K, '1', '0', KEY_TAB, KEY_CTRL_K,
                                                                  '2', '0', KEY_TAB, KEY_TAB, 'C'}},
      {"Repeated Character Input", {'X', KEY_CTRL_ENTER}},
      {"Picture Definition Mode", {KEY_CTRL_ENTER}},
      {"Form1", {KEY_ALT_T}, both_defined},
      {"", keys("hello")},
      {"hello", {KEY_TAB}},
      {"", keys("abc")},
      // Esc in the ticker goes back to the memo; Esc there ends the test.
      {"abc", {KEY_ESC}},
      {"hello", {KEY_ESC}},
      {"Form1", {}},
  };
  // The steps run as one script, so the start-up steps must come first and the quitting steps
  // last.
  steps.insert(steps.end(), more.begin(), more.end());
  std::vector<Step> quit = QuitSteps();
  steps.insert(steps.end(), quit.begin(), quit.end());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
