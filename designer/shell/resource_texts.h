// Messages of loading forms and window files that the shell's message
// table does not carry.
#pragma once

inline constexpr char kOpenForReadErrorMessage[] = "  Error opening file for read.";
inline constexpr char kWindowFileReadErrorMessage[] = "  Error reading window file";
