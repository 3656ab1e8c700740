// Video start-up, vsetup's checks and the attribute map.
#include "casement/screen.h"
#include "tests/support/headless_fixture.h"

using VideoTest = HeadlessTest;

TEST_F(VideoTest, SetupIsRefusedOnceWindowsExist) {
  ASSERT_GT(vcreate(2, 10, 1, 0), 0);
  EXPECT_EQ(vsetup(0, 2, -1, -1), KZ_BADSTATE);
  EXPECT_EQ(_kzerror, KZ_BADSTATE);
  EXPECT_EQ(screen->mode_sets(), 1);  // only start-up's own mode set
}

// One call of vsetup on a given adapter. The first two numbers describe the simulated hardware,
// the next three are passed to vsetup, with -1 where a row of the table does not test that
// argument.
struct SetupCase {
  const char* name;
  int mode;             // current mode of the adapter
  int adapter;          // EGA/VGA switch setting, -1 none
  int kind, setmode, maxwin;
  int expected;
};

class SetupCases : public VideoTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupCases, ReturnsItsCode) {
  const SetupCase& c = GetParam();
  // The hardware must be set before the call, because vsetup checks against it: the same arguments
  // -1, 100, -1 give KZ_NO43, KZ_NOEGA or KZSUCCESS depending only on mode and adapter.
  screen->set_mode(c.mode);
  screen->set_adapter(c.adapter);
  EXPECT_EQ(vsetup(c.kind, c.setmode, c.maxwin, -1), c.expected);
}

// The window limit is tested at its edges: 253 is accepted, 254 and 0 are not. The name becomes
// part of the test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupCases,
    ::testing::Values(SetupCase{"lines_on_mono", 7, 9, -1, 100, -1, KZ_NO43},
                      SetupCase{"lines_without_ega", 3, -1, -1, 100, -1, KZ_NOEGA},
                      SetupCase{"lines_cga_switch", 3, 8, -1, 100, -1, KZ_NO43},
                      SetupCase{"mode_101", 3, 9, -1, 101, -1, KZ_BADARG},
                      SetupCase{"lines_ok", 3, 9, -1, 100, -1, KZSUCCESS},
                      SetupCase{"maxwin_254", 3, 9, -1, -1, 254, KZ_BADARG},
                      SetupCase{"maxwin_253", 3, 9, -1, -1, 253, KZSUCCESS},
                      SetupCase{"maxwin_0", 3, 9, -1, -1, 0, KZ_BADARG}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoTest, FiftyLinesWhenTheScreenHasThem) {
  ASSERT_EQ(vsetup(-1, 100, 253, 1), KZSUCCESS);
  EXPECT_EQ(vrows(), 50);
  screen->set_max_lines(43);
  screen->set_lines(true);
  // vrows follows the screen's present state; it does not keep the 50 that vsetup led to.
  EXPECT_EQ(vrows(), 43);
}

// The first three fields are the simulated machine, the last two what start-up must make of it.
struct DriverCase {
  int mode, adapter;
  bool multitasker;
  int driver, colour;
};

class DriverCases : public VideoTest, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(DriverCases, StartUpChoosesDriverAndTable) {
  const DriverCase& c = GetParam();
  screen->set_mode(c.mode);
  screen->set_adapter(c.adapter);
  screen->set_multitasker(c.multitasker);
  // The first vcreate performs the start-up, so mode, adapter and multitasker have to be in place
  // before it.
  ASSERT_GT(vcreate(1, 1, 1, 0), 0);
  EXPECT_EQ(kzscreen.driver, c.driver);
  EXPECT_EQ(kzscreen.colour, c.colour);
  // Index 5 serves to tell the tables apart, as its value differs between the colour and the
  // monochrome one.
  EXPECT_EQ(kzscreen.attr_map[5], c.colour ? 0x4F : 0x70);
}

// Driver and colour are chosen separately. A multitasker turns driver 1 into 5 for modes 2 and 3
// alike, while the colour table still follows the mode: 1 for mode 3, 0 for 2 and 7.
INSTANTIATE_TEST_SUITE_P(Table, DriverCases,
                         ::testing::Values(DriverCase{3, -1, false, 0, 1},  // CGA: retrace wait
                                           DriverCase{3, 9, false, 1, 1},   // VGA: direct
                                           DriverCase{2, 9, false, 1, 0},   // black and white
                                           DriverCase{7, 9, false, 4, 0},   // monochrome
                                           DriverCase{2, 9, true, 5, 0},    // multitasker: BIOS
                                           DriverCase{3, 9, true, 5, 1}));

TEST_F(VideoTest, AttributeMapRepeatsTheSixteenDefaults) {
  ASSERT_GT(vcreate(1, 1, 1, 0), 0);
  // Indexes start at 1, hence the shift before and after the remainder: 17 gives 16 % 16 + 1 = 1,
  // and 64 gives 63 % 16 + 1 = 16.
  for (int i = 17; i <= 64; ++i) EXPECT_EQ(kzscreen.attr_map[i], kzscreen.attr_map[(i - 1) % 16 + 1]) << i;
  EXPECT_EQ(kzscreen.attr_map[17], kzscreen.attr_map[1]);
  EXPECT_EQ(kzscreen.attr_map[64], kzscreen.attr_map[16]);
}

TEST_F(VideoTest, SetAttrBeforeAndAfterStartUp) {
  // Before start-up index 17 is refused; after it the same call succeeds, and 65 is the first
  // index past the map.
  EXPECT_EQ(vsetattr(17, 0x4E), KZ_BADARG);
  EXPECT_EQ(vsetattr(3, 0x4E), KZSUCCESS);
  ASSERT_GT(vcreate(1, 1, 1, 0), 0);
  EXPECT_EQ(kzscreen.attr_map[3], 0x4E);
  // A value set before start-up counts as one of the sixteen defaults and is repeated with them: 3
  // + 16 = 19.
  EXPECT_EQ(kzscreen.attr_map[19], 0x4E);  // repeats index 3
  EXPECT_EQ(vsetattr(17, 0x4E), KZSUCCESS);
  EXPECT_EQ(kzscreen.attr_map[17], 0x4E);
  EXPECT_EQ(vsetattr(65, 1), KZ_BADARG);
}

TEST_F(VideoTest, BackgroundAttrOutOfRangeChangesNothing) {
  ASSERT_GT(vcreate(1, 1, 1, 0), 0);
  EXPECT_EQ(vbackattr(65), KZ_BADARG);
  EXPECT_EQ(kzscreen.back_attr, 1);
  // Changing the background character repaints the background, so the corner cell shows which
  // attribute is really in use: still 1, not the refused 65.
  ASSERT_EQ(vbackchar(0xB0), KZSUCCESS);
  EXPECT_EQ(screen->char_at(24, 79), 0xB0);
  EXPECT_EQ(screen->colour_at(24, 79), kzscreen.attr_map[1]);
}

TEST_F(VideoTest, FiftyLineEndScanLineZeroBecomesSeven) {
  screen->cursor_shape(6, 0);
  ASSERT_EQ(vsetup(-1, 100, -1, -1), KZSUCCESS);
  ASSERT_GT(vcreate(1, 1, 1, 0), 0);
  EXPECT_EQ(kzscreen.cursor_end, 7);
}
