/*
 * Turns a topic number, an editor mode or a menu command into the record name to look up in the
 * help file and the title to show with it. Dialog and command topics share one table indexed by
 * number, modes have a second table, and CommandHelpTopic supplies the number for a command.
 * ChooseHelpTopic settles what F1 shows, and HelpIndexAt lays the mode and command topics end to
 * end for the pick list. The tables are constant; gLoop.full_edition is the one piece of outside
 * state, and it changes names but not titles.
 */
#include "designer/shell/help_topics.h"

#include <cstring>

#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"

namespace {

struct Topic {
  // Must equal the topic-name line in the help file exactly, case included, or the lookup finds
  // nothing.
  const char* name;
  // Doubles as the label in the help index, where the choice is found by comparing the whole
  // string, blanks included.
  const char* title;
};

// Numbers 2 to 76, in number order.
const Topic kTopics[] = {
    {"Save_form", " SAVE FILE DIALOG "},
    {"Save_win", " SAVE WINDOW DIALOG "},
    {"Print", " PRINT DIALOG "},
    {"Title", " DEFINE TITLE DIALOG "},
    {"Shadow", " DEFINE SHADOW DIALOG "},
    {"Form_parm", " FORM PARAMETERS DIALOG "},
    {"Fld_attr_f", " FORM FIELD ATTRIBUTE DIALOG "},
    {"Create_attr", " NAME ATTRIBUTE DIALOG "},
    {"Custom_QX", " CUSTOMIZE SCRIVO DIALOG "},
    {"Key_bind", " KEY BINDING DIALOG "},
    {"Def_parm", " DEFAULT PARAMETER DIALOG "},
    {"Fld_attr_d", " DEFAULT FIELD ATTRIBUTE DIALOG "},
    {"Memo_def", " DEFAULT MEMO DIALOG "},
    {"Subfrm_def", " DEFAULT SUBFORM DIALOG "},
    {"Reorder", " REORDER FIELDS DIALOG "},
    {"Field_DB", " FIELD DIALOG "},
    {"Memo_DB", " MEMO DIALOG "},
    {"Ticker_DB", " TICKER FIELD DIALOG "},
    {"Ticker_Man", " MANUAL PICTURE DEFINE DIALOG "},
    {"Ticker_repc", " REPEATED CHAR PICTURE DEFINE DIALOG "},
    {"Ticker_rept", " REPEATED TEMPLATE PICTURE DEFINE DIALOG "},
    {"Subform_DB", " SUBFORM DIALOG "},
    {"Subitem_DB", " SUBFORM ITEM DIALOG "},
    {"Form_mod", " MODIFIED FORM DIALOG "},
    {"State_mod", " MODIFIED STATE FILE DIALOG "},
    {"Show_att", " SHOW ATTRIBUTES DIALOG "},
    {"Select_att", " SELECT ATTRIBUTES DIALOG "},
    {"Replace_att", " REPLACE ATTRIBUTE DIALOG "},
    {"Foreground", " SELECT FOREGROUND ATTRIBUTE DIALOG "},
    {"Background", " SELECT BACKGROUND ATTRIBUTE DIALOG "},
    {"File_close", " CLOSE FORM "},
    {"Edit_copy", " COPY OBJECT(S) "},
    {"Misc_defatt", " CREATE ATTRIBUTE "},
    {"Misc_custqx", " CUSTOMIZE SCRIVO "},
    {"Misc_defparm", " DEFAULT PARAMETERS "},
    {"Cntrl_define", " DEFINE OBJECT TYPE "},
    {"Edit_delline", " DELETE LINE "},
    {"Edit_delete", " DELETE OBJECT(S) "},
    {"Misc_dspgraf", " DISPLAY GRAPHIC CHARS "},
    {"Edit_edit", " EDIT OBJECT "},
    {"Edit_erase", " ERASE "},
    {"Edit_frmparm", " FORM PARAMETERS "},
    {"Misc_help", " HELP "},
    {"Misc_status", " HIDE/SHOW STATUS BAR "},
    {"Misc_palette", " HIDE/SHOW TOOL PALETTE "},
    {"Edit_insline", " INSERT LINE "},
    {"Cntrl_insert", " INSERT/OVERSTRIKE "},
    {"File_open", " LOAD FORM "},
    {"Cntrl_adjust", " MOVE CURSOR "},
    {"Edit_move", " MOVE OBJECT(S) "},
    {"File_new", " NEW FORM "},
    {"File_print", " PRINT "},
    {"File_quit", " QUIT "},
    {"File_readw", " READ WINDOW "},
    {"Misc_reorder", " REORDER FIELDS "},
    {"Misc_savattr", " SAVE ATTRIBUTES "},
    {"File_save", " SAVE FORM "},
    {"File_saveas", " SAVE FORM AS "},
    {"File_savew", " SAVE WINDOW "},
    {"Edit_scrap", " SCRAP "},
    {"Cntrl_scroll", " SCROLL "},
    {"Edit_select", " SELECT OBJECT(S) "},
    {"Misc_atsatt", " SET ATSAY ATTRIBUTE "},
    {"Misc_backatt", " SET BACKGROUND ATTRIBUTE "},
    {"Misc_drawtog", " SET DRAW/DELETE LINEDRAW "},
    {"Misc_linedatt", " SET LINEDRAW ATTRIBUTE "},
    {"Misc_backmode", " SET/RESET BACKGROUND INCLUSION "},
    {"Misc_grafset", " SET/RESET GRAPHICS MODE "},
    {"Misc_linedrw", " SET/RESET LINEDRAW MODE "},
    {"Edit_shadow", " SHADOW "},
    {"Win_showfrm", " SHOW ACTUAL FORM "},
    {"Misc_showatt", " SHOW ATTRIBUTES "},
    {"Win_switch", " SWITCH FORM "},
    {"Misc_test", " TEST FORM "},
    {"Edit_title", " TITLE "},
};
// Catches a missing or extra row, but not two rows in the wrong order: a row's position is its
// number.
static_assert(sizeof kTopics / sizeof kTopics[0] == kLastCommandTopic - kFirstDialogTopic + 1);

// Indexed by the editor's mode number, so the rows must keep the order of the modes.
const Topic kModeTopics[kModeCount] = {
    {"Main_prompt", " PROMPT MODE "},   {"Main_field", " FIELD MODE "},
    {"Main_memo", " MEMO MODE "},       {"Main_ticker", " TICKER MODE "},
    {"Main_subform", " SUBFORM MODE "}, {"Main_atsay", " ATSAY MODE "},
    {"Main_bkgrnd", " BACKGROUND MODE"},
};

const Topic* topic_of(int number) {
  if (number < kFirstDialogTopic || number > kLastCommandTopic) return nullptr;
  return &kTopics[number - kFirstDialogTopic];
}

// A mode out of range falls back to row 0, the prompt mode, so a reference can be returned without
// a null case.
const Topic& mode_topic(int mode) { return kModeTopics[mode >= 0 && mode < kModeCount ? mode : 0]; }

}  // namespace

