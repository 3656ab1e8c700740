/*
 * Builds the designer's starting settings and holds the single record that carries them through
 * the run. Constant tables give the key bindings, colour roles and attribute names; small
 * functions each build one default record and return it by value; LoadDefaults combines both in
 * the object that settings() returns. Until LoadDefaults has run, that object has no key bound and
 * no role coloured, so the call must come before code that reads them. The builders leave the
 * shared record alone, so calling one yields fresh defaults without disturbing the current
 * settings.
 */
#include "designer/core/settings.h"

#include <cstring>
#include <string>

#include "casement/input.h"
#include "casement/screen.h"
#include "platform/files.h"

namespace {

// N comes from the array argument itself, so a bare pointer does not compile and the limit follows
// the field when its size changes. Text that is too long loses its end, and the result is
// terminated either way: with a room of 4, "FRM" fits whole and "FORM" would leave "FOR". The text
// must not be null.
template <size_t N>
void SetText(char (&room)[N], const char* text) {
  size_t n = std::strlen(text);
  if (n > N - 1) n = N - 1;
  std::memcpy(room, text, n);
  room[n] = '\0';
}

}  // namespace

using C = CommandId;
// The ranks 1 to 73 occur once each, so no two compared commands tie; a new command needs a rank
// of its own. A missing row still compiles: the array is filled up with zeros, which read as
// TitleFile with key 0, and LoadDefaults, going through the rows in order, would then clear that
// title's key.
const DefaultBinding kDefaultBindings[kCommandCount] = {
    {C::TitleFile, KEY_ALT_F, 0},
    {C::TitleEdit, KEY_ALT_E, 0},
    {C::TitleControl, KEY_ALT_C, 0},
    {C::TitleWindow, KEY_ALT_W, 0},
    {C::TitleMisc, KEY_ALT_M, 0},
    {C::TitleHelp, KEY_ALT_H, 0},
    {C::FileNew, KEY_ALT_N, 32},
    {C::FileLoad, KEY_ALT_O, 33},
    {C::FileClose, KEY_ALT_Z, 24},
    {C::FileSave, KEY_ALT_S, 37},
    {C::FileSaveAs, KEY_ALT_V, 39},
    {C::FileReadWindow, 0, 40},
    {C::FileSaveWindow, 0, 41},
    {C::FilePrint, KEY_ALT_P, 34},
    {C::FileQuit, KEY_ALT_Q, 35},
    {C::EditSelectObjects, KEY_ALT_A, 44},
    {C::EditCopy, KEY_ALT_Y, 45},
    {C::EditMove, KEY_ALT_J, 31},
    {C::EditEdit, KEY_ALT_B, 43},
    {C::EditDelete, KEY_ALT_X, 42},
    {C::EditScrapCut, KEY_CTRL_DEL, 63},
    {C::EditScrapCopy, KEY_CTRL_TAB, 64},
    {C::EditScrapPaste, KEY_CTRL_INS, 65},
    {C::EditFormTitleTop, 0, 59},
    {C::EditFormTitleBottom, 0, 60},
    {C::EditFormTitleLeft, 0, 61},
    {C::EditFormTitleRight, 0, 62},
    {C::EditFormShadow, 0, 55},
    {C::EditFormParameters, KEY_ALT_G, 66},
    {C::EditEraseToEndOfLine, 0, 56},
    {C::EditEraseToEndOfForm, 0, 57},
    {C::EditEraseAllForm, 0, 58},
    {C::EditInsertLine, KEY_ALT_I, 29},
    {C::EditDeleteLine, KEY_ALT_MINUS, 22},
    {C::ControlInsertMode, KEY_INS, 46},
    {C::ControlDefinePrompt, KEY_ALT_1, 15},
    {C::ControlDefineField, KEY_ALT_2, 16},
    {C::ControlDefineMemo, KEY_ALT_3, 17},
    {C::ControlDefineTicker, KEY_ALT_4, 18},
    {C::ControlDefineSubForm, KEY_ALT_5, 19},
    {C::ControlDefineAtsay, KEY_ALT_6, 20},
    {C::ControlDefineBackground, KEY_ALT_7, 21},
    {C::ControlMoveLeftMargin, KEY_HOME, 47},
    {C::ControlMoveRightMargin, KEY_END, 48},
    {C::ControlMovePageUp, KEY_PGUP, 49},
    {C::ControlMovePageDown, KEY_PGDN, 50},
    {C::ControlMoveStartOfPage, KEY_CTRL_HOME, 51},
    {C::ControlMoveEndOfPage, KEY_CTRL_END, 52},
    {C::ControlMoveStartOfForm, KEY_CTRL_PGUP, 53},
    {C::ControlMoveEndOfForm, KEY_CTRL_PGDN, 54},
    {C::ControlScrollRight, KEY_ALT_R, 36},
    {C::ControlScrollLeft, KEY_ALT_L, 30},
    {C::ControlScrollUp, KEY_ALT_U, 38},
    {C::ControlScrollDown, KEY_ALT_D, 25},
    {C::WindowShowActualForm, KEY_ALT_0, 14},
    {C::WindowForm1, KEY_ALT_F1, 26},
    {C::WindowForm2, KEY_ALT_F2, 27},
    {C::WindowForm3, KEY_ALT_F3, 28},
    {C::MiscCreateAttributes, 0, 1},
    {C::MiscShowAttributes, KEY_ALT_K, 2},
    {C::MiscSaveAttributes, 0, 3},
    {C::MiscDisplayGraphic, KEY_CTRL_F1, 4},
    {C::MiscCustomize, KEY_CTRL_F2, 5},
    {C::MiscDefaultParms, KEY_CTRL_F3, 6},
    {C::MiscGraphicSet, KEY_CTRL_F4, 7},
    {C::MiscLineDraw, KEY_CTRL_F5, 10},
    {C::MiscToggleDrawMode, KEY_CTRL_F6, 11},
    {C::MiscBkgrndInclusion, KEY_CTRL_F7, 12},
    {C::MiscStatusBar, KEY_CTRL_F8, 8},
    {C::MiscToolPalette, KEY_CTRL_F9, 9},
    {C::MiscReorderFields, KEY_CTRL_F10, 13},
    {C::MiscAtsayUseCurrent, 0, 67},
    {C::MiscAtsaySetCurrent, 0, 68},
    {C::MiscBackgrndUseCurrent, 0, 69},
    {C::MiscBackgrndSetCurrent, 0, 70},
    {C::MiscLineDrawUseCurrent, 0, 71},
    {C::MiscLineDrawSetCurrent, 0, 72},
    {C::MiscTestForm, KEY_ALT_T, 73},
    {C::HelpAbout, 0, 23},
    {C::HelpHelp, 0, 0},
};

