// The seventeen scenes of the self-running demonstration, in the order the
// script runner plays them. Each returns 27 when Esc ended it (at one of
// its pauses), else 0.
#pragma once

// The introduction window is made of panels of 15 rows by 50 columns, on
// which the small transactions run too.
constexpr int kPanelRows = 15, kPanelCols = 50;

// Message windows and the introduction (demo_intro.cpp).
int CommandKeysScene();   // 1
int IntroductionScene();  // 2: fills the introduction window
int DissolveScene();      // 3: the logo dissolves into the first page
int SecondPageScene();    // 4

// Small live transactions on the introduction window (demo_entry.cpp).
int FieldsScene();   // 5
int TickerScene();   // 6
int MemoScene();     // 7
int AtsayScene();    // 8
int SubformScene();  // 9

// The tour of the real designer (demo_tour.cpp).
int WorkplaceScene();   // 10
int CustomiseScene();   // 11
int FirstPairScene();   // 12
int MoreFieldsScene();  // 13
int AttributesScene();  // 14
int TestScene();        // 15

// The end (demo_finale.cpp).
int FeaturesScene();     // 16
int SampleAppScene();    // 17

// The self-running demonstration: the scenes in turn, then the clean-up
// (also after Esc).
void RunSelfRunningDemo();
// Puts the designer back as the demonstration found it: its form closed,
// its windows deleted, the demo flag cleared, no script left.
void CleanUpDemo();
