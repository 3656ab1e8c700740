// Messages of the subform definition dialog's OK check. Written for the
// 36-column message box.
#pragma once

inline constexpr char kItemsOutsideSubformMessage[] =
    "  Error - Subform item(s) are         outside bounds of subform";
inline constexpr char kSubformBeyondWindowMessage[] =
    "  Error - Subform extends beyond       window boundaries ";
