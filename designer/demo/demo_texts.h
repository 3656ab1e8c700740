// Texts of the demonstration's screens.
#pragma once

// Holds the wording of the opening, welcome and closing screens, one string to a screen row. The
// drawing code fixes where each string starts, so a longer text must still fit the columns to the
// right of that place.
inline constexpr char kLogoProduct[] = "Scrivo";
inline constexpr char kLogoLine2[] = "A Form Design Tool";
inline constexpr char kLogoLine3[] = "for";
inline constexpr char kLogoLine4[] = "Ashgrove Casement Functions";
inline constexpr char kLogoNotice1[] = "(c) Ashgrove Software. Demonstration";
inline constexpr char kLogoNotice2[] = "edition, free to copy and to pass on.";
inline constexpr char kPausedText[] = "Paused";

inline constexpr char kWelcomeTitle[] = "Scrivo by Ashgrove....";
// Drawn from column 4 of a 60-column window, which leaves 56 columns; the longest line here takes
// 55.
inline constexpr const char* kWelcomeLines[6] = {
    "Scrivo lets you paint data-entry forms on the screen:",
    "prompts, typed fields, memo, ticker and subform fields,",
    "atsays, background text and lines.  Define each object",
    "in its dialog and test the form as live data entry.",
    "Menus open with F2 or the Alt key of their title, and",
    "Esc closes them.",
};
inline constexpr char kWelcomeExit[] = "To exit Scrivo Demo press <ALT>-Q";

// The drawing loop counts to six, so the empty string holds its row blank.
inline constexpr const char* kClosingLines[6] = {
    "Thank you for trying Scrivo 2.0.",
    "",
    "Ashgrove Software",
    "Form design and data-entry tools",
    "Write to us for the full edition",
    "of Scrivo and its libraries.",
};
inline constexpr char kClosingMadeWith1[] = "This demo was created using ";
inline constexpr char kClosingMadeWith2[] = "the Ashgrove Casement Library";
