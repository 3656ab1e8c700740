#include "designer/dialogs/flag_boxes.h"

#include "designer/core/editor_state.h"
#include "designer/dialogs/dialog_support.h"
#include "casement/dialog.h"

const FormFlagBox kFormFlags[kFormFlagCount] = {
    {"[ ] Skip Field", 'S', &FormParameters::skip_field},
    {"[ ] Right Justify", 'R', &FormParameters::right_justify},
    {"[ ] Mandatory", 'M', &FormParameters::mandatory},
    {"[ ] Edit Enable", 'E', &FormParameters::edit_enable},
    {"[ ] Select Enable", 'S', &FormParameters::select_enable},
    {"[ ] No Echo", 'N', &FormParameters::no_echo},
    {"[ ] Use Previous", 'U', &FormParameters::use_previous},
    {"[ ] Strip Picture", 'S', &FormParameters::strip_picture},
    {"[ ] Use External", 'U', &FormParameters::use_external},
    {"[ ] Alt Attribute", 'A', &FormParameters::alt_attribute},
    {"[ ] Print Fixed", 'P', &FormParameters::print_fixed},
    {"[ ] Print Fields", 'P', &FormParameters::print_fields},
    {"[ ] Clear Window", 'C', &FormParameters::clear_window},
    {"[ ] Auto Skip", 'A', &FormParameters::auto_skip},
    {"[ ] Scrollable", 'S', &FormParameters::scrollable},
    {"[ ] Refresh", 'R', &FormParameters::refresh},
};

void DefaultCheckValues(int16_t checks[16]) {
  const FormParameters& p = CurrentSlot().form;
  for (int i = 0; i < kFormFlagCount; ++i) checks[i] = p.*kFormFlags[i].member;
}

bool AddFlagBoxes(ControlGroup* g, const FlagBox* boxes, int count, int16_t checks[16]) {
  Control* set = nullptr;
  for (int i = 0; i < count; ++i) {
    const FlagBox& box = boxes[i];
    const char* label = box.label ? box.label : kFormFlags[box.index].label;
    char accelerator = box.label ? box.accelerator : kFormFlags[box.index].accelerator;
    Control* c = AddControl(label, accelerator, 1, CHECKBOX, box.row, box.col, set, g, &checks[box.index], nullptr);
    if (!c) return false;
    if (!set) set = c;
  }
  return true;
}

void ReadFlagBoxes(const FlagBox* boxes, int count, uint16_t flags, int16_t checks[16]) {
  for (int i = 0; i < count; ++i) checks[boxes[i].index] = (flags & boxes[i].bits) != 0;
}

uint16_t WriteFlagBoxes(const FlagBox* boxes, int count, uint16_t flags, const int16_t checks[16]) {
  for (int i = 0; i < count; ++i) {
    flags = PutFlagBits(flags, boxes[i].bits, false);
    if (checks[boxes[i].index]) flags = static_cast<uint16_t>(flags | boxes[i].on_bits);
  }
  return flags;
}
