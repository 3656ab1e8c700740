// Casement data entry: transactions, typed fields, pictures, memo, ticker
// and subform fields, window files and temporary names.
#pragma once
#include "lib/entry/transaction.h"
#include "lib/entry/special_fields.h"
#include "lib/entry/window_file.h"
