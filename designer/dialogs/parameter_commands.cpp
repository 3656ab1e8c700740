// The commands of form and default parameters, form titles, the form's
// shadow and reordering the fields.
#include "designer/dialogs/parameter_dialogs.h"
#include "designer/core/menu_items.h"
#include "casement/menu.h"

namespace {

// The dialog's result, 1 or -1, is dropped: the handler returns 0 whether the user confirmed or
// cancelled, as it does for a disabled item.
int form_parameters(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  FormParametersDialog(item);
  return 0;
}

int default_parameters(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  DefaultParametersDialog();
  return 0;
}

// A handler receives only the menu item, so the side is fixed at compile time: each TitleSide
// value makes its own function that fits CommandHandler.
template <int Side>
int form_title(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  return FormTitleCommand(Side);
}

}  // namespace

CommandHandler ParameterHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::EditFormParameters: return form_parameters;
    case CommandId::MiscDefaultParms: return default_parameters;
    case CommandId::EditFormTitleTop: return form_title<TITLE_SIDE_TOP>;
    case CommandId::EditFormTitleBottom: return form_title<TITLE_SIDE_BOTTOM>;
    case CommandId::EditFormTitleLeft: return form_title<TITLE_SIDE_LEFT>;
    case CommandId::EditFormTitleRight: return form_title<TITLE_SIDE_RIGHT>;
    // This command and the reorder one below already take a MenuItem pointer, so they need no
    // wrapper.
    case CommandId::EditFormShadow: return FormShadowCommand;
    case CommandId::MiscReorderFields: return ReorderFieldsCommand;
    default: return nullptr;
  }
}
