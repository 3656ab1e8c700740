// Texts of the help window, the help index and the About box.
#pragma once

inline constexpr char kHelpWindowTitle[] = "Scrivo Help";
inline constexpr char kHelpWindowBottomTitle[] = "Hit any key to exit";
// Shown in the help window when the help file has no record of the topic.
inline constexpr char kHelpTopicMissingText[] = "There is no help on this topic in the help file.";

inline constexpr char kAboutHeading[] = "About Scrivo 2.0...";
inline constexpr char kAboutKey[] = "Alt B";
// Six lines of credits, at most 28 columns each.
inline constexpr const char* kAboutCredits[6] = {
    "Written in C++ and built",
    "with g++ and CMake.",
    "Windows, menus, dialogs and",
    "data entry: the Casement",
    "library.",
    "By Ashgrove Software.",
};