using R = ColourRole;
// Labels repeat ("Window:" and "Shadow:" stand under several groups), so a row is identified by
// its role and not by its text. A row left out would become a zero entry: MenuTopBar again, with a
// null label and colour 0.
const ColourRoleDefault kColourRoleDefaults[kColourRoleCount] = {
    {R::MenuTopBar, "Menu Top Bar:", 9, 8},
    {R::MenuWindow, "Menu Window:", 4, 8},
    {R::MenuUnselectedItem, "Unselected Item:", 9, 8},
    {R::MenuSelectedItem, "Selected Item:", 5, 1},
    {R::MenuProtectedItem, "Protected Item:", 15, 1},
    {R::MenuDescription, "Description:", 9, 8},
    {R::MenuXcelerator, "Xcelerator Key:", 4, 1},
    {R::MenuShadow, "Shadow:", 4, 1},
    {R::ToolWindow, "Window:", 13, 5},
    {R::ToolFrame, "Frame:", 1, 1},
    {R::ToolSubtoolWindow, "Subtool Window:", 2, 2},
    {R::ToolHeaderText, "Header Text:", 6, 5},
    {R::EditWindowFrame, "Window Frame:", 1, 1},
    {R::DialogWindow, "Window:", 1, 1},
    {R::DialogShadow, "Shadow:", 9, 9},
    {R::DialogPromptSelected, "Prompt Selected:", 9, 9},
    {R::DialogPromptUnselected, "Prompt Unselected:", 1, 1},
    {R::DialogFieldSelected, "Field Selected:", 15, 15},
    {R::DialogFieldUnselected, "Field Unselected:", 7, 7},
    {R::DialogXcelerator, "Xcelerator Key:", 13, 13},
    {R::MessageWindow, "Window:", 5, 5},
    {R::MessageShadow, "Shadow:", 7, 7},
    {R::StatusWindow, "Window:", 9, 9},
    {R::StatusText, "Text:", 11, 11},
    {R::StatusSubformDefBar, "Subform Def Bar:", 9, 9},
};

