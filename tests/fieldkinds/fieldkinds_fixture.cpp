/*
 * Looks a message up among the recorded boxes and feeds the screen's key queue, so keys must be
 * queued before the call that opens the dialog reading them.
 */
#include "tests/fieldkinds/fieldkinds_fixture.h"

#include "designer/core/editor_state.h"
#include "casement/screen.h"

bool Met(const std::vector<std::string>& boxes, const char* message) {
  // The message is squeezed first because the boxes are recorded in that form.
  for (const std::string& b : boxes)
    if (b == Squeeze(message)) return true;
  return false;
}

void FieldKindsTest::Queue(const std::string& text) {
  // Unsigned, so a character above 0x7F is not sign-extended into another key code.
  for (unsigned char c : text) screen->type_key(c);
}

void FieldKindsTest::Queue(std::initializer_list<uint16_t> keys) {
  for (uint16_t k : keys) screen->type_key(k);
}

std::vector<uint8_t> FieldKindsTest::FormCells() const { return vrecord(EditWindow())->buffer; }
