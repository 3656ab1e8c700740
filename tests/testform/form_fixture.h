// The designer's screen over the headless backend, small forms built as
// FormObjects, and a look at the transaction while the test form runs.
#pragma once
#include <string>
#include <vector>

#include "designer/core/form_objects.h"
#include "designer/core/subform_detail.h"
#include "casement/entry.h"
#include "tests/support/designer_fixture.h"

// The designer's screen as the user sees it, and its window stacking.
struct ScreenPicture {
  std::vector<std::string> chars;
  std::vector<std::vector<uint8_t>> colours;
  int cursor_row = 0, cursor_col = 0;
  std::vector<HWND> stacking;  // top first
  HWND current = 0;
  int edit_cursor_row = 0, edit_cursor_col = 0;
  int view_row = 0, view_col = 0;
  bool operator==(const ScreenPicture&) const = default;
};

// A subform or ticker of the transaction as the test run saw it.
struct SeenItem {
  int type, column, width;
  uint16_t options;
  std::string seed, title;
};
struct SeenSubform {
  int screen_rows = 0, max_rows = 0, max_columns = 0, item_spacing = -1, row_spaces = 0;
  int window_attr = 0, frame_attr = 0, normal_attr = 0, selected_field_attr = 0, selected_line_attr = 0,
      protected_attr = 0;
  uint16_t options = 0;
  int no_echo = 0, separator = 0;
  std::string frame;
  std::vector<SeenItem> items;
};

// One field of the transaction as the test run saw it.
struct SeenField {
  int type;
  int row, prompt_col, field_col;
  std::string prompt;
  bool has_data;
  uint16_t flags;
  SeenSubform subform;  // for a subform or ticker
};

class FormTest : public DesignerTest {
 public:
  // Filled by the key feeder at its first call, while data entry runs.
  static std::vector<SeenField> fields;
  static std::vector<std::string> labels;
  static ScreenPicture during;
  static EntryAttributes attributes_during;
  static int feeder_calls;
  // Keys the feeder gives data entry, then Esc and Ctrl-Enter in turn.
  static std::vector<int> script;
  // What each message box showed (its text, blanks collapsed).
  static std::vector<std::string> messages;

  void SetUp() override;
  void TearDown() override;

  // Runs Test Current Form with the key feeder in place of the keyboard.
  void RunTest();
  ScreenPicture Picture() const;

  // Objects appended to the current form's list and painted into its
  // edit window as the editor paints them.
  FormObject* Prompt(int row, int col, const char* text);
  // With a prompt, the field pairs with it (same number, shared record).
  FormObject* Field(int row, int col, const char* type, const char* picture, FormObject* prompt = nullptr);
  FormObject* Memo(int row, int col, int width, FormObject* prompt = nullptr);
  FormObject* Ticker(int row, int col, int width, const char* picture, FormObject* prompt = nullptr);
  FormObject* Atsay(int row, int col, const char* text, int attr);
  FormObject* Subform(int row, int col, std::vector<SubformItemDetail> items);
  static SubformItemDetail Item(const char* type, int column, const char* picture, const char* title = "");
  void Background(int row, int col, const char* text);

  FormSlot& slot();
  std::string EditCells(int row, int col, int len);
};

// A copy of the text in new[] memory, as the form's objects hold texts.
char* CopyText(const char* s);
// Links the object in at the end of the slot's list.
void AppendObject(FormSlot& s, FormObject* o);

// What differs between two pictures, for failure messages ("" when equal).
std::string Differences(const ScreenPicture& a, const ScreenPicture& b);

