// Display Graphic: the table of keys that type the PC's graphic
// characters while the graphic set is in use.
#include <cstring>

#include "designer/core/editor_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/menu_items.h"
#include "designer/core/ticks.h"
#include "designer/core/graphic_map.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/background.h"
#include "designer/editor/background_texts.h"
#include "casement/menu.h"

namespace {

constexpr int kRowsPerColumn = 18;
constexpr int kColumnStep = 10;
constexpr int kTableRows = 20;  // eighteen entries, a gap, the prompt
constexpr int kTableCols = 43;


}  // namespace

int DisplayGraphicCommand(MenuItem* item) {
  if (ItemDisabled(item)) return 0;
  int attr = settings().colour(ColourRole::MessageWindow);
  HWND w = vcreate(kTableRows, kTableCols, attr, 0);
  if (w < 0) {
    ReportWindowError(w);
    return 0;
  }
  vclearchar(w, ' ');
  vclear(w);
  int top = (gScreen.screen_rows - kTableRows - 2) / 2;
  vlocate(w, top < 1 ? 1 : top + 1, (80 - kTableCols) / 2);
  vframe(w, attr, SINGLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, attr, kKeyCodesTitle);
  const GraphicKeyEntry* table = GraphicKeyTable();
  for (int i = 0; i < kGraphicKeyCount; ++i) {
    int row = i % kRowsPerColumn, col = 1 + (i / kRowsPerColumn) * kColumnStep;
    vputs(w, row, col, attr, table[i].name);
    int ch = GraphicCharOf(table[i].key);
    vputc(w, row, col + static_cast<int>(std::strlen(table[i].name)) + 1, attr, ch);
  }
  vputs(w, 19, (kTableCols - static_cast<int>(std::strlen(kPressAnyKey))) / 2, attr, kPressAnyKey);
  vshow(w, 1, 0);
  // The next key or button press closes the table; it is not executed.
  WaitForKeyOrButton();
  vdelete(w, 0);
  if (HWND e = EditWindow()) vpop(e);
  return 0;
}
