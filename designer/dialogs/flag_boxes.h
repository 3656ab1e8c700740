// The check boxes of a field's flags, which the field, ticker, subform item
// and field attributes dialogs share: each box is one of the sixteen
// check-box values, which stand in the order of a form's default flags.
#pragma once
#include <cstdint>

#include "designer/core/param_records.h"

struct ControlGroup;

// The sixteen values: the default field flags of a form's parameters and
// its transaction flags, each with the text of the box that shows it.
enum FormFlag : int {
  kSkipFieldFlag,
  kRightJustifyFlag,
  kMandatoryFlag,
  kEditEnableFlag,
  kSelectEnableFlag,
  kNoEchoFlag,
  kUsePreviousFlag,
  kStripPictureFlag,
  kUseExternalFlag,
  kAltAttributeFlag,
  kPrintFixedFlag,
  kPrintFieldsFlag,
  kClearWindowFlag,
  kAutoSkipFlag,
  kScrollableFlag,
  kRefreshFlag,
  kFormFlagCount
};
struct FormFlagBox {
  const char* label;
  char accelerator;
  int16_t FormParameters::*member;
};
extern const FormFlagBox kFormFlags[kFormFlagCount];

// One check box of a flag word: its value checks[index], the bits it
// clears, those it sets when on, and its place. Its text is kFormFlags'
// at `index`, unless it has one of its own.
struct FlagBox {
  int index;
  uint16_t bits;
  uint16_t on_bits;
  int row, col;
  const char* label = nullptr;
  char accelerator = 0;
};
// The boxes as one set, so that every accelerator reaches its box from any
// of them, each bound to checks[index]. False on failure.
bool AddFlagBoxes(ControlGroup* g, const FlagBox* boxes, int count, int16_t checks[16]);
// The boxes' values as a flag word shows them.
void ReadFlagBoxes(const FlagBox* boxes, int count, uint16_t flags, int16_t checks[16]);
// The flag word with the boxes' values written into it.
uint16_t WriteFlagBoxes(const FlagBox* boxes, int count, uint16_t flags, const int16_t checks[16]);

// The sixteen check-box values a new field starts from: the default field
// flags of the current form's parameters.
void DefaultCheckValues(int16_t checks[16]);
