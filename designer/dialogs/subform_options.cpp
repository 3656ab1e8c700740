/*
 * Puts the same block of subform settings into a dialog at rows the caller picks, and moves their
 * values between the dialog's copies and either the defaults or a stored subform header. A caller
 * loads a SubformOptionValues, has AddSubformOptions build the fields and labels on it, runs the
 * dialog and then stores the values back. The tables here share one box order, which the load and
 * store functions rely on by index. The attribute words are not part of the load and store: their
 * entries and buttons work through the pointers in the values, which the caller sets before
 * building.
 */
#include "designer/dialogs/subform_options.h"

#include <cstring>

#include "designer/core/param_records.h"
#include "designer/core/settings.h"
#include "designer/core/subform_detail.h"
#include "designer/dialogs/choose_attribute.h"
#include "designer/dialogs/dialog_support.h"
#include "designer/dialogs/flag_boxes.h"
#include "designer/dialogs/run_dialog.h"

namespace {

// Ghost is a six-bit value; its box sets the lowest of the bits.
constexpr uint16_t kGhostLowBit = SO_GHOST & ~(SO_GHOST << 1);

struct Box {
  const char* label;
  char accelerator;
  uint16_t bit;  // of the header's options (Ghost: its lowest bit)
};
// The order is fixed by use: index i here is also index i of checks and of the word lists in the
// defaults' load and store functions. Moving a row means moving it in those lists too, and in
// kGhost if Ghost shifts.
const Box kSubformOptionsBoxes[8] = {
    {"[ ] CursorWrap", 'W', SO_CURSORWRAP},   {"[ ] Separator", 'S', SO_SEPARATOR}, {"[ ] Autosize", 'A', SO_AUTOSIZE},
    {"[ ] Show Row Number", 'R', SO_ROWNUMBERS}, {"[ ] Ghost", 'G', kGhostLowBit},      {"[ ] Frame", 'F', SO_FRAME},
    {"[ ] Hide Title", 'H', SO_HIDETITLE},   {"[ ] Truncate Title", 'T', SO_TRUNCATE},
};
constexpr int kGhost = 4;

struct SubformOptionsAttribute {
  const char* label;
  int col;
  const char* title;  // of the attribute grid
};
const SubformOptionsAttribute kSubformOptionsAttributes[6] = {
    {"Window Attr:", 28, "    Subform Window Attribute    "},
    {"Frame Attr:", 29, "    Subform Frame Attribute     "},
    {"Normal Attr:", 28, "    Subform Normal Attribute    "},
    {"Sel Fld Attr:", 27, "Subform Selected Field Attribute"},
    {"Sel Line Attr:", 26, "Subform Selected Line Attribute "},
    {"Protect Attr:", 27, "  Subform Protected Attribute   "},
};
constexpr int kSubformOptionsEntryCol = 42, kSetCol = 45, kBoxCol = 3, kPositionCol = 28;
// Title position values in the order of the radio buttons: left, center, right. positions[i] and
// kPositions[i] belong together.
const int kPositions[3] = {0, -3, -2};

// Fields after the first: the boxes, the six attributes each with its
// button, the title position, the three characters.
enum : int {
  kSubformOptionsBoxField = 0,
  // Attribute i has its entry at 1 + 2 * i and its button just after, so the six pairs fill 1 to
  // 12 and the title position follows at 13.
  kFirstAttributeField = 1,
  kPositionField = 13,
  kSeparatorField = 14,
  kNoEchoField = 15,
  kFrameField = 16
};

// The "( )Set" button of attribute i.
int subform_options_set_pressed(const SubformOptionValues& v, int i, Control* c) {
  return SetButtonPressed(c, v.t, v.first_field + kFirstAttributeField + 2 * i, kSubformOptionsAttributes[i].title,
                          *v.attributes[i]);
}

// Clears all three before setting one, so a reload never leaves two buttons chosen. A value other
// than 0 or -3 is shown as right justified.
void set_position(SubformOptionValues& v, int position) {
  for (int i = 0; i < 3; ++i) v.positions[i] = 0;
  v.positions[position == 0 ? 0 : position == -3 ? 1 : 2] = 1;
}

// Inverse of set_position; with no button set the title counts as left justified.
int position_of(const SubformOptionValues& v) {
  for (int i = 0; i < 3; ++i)
    if (v.positions[i]) return kPositions[i];
  return 0;
}

// Clearing the whole buffer first, and copying one character less than its size, keeps the text
// terminated even when the frame string is longer than the entry.
void take_frame(SubformOptionValues& v, const char* frame_string) {
  std::memset(v.frame, 0, sizeof v.frame);
  // The entry holds the first characters of the frame string only.
  std::memcpy(v.frame, frame_string, strnlen(frame_string, sizeof v.frame - 1));
}

// The typed characters replace the first eight of the frame string; the
// characters beyond the entry are kept, and a shortened entry is filled
// with blanks so that no frame character goes.
void give_frame(const SubformOptionValues& v, char* frame_string, int room) {
  // With "ABCDEFGHIJ" stored and "xy" typed, keep is 8: the result is "xy", six blanks and the old
  // "IJ". With "ABC" stored and "vwxyz" typed, keep is 5 and a new terminator goes in at index 5.
  // The terminator can land at index 8, so the room must be at least nine.
  const size_t entry = sizeof v.frame - 1;
  size_t old_len = strnlen(frame_string, room - 1), typed = strnlen(v.frame, entry);
  size_t keep = old_len > entry ? entry : old_len;
  if (typed > keep) keep = typed;
  for (size_t i = 0; i < keep; ++i) frame_string[i] = i < typed ? v.frame[i] : ' ';
  if (old_len < keep) frame_string[keep] = 0;
}

// A zero would end the one-character entry's string, so it is shown as a blank.
char shown_char(int c) { return static_cast<char>(c ? c : ' '); }

}  // namespace

