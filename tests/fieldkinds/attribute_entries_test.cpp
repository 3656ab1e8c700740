// Every dialog entry where a logical attribute number is typed refuses a
// number outside 0 to 64 as it is left (the bell, the number put back, the
// cursor kept in the entry), and takes one inside.
#include <gtest/gtest.h>

#include <functional>

#include "designer/core/editor_state.h"
#include "designer/core/settings.h"
#include "designer/dialogs/customize_dialog.h"
#include "designer/dialogs/memo_dialog.h"
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/shell/designer_screen.h"
#include "casement/input.h"
#include "tests/fieldkinds/fieldkinds_fixture.h"

namespace {

class AttributeEntries;

struct EntryCase {
  const char* name;
  const char* first;  // typed before the tabs (a mandatory name)
  int tabs;           // from the first entry to the attribute's
  std::function<void(AttributeEntries&)> open;
  std::function<int16_t(AttributeEntries&)> stored;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class AttributeEntries : public FieldKindsTest, public ::testing::WithParamInterface<EntryCase> {
 public:
  FormObject* memo = nullptr;
  // MEMO mode: a memo typed at (2, 5), Enter opens its window dialog.
  void DefineMemo() {
    SelectMode(MEMO);
    Goto(2, 5);
    Type("Notes");
    Press(KEY_ENTER);
    for (FormObject* o : Objects())
      if (o->kind == MEMO) memo = o;
  }
};

TEST_P(AttributeEntries, RefuseANumberPastTheLogicalAttributes) {
  const EntryCase& c = GetParam();
  const int beeps = screen->beeps();
  Queue(c.first);
  for (int i = 0; i < c.tabs; ++i) Queue({KEY_TAB});
  // 65 is refused as the entry is left: the cursor stays, so the next
  // number lands in the same entry, and OK takes it.
  Queue({KEY_CTRL_K, '6', '5', KEY_TAB, KEY_CTRL_K, '6', '4', KEY_CTRL_ENTER});
  c.open(*this);
  EXPECT_EQ(c.stored(*this), 64);
  EXPECT_EQ(screen->beeps() - beeps, 1);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, AttributeEntries,
    ::testing::Values(
        EntryCase{"FormParametersWindowClear", "", 17, [](AttributeEntries&) { FormParametersDialog(nullptr); },
                  [](AttributeEntries&) { return CurrentSlot().window.clear_attr; }},
        EntryCase{"FormParametersNormalPrompt", "", 20, [](AttributeEntries&) { FormParametersDialog(nullptr); },
                  [](AttributeEntries&) { return CurrentSlot().form.normal_prompt; }},
        EntryCase{"FormParametersLineDraw", "", 33, [](AttributeEntries&) { FormParametersDialog(nullptr); },
                  [](AttributeEntries&) { return CurrentSlot().form.line_draw; }},
        EntryCase{"DefaultParametersFrame", "", 19, [](AttributeEntries&) { DefaultParametersDialog(); },
                  [](AttributeEntries&) { return settings().window_parameters.frame_attr; }},
        EntryCase{"DefaultParametersAltProtField", "", 29, [](AttributeEntries&) { DefaultParametersDialog(); },
                  [](AttributeEntries&) { return settings().form_parameters.alt_protected_field; }},
        EntryCase{"MemoDefaultsWindow", "", 6, [](AttributeEntries&) { MemoDefaultsDialog(); },
                  [](AttributeEntries&) { return settings().memo.window_attr; }},
        EntryCase{"MemoDefaultsShadow", "", 14, [](AttributeEntries&) { MemoDefaultsDialog(); },
                  [](AttributeEntries&) { return settings().memo.shadow_attr; }},
        EntryCase{"MemoWindowFrame", "notes", 15, [](AttributeEntries& t) { t.DefineMemo(); },
                  [](AttributeEntries& t) {
                    return t.memo ? vrecord(t.memo->field->memo->window)->frame_attr : int16_t{-1};
                  }},
        EntryCase{"CustomizeStatusText", "", 46, [](AttributeEntries&) { CustomizeDialog(); },
                  [](AttributeEntries&) { return settings().colour(ColourRole::StatusText); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
