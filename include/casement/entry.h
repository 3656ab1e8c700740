// Casement data entry: transactions, typed fields, pictures, memo, ticker
// and subform fields, window files and temporary names.
#pragma once
#include "transaction.h"
#include "special_fields.h"
#include "window_file.h"
