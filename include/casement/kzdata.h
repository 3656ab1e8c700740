// Casement for applications, second header: transactions and their typed
// fields, memo, ticker and subform fields, window files and temporary
// names, resource files, and ReadTransaction, which runs a form designed
// in Scrivo (with DATAPTR, struct transdata, LOADALL, WINFROMFILE,
// MAKEWINVIS and YES).
#pragma once
#ifdef __cplusplus
#include "entry.h"
#include "forms.h"
#include "resource.h"
#else
#include "kzc.h"  // the C view
#endif
