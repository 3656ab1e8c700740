// Messages of loading forms and window files that the shell's message
// table does not carry.
#pragma once

inline constexpr char kOpenForReadErrorMessage[] = "  Error opening file for read.";
inline constexpr char kWindowFileReadErrorMessage[] = "  Error reading window file";
// The full edition's: the same, then the file's name and the platform's
// reason ("permission denied", "is a directory").
inline constexpr char kOpenForReadFailedMessage[] = "  Error opening file for read.\n  %s --\n  %s";
inline constexpr char kWindowFileOpenFailedMessage[] = "  Error reading window file\n  %s --\n  %s";
