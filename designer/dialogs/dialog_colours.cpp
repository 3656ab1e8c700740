// The switch of the dialog manager's data-entry colours to the dialog
// colours of the customisation, around every definition dialog.
#include <array>
#include <vector>

#include "designer/core/settings.h"
#include "designer/dialogs/message_box.h"
#include "casement/transaction.h"

namespace {

// The five normal data-entry attributes (prompt, current prompt, field,
// current field, protected field) as they were before each open dialog,
// innermost last: a dialog opened from a dialog gives the outer one its
// colours back when it closes.
struct DialogColourState {
  std::vector<std::array<int16_t, 5>> saved;
};
DialogColourState dialog_colours;

}  // namespace

void UseDialogColours(int after) {
  int16_t* normal = kzentry.attributes.normal;
  if (after) {
    // An unmatched closing call has nothing to put back.
    if (dialog_colours.saved.empty()) return;
    const std::array<int16_t, 5>& s = dialog_colours.saved.back();
    for (int i = 0; i < 5; ++i) normal[i] = s[i];
    dialog_colours.saved.pop_back();
    return;
  }
  std::array<int16_t, 5> s;
  for (int i = 0; i < 5; ++i) s[i] = normal[i];
  dialog_colours.saved.push_back(s);
  const Settings& set = settings();
  normal[EA_PROMPT] = set.colours[static_cast<int>(ColourRole::DialogPromptUnselected)];
  normal[EA_CURRENT_PROMPT] = set.colours[static_cast<int>(ColourRole::DialogPromptSelected)];
  normal[EA_FIELD] = set.colours[static_cast<int>(ColourRole::DialogFieldUnselected)];
  normal[EA_CURRENT] = set.colours[static_cast<int>(ColourRole::DialogFieldSelected)];
  normal[EA_PROTECTED] = set.colours[static_cast<int>(ColourRole::DialogFieldUnselected)];
}
