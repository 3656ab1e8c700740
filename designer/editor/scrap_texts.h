// The scrap's own messages, shown exactly as written (the message box
// wraps them at 36 columns).
#pragma once

inline constexpr char kNoObjectsToCutToScrapMessage[] = "No object(s) selected to cut\n";
inline constexpr char kNoObjectsToCopyToScrapMessage[] = "No object(s) selected to copy\n";
inline constexpr char kScrapEmptyMessage[] = "No object(s) in scrap\n";
// The inner blanks are layout: they carry the second half past the 36-column wrap, so that here
// "bounds" starts at offset 39. The four messages below keep the same offset, and a reworded first
// half needs its run of blanks adjusted.
inline constexpr char kPasteOutsideMessage[] = "  Invalid paste -- Object outside      bounds of form";
inline constexpr char kPasteMemoOutsideMessage[] = "  Invalid paste - Memo window          extends beyond bounds of form";
inline constexpr char kPasteSubformOutsideMessage[] = "  Invalid paste - Object outside       bounds of form";
inline constexpr char kPasteOverlapMessage[] = "  Invalid paste -- overlapping         objects";
inline constexpr char kCannotSaveBackgroundMessage[] = " Out of memory -- cannot save          background data";
