// Texts of the designer's start-up and shell that are shown exactly so.
#pragma once

// The title banner (its title and notice lines are this edition's own).
inline constexpr char kBannerTitle[] = "Scrivo Version 2.0 Demo  -  A Form Design Tool by Ashgrove Software";
inline constexpr char kBannerNotice[] = "Demonstration edition: free to copy and pass on, not for resale.";
// The full edition's banner.
inline constexpr char kFullBannerTitle[] = "Scrivo Version 2.0  -  A Form Design Tool by Ashgrove Software";
inline constexpr char kFullBannerNotice[] = "Full edition: forms, window files and printouts are saved.";

// Names of the three form slots.
inline constexpr const char* kSlotNames[3] = {"Form1", "Form2", "Form3"};

// The help file, found beside the program.
inline constexpr char kHelpFileName[] = "qx.hlp";
