/*
 * Turns cells of the screen, or of the message window itself, into strings that tests can compare.
 * Both message readers join their rows and pass them through Squeeze, so padding and wrapping
 * leave single blanks; the status readers return fixed-width slices unsqueezed.
 */
#include "tests/support/screen_texts.h"

#include "designer/dialogs/message_box.h"
#include "designer/shell/designer_screen.h"

std::string Squeeze(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == 0 || c == '\n') c = ' ';
    // The empty test drops leading blanks too: "  a \n b" becomes "a b".
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string MessageBoxText(plat::Headless& h) {
  std::string text;
  for (int r = kMessageBoxRow; r < kMessageBoxRow + kMessageTextRows; ++r)
    text += h.text(r, kMessageBoxCol, kMessageBoxCols);
  return Squeeze(text);
}

bool ShownMessage(std::string& text) {
  WindowRecord* m = vrecord(MessageWindowHandle());
  // On false the caller's text is left as it was.
  if (!m || !(m->options & WO_SHOWN)) return false;
  std::string cells;
  for (int r = 0; r < kMessageTextRows; ++r)
    for (int c = 0; c < m->log_width; ++c) {
      uint8_t ch = m->cell(r, c)[0];
      cells += ch ? static_cast<char>(ch) : ' ';
    }
  text = Squeeze(cells);
  return true;
}

std::string StatusFormName(plat::Headless& h) { return h.text(h.rows() - 1, kStatusSlotCol, 5); }
std::string StatusFileName(plat::Headless& h) { return h.text(h.rows() - 1, kStatusFileCol, 12); }