namespace {

// The topics whose text differs in the full edition: there they are read
// from records of their own, so the demonstration edition's stay as they are.
const char* edition_name(const char* name) {
  // The first name of a pair must match the one in kTopics to the letter; a misspelt one is passed
  // over silently and the common record is shown.
  static const char* const kFullEditionTopics[][2] = {
      {"Save_form", "Full_save_form"},   {"Save_win", "Full_save_win"},     {"Print", "Full_print"},
      {"File_save", "Full_file_save"},   {"File_saveas", "Full_file_saveas"},
      {"File_savew", "Full_file_savew"}, {"File_print", "Full_file_print"},
      {"File_close", "Full_file_close"}, {"File_quit", "Full_file_quit"},
      {"File_open", "Full_file_open"},   {"File_readw", "Full_file_readw"},
      {"Custom_QX", "Full_custom_qx"},   {"Key_bind", "Full_key_bind"},
  };
  // Looked up at each call, so a change of edition takes effect at the next request for help.
  if (gLoop.full_edition)
    for (const auto& pair : kFullEditionTopics)
      if (std::strcmp(name, pair[0]) == 0) return pair[1];
  return name;
}

}  // namespace

// Does not return null: a number outside the table gives "None". Number 58 gives "File_save", or
// "Full_file_save" in the full edition.
const char* HelpTopicName(int number) {
  const Topic* t = topic_of(number);
  return t ? edition_name(t->name) : "None";
}

// Editions share their titles, so no edition_name here; a number outside the table gives an empty
// title.
const char* HelpTopicTitle(int number) {
  const Topic* t = topic_of(number);
  return t ? t->title : "";
}

// Mode names bypass edition_name, so both editions read the same mode records.
const char* ModeTopicName(int mode) { return mode_topic(mode).name; }
const char* ModeTopicTitle(int mode) { return mode_topic(mode).title; }

