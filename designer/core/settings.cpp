#include "designer/core/settings.h"

#include <cstring>
#include <string>

#include "casement/screen.h"
#include "platform/files.h"

namespace {

// BIOS key codes of the default bindings.
enum : uint16_t {
  kNone = 0,
  kAltQ = 0x1000, kAltW = 0x1100, kAltE = 0x1200, kAltR = 0x1300, kAltT = 0x1400,
  kAltY = 0x1500, kAltU = 0x1600, kAltI = 0x1700, kAltO = 0x1800, kAltP = 0x1900,
  kAltA = 0x1E00, kAltS = 0x1F00, kAltD = 0x2000, kAltF = 0x2100, kAltG = 0x2200,
  kAltH = 0x2300, kAltJ = 0x2400, kAltK = 0x2500, kAltL = 0x2600, kAltZ = 0x2C00,
  kAltX = 0x2D00, kAltC = 0x2E00, kAltV = 0x2F00, kAltB = 0x3000, kAltN = 0x3100,
  kAltM = 0x3200,
  kAlt1 = 0x7800, kAlt2 = 0x7900, kAlt3 = 0x7A00, kAlt4 = 0x7B00, kAlt5 = 0x7C00,
  kAlt6 = 0x7D00, kAlt7 = 0x7E00, kAlt0 = 0x8100, kAltMinus = 0x8200,
  kHome = 0x4700, kPgUp = 0x4900, kEnd = 0x4F00, kPgDn = 0x5100, kIns = 0x5200,
  kCtrlEnd = 0x7500, kCtrlPgDn = 0x7600, kCtrlHome = 0x7700, kCtrlPgUp = 0x8400,
  kCtrlIns = 0x9200, kCtrlDel = 0x9300, kCtrlTab = 0x9400,
  kCtrlF1 = 0x5E00, kCtrlF2 = 0x5F00, kCtrlF3 = 0x6000, kCtrlF4 = 0x6100,
  kCtrlF5 = 0x6200, kCtrlF6 = 0x6300, kCtrlF7 = 0x6400, kCtrlF8 = 0x6500,
  kCtrlF9 = 0x6600, kCtrlF10 = 0x6700,
  kAltF1 = 0x6800, kAltF2 = 0x6900, kAltF3 = 0x6A00,
};

// Frame strings of the default records.
constexpr char kDoubleFrame[12] = "\xCD\xBA\xC9\xBB\xBC\xC8\xCB\xB9\xCA\xCC\xCE";
constexpr char kSingleFrame[12] = "\xC4\xB3\xDA\xBF\xD9\xC0\xC2\xB4\xC1\xC3\xC5";
constexpr char kLineDrawChars[12] = "\xC4\xBA\xD6\xB7\xBD\xD3\xD2\xB6\xD0\xC7\xD7";

template <size_t N>
void SetText(char (&room)[N], const char* text) {
  size_t n = std::strlen(text);
  if (n > N - 1) n = N - 1;
  std::memcpy(room, text, n);
  room[n] = '\0';
}

}  // namespace

using C = CommandId;
const DefaultBinding kDefaultBindings[kCommandCount] = {
    {C::TitleFile, kAltF},
    {C::TitleEdit, kAltE},
    {C::TitleControl, kAltC},
    {C::TitleWindow, kAltW},
    {C::TitleMisc, kAltM},
    {C::TitleHelp, kAltH},
    {C::FileNew, kAltN},
    {C::FileLoad, kAltO},
    {C::FileClose, kAltZ},
    {C::FileSave, kAltS},
    {C::FileSaveAs, kAltV},
    {C::FileReadWindow, kNone},
    {C::FileSaveWindow, kNone},
    {C::FilePrint, kAltP},
    {C::FileQuit, kAltQ},
    {C::EditSelectObjects, kAltA},
    {C::EditCopy, kAltY},
    {C::EditMove, kAltJ},
    {C::EditEdit, kAltB},
    {C::EditDelete, kAltX},
    {C::EditScrapCut, kCtrlDel},
    {C::EditScrapCopy, kCtrlTab},
    {C::EditScrapPaste, kCtrlIns},
    {C::EditFormTitleTop, kNone},
    {C::EditFormTitleBottom, kNone},
    {C::EditFormTitleLeft, kNone},
    {C::EditFormTitleRight, kNone},
    {C::EditFormShadow, kNone},
    {C::EditFormParameters, kAltG},
    {C::EditEraseToEndOfLine, kNone},
    {C::EditEraseToEndOfForm, kNone},
    {C::EditEraseAllForm, kNone},
    {C::EditInsertLine, kAltI},
    {C::EditDeleteLine, kAltMinus},
    {C::ControlInsertMode, kIns},
    {C::ControlDefinePrompt, kAlt1},
    {C::ControlDefineField, kAlt2},
    {C::ControlDefineMemo, kAlt3},
    {C::ControlDefineTicker, kAlt4},
    {C::ControlDefineSubForm, kAlt5},
    {C::ControlDefineAtsay, kAlt6},
    {C::ControlDefineBackground, kAlt7},
    {C::ControlMoveLeftMargin, kHome},
    {C::ControlMoveRightMargin, kEnd},
    {C::ControlMovePageUp, kPgUp},
    {C::ControlMovePageDown, kPgDn},
    {C::ControlMoveStartOfPage, kCtrlHome},
    {C::ControlMoveEndOfPage, kCtrlEnd},
    {C::ControlMoveStartOfForm, kCtrlPgUp},
    {C::ControlMoveEndOfForm, kCtrlPgDn},
    {C::ControlScrollRight, kAltR},
    {C::ControlScrollLeft, kAltL},
    {C::ControlScrollUp, kAltU},
    {C::ControlScrollDown, kAltD},
    {C::WindowShowActualForm, kAlt0},
    {C::WindowForm1, kAltF1},
    {C::WindowForm2, kAltF2},
    {C::WindowForm3, kAltF3},
    {C::MiscCreateAttributes, kNone},
    {C::MiscShowAttributes, kAltK},
    {C::MiscSaveAttributes, kNone},
    {C::MiscDisplayGraphic, kCtrlF1},
    {C::MiscCustomize, kCtrlF2},
    {C::MiscDefaultParms, kCtrlF3},
    {C::MiscGraphicSet, kCtrlF4},
    {C::MiscLineDraw, kCtrlF5},
    {C::MiscToggleDrawMode, kCtrlF6},
    {C::MiscBkgrndInclusion, kCtrlF7},
    {C::MiscStatusBar, kCtrlF8},
    {C::MiscToolPalette, kCtrlF9},
    {C::MiscReorderFields, kCtrlF10},
    {C::MiscAtsayUseCurrent, kNone},
    {C::MiscAtsaySetCurrent, kNone},
    {C::MiscBackgrndUseCurrent, kNone},
    {C::MiscBackgrndSetCurrent, kNone},
    {C::MiscLineDrawUseCurrent, kNone},
    {C::MiscLineDrawSetCurrent, kNone},
    {C::MiscTestForm, kAltT},
    {C::HelpAbout, kNone},
    {C::HelpHelp, kNone},
};