// The second eight are the first eight with REV in front, in the same order. The blanks matter:
// DefaultAttributeSet copies a fixed number of bytes from each name, so a shorter literal would be
// read past its end.
const char* const kStandardAttributeNames[16] = {
    "NORML       ", "HIGHNORML   ", "HELP        ", "HIGHHELP    ",
    "ERR         ", "HIGHERR     ", "EMPHNORML   ", "MARK        ",
    "REVNORML    ", "REVHIGHNORML", "REVHELP     ", "REVHIGHHELP ",
    "REVERR      ", "REVHIGHERR  ", "REVEMPHNORML", "REVMARK     ",
};

// Made on the first call and kept until the program ends. LoadDefaults assigns into this same
// object, so references to it stay valid across a reload.
Settings& settings() {
  static Settings the_settings;
  return the_settings;
}

FormParameters DefaultFormParameters() {
  FormParameters p;
  p.normal_prompt = 1;
  p.selected_prompt = 9;
  p.normal_field = 7;
  p.selected_field = 15;
  p.protected_field = 13;
  p.alt_normal_prompt = 3;
  p.alt_selected_prompt = 4;
  p.alt_normal_field = 3;
  p.alt_selected_field = 12;
  p.alt_protected_field = 5;
  p.atsay = 1;
  p.subform_attr = 1;
  p.word24 = 1;
  p.background = 1;
  p.title = 1;
  p.line_draw = 1;
  p.current_background = 1;
  p.current_line_draw = 1;
  p.current_atsay = 1;
  p.screen_clear_char = 0x20;
  p.screen_clear_attr = 9;
  p.no_echo_char = 0x2A;
  p.word44 = 8;
  // Lines are drawn single across and double down.
  SetText(p.line_draw_chars, SINGLEDOUBLEFRAME);
  p.edit_enable = 1;
  p.select_enable = 1;
  p.strip_picture = 1;
  p.print_fixed = 1;
  p.print_fields = 1;
  p.scrollable = 1;
  return p;
}

// The visible part is two rows and two columns smaller than the logical window: 25 screen rows
// give 23 rows by 78 columns showing a window of 25 by 80. screen_rows must be above 2 for any
// visible row to remain.
WindowParameters DefaultWindowParameters(int screen_rows) {
  WindowParameters w;
  w.screen_col = 1;
  w.screen_row = 1;
  w.phys_cols = 78;
  w.phys_rows = static_cast<int16_t>(screen_rows - 2);
  w.log_cols = 80;
  w.log_rows = static_cast<int16_t>(screen_rows);
  w.frame = 1;
  w.frame_attr = 1;
  for (int i = 0; i < 4; ++i) {
    // -1 lies outside the logical attribute numbers 1..64, so none of the four titles starts with
    // a real attribute.
    w.title_attr[i] = -1;
    w.title_just[i] = 0;
  }
  w.shadow_char = 0xB0;
  w.shadow_attr = 9;
  w.clear_char = 0x20;
  w.clear_attr = 1;
  SetText(w.frame_string, DOUBLEFRAME);
  return w;
}

DefaultPictures DefaultDefaultPictures() {
  DefaultPictures d;
  SetText(d.integer, "99999");
  SetText(d.unsigned_word, "9999");
  SetText(d.date, "99/99/99");
  SetText(d.time, "99:99:99");
  SetText(d.boolean, "!");
  SetText(d.long_word, "999999");
  SetText(d.unsigned_long, "999999");
  SetText(d.comma, "$999,999.99");
  SetText(d.dollar, "$999999.99");
  SetText(d.double_float, "999999999999.99");
  SetText(d.ddecimal, "999999.9999");
  SetText(d.dcomma, "$999,999,999.99");
  SetText(d.ddollar, "$999999999.99");
  // The temporary string lives until the end of this statement, long enough for SetText to copy
  // its characters.
  SetText(d.string, std::string(40, 'X').c_str());
  return d;
}

