// The form's window parameters and the stored window record: one
// conversion each way. Load and Read Window take the parameters from a
// record; the stored form and Save Window put them into one.
#pragma once
#include <string>

#include "designer/core/param_records.h"
#include "casement/window_record.h"

// The parameters from the record and its titles (TI_ order, empty = none).
// The frame string is taken when the frame is on; otherwise the parameters
// keep theirs.
void TakeWindowParameters(const StoredWindowRecord& r, const std::string titles[4], WindowParameters& wp);
// The parameters into the record and its titles: place, size, view, frame,
// titles, shadow and clearing. Title attributes go as the parameters hold
// them (-1: the form's title attribute).
void PutWindowParameters(const WindowParameters& wp, StoredWindowRecord& r, StoredWindowTexts& titles);
