// Every kind of routine the library calls back reaches the data it was
// given, in each of its forms: a plain function (which finds its data in a
// global, the old way), a lambda holding a pointer, a lambda holding more
// than the routine keeps in itself, and a C function with its context,
// handed back unchanged. One table of call sites, run in every form.
#include <gtest/gtest.h>

#include <string>

#include "casement/dialog.h"
#include "casement/entry.h"
#include "casement/input.h"
#include "casement/menus.h"
#include "tests/support/headless_fixture.h"

namespace {

// What a routine reaches: the application's data. The answer is what the
// routine returns (a check's verdict, a key).
struct Probe {
  int answer = 0;
  int calls = 0;
  const void* reached = nullptr;  // the data the routine found
  std::string said;               // what the routine's form says of itself
};

enum class Form { kPlain, kLambda, kBigLambda, kContext };
const char* FormName(Form f) {
  switch (f) {
    case Form::kPlain: return "Plain";
    case Form::kLambda: return "Lambda";
    case Form::kBigLambda: return "BigLambda";
    case Form::kContext: return "Context";
  }
  return "";
}
const char* const kBigTag = "a capture longer than the routine keeps in itself";

Probe* gPlainProbe = nullptr;  // the plain form has nowhere else to find it

template <class R>
R Reach(Probe& p, const void* reached, const std::string& said) {
  ++p.calls;
  p.reached = reached;
  p.said = said;
  return static_cast<R>(p.answer);
}

template <class Rt>
struct ProbeOf;
template <class R, class... A>
struct ProbeOf<Routine<R(A...)>> {
  static R Plain(A...) { return Reach<R>(*gPlainProbe, gPlainProbe, "plain"); }
  static R WithContext(void* context, A...) {
    return Reach<R>(*static_cast<Probe*>(context), context, "context");
  }
  static Routine<R(A...)> Make(Probe& p, Form form) {
    switch (form) {
      case Form::kPlain:
        gPlainProbe = &p;
        return &Plain;
      case Form::kLambda:
        return [&p](A...) { return Reach<R>(p, &p, "lambda"); };
      case Form::kBigLambda:
        return [&p, tag = std::string(kBigTag)](A...) { return Reach<R>(p, &p, tag); };
      case Form::kContext:
        return Routine<R(A...)>(&WithContext, &p);
    }
    return nullptr;
  }
};

// One run: the probe, the form of its routine, and what the run built.
struct Scene {
  Scene(plat::Headless& s, Form f) : screen(s), form(f) {}
  ~Scene() {
    if (group) FreeControlGroup(group);
    if (subform) FreeSubform(subform);
    if (t) FreeTransaction(t);
    if (menu) FreeMenu(menu);
  }

  // The routine of type Rt in this run's form, returning `answer`.
  template <class Rt>
  Rt Make(int answer) {
    probe.answer = answer;
    return ProbeOf<Rt>::Make(probe, form);
  }
  void Keys(std::initializer_list<int> keys) {
    for (int k : keys) screen.type_key(static_cast<uint16_t>(k));
  }

