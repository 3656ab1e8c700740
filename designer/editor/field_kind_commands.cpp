// Control > Define > Memo and Ticker, and the TICKER sub-palette's Start
// box.
#include "designer/core/palette_layout.h"
#include "designer/core/designer_hooks.h"
#include "designer/core/menu_items.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/editor_commands.h"
#include "casement/menu.h"

namespace {

// The kind is a template argument, so each menu command gets its own plain function of the handler
// type; the handler itself only selects the mode.
template <ObjectKind Kind>
int define_kind_mode(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  up::SelectMode(Kind);
  return 0;
}

}  // namespace

CommandHandler FieldKindHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::ControlDefineMemo: return define_kind_mode<MEMO>;
    case CommandId::ControlDefineTicker: return define_kind_mode<TICKER>;
    default: return nullptr;
  }
}

// A click on another row, or on the Start row outside TICKER mode, does nothing.
void TickerPaletteClick(int row) {
  if (row == kStartRow && gEditor.mode == TICKER) StartTickerAtCursor();
}
