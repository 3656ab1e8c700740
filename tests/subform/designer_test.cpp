// The whole designer: a subform of three items designed from scratch in
// SUBFORM mode, run with Alt T as live data entry, then copied.
#include "designer/core/form_objects.h"
#include "designer/core/subform_detail.h"
#include "casement/input.h"
#include "tests/support/designer_run.h"
#include "tests/support/headless_fixture.h"

namespace {

std::vector<uint16_t> keys(const std::string& s) { return {s.begin(), s.end()}; }
std::vector<uint16_t> operator+(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<FormObject*> subforms() {
  std::vector<FormObject*> v;
  FormObject* head = CurrentSlot().objects;
  if (!head) return v;
  FormObject* o = head;
  do {
    if (o->kind == SUBFORM) v.push_back(o);
    o = o->next;
  } while (o != head);
  return v;
}

bool three_items(plat::Headless&) {
  std::vector<FormObject*> s = subforms();

  if (s.size() != 1 || s[0]->subform->items.size() != 3) return false;
  const std::vector<SubformItemDetail>& it = s[0]->subform->items;
  return it[0].template_text == "999" && it[0].title == "Qty" && std::string(it[1].type_name) == "STRING" &&
         it[2].template_text == "99/99/99" && std::string(it[2].type_name) == "DATE";
}

bool copied(plat::Headless&) {
  std::vector<FormObject*> s = subforms();
  return s.size() == 2 && s[1]->row == 12 && s[1]->subform->items.size() == 3 &&
         s[1]->subform->items[2].column == s[1]->column + 16;
}

class SubformDesigner : public HeadlessTest {};

TEST_F(SubformDesigner, ASubformOfThreeItemsIsDesignedTestedAndCopied) {
  std::vector<Step> steps = StartUpSteps();
  // Each item: its template, Enter; the guessed type, OK.
  const std::vector<uint16_t> item_ok = {KEY_ENTER, KEY_CTRL_ENTER};
  std::vector<Step> more = {
      {"Form1", {KEY_ALT_5, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}},
      {"Subform Definitions", keys("Orders") + std::vector<uint16_t>{KEY_TAB, KEY_CTRL_K, '4', KEY_TAB, KEY_TAB,
                                                                     KEY_CTRL_K, '3', '0', KEY_CTRL_ENTER}},
      {"Row:  3", keys("999") + std::vector<uint16_t>{KEY_ENTER}},
      {"Field Type:", {KEY_ENTER, KEY_TAB, KEY_TAB, KEY_TAB, 'Q', 't', 'y', KEY_CTRL_ENTER}},
      {"Col:  3", std::vector<uint16_t>{KEY_RIGHT, KEY_RIGHT} + keys("XXXXXXXXXX") + std::vector<uint16_t>{KEY_ENTER}},
      {"Field Type:", item_ok},
      {"Col: 15", std::vector<uint16_t>{KEY_RIGHT} + keys("99/99/99") + std::vector<uint16_t>{KEY_ENTER}},
      // The template suggests LONG: the list is left, the entry retyped.
      {"Field Type:",
       std::vector<uint16_t>{KEY_ESC, KEY_CTRL_K} + keys("DATE") + std::vector<uint16_t>{KEY_CTRL_ENTER}},
      // Enter with no item in progress ends the definition.
      {"Col: 24", {KEY_ENTER}},
      {"SUBFORM", {KEY_ALT_T}, three_items},
      // The test: the subform's rows take values; F10 leaves it and the test.
      {"Qty", keys("12") + std::vector<uint16_t>{KEY_TAB} + keys("widgets")},
      {"widgets", {KEY_F10}},
      {"Form1", {KEY_HOME, KEY_ALT_A}},
      {"SE1", std::vector<uint16_t>(9, KEY_DOWN) + std::vector<uint16_t>{KEY_ALT_Y}},
      {"same object name", {KEY_ENTER}},
      {"Form1", {}, copied},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  std::vector<Step> quit = QuitSteps();
  steps.insert(steps.end(), quit.begin(), quit.end());
  DesignerRun run = RunDesignerSteps({}, steps);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