  // A transaction of `fields` fields in a shown window; the fields are
  // the caller's.
  TransactionRecord* Empty(int fields) {
    window = vcreate(12, 60, 7, 1);
    vlocate(window, 2, 5);
    vshow(window, 1, 1);
    t = NewTransaction(fields, 0, nullptr, nullptr, nullptr, nullptr);
    return t;
  }
  // Two STRING fields.
  TransactionRecord* Form2() {
    Empty(2);
    DefineField(t, 0, STRING, 1, 2, "A:", 6, 5, nullptr, a, 0);
    DefineField(t, 1, STRING, 2, 2, "B:", 6, 5, nullptr, b, 0);
    return t;
  }
  // A subform of two STRING items, the transaction's one field.
  SubformRecord* Subform() {
    Empty(1);
    subform = NewSubform(t, 1, 2, 3, 3, 40, 0);
    subform->options = SO_HIDETITLE;
    AddSubformItem(STRING, -1, "XXXXX", nullptr, subform);
    AddSubformItem(STRING, -1, "XXXXX", nullptr, subform);
    return subform;
  }
  // A memo field, the transaction's one field.
  void Memo() {
    Empty(1);
    HWND memo = vcreate(3, 10, 2, 0);
    DefineField(t, 0, MEMO_FIELD, 5, 0, "Memo", 6, 10, "memo", vrecord(memo), 0);
  }
  // A push button (Enter presses it) with the action, in the one group.
  Control* Button(ControlAction action) {
    Empty(1);
    group = NewControlGroup(t, 0);
    return AddControl(" OK ", 'O', 1, PUSHBUTTON, 1, 2, nullptr, group, nullptr, std::move(action));
  }
  // A vertical list of two items, the first with the handler.
  MenuItem* List(MenuHandler handler) {
    menu = NewMenu(MENU_VLIST);
    MenuItem* first = AddMenuItem("One", "", 'O', 0, nullptr, menu, std::move(handler));
    AddMenuItem("Two", "", 'T', 0, nullptr, menu, nullptr);
    return first;
  }
  int Read() { return vread(t, window, 0); }
  SubformCell* FirstCell() const { return subform->first_item->first_cell; }

