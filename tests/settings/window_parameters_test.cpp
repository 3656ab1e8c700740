// The form's window parameters into a stored window record and back.
#include <gtest/gtest.h>

#include <cstring>

#include "designer/core/param_codecs.h"
#include "designer/core/window_parameters.h"
#include "casement/screen.h"

namespace {

// Neighbouring members mostly get different values, so that two of them swapped on the way through
// the record would show.
WindowParameters sample(bool framed) {
  WindowParameters wp;
  wp.screen_col = 3, wp.screen_row = 4, wp.phys_cols = 40, wp.phys_rows = 10;
  wp.first_col = 2, wp.first_row = 1, wp.log_cols = 60, wp.log_rows = 20;
  wp.frame = framed ? 1 : 0;
  wp.shadow_direction = SHADOW_BOTTOMRIGHT;
  wp.frame_attr = 9, wp.shadow_char = 0xB1, wp.shadow_attr = 7, wp.clear_char = '.', wp.clear_attr = 3;
  // Gives the attributes 10, 11, -1, 13 and the justifications 0, -3, 0, 0. The negative ones show
  // whether the sign survives being stored.
  for (int i = 0; i < 4; ++i) {
    wp.title_attr[i] = static_cast<int16_t>(i == 2 ? -1 : 10 + i);
    wp.title_just[i] = static_cast<int16_t>(i == 1 ? -3 : 0);
  }
  std::snprintf(wp.frame_string, sizeof wp.frame_string, "%s", SINGLEFRAME);
  // Titles 1 and 2 stay unset, so the test can tell an absent title from a stored one.
  wp.titles[0] = "Top";
  wp.titles[3] = "Left";
  return wp;
}

TEST(WindowParametersRecord, EveryPartComesBackAsItWent) {
  for (bool framed : {true, false}) {
    const WindowParameters wp = sample(framed);
    StoredWindowRecord r;
    r.log_cols = wp.log_cols, r.log_rows = wp.log_rows;  // the window's own, as the writer takes them
    StoredWindowTexts texts;
    PutWindowParameters(wp, r, texts);
    EXPECT_TRUE(texts.present[0] && texts.present[3] && !texts.present[1] && !texts.present[2]);
    // Holds in the unframed pass too: the record carries the frame string either way, and it is
    // the reading that leaves it aside.
    EXPECT_EQ(FrameText(r), SINGLEFRAME);
    WindowParameters back;
    // Starts with another frame than the sample's, so that a string taken from the record can be
    // told from one left alone.
    std::snprintf(back.frame_string, sizeof back.frame_string, "%s", DOUBLEFRAME);
    TakeWindowParameters(r, texts.text, back);
    // An unframed record leaves the frame string the parameters had.
    WindowParameters want = wp;
    if (!framed) std::snprintf(want.frame_string, sizeof want.frame_string, "%s", DOUBLEFRAME);
    EXPECT_EQ(EncodeWindowParameters(back), EncodeWindowParameters(want)) << "framed " << framed;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back.titles[i], wp.titles[i]);
  }
}

}  // namespace
