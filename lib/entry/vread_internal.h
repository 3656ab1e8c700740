// The steps of vread, shared by its files.
#pragma once
#include "casement/transaction.h"

// 0, or -103 when memory ran out (the caller undoes what was done).
int PrepareFields(TransactionRecord* t);
// Labels, prompts, field texts and the special kinds' first drawing.
int DisplayTransaction(TransactionRecord* t);
// The end of vread: with `restore`, every variable and Use Previous text
// as it was; pictures and texts made for the run are released.
void UndoPreparation(TransactionRecord* t, bool restore);
