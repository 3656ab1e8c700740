/*
 * Drives the designer on a headless screen by feeding input whenever a wait runs dry. Keys, moves
 * and clicks queued directly are used first; after that the feeder plays the oldest stage, and
 * with no stage left it answers a message box. Stages must therefore be added before the command
 * starts, because Run returns only when the handler does.
 */
#include "tests/attributes/attribute_fixture.h"

#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/core/form_objects.h"
#include "designer/shell/commands.h"
#include "designer/shell/designer_screen.h"
#include "designer/core/editor_state.h"
#include "designer/core/screen_state.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/slots.h"
#include "casement/transaction.h"
#include "casement/input.h"
#include "casement/menu.h"
#include "casement/screen.h"

void AttributeTest::SetUp() {
  DesignerTest::SetUp();
  // A picker waiting for a key nobody queued ends the test instead of
  // hanging it; a message box is answered with Enter.
  screen->set_starve_limit(2000);
  screen->set_feeder([this](plat::Headless& h) {
    if (!stages.empty()) {
      // The stage is moved out and popped before its look runs, so a look may queue input or add
      // stages without disturbing the one being played.
      Stage st = std::move(stages.front());
      stages.pop_front();
      if (st.look) st.look(h);
      for (uint16_t k : st.keys) h.type_key(k);
      for (auto [r, c] : st.clicks) {
        h.queue_mouse(r, c, MB_LEFT);
        h.queue_mouse(r, c, 0);
      }
      return true;
    }
    // Nothing to answer: the wait goes on until the starve limit ends it
    // (pauses of a few ticks pass).
    if (h.text(kMessageBoxRow + kMessageButtonRow, kMessageBoxCol + 15, 8) != "   OK   ") return true;
    // The text is read while the box is still up, before Enter is queued. The count bounds a box
    // that keeps coming back: the twentieth makes the feeder return false.
    boxes.push_back(MessageBoxText(h));
    h.type_key(KEY_ENTER);
    return boxes.size() < 20;
  });
}

void AttributeTest::TearDown() {
  DesignerTest::TearDown();
}

int AttributeTest::Run(CommandId c) {
  CommandHandler h = HandlerOf(c);
  // EXPECT, because ASSERT cannot be used in a function that returns a value; a null handler gives
  // -2.
  EXPECT_NE(h, nullptr);
  return h ? h(CommandItem(c)) : -2;
}

void AttributeTest::Keys(const std::vector<uint16_t>& keys) {
  for (uint16_t k : keys) screen->type_key(k);
}

void AttributeTest::WhenWaiting(std::function<void(plat::Headless&)> look, std::vector<uint16_t> keys,
                                std::vector<std::pair<int, int>> clicks) {
  stages.push_back(Stage{std::move(look), std::move(keys), std::move(clicks)});
}

void AttributeTest::MoveTo(int row, int col) { screen->queue_mouse(row, col, 0); }

void AttributeTest::Click(int row, int col) {
  screen->queue_mouse(row, col, MB_LEFT);
  screen->queue_mouse(row, col, 0);
}

std::string AttributeTest::Label(CommandId c) { return MenuItemText(CommandItem(c)); }

std::string AttributeTest::At(int row, int col, int len) const { return screen->text(row, col, len); }
