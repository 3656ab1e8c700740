// The questions of the whole-row commands.
#pragma once

inline constexpr char kInsertLineQuestion[] =
    "Warning - inserting row will delete object(s) at end of form. Continue?";
inline constexpr char kDeleteLineQuestion[] =
    "Warning - deleting current row will delete object(s). Continue?";
// The key-code table of Display Graphic.
inline constexpr char kKeyCodesTitle[] = " Key Codes ";
inline constexpr char kPressAnyKey[] = "Press Any Key..";
