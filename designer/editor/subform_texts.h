// Messages of the subform item operations. Written for the 36-column
// message box.
#pragma once

inline constexpr char kCopyItemOutsideMessage[] =
    "  Error - Cannot copy subform item     outside bounds of subform";
inline constexpr char kMoveItemOutsideMessage[] =
    "  Error - Cannot move subform item     outside bounds of subform";
inline constexpr char kOverlappingItemsMessage[] =
    "Error - overlapping subform items";