MemoDefaults DefaultMemoDefaults() {
  MemoDefaults m;
  // Visible and logical sizes start equal here, unlike the form window's, which shows 78 of 80
  // columns.
  m.phys_cols = 8;
  m.phys_rows = 8;
  m.log_cols = 8;
  m.log_rows = 8;
  m.frame = 1;
  m.frame_attr = 1;
  m.window_attr = 1;
  m.title_attr = 1;
  m.shadow_char = 0xB0;
  m.shadow_attr = 1;
  m.clear_char = 0x20;
  m.clear_attr = 1;
  SetText(m.frame_string, SINGLEFRAME);
  return m;
}

SubformDefaults DefaultSubformDefaults() {
  SubformDefaults s;
  s.max_rows = 10;
  s.max_scroll_rows = 10;
  // This width counts the first column: by SubformLastColumn, a subform 25 wide at column 10 ends
  // at column 34.
  s.max_cols = 25;
  s.cursor_wrap = 1;
  s.show_row_number = 1;
  s.ghost = 1;
  s.frame = 1;
  SetText(s.frame_string, SINGLEFRAME);
  s.separator_char = 0xC4;
  s.no_echo_char = 0x20;
  s.window_attr = 1;
  s.frame_attr = 1;
  s.normal_attr = 1;
  s.selected_field_attr = 9;
  s.selected_line_attr = 1;
  s.protected_attr = 13;
  s.item_strip_picture = 1;
  s.item_use_external = 1;
  return s;
}

AttributeSet DefaultAttributeSet(bool colour_display) {
  AttributeSet set;
  // The library fills its map from one of its two default tables, entries
  // 17..64 repeating 1..16; the saved set starts as a copy of that map.
  const int16_t* table = colour_display ? kzscreen.colour_defaults : kzscreen.mono_defaults;
  // Entries count from 1, as do the library's tables, so slot 0 of the set is not filled here.
  // Entry 17 gives standard 0, hence the name NORML and table[1]; entry 64 gives 15, hence REVMARK
  // and table[16].
  for (int k = 1; k <= kAttributeCount; ++k) {
    int standard = (k - 1) % 16;
    std::memcpy(set.names[k], kStandardAttributeNames[standard], kAttributeNameRoom);
    // Only the low byte is kept, so a stored colour lies in 0..255 and cannot turn negative.
    set.colours[k] = static_cast<int16_t>(table[standard + 1] & 0xFF);
  }
  return set;
}

void LoadDefaults(bool colour_display, int screen_rows) {
  Settings& s = settings();
  // Clears the whole record first, discarding every change made during the run; anything stored
  // before this line would be lost.
  s = Settings{};
  // Goes by the command named in the row, not by the row's position.
  for (const DefaultBinding& b : kDefaultBindings) s.key(b.command) = b.key;
  s.status_bar_shown = 1;
  s.tool_palette_shown = 1;
  for (const ColourRoleDefault& c : kColourRoleDefaults)
    s.colour(c.role) = colour_display ? c.colour : c.mono;
  // The current directory, as the system names it, whatever its length.
  s.default_directory = plat::current_directory();
  SetText(s.resource_extension, "FRM");
  SetText(s.print_extension, "LST");
  s.auto_field_after_prompt = 1;
  s.auto_prompt_after_field = 1;
  s.subform_outline = 0;
  s.form_parameters = DefaultFormParameters();
  // Copied by value: later edits to one of these records do not reach forms or windows by
  // themselves, and a change of screen height needs a new call to resize this default.
  s.window_parameters = DefaultWindowParameters(screen_rows);
  s.pictures = DefaultDefaultPictures();
  s.memo = DefaultMemoDefaults();
  s.subform = DefaultSubformDefaults();
  // Takes the same display flag as the role colours above, so that both suit one kind of screen.
  // On a monochrome display MenuTopBar gets attribute 8 instead of 9, and the map behind those
  // numbers comes from mono_defaults.
  s.attributes = DefaultAttributeSet(colour_display);
}
