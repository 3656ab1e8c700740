// The commands of background drawing and of whole rows, the keys of the
// graphic character set and the clicks on the BKGRND sub-palette.
#include "designer/core/palette_layout.h"
#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/graphic_map.h"
#include "designer/core/menu_items.h"
#include "designer/core/settings.h"
#include "designer/editor/background.h"
#include "designer/editor/edit_work.h"
#include "designer/editor/editor_commands.h"
#include "casement/input.h"
#include "casement/menu.h"

namespace {

void flip_label(MenuItem* item) {
  if (item) item->flags ^= MI_ALTERNATE;
}

// The label of a toggle follows its flag: menu runs and key paths flip
// the label before the handler, and a refused flip is put back here.
void set_label(CommandId c, bool alternate) {
  MenuItem* item = CommandItem(c);
  if (!item) return;
  if (alternate) item->flags |= MI_ALTERNATE;
  else item->flags &= static_cast<uint8_t>(~MI_ALTERNATE);
}

int graphic_set(MenuItem* item) {
  if (ItemDisabled(item)) {
    set_label(CommandId::MiscGraphicSet, gEditor.graphic_set);
    return 0;
  }
  gEditor.graphic_set = !gEditor.graphic_set;
  set_label(CommandId::MiscGraphicSet, gEditor.graphic_set);
  up::RedrawSubPalette();
  if (HWND e = EditWindow()) vpop(e);
  return 0;
}

int line_draw(MenuItem* item) {
  if (ItemDisabled(item)) {
    set_label(CommandId::MiscLineDraw, gEditor.line_draw);
    return 0;
  }
  gEditor.line_draw = !gEditor.line_draw;
  if (gEditor.line_draw) gEditor.draw_delete = false;
  set_label(CommandId::MiscLineDraw, gEditor.line_draw);
  up::RedrawSubPalette();
  if (HWND e = EditWindow()) vpop(e);
  return 0;
}

int toggle_draw_mode(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  if (!gEditor.line_draw) {
    vbeep();
    return 0;
  }
  gEditor.draw_delete = !gEditor.draw_delete;
  up::RedrawSubPalette();
  if (HWND e = EditWindow()) vpop(e);
  return 0;
}

void run(CommandId c, bool flip) {
  CommandHandler h = BackgroundHandlerOf(c);
  MenuItem* item = CommandItem(c);
  if (flip) flip_label(item);
  h(item);
}

void set_draw_delete(bool del) {
  gEditor.draw_delete = del;
  up::RedrawSubPalette();
  if (HWND e = EditWindow()) vpop(e);
}

}  // namespace

CommandHandler BackgroundHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::EditEraseToEndOfLine: return EraseToEndOfLineCommand;
    case CommandId::EditEraseToEndOfForm: return EraseToEndOfFormCommand;
    case CommandId::EditEraseAllForm: return EraseAllCommand;
    case CommandId::EditInsertLine: return InsertLineCommand;
    case CommandId::EditDeleteLine: return DeleteLineCommand;
    case CommandId::MiscDisplayGraphic: return DisplayGraphicCommand;
    case CommandId::MiscGraphicSet: return graphic_set;
    case CommandId::MiscLineDraw: return line_draw;
    case CommandId::MiscToggleDrawMode: return toggle_draw_mode;
    default: return nullptr;
  }
}

void GraphicSetKey(uint16_t key) {
  Settings& s = settings();
  if (key == s.key(CommandId::MiscDisplayGraphic)) return run(CommandId::MiscDisplayGraphic, false);
  if (key == s.key(CommandId::MiscGraphicSet)) return run(CommandId::MiscGraphicSet, true);
  if (key == s.key(CommandId::MiscLineDraw)) return run(CommandId::MiscLineDraw, true);
  if (key == s.key(CommandId::MiscToggleDrawMode)) return run(CommandId::MiscToggleDrawMode, false);
  // While a selection is being made the typing handler's rule holds:
  // Esc ends it, any other key only sounds the bell.
  if (gEditor.op_state == OP_SELECT) {
    if (key == KEY_ESC) EndSelection();
    else vbeep();
    return;
  }
  int ch = GraphicCharOf(key);
  if (ch < 0 || ch >= 0xFF) return;  // untranslated keys type nothing
  WriteBackgroundChar(ch);
}

void BackgroundPaletteClick(int row) {
  if (gEditor.mode != BKGRND) return;
  switch (row) {
    case kGraphicRow:
      if (gEditor.graphic_set) run(CommandId::MiscGraphicSet, true);
      break;
    case kLineDrawRow:
      run(CommandId::MiscLineDraw, true);
      break;
    case kDrawRow:
      if (gEditor.line_draw) set_draw_delete(false);
      break;
    case kDeleteRow:
      if (gEditor.line_draw) set_draw_delete(true);
      break;
    default:
      break;
  }
}
