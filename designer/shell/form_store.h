// The current form as the resource file writer takes it: the reader's
// inverse, record by record.
#pragma once
#include "casement/resource.h"

// The current form's window as the form itself will look (its own place,
// size, view, frame, titles and shadow, not the designer's edit view),
// with the edit window's cells and options. Title attributes that defer
// to the form's title attribute stay -1 unless `resolve_titles` asks for
// the form's title attribute in their place (window files want numbers).
ResourceWindow StoredFormWindow(bool resolve_titles);

// The whole current form: its window, parameter block (the parameters and
// the colours of the logical attributes) and one record per object. A
// field, memo field or ticker field carries its paired prompt; a prompt
// without a field has no record of its own (its text stays in the image,
// as background). A memo field that has no window yet is given one from
// the form's memo defaults, as its dialog would give it.
ResourceForm StoredCurrentForm();