// The numbers below are positions in kTopics, counted from 2: FileNew's 52 is row 50, "File_new".
// Inserting, removing or moving a row there shifts the later topics, and these numbers must
// follow; the compiler cannot notice a mismatch.
int CommandHelpTopic(CommandId c) {
  using C = CommandId;
  switch (c) {
    case C::FileNew: return 52;
    case C::FileLoad: return 49;
    case C::FileClose: return 32;
    case C::FileSave: return 58;
    case C::FileSaveAs: return 59;
    case C::FileReadWindow: return 55;
    case C::FileSaveWindow: return 60;
    case C::FilePrint: return 53;
    case C::FileQuit: return 54;
    case C::EditSelectObjects: return 63;
    case C::EditCopy: return 33;
    case C::EditMove: return 51;
    case C::EditEdit: return 41;
    case C::EditDelete: return 39;
    // Related commands share one topic where the help file treats them together, here all three
    // scrap commands under "Edit_scrap".
    case C::EditScrapCut:
    case C::EditScrapCopy:
    case C::EditScrapPaste: return 61;
    case C::EditFormTitleTop:
    case C::EditFormTitleBottom:
    case C::EditFormTitleLeft:
    case C::EditFormTitleRight: return 76;
    case C::EditFormShadow: return 71;
    case C::EditFormParameters: return 43;
    case C::EditEraseToEndOfLine:
    case C::EditEraseToEndOfForm:
    case C::EditEraseAllForm: return 42;
    case C::EditInsertLine: return 47;
    case C::EditDeleteLine: return 38;
    case C::ControlInsertMode: return 48;
    case C::ControlDefinePrompt:
    case C::ControlDefineField:
    case C::ControlDefineMemo:
    case C::ControlDefineTicker:
    case C::ControlDefineSubForm:
    case C::ControlDefineAtsay:
    case C::ControlDefineBackground: return 37;
    case C::ControlMoveLeftMargin:
    case C::ControlMoveRightMargin:
    case C::ControlMovePageUp:
    case C::ControlMovePageDown:
    case C::ControlMoveStartOfPage:
    case C::ControlMoveEndOfPage:
    case C::ControlMoveStartOfForm:
    case C::ControlMoveEndOfForm: return 50;
    case C::ControlScrollRight:
    case C::ControlScrollLeft:
    case C::ControlScrollUp:
    case C::ControlScrollDown: return 62;
    case C::WindowShowActualForm: return 72;
    case C::WindowForm1:
    case C::WindowForm2:
    case C::WindowForm3: return 74;
    case C::MiscCreateAttributes: return 34;
    case C::MiscShowAttributes: return 73;
    case C::MiscSaveAttributes: return 57;
    case C::MiscDisplayGraphic: return 40;
    case C::MiscCustomize: return 35;
    case C::MiscDefaultParms: return 36;
    case C::MiscGraphicSet: return 69;
    case C::MiscLineDraw: return 70;
    case C::MiscToggleDrawMode: return 66;
    case C::MiscBkgrndInclusion: return 68;
    case C::MiscStatusBar: return 45;
    case C::MiscToolPalette: return 46;
    case C::MiscReorderFields: return 56;
    case C::MiscAtsayUseCurrent:
    case C::MiscAtsaySetCurrent: return 64;
    case C::MiscBackgrndUseCurrent:
    case C::MiscBackgrndSetCurrent: return 65;
    case C::MiscLineDrawUseCurrent:
    case C::MiscLineDrawSetCurrent: return 67;
    case C::MiscTestForm: return 75;
    case C::HelpHelp: return kHelpCommandTopic;
    // A command without a topic, such as HelpAbout, ends here; MenuHelp then clears the title.
    default: return kNoHelpTopic;
  }
}

// The caller stores the returned number in gLoop.help_topic, so the select and edit cases replace
// the general designer topic with their own number.
HelpChoice ChooseHelpTopic(int number, int op_state, int mode) {
  // Only the general designer topic depends on the situation. An operation in progress goes before
  // the mode: selecting objects in field mode shows the select topic, not the field mode's.
  if (number == kDesignerHelpTopic) {
    if (op_state == OP_SELECT) return {kSelectTopic, HelpTopicName(kSelectTopic), HelpTopicTitle(kSelectTopic)};
    if (op_state == OP_EDIT || op_state == OP_ITEMEDIT)
      return {kEditTopic, HelpTopicName(kEditTopic), HelpTopicTitle(kEditTopic)};
    // Mode topics have no number of their own, so the number stays the general one and the mode
    // alone picks the record.
    return {number, ModeTopicName(mode), ModeTopicTitle(mode)};
  }
  // A null title tells the caller to keep what is in the title buffer, which ShowHelp or MenuHelp
  // has filled beforehand.
  return {number, HelpTopicName(number), nullptr};
}

// Index entries are the modes first, then the command topics in number order; dialog topics are
// left out. Callers keep the index from 0 to below kHelpIndexCount.
HelpIndexEntry HelpIndexAt(int index) {
  if (index >= 0 && index < kModeCount) return {kModeTopics[index].name, kModeTopics[index].title};
  // The first index past the modes, kModeCount, gives kFirstCommandTopic. Going through
  // HelpTopicName lets the index open the full edition's records too.
  int number = kFirstCommandTopic + index - kModeCount;
  return {HelpTopicName(number), HelpTopicTitle(number)};
}