// Each row gives the check-box value, the bits that are read, the bit that is stored, and the row
// and column. Here the bits read and the bit stored are the same.
const FlagBox kItemFlagBoxes[kItemFlagBoxCount] = {
    {kSkipFieldFlag, SI_SKIP, SI_SKIP, 1, 36},
    {kRightJustifyFlag, SI_RIGHTJUST, SI_RIGHTJUST, 2, 36},
    {kMandatoryFlag, SI_MANDATORY, SI_MANDATORY, 3, 36},
    {kNoEchoFlag, SI_NOECHO, SI_NOECHO, 4, 36},
    {kUsePreviousFlag, SI_USEPREVIOUS, SI_USEPREVIOUS, 1, 56},
    {kStripPictureFlag, SI_STRIP, SI_STRIP, 2, 56},
    {kUseExternalFlag, SI_SEED, SI_SEED, 3, 56},
};

// The transaction and first field go into the values before anything else, because the Set buttons
// and SubformOptionKey work out their fields from them later. A false return may leave some fields
// already defined.
bool AddSubformOptions(DialogParts& parts, int first, int first_label, const SubformOptionLayout& at,
                       SubformOptionValues& v) {
  TransactionRecord* t = parts.t;
  v.t = t;
  v.first_field = first;
  const int attr = settings().colour(ColourRole::DialogWindow);
  const int r = at.attribute_row;
  ControlGroup* boxes = parts.Group(first + kSubformOptionsBoxField);
  FlagBox placed[8];
  for (int i = 0; i < 8; ++i)
    placed[i] = {i,
                 kSubformOptionsBoxes[i].bit,
                 kSubformOptionsBoxes[i].bit,
                 at.box_row + i,
                 kBoxCol,
                 kSubformOptionsBoxes[i].label,
                 kSubformOptionsBoxes[i].accelerator};
  if (!boxes || !AddFlagBoxes(boxes, placed, 8, v.checks)) return false;
  for (int i = 0; i < 6; ++i) {
    // With first at 10, attribute 2 gets its entry at field 15 and its button at 16.
    int field = first + kFirstAttributeField + 2 * i;
    if (!AddShownAttribute(t, field, r + i, kSubformOptionsEntryCol, nullptr, kSubformOptionsEntryCol, v.attributes[i]))
      return false;
    ControlGroup* g = parts.Group(field + 1);
    // The handler holds the values by reference and so reads them at the time of the press; the
    // index is copied because the loop variable is gone by then.
    if (!g ||
        !AddSetButton(g, r + i, kSetCol, nullptr, [&v, i](Control* c) { return subform_options_set_pressed(v, i, c); }))
      return false;
    SetLabel(t, first_label + i, r + i, kSubformOptionsAttributes[i].col, attr, kSubformOptionsAttributes[i].label);
  }
  ControlGroup* positions = parts.Group(first + kPositionField);
  // The first button heads the chain that the other two name. If the group could not be made, left
  // stays null and the test below gives up.
  Control* left = positions ? AddControl("( ) Left Justify", 'L', 1, RADIOBUTTON, r + 8, kPositionCol, nullptr,
                                         positions, &v.positions[0], nullptr)
                            : nullptr;
  if (!left ||
      !AddControl("( ) Center Justify", 'C', 1, RADIOBUTTON, r + 9, kPositionCol, left, positions, &v.positions[1],
                  nullptr) ||
      !AddControl("( ) Right Justify", 'R', 1, RADIOBUTTON, r + 10, kPositionCol, left, positions, &v.positions[2],
                  nullptr))
    return false;
  const DialogEntry entries[] = {
      {first + kSeparatorField, STRING, r + 11, kSubformOptionsEntryCol, 1, "!", v.separator},
      {first + kNoEchoField, STRING, r + 12, kSubformOptionsEntryCol, 1, "!", v.no_echo},
      {first + kFrameField, STRING, r + 13, kSubformOptionsEntryCol, 8, "!!!!!!!!", v.frame},
  };
  if (!AddEntries(t, entries, 3)) return false;
  SetLabel(t, first_label + 6, r + 7, 24, DialogLabelAttribute(), "Title Position:");
  const DialogLabel labels[] = {{r + 11, 26, "Separator Char:"}, {r + 12, 28, "No Echo Char:"}, {r + 13, 28, "Frame String:"}};
  AddLabels(t, first_label + 7, labels, 3, attr);
  return true;
}

