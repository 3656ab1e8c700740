// The fields of FORM PARAMETERS and DEFAULT PARAMETERS in the order Tab
// visits them.
#pragma once

namespace parms {
constexpr int kLogicalRows = 0, kLogicalColumns = 1, kPhysicalRows = 2, kPhysicalColumns = 3;
constexpr int kScreenTop = 4, kScreenLeft = 5;
constexpr int kWindowClearChar = 6, kScreenClearChar = 7, kNoEchoChar = 8, kFrameBox = 9;
// The "( )Set" buttons: the window's three (clear, screen clear, frame) in
// one group, the fourteen of the logical attributes in the next.
constexpr int kWindowSets = 10, kAttributeSets = 11;
constexpr int kFlags = 12, kFrameString = 13, kLineDrawString = 14, kButtons = 15, kMoreButtons = 16;
// The attribute numbers: the window's three, then the fourteen rows
// (Norm Prompt first).
constexpr int kWindowClearAttr = 17, kScreenClearAttr = 18, kFrameAttr = 19;
constexpr int AttributeEntry(int row_index) { return 20 + row_index; }
constexpr int kNormalPrompt = AttributeEntry(0);
constexpr int kBackgroundRow = 12, kLineDrawRow = 13;  // indexes among the fourteen
}  // namespace parms
