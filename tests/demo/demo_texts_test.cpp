// Every text of the demonstration fits the window, panel or strip it is
// written into, from the column it is written at.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "designer/demo/demo_scene_texts.h"
#include "designer/demo/sample_program.h"

namespace {

struct Place {
  const char* what;
  int width;  // columns from the text's column to the panel's edge
};

void expect_fits(const char* text, Place p) {
  EXPECT_LE(static_cast<int>(std::strlen(text)), p.width) << p.what << ": \"" << text << "\"";
}

template <size_t N>
void expect_all_fit(const char* const (&texts)[N], Place p) {
  for (const char* t : texts) expect_fits(t, p);
}

TEST(DemoTexts, FitTheirPanels) {
  // The introduction's panels are 50 columns wide.
  expect_all_fit(kFirstPage, {"first page, column 4", 46});
  expect_all_fit(kSecondPage, {"second page, column 2", 48});
  expect_all_fit(kFieldsLines, {"fields panel, column 52", 48});
  expect_fits(kFieldsLine5, {"fields panel, column 56", 44});
  expect_fits(kTickerLine1, {"ticker panel, column 52", 48});
  expect_all_fit(kAtsayLines, {"atsay panel, column 2", 48});
  expect_all_fit(kSubformLines, {"subform panel, column 2", 48});
  expect_all_fit(kCommandKeys, {"command keys, column 4", 61});
  // The strip shows 80 columns; the label boxes 21, from column 1.
  for (const char* m : {kWorkplace1, kWorkplace2, kCustomise, kFirstPair, kFirstPairDone, kMorePairs, kMemoPlan,
                        kFormMade, kAttributesEasy, kAttributesChange, kResourceFiles1, kResourceFiles2})
    expect_fits(m, {"message strip", 80});
  expect_all_fit(kPaintMessages, {"message strip", 80});
  expect_all_fit(kTestMessages, {"message strip", 80});
  expect_all_fit(kSampleMessages, {"message strip", 80});
  expect_all_fit(kMenusLabel, {"label box", 20});
  expect_all_fit(kPaletteLabel, {"label box", 20});
  expect_all_fit(kEditLabel, {"label box", 20});
  // Scene 16: the title window is 60 wide (text from column 2), the
  // features show 60 columns (text from column 6).
  expect_all_fit(kFeaturesPanel, {"features title, column 2", 58});
  for (const FeaturePair& f : kFeatures) {
    expect_fits(f.first, {"feature, column 6", 54});
    expect_fits(f.second, {"feature, column 6", 54});
  }
  // Scene 17: the code window is 75 wide, the listing from column 1.
  for (const char* line : kSampleProgram) expect_fits(line, {"listing, column 1", 74});
}

// The scripts fit the byte script's 128 bytes.
TEST(DemoTexts, ByteScriptsFitTheirBuffer) {
  for (const char* s : {kFieldsScript, kTickerScript, kMemoScript}) EXPECT_LT(std::strlen(s), 128u) << s;
}

}  // namespace
