// What the subform definition dialog and the default subform definitions
// share: the eight option boxes, the six attributes with their "( )Set"
// buttons, the title position and the separator, no-echo and frame
// characters, laid out the same way in both at their own rows.
#pragma once
#include <cstdint>

#include "casement/dialog.h"

class DialogParts;
struct FlagBox;
struct SubformDefaults;
struct StoredSubform;

// The dialog's copies of the values, written back when it is confirmed;
// the attributes are the record's own words.
struct SubformOptionValues {
  // CursorWrap, Separator, Autosize, Show Row Number, Ghost, Frame, Hide
  // Title, Truncate Title (the rest unused).
  int16_t checks[16] = {};
  int16_t positions[3] = {};  // Left, Center, Right Justify
  // Window, frame, normal, selected field, selected line, protected.
  int16_t* attributes[6] = {};
  char separator[2] = {};
  char no_echo[2] = {};
  char frame[9] = {};  // the first eight characters of the frame string
  // Set by AddSubformOptions.
  TransactionRecord* t = nullptr;
  int first_field = 0;
};

// Rows of the two columns: the attributes from `attribute_row` (the title
// position, the characters below them), the option boxes from `box_row`.
struct SubformOptionLayout {
  int attribute_row;
  int box_row;
};

// Fields defined from `first_field` on, and labels from `first_label` on.
constexpr int kSubformOptionFields = 17;
constexpr int kSubformOptionLabels = 10;

// Defines the fields and labels in `parts`; the values must outlive the
// dialog. False (with _kzerror set) when they cannot be made.
bool AddSubformOptions(DialogParts& parts, int first_field, int first_label, const SubformOptionLayout& layout,
                       SubformOptionValues& values);
// While the dialog runs, keys typed into the three character entries pass
// through the graphic-character translation.
int SubformOptionKey(int key, const SubformOptionValues& values, int current_field);

// Loading and storing the copies: from and to the defaults' words, and
// from and to a header's option bits and characters.
void LoadOptionValues(SubformOptionValues& v, const SubformDefaults& d);
void StoreOptionValues(const SubformOptionValues& v, SubformDefaults& d);
void LoadOptionValues(SubformOptionValues& v, const StoredSubform& h, const char* frame_string);
void StoreOptionValues(const SubformOptionValues& v, StoredSubform& h, char* frame_string, int frame_room);

// The seven flag boxes of a subform item, at their places in the item
// dialog and at the field dialog's check-box values.
constexpr int kItemFlagBoxCount = 7;
extern const FlagBox kItemFlagBoxes[kItemFlagBoxCount];