using R = ColourRole;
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

const char* const kStandardAttributeNames[16] = {
    "NORML       ", "HIGHNORML   ", "HELP        ", "HIGHHELP    ",
    "ERR         ", "HIGHERR     ", "EMPHNORML   ", "MARK        ",
    "REVNORML    ", "REVHIGHNORML", "REVHELP     ", "REVHIGHHELP ",
    "REVERR      ", "REVHIGHERR  ", "REVEMPHNORML", "REVMARK     ",
};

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
  std::memcpy(p.line_draw_chars, kLineDrawChars, sizeof p.line_draw_chars);
  p.edit_enable = 1;
  p.select_enable = 1;
  p.strip_picture = 1;
  p.print_fixed = 1;
  p.print_fields = 1;
  p.scrollable = 1;
  return p;
}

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
    w.title_attr[i] = -1;
    w.title_just[i] = 0;
  }
  w.shadow_char = 0xB0;
  w.shadow_attr = 9;
  w.clear_char = 0x20;
  w.clear_attr = 1;
  std::memcpy(w.frame_string, kDoubleFrame, sizeof w.frame_string);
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
  SetText(d.string, std::string(40, 'X').c_str());
  return d;
}

MemoDefaults DefaultMemoDefaults() {
  MemoDefaults m;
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
  std::memcpy(m.frame_string, kSingleFrame, sizeof m.frame_string);
  return m;
}

SubformDefaults DefaultSubformDefaults() {
  SubformDefaults s;
  s.max_rows = 10;
  s.max_scroll_rows = 10;
  s.max_cols = 25;
  s.cursor_wrap = 1;
  s.show_row_number = 1;
  s.ghost = 1;
  s.frame = 1;
  std::memcpy(s.frame_string, kSingleFrame, sizeof s.frame_string);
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
  for (int k = 1; k <= kAttributeCount; ++k) {
    int standard = (k - 1) % 16;
    std::memcpy(set.names[k], kStandardAttributeNames[standard], kAttributeNameRoom);
    set.colours[k] = static_cast<int16_t>(table[standard + 1] & 0xFF);
  }
  return set;
}

void LoadDefaults(bool colour_display, int screen_rows) {
  Settings& s = settings();
  s = Settings{};
  for (const DefaultBinding& b : kDefaultBindings) s.key(b.command) = b.key;
  s.status_bar_shown = 1;
  s.tool_palette_shown = 1;
  for (const ColourRoleDefault& c : kColourRoleDefaults)
    s.colour(c.role) = colour_display ? c.colour : c.mono;
  // The current directory, as DOS reports it. One longer than the room is
  // named "." instead: a cut path would name another folder or none.
  std::string here = plat::dos_current_directory();
  SetText(s.default_directory, here.size() < sizeof s.default_directory ? here.c_str() : ".");
  SetText(s.resource_extension, "FRM");
  SetText(s.print_extension, "LST");
  s.auto_field_after_prompt = 1;
  s.auto_prompt_after_field = 1;
  s.subform_outline = 0;
  s.form_parameters = DefaultFormParameters();
  s.window_parameters = DefaultWindowParameters(screen_rows);
  s.pictures = DefaultDefaultPictures();
  s.memo = DefaultMemoDefaults();
  s.subform = DefaultSubformDefaults();
  s.attributes = DefaultAttributeSet(colour_display);
}
