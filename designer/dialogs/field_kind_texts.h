// Messages of the ticker and memo definition dialogs that no other part of
// the designer shows. Written for the 36-column message box.
#pragma once

// --- ticker widths, as the manual builder words them and as the repeat
// builders do
inline constexpr char kTickerWidthsMissingManual[] =
    "  Ticker field widths must be          specified";
inline constexpr char kTickerWidthsMissingRepeat[] =
    " Ticker field widths must be specified";
inline constexpr char kTickerWidthInvalid[] =
    " Invalid ticker field width";
inline constexpr char kTickerOnscreenTooLargeManual[] =
    "  Onscreen ticker field width too      large";
inline constexpr char kTickerOnscreenTooLargeRepeat[] =
    " Onscreen ticker field width too large";
inline constexpr char kTickerScreenWiderThanMaximum[] =
    "  Error - Ticker field screen width    larger than maximum picture         width";

// --- the ticker dialog's OK check
inline constexpr char kTickerMaxLessThanScreen[] =
    " Error - max. width of ticker      less than screen field width";
inline constexpr char kTickerPictureMissing[] =
    "  Picture string for ticker field      must be specified";
inline constexpr char kTickerOverlaps[] =
    "  Error - Ticker field overlaps an     existing object";
inline constexpr char kTickerBeyondWindow[] =
    "  Error - Ticker field extends         beyond bounds of logical window";

// --- memo windows
inline constexpr char kMemoBeyondForm[] =
    "  Error - Memo window extends          beyond bounds of form";
inline constexpr char kMemoPhysicalLarger[] =
    "  Physical window cannot be larger     than logical window ";
inline constexpr char kMemoInvalidWindow[] =
    "  Invalid physical or logical          window parameter";
inline constexpr char kMemoOffsetOutside[] =
    "  Physical window offset outside       bounds of logical window";
inline constexpr char kMemoZoomNotShown[] =
    "  Memo field will not appear           'zoomed' on form edit window";
