// The key scripts of the documentation's pictures, one entry each.
#include <string>
#include <vector>

#include "casement/input.h"
#include "designer/full/full_edition.h"
#include "tools/pictures/pictures.h"

namespace {

// Builds the program of a script whose arguments follow the fixed name scrivo:
// Scrivo({"demo.frm"}) runs RunFullEdition with a count of 2, Scrivo({}) with a count of 1.
std::function<void()> Scrivo(std::vector<std::string> args) {
  // The capture is a copy because the function sits in the static table of scripts long after the
  // parameter is gone; a reference would dangle by the time draw runs it.
  return [args] {
    std::vector<const char*> argv{"scrivo"};
    // These pointers lead into the captured strings, which live as long as the function object and
    // so through the whole run.
    for (const std::string& a : args) argv.push_back(a.c_str());
    RunFullEdition(static_cast<int>(argv.size()), argv.data());
  };
}

// A program whose main returns ends as the process would, with its status.
std::function<void()> Program(int (*entry)()) {
  // entry() runs to its end first, and its return value becomes the status thrown.
  // std::function<void()> would drop a returned status, and draw accepts a picture only when the
  // run ends with 0.
  return [entry] { throw plat::Headless::Exited{entry()}; };
}

// The full edition with the sample form in its edit window.
const std::vector<Step> kSampleFormInEditor = {{"Scrivo Version 2.0  -", {KEY_ENTER}}, {"Serial No:", {}}};
// The full edition with a new form, the cursor two rows and columns in.
const std::vector<Step> kNewFormInEditor = {{"Scrivo Version 2.0  -", {KEY_ENTER}},
                                            {"Row:  0,Col:  0", {KEY_DOWN, KEY_DOWN, KEY_RIGHT, KEY_RIGHT}},
                                            {"Row:  2,Col:  2", {}}};
// For a form the script left unchanged. Where the keys have altered the form, a further question
// follows the Yes, and kQuitUnsaved answers it.
const std::vector<Step> kQuit = {{"", {KEY_ALT_Q}}, {"Are you sure you want to quit?", {'Y'}}};
// Quitting with a changed form: Yes, and No to saving it.
const std::vector<Step> kQuitUnsaved = {{"", {KEY_ALT_Q}}, {"Are you sure you want to quit?", {'Y'}}, {"has changed", {'N'}}};

// Joins two scripts in order. The first comes by value, so shared beginnings such as
// kNewFormInEditor stay as they are: its 3 steps and the 4 of field_dialog make a new list of 7.
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

}  // namespace

const std::vector<PictureScript>& PictureScripts() {
  // Built at the first call, not at program start, so that kQuit and the other constants above are
  // ready when main asks for the table.
  static const std::vector<PictureScript> scripts = {
      {"designer", "Scrivo with the demonstration's sample form in its edit window, the tool palette beside it", "README.md",
       Scrivo({"demo.frm"}), kSampleFormInEditor, "Serial No:", kQuit},

      {"field_dialog", "The field definition dialog of a new STRING field", "README.md", Scrivo({}),
       Then(kNewFormInEditor,
            {{"", Join({{KEY_ALT_1}, Text("Customer:"), {KEY_ENTER}})},
             {"Customer:", Join({{KEY_RIGHT}, Text("XXXXXXXXXXXXXXXXXXXX"), {KEY_ENTER}})},
             {"UNSIGNED", {KEY_ESC}},
             {"Field Type:", Join({{0x0B}, Text("STRING"), {KEY_TAB}, Text("custname")})}}),
       "custname", Then({{"", {KEY_ESC}}}, kQuitUnsaved)},

      {"pulldown", "The File pulldown of Scrivo open over the sample form", "README.md", Scrivo({"demo.frm"}),
       Then(kSampleFormInEditor, {{"", {KEY_ALT_F}}}), "Save As", Then({{"", {KEY_ESC}}}, kQuit)},

      {"test_form", "Test Form running the sample form as live data entry", "README.md", Scrivo({"demo.frm"}),
       Then(kSampleFormInEditor,
            {{"", {KEY_ALT_T}},
             {"Name:", Join({Text("Ada Lovelace"), {KEY_TAB}, Text("12 Analytical Row"), {KEY_TAB, KEY_TAB},
                             Text("London")})}}),
       "London", Then({{"", {KEY_ESC}}}, kQuit)},

      {"subform", "A subform of three items being defined on its definition bar", "README.md", Scrivo({}),
       Then(kNewFormInEditor,
            {{"", {KEY_ALT_5}},
             {"Enter-Start", {KEY_ENTER}},
             {"Subform Definitions", Join({Text("Orders"), {KEY_TAB, 0x0B}, Text("4"), {KEY_TAB, KEY_TAB, 0x0B},
                                           Text("30"), {KEY_CTRL_ENTER}})},
             {"ESC-Canc", Join({Text("999"), {KEY_ENTER}})},
             {"Field Type:", Join({{KEY_ENTER, KEY_TAB, KEY_TAB, KEY_TAB}, Text("Qty"), {KEY_CTRL_ENTER}})},
             {"Enter-End", Join({{KEY_RIGHT, KEY_RIGHT}, Text("XXXXXXXXXXXX"), {KEY_ENTER}})},
             {"Field Type:", Join({{KEY_ENTER, KEY_TAB, KEY_TAB, KEY_TAB}, Text("Part"), {KEY_CTRL_ENTER}})},
             {"Enter-End", Join({{KEY_RIGHT}, Text("99/99/99"), {KEY_ENTER}})},
             {"UNSIGNED", {KEY_ESC}},
             {"Field Type:", Join({{0x0B}, Text("DATE"), {KEY_CTRL_ENTER}})}}),
       "999  XXXXXXXXXXXX 99/99/99", Then({{"", {KEY_ENTER}}}, kQuitUnsaved)},

      {"guide_window", "A window with a double frame, a title and a shadow", "docs/casement.md",
       Program(guide_window_main), {}, "Press any key to leave.", {{"", {KEY_ENTER}}}},

      {"guide_menu_bar", "A menu bar with its File pulldown open", "docs/casement.md", Program(guide_menu_bar_main),
       {{"Alt Q quits", {KEY_ALT_F}}}, "Leave the program", {{"", {KEY_ESC, KEY_ALT_Q}}}},

      {"guide_dialog", "A dialog box with an entry, a check box and two buttons", "docs/casement.md",
       Program(guide_dialog_main), {{"Newsletter", Join({Text("Grace Hopper"), {KEY_TAB, ' '}})}}, "Grace Hopper",
       {{"", {KEY_ESC}}}},

      {"guide_special_fields", "A memo, a ticker and a subform of rows", "docs/casement.md",
       Program(guide_special_fields_main),
       {{"Subject:", Join({Text("Spare parts"), {KEY_TAB}, Text("Two boxes, to the loading bay by Friday"),
                           {KEY_TAB}, Text("a comment far longer than twenty cells"), {KEY_TAB}})},
        {"r than twenty cells", Join({Text("3"), {KEY_TAB}, Text("bolts")})}},
       "bolts", {{"", {KEY_CTRL_ENTER}}}},
  };
  return scripts;
}
