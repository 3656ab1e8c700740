// Shared set-up for the menu tests: a headless screen that counts the
// cells written, distinct colours for the eight menu roles, a scripted
// idle routine that feeds keys and mouse readings one at a time and takes
// a picture of the screen before each, and a small sample bar menu.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "casement/input.h"
#include "casement/menus.h"
#include "platform/headless.h"

class CountingHeadless : public plat::Headless {
 public:
  long cells_written = 0;
  void put_cell(int row, int col, uint8_t ch, uint8_t colour) override {
    ++cells_written;
    plat::Headless::put_cell(row, col, ch, colour);
  }
};

// Logical attributes given to the menu roles, each with its own colour.
enum Role : int { kTop = 20, kWindow, kItem, kSelected, kProtected, kDesc, kAccel, kShadow };
uint8_t ColourOf(int role);

// One scripted input: a key, or a mouse reading when key is 0.
struct MenuStep {
  int key = 0;
  int row = 0, col = 0, buttons = 0;
  int wheel = 0;
};
MenuStep Key(int key);
MenuStep Mouse(int row, int col, int buttons);
// Notches of the wheel (down when positive) with the pointer at a cell.
MenuStep Wheel(int row, int col, int notches);

// What the screen looked like just before a step was delivered.
struct Shot {
  std::vector<std::string> rows;
  std::vector<std::vector<uint8_t>> colours;
  long cells_written = 0;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the menu with the steps fed by the idle routine; `after` receives
  // the screen once the last step was handled (the shot before the run's
  // end). Returns the item the run ended on.
  MenuItem* Run(const std::vector<MenuStep>& steps);
  // Screen pictures: shots[i] was taken just before step i.
  const std::vector<Shot>& shots() const;

  // Builds the sample bar:
  //   " File " : New (Alt N), Open (protected, Alt O), Save (Alt S),
  //              Save As, -- separator --, Quit (Alt Q)
  //   " Edit " : Undo/Redo (toggle), Marked (mark), Scrap > (Cut to Scrap
  //              (Ctrl Del), Paste)
  //   ruler "----+----1" (not selectable)
  //   " Help " : About
  void BuildSample();
  MenuItem* Find(const char* label);  // by label, anywhere in the menu

  std::string Row(int row) const { return screen->row_text(row); }
  std::string Text(int row, int col, int len) const { return screen->text(row, col, len); }
  uint8_t Colour(int row, int col) const { return screen->colour_at(row, col); }

  CountingHeadless* screen = nullptr;
  MenuRecord* menu = nullptr;
};

// Labels of the items whose handler ran, in order.
extern std::vector<std::string> g_chosen;
int RecordChoice(MenuItem* item);
