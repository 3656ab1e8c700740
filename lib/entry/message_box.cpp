// The library's message box: a framed window over the screen with the
// text and an OK, up until a key or a click.
#include "casement/input.h"
#include "lib/entry/entry_internal.h"
#include "lib/entry/field_kinds.h"

namespace {

constexpr int kRows = 5;  // inside the frame
constexpr int kCols = 36;
constexpr int kAttr = 5;  // window, frame and text
constexpr int kShadowAttr = 8;
constexpr int kShadowChar = 0xB0;
constexpr char kOk[] = "   OK   ";
constexpr int kOkRow = 3;
constexpr int kOkCol = (kCols - (sizeof kOk - 1)) / 2;

// A key, or a mouse button going down.
bool Dismisses(int key) {
  if (key >= 0) return true;
  if (key != EVT_MOUSE) return false;
  const EventRecord& ev = vevent();
  return ev.mouse_buttons != 0 && (ev.mouse_changes & MC_BUTTONS);
}

}  // namespace

void ShowMessage(TransactionRecord* t, const char* text) {
  const int code = _kzerror;  // the box leaves the caller's result as it was
  const HWND w = vcreate(kRows, kCols, kAttr, 0);
  // In the middle of the screen, whatever its size.
  const int row = kzscreen.rows > kRows ? (kzscreen.rows - kRows) / 2 : 0;
  const int col = kzscreen.columns > kCols ? (kzscreen.columns - kCols) / 2 : 0;
  bool shown = w > 0 && vwordwrap(w, 1) == KZSUCCESS && vlocate(w, row, col) == KZSUCCESS &&
               vframe(w, kAttr, DOUBLEFRAME) == KZSUCCESS;
  if (shown) {
    vshadow(w, kShadowAttr, kShadowChar, SHADOW_BOTTOMRIGHT);  // none where it would leave the screen
    vteletype(w, text ? text : "");
    vputs(w, kOkRow, kOkCol, kAttr, kOk);
    shown = vshow(w, 1, 0) == KZSUCCESS;
  }
  if (!shown) {
    // No box to wait on: the bell alone says it.
    if (w > 0) vdelete(w, 0);
    vbeep();
    _kzerror = static_cast<int16_t>(code);
    return;
  }
  for (;;) {
    const int key = t ? ReadTransactionKey(t) : vwaitevent(nullptr);
    if (Dismisses(key)) break;
  }
  vdelete(w, 0);
  _kzerror = static_cast<int16_t>(code);
}
