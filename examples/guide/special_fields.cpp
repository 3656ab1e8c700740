// examples/guide/special_fields.cpp: a memo field with its own window, a
// ticker that scrolls a long text through 20 cells, and a subform of
// rows; what was entered is read back and printed.
#include <stdio.h>

#include <string>

#include "kz.h"
#include "kzdata.h"

char Subject[31];
char Comment[61];  // the ticker's starting text: its template's length and a terminator
// Texts the library keeps pointers to must live as long as their fields.
const char kCommentTemplate[] = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

int main() {
  HWND w = vcreate(17, 60, 7, 1);
  vlocate(w, 3, 10);
  vframe(w, 9, DOUBLEFRAME);
  vtitle(w, TITLE_TOP, CENTERJUST, 9, " Tab moves, Ctrl-Enter accepts ");
  vshow(w, 1, 1);
  TransactionRecord* t = NewTransaction(4, 0, nullptr, nullptr, nullptr, nullptr);
  DefineField(t, 0, STRING, 1, 2, "Subject:", 12, 30, nullptr, Subject, 0);

  // The memo edits the cells of its own window; its data pointer is that
  // window's record, and its "picture" the text the form shows in its
  // place. The last argument of a memo is its Zoom option: the memo stays
  // drawn in the form when it is left.
  HWND notes = vcreate(4, 30, 7, 0);
  vframe(notes, 9, SINGLEFRAME);
  vwordwrap(notes, 1);
  DefineField(t, 1, MEMO_FIELD, 3, 2, "Notes:", 12, 0, "<notes>", vrecord(notes), 1);

  // A ticker is a subform of one row and one item wider than its place.
  SubformRecord* ticker = NewTicker(t, 2, 9, 2, "Comment:", 12, 20, kCommentTemplate, Comment, 0);

  // A subform of 3 rows shown out of 8, with two items. New subforms hide
  // their titles: SetSubformTitle shows them.
  SubformRecord* lines = NewSubform(t, 11, 2, 4, 8, 40, 3);
  AddSubformItem(INTEGER, -1, "999", "Qty", lines);
  AddSubformItem(STRING, -1, "XXXXXXXXXXXXXXXX", "Part", lines);
  SetSubformTitle(lines, 1, LEFTJUST, 0, -1);
  SetSubformFrame(lines, SINGLEFRAME, 9);
  DrawSubform(ticker, w);  // vread runs subforms, but does not draw them first
  DrawSubform(lines, w);

  const int result = vread(t, w, YES);
  std::string memo = GetMemoText(notes);
  char comment[61];
  GetTickerText(ticker, comment, sizeof comment);
  std::string rows;
  for (int row = 0; row < lines->rows_in_use; ++row)  // rows the cursor reached, filled or not
    if (!GetCellText(lines, row, 1).empty()) rows += GetCellText(lines, row, 0) + " x " + GetCellText(lines, row, 1) + "\n";
  FreeSubform(ticker);
  FreeSubform(lines);
  vshutdown();
  if (result == KZSUCCESS)
    printf("Subject=%s\nNotes=%s\nComment=%s\n%s", Subject, memo.c_str(), comment, rows.c_str());
  return 0;
}
