// The help window: one topic of the help file, shown until a key or a
// button press.
#include <string>

#include "designer/dialogs/message_box.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/editor/editor_commands.h"
#include "designer/shell/help.h"
#include "designer/shell/help_file.h"
#include "designer/shell/help_texts.h"
#include "designer/shell/help_topics.h"
#include "designer/core/messages.h"
#include "designer/shell/startup.h"
#include "casement/input.h"
#include "casement/screen.h"

namespace {

constexpr int kWidth = 64;
constexpr int kTextAttr = 7;
constexpr int kTitleAttr = 15;
constexpr int kShadowChar = 0xB0;
// Rows a logical window of kWidth columns can have.
constexpr int kMostRows = 32767 / kWidth;

int screen_rows() { return gScreen.screen_rows > 0 ? gScreen.screen_rows : vrows(); }

// `rows` on the screen over a logical window of `text_rows` (when more),
// which the wheel scrolls.
HWND create_help_window(int rows, int text_rows) {
  HWND w = vcreate(text_rows > rows ? text_rows : rows, kWidth, kTextAttr, 0);
  if (w <= 0) return 0;
  if (vview(w, rows, kWidth, 0, 0) || vlocate(w, 2, 8) || vframe(w, kTextAttr, DOUBLEFRAME) ||
      vtitle(w, TITLE_TOP, CENTERJUST, kTextAttr, kHelpWindowTitle) ||
      vtitle(w, TITLE_BOTTOM, CENTERJUST, kTextAttr, kHelpWindowBottomTitle) ||
      vshadow(w, kTitleAttr, kShadowChar, SHADOW_BOTTOMRIGHT)) {
    vdelete(w, 0);
    return 0;
  }
  return w;
}

void wait_for_dismissal(HWND w) {
  EventRecord& ev = gLoop.events;
  TakeOtherReadings();
  for (;;) {
    vgetevent(&ev);
    if (ev.type == EVT_KEY) return;
    if (ev.type == EVT_MOUSE && (ev.mouse_changes & MC_BUTTONS) && ev.mouse_buttons) return;
    if (ev.type == EVT_MOUSE && (ev.mouse_changes & MC_WHEEL)) WheelScroll(w, ev.mouse_wheel);
  }
}

}  // namespace

void SetHelpTitle(const char* title) {
  // A title as long as the room allows, like the title buffer it stands for.
  gLoop.help_title.assign(title ? title : "", 0, kHelpTitleRoom - 1);
}

const char* HelpTitle() { return gLoop.help_title.c_str(); }

void ShowHelpTopic(const char* topic, const char* title) {
  if (title != HelpTitle()) SetHelpTitle(title);
  HelpLookup found;
  if (!ReadHelpTopic(HelpFilePath(), topic ? topic : "", found)) {
    SetHelpTitle("");
    ShowMessageBox(kHelpFileMissingMessage);
    return;
  }
  int rows = screen_rows() - 5;
  // The whole topic is laid out; what the window cannot show, the wheel
  // scrolls into view.
  std::vector<std::string> lines;
  if (found.found) lines = HelpTextRows(found.text, kWidth, kMostRows - 2);
  else {
    std::string text = "\n\n\n";  // the message stands a few rows down
    text += kHelpTopicMissingText;
    lines = HelpTextRows(text, kWidth - 3, kMostRows - 2);
  }
  HWND w = rows > 2 ? create_help_window(rows, static_cast<int>(lines.size()) + 2) : 0;
  if (!w) {
    SetHelpTitle("");
    ShowMessageBox(kOutOfMemoryMessage);
    return;
  }
  vclear(w);
  int indent = found.found ? 0 : 3;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) vputs(w, static_cast<int>(i) + 2, indent, kTextAttr, lines[i].c_str());
  if (!gLoop.help_title.empty()) vputs(w, 0, 3, kTitleAttr, HelpTitle());
  for (int c = 0; c < kWidth; ++c) vputc(w, 1, c, kTextAttr, static_cast<unsigned char>(SINGLEFRAME[0]));
  vshow(w, 1, 1);
  wait_for_dismissal(w);
  HWND edit = EditWindow();
  vdelete(w, edit);
  if (edit > 0 && vrecord(edit)) vcurrent(edit);
  SetHelpTitle("");
}
