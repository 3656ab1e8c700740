// examples/guide/playback.cpp: data entry typed by stored keys instead of
// the keyboard, as a demonstration or a test would type it.
#include <stdio.h>

#include "kz.h"
#include "kzdata.h"

char Name[21];
int16_t Age;

// 16-bit key codes (EM_CODES), ended by 0.
const uint16_t kKeys[] = {'A', 'd', 'a', KEY_TAB, '3', '6', KEY_CTRL_ENTER, 0};

int main() {
  // vinitevent clears the record, playback included, and data entry
  // prepares the library's record itself the first time unless the
  // application did: so vinitevent first, then the keys.
  EventRecord& ev = vevent();
  vinitevent(EM_LIBRARY_NOMOUSE | EM_CODES, &ev);
  ev.playback = kKeys;

  HWND w = vcreate(4, 40, 7, 1);
  vlocate(w, 8, 20);
  vframe(w, 9, SINGLEFRAME);
  vshow(w, 1, 1);
  TransactionRecord* t = NewTransaction(2, 0, nullptr, nullptr, nullptr, nullptr);
  DefineField(t, 0, STRING, 1, 2, "Name:", 8, 20, nullptr, Name, 0);
  DefineField(t, 1, INTEGER, 2, 2, "Age:", 8, 3, nullptr, &Age, 0);
  const int result = vread(t, w, YES);
  vshutdown();
  printf("result=%d Name=%s Age=%d\n", result, Name, Age);
  return 0;
}
