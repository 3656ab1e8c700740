// The messages of the library's result codes, and the detail the last
// failure left.
#include <cstdio>

#include "casement/screen.h"

namespace {

struct CodeText {
  int code;
  const char* text;
};

// Searched from the top by code; a code without an entry here gets the "Unknown error" text.
const CodeText kTexts[] = {
    {KZSUCCESS, "No error"},
    {KZ_BADHANDLE, "Not a valid window handle"},
    {KZ_BADSTATE, "Not allowed in the present state"},
    {KZ_NOMEMORY, "Out of memory"},
    {KZ_NOTSTARTED, "The window system has not started"},
    {KZ_BADARG, "An argument is out of range"},
    {KZ_NOTSHOWN, "The window is not shown"},
    {KZ_FILE, "A file cannot be opened, read or written"},
    {KZ_TOOMANY, "Too many windows"},
    {KZ_NOCURRENT, "There is no current window"},
    {KZ_MENUPLACE, "A menu window cannot be placed on the screen"},
    {KZ_OFFSCREEN, "A frame or shadow would leave the screen"},
    {KZ_NOEGA, "43/50 lines need an EGA or VGA"},
    {KZ_NO43, "The adapter or mode cannot show 43/50 lines"},
    {KZ_ABANDON, "Data entry was refused or abandoned"},
    {KZ_NOCONTROLS, "A control group without controls"},
};

}  // namespace

const char* ErrorMessage(int code) {
  ScreenState& s = kzscreen;
  // The detail is used only when `code` is both the current error and the one the detail was
  // stored for. The pointer is into the shared state, so a later SetError that replaces the detail
  // can invalidate it.
  if (code != KZSUCCESS && code == s.error && code == s.error_detail_code && !s.error_detail.empty())
    return s.error_detail.c_str();
  for (const CodeText& t : kTexts)
    if (t.code == code) return t.text;
  char text[40];
  std::snprintf(text, sizeof text, "Unknown error %d", code);
  // Kept in the shared state because `text` ends with the call; the next unknown code overwrites
  // it.
  s.error_text = text;
  return s.error_text.c_str();
}

int SetError(int code, const char* detail) {
  ScreenState& s = kzscreen;
  s.error = static_cast<int16_t>(code);
  // Success resets the error but keeps the old detail, which ErrorMessage then hides because the
  // codes differ.
  if (code < 0) {
    // A failure without a detail leaves none of an earlier one behind.
    s.error_detail_code = static_cast<int16_t>(code);
    s.error_detail = detail ? detail : "";
  }
  return code;
}

// A write through this pointer changes the code alone and leaves the stored detail as it was.
int16_t* kzerror_address() { return &kzscreen.error; }
