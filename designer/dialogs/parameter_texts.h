// Texts of the parameter, title, shadow and reorder dialogs that the
// shared message table does not carry.
#pragma once

inline constexpr char kPhysicalLargerThanLogicalMessage[] =
    "  Physical window cannot be larger     than logical window ";
inline constexpr char kPhysicalLargerThanScreenMessage[] =
    "  Physical window cannot be larger     than screen ";
inline constexpr char kFieldsOutsideMessage[] =
    "  Error - Field(s) will extend         outside bounds of new window";
inline constexpr char kMissingFieldNumberMessage[] = "Error - Invalid sequence - field number %d missing";
inline constexpr char kDuplicateFieldNumberMessage[] = "Error - Invalid sequence - duplicate field number %d";