// Subtracting the first field makes the test work wherever the block was placed among a dialog's
// fields.
int SubformOptionKey(int key, const SubformOptionValues& v, int current) {
  int f = current - v.first_field;
  if (f == kSeparatorField || f == kNoEchoField || f == kFrameField) return GraphicKeyChar(key);
  return key;
}

void LoadOptionValues(SubformOptionValues& v, const SubformDefaults& d) {
  // Same order as kSubformOptionsBoxes. Ghost is a plain yes or no word in the defaults, unlike in
  // a header.
  const int16_t words[8] = {d.cursor_wrap, d.separator, d.autosize,   d.show_row_number,
                            d.ghost,       d.frame,     d.hide_title, d.truncate_title};
  for (int i = 0; i < 8; ++i) v.checks[i] = words[i] ? 1 : 0;
  set_position(v, d.title_position);
  v.separator[0] = shown_char(d.separator_char);
  v.no_echo[0] = shown_char(d.no_echo_char);
  take_frame(v, d.frame_string);
}

void StoreOptionValues(const SubformOptionValues& v, SubformDefaults& d) {
  int16_t* words[8] = {&d.cursor_wrap, &d.separator, &d.autosize,   &d.show_row_number,
                       &d.ghost,       &d.frame,     &d.hide_title, &d.truncate_title};
  for (int i = 0; i < 8; ++i) *words[i] = v.checks[i] ? 1 : 0;
  d.title_position = static_cast<int16_t>(position_of(v));
  // An emptied entry is stored as a blank. The cast keeps a character such as 0xB3 at 179 instead
  // of -77 where char is signed.
  d.separator_char = static_cast<uint8_t>(v.separator[0] ? v.separator[0] : ' ');
  d.no_echo_char = static_cast<uint8_t>(v.no_echo[0] ? v.no_echo[0] : ' ');
  give_frame(v, d.frame_string, sizeof d.frame_string);
}

void LoadOptionValues(SubformOptionValues& v, const StoredSubform& h, const char* frame_string) {
  // Ghost is tested against its whole mask, so a ghost value whose lowest bit is clear still shows
  // as checked.
  for (int i = 0; i < 8; ++i)
    v.checks[i] = (i == kGhost ? (h.options & SO_GHOST) != 0 : (h.options & kSubformOptionsBoxes[i].bit) != 0) ? 1 : 0;
  set_position(v, TitlePositionOf(h.options));
  v.separator[0] = shown_char(h.separator);
  v.no_echo[0] = shown_char(h.no_echo);
  take_frame(v, frame_string);
}

void StoreOptionValues(const SubformOptionValues& v, StoredSubform& h, char* frame_string, int frame_room) {
  // Starting from the header's present options carries along the bits that have no box here.
  uint16_t o = h.options;
  for (int i = 0; i < 8; ++i) {
    // Clearing Ghost through its box bit alone would turn a value of 3 into 2, which still counts
    // as ghost; it is handled after the loop.
    if (i == kGhost) continue;
    o = PutFlagBits(o, kSubformOptionsBoxes[i].bit, v.checks[i] != 0);
  }
  // Ghost is a six-bit value: a box left checked keeps the one it has.
  if (!v.checks[kGhost]) o = static_cast<uint16_t>(o & ~SO_GHOST);
  else if (!(o & SO_GHOST)) o = static_cast<uint16_t>(o | kGhostLowBit);
  h.options = WithTitlePosition(o, position_of(v));
  h.separator = static_cast<uint8_t>(v.separator[0] ? v.separator[0] : ' ');
  h.no_echo = static_cast<uint8_t>(v.no_echo[0] ? v.no_echo[0] : ' ');
  give_frame(v, frame_string, frame_room);
}