  plat::Headless& screen;
  Form form;
  Probe probe;
  HWND window = 0;
  TransactionRecord* t = nullptr;
  SubformRecord* subform = nullptr;
  ControlGroup* group = nullptr;
  MenuRecord* menu = nullptr;
  char a[6] = "", b[6] = "";
};

int Refuses(TransactionRecord*) { return 1; }  // an entry check that refuses
int Invalid(TransactionRecord*) { return 0; }  // a validation that refuses every value
int Escapes(TransactionRecord*) { return 1; }  // Esc leaves a cell as it was typed
constexpr int kHook = 2;                       // F5's entry in the hook table

struct Site {
  const char* name;
  void (*run)(Scene& s);
};

const Site kSites[] = {
    // --- the transaction's routines
    {"EntryCheck", [](Scene& s) {
       s.Form2()->entry_check = s.Make<TransactionRoutine>(1);  // 1 refuses
       EXPECT_EQ(s.Read(), KZ_ABANDON);
     }},
    {"AcceptCheck", [](Scene& s) {
       s.Form2()->accept_check = s.Make<TransactionRoutine>(1);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"AcceptedHook", [](Scene& s) {
       s.Form2()->accepted_hook = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"AfterAcceptHook", [](Scene& s) {
       s.Form2()->after_accept_hook = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"RefusedHook", [](Scene& s) {
       s.Form2()->accept_check = Invalid;
       s.t->refused_hook = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER, KEY_ESC});
       EXPECT_EQ(s.Read(), KZ_ABANDON);
     }},
    {"FieldEntryCheck", [](Scene& s) {
       s.Form2()->field_entry_check = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"FieldValidation", [](Scene& s) {
       s.Form2()->field_validation = s.Make<TransactionRoutine>(0);  // 0: not valid
       s.Keys({'x', KEY_TAB, KEY_ESC});
       EXPECT_EQ(s.Read(), KZ_ABANDON);
       EXPECT_EQ(s.t->current_field, 0) << "the answer kept the cursor in the field";
     }},
    {"FieldValidHook", [](Scene& s) {
       s.Form2()->field_valid_hook = s.Make<TransactionRoutine>(0);
       s.Keys({'x', KEY_TAB, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"FieldInvalidHook", [](Scene& s) {
       s.Form2()->field_validation = Invalid;
       s.t->field_invalid_hook = s.Make<TransactionRoutine>(0);
       s.Keys({'x', KEY_TAB, KEY_ESC});
       EXPECT_EQ(s.Read(), KZ_ABANDON);
     }},
    {"OtherKey", [](Scene& s) {
       s.Form2()->other_key = s.Make<OtherKeyRoutine>(0);
       s.Keys({KEY_ALT_Z, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"Help", [](Scene& s) {
       s.Form2()->help = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_F1, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"Escape", [](Scene& s) {
       s.Form2()->escape = s.Make<TransactionRoutine>(0);  // 0: the entry goes on
       s.Keys({KEY_ESC, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"RefusalCheck", [](Scene& s) {
       s.Form2()->entry_check = Refuses;
       s.t->refusal_check = s.Make<TransactionRoutine>(0);  // 0: the refusal is overruled
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"Input", [](Scene& s) {
       s.Form2()->input = s.Make<InputRoutine>(KEY_CTRL_ENTER);
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    // --- the hook table (F5)
    {"TransactionLevelHook", [](Scene& s) {
       s.Form2();
       kzentry.hooks[kHook].transaction_level = s.Make<HookRoutine>(0);
       s.Keys({KEY_F5, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"FieldLevelHook", [](Scene& s) {
       s.Form2();
       kzentry.hooks[kHook].field_level = s.Make<HookRoutine>(0);
       s.Keys({KEY_F5, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"MemoHook", [](Scene& s) {
       s.Memo();
       kzentry.hooks[kHook].memo = s.Make<HookRoutine>(0);
       s.Keys({KEY_F5, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"SubformLevelHook", [](Scene& s) {
       s.Subform();
       kzentry.hooks[kHook].subform_level = s.Make<HookRoutine>(0);
       s.Keys({KEY_F5, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"SubformCellHook", [](Scene& s) {
       s.Subform();
       kzentry.hooks[kHook].subform_cell = s.Make<HookRoutine>(0);
       s.Keys({KEY_F5, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"ControlGroupHook", [](Scene& s) {
       s.Button(nullptr);
       kzentry.hooks[kHook].control_group = s.Make<HookRoutine>(0);
       s.Keys({KEY_F5, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    // --- a subform's routines
    {"SubformEntryCheck", [](Scene& s) {
       s.Subform()->entry_check = s.Make<TransactionRoutine>(1);  // refuses
       EXPECT_EQ(s.Read(), KZ_ABANDON);
     }},
    {"SubformValidation", [](Scene& s) {
       s.Subform()->validation = s.Make<TransactionRoutine>(1);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
       EXPECT_TRUE(s.subform->options & SO_VALIDATED);
     }},
    {"SubformValidHook", [](Scene& s) {
       s.Subform()->valid_hook = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"SubformAfterValidHook", [](Scene& s) {
       s.Subform()->after_valid_hook = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"SubformInvalidHook", [](Scene& s) {
       s.Subform()->validation = Invalid;
       s.subform->invalid_hook = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"CellEntryCheck", [](Scene& s) {
       s.Subform()->cell_entry_check = s.Make<TransactionRoutine>(0);
       s.Keys({KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"CellValidation", [](Scene& s) {
       s.Subform()->cell_validation = s.Make<TransactionRoutine>(0);  // not valid
       s.subform->cell_escape = Escapes;
       s.Keys({'x', KEY_TAB, KEY_F8});  // F8: on without validation, the end of the entry
       EXPECT_EQ(s.Read(), KZSUCCESS);
       EXPECT_TRUE(s.FirstCell()->flags & SC_ESCAPE) << "the answer kept the cursor in the cell";
     }},
    {"CellValidHook", [](Scene& s) {
       s.Subform()->cell_valid_hook = s.Make<TransactionRoutine>(0);
       s.Keys({'x', KEY_TAB, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"CellInvalidHook", [](Scene& s) {
       s.Subform()->cell_validation = Invalid;
       s.subform->cell_invalid_hook = s.Make<TransactionRoutine>(0);
       s.subform->cell_escape = Escapes;
       s.Keys({'x', KEY_TAB, KEY_F8});  // F8: on without validation, the end of the entry
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"CellEscape", [](Scene& s) {
       s.Subform()->cell_escape = s.Make<TransactionRoutine>(1);  // 1: the typed text stays
       s.Keys({'x', KEY_ESC, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
       EXPECT_TRUE(s.FirstCell()->flags & SC_ESCAPE) << "the answer let Esc leave the cell as typed";
     }},
    {"SubformRefusalCheck", [](Scene& s) {
       s.Subform()->entry_check = Refuses;
       s.subform->refusal_check = s.Make<TransactionRoutine>(1);  // 1: the refusal holds
       EXPECT_EQ(s.Read(), KZ_ABANDON);
     }},
    // --- dialogs
    {"ControlAction", [](Scene& s) {
       s.Button(s.Make<ControlAction>(KEY_CTRL_ENTER));  // the key the pressing gives: accept
       s.Keys({KEY_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"ControlHelp", [](Scene& s) {
       s.Button(nullptr)->help = s.Make<ControlHelpRoutine>(0);
       s.Keys({KEY_F1, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    {"DialogHelp", [](Scene& s) {
       s.Button(nullptr);
       SetTransactionHelp(s.t, s.Make<TransactionRoutine>(0));
       s.Keys({KEY_F1, KEY_CTRL_ENTER});
       EXPECT_EQ(s.Read(), KZSUCCESS);
     }},
    // --- menus
    {"MenuHandler", [](Scene& s) {
       MenuItem* one = s.List(s.Make<MenuHandler>(0));
       s.Keys({KEY_ENTER});
       EXPECT_EQ(RunMenu(s.menu, nullptr), one);
     }},
    {"MenuItemHelp", [](Scene& s) {
       SetMenuItemHelp(s.List(nullptr), s.Make<MenuHelpRoutine>(0), nullptr);
       s.Keys({KEY_F1, KEY_ESC});
       EXPECT_EQ(RunMenu(s.menu, nullptr), nullptr);
     }},
    {"MenuHelp", [](Scene& s) {
       s.List(nullptr);
       SetMenuHelp(s.menu, s.Make<MenuHelpRoutine>(0));
       s.Keys({KEY_F1, KEY_ESC});
       EXPECT_EQ(RunMenu(s.menu, nullptr), nullptr);
     }},
    {"MenuIdle", [](Scene& s) {
       s.List(nullptr);
       EXPECT_EQ(RunMenu(s.menu, s.Make<MenuIdleRoutine>(KEY_ESC)), nullptr);  // the idle routine's Esc
     }},
    // --- input
    {"EventIdle", [](Scene& s) {
       EventRecord ev;
       vinitevent(EM_IDLE, &ev);
       ev.idle = s.Make<IdleFunction>('x');
       EXPECT_EQ(vgetevent(&ev), 'x');
     }},
    {"WaitEventIdle", [](Scene& s) { EXPECT_EQ(vwaitevent(s.Make<IdleFunction>('x')), 'x'); }},
    {"BreakHandler", [](Scene& s) {
       EventRecord ev;
       vbreak(0);
       vinitevent(EM_BREAK, &ev);
       vbreakhandler(s.Make<BreakRoutine>(0));
       s.screen.request_break();
       s.Keys({'k'});
       EXPECT_EQ(vgetevent(&ev), 'k');
       vbreakrestore();
     }},
};

class RoutineSites : public HeadlessTest, public ::testing::WithParamInterface<std::tuple<Site, Form>> {};

TEST_P(RoutineSites, TheRoutineReachesItsData) {
  const auto& [site, form] = GetParam();
  screen->set_starve_limit(200);
  {
    Scene s(*screen, form);
    site.run(s);
    EXPECT_GE(s.probe.calls, 1) << "the routine was not called";
    EXPECT_EQ(s.probe.reached, &s.probe);
    const char* said[] = {"plain", "lambda", kBigTag, "context"};
    EXPECT_EQ(s.probe.said, said[static_cast<int>(form)]);
  }
  gPlainProbe = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Every, RoutineSites,
                         ::testing::Combine(::testing::ValuesIn(kSites),
                                            ::testing::Values(Form::kPlain, Form::kLambda, Form::kBigLambda,
                                                              Form::kContext)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + FormName(std::get<1>(info.param));
                         });

}  // namespace
