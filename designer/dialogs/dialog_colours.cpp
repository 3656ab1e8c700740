// The switch of the dialog manager's data-entry colours to the dialog
// colours of the customisation, around every definition dialog.
#include "designer/core/screen_state.h"
#include "designer/core/settings.h"
#include "designer/dialogs/dialog_colours.h"
#include "casement/transaction.h"

void UseDialogColours(int after) {
  int16_t* normal = kzentry.attributes.normal;
  if (after) {
    // An unmatched closing call has nothing to put back.
    if (gScreen.saved_entry_colours.empty()) return;
    const std::array<int16_t, 5>& s = gScreen.saved_entry_colours.back();
    for (int i = 0; i < 5; ++i) normal[i] = s[i];
    gScreen.saved_entry_colours.pop_back();
    return;
  }
  std::array<int16_t, 5> s;
  for (int i = 0; i < 5; ++i) s[i] = normal[i];
  gScreen.saved_entry_colours.push_back(s);
  const Settings& set = settings();
  normal[EA_PROMPT] = set.colours[static_cast<int>(ColourRole::DialogPromptUnselected)];
  normal[EA_CURRENT_PROMPT] = set.colours[static_cast<int>(ColourRole::DialogPromptSelected)];
  normal[EA_FIELD] = set.colours[static_cast<int>(ColourRole::DialogFieldUnselected)];
  normal[EA_CURRENT] = set.colours[static_cast<int>(ColourRole::DialogFieldSelected)];
  normal[EA_PROTECTED] = set.colours[static_cast<int>(ColourRole::DialogFieldUnselected)];
}
