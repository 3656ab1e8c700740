// Building and releasing transactions.
#include <cstring>
#include <iterator>
#include <new>

#include "casement/transaction.h"

namespace {

int Fail(int code) {
  return SetError(code, nullptr);
}

// Codes between DOUBLE and STRING are refused, so DefineField does not accept them.
bool DefinableType(int type) {
  return (type >= INTEGER && type <= DOUBLE) || (type >= STRING && type <= CONTROL_GROUP_FIELD);
}

// Indexed by type code less one, so the order must follow the codes from INTEGER to BOOLEAN.
const char* const kTypeNames[14] = {"INTEGER", "LONG",    "COMMA",    "DOLLAR", "UNSIGNED", "ULONG", "DOUBLE",
                                    "DCOMMA",  "DDOLLAR", "DDECIMAL", "STRING", "DATE",     "TIME",  "BOOLEAN"};

}  // namespace

// Other codes, such as the memo and subform fields, give an empty string and not null.
const char* FieldTypeName(int type) { return type >= INTEGER && type <= BOOLEAN ? kTypeNames[type - 1] : ""; }

// Allocates the transaction with its fields, labels and a parallel array of work records, one for
// each field at the same index. FreeTransaction releases them all.
TransactionRecord* NewTransaction(int fields, int labels, TransactionRoutine entry_check,
                                  TransactionRoutine field_validation,
                                  TransactionRoutine accept_check, TransactionRoutine help) {
  if (fields < 1 || labels < 0 || fields > 32767 || labels > 32767) {
    Fail(KZ_BADARG);
    return nullptr;
  }
  TransactionRecord* t = new (std::nothrow) TransactionRecord;
  if (!t) {
    Fail(KZ_NOMEMORY);
    return nullptr;
  }
  t->fields = new (std::nothrow) FieldRecord[fields];
  // At least one label is allocated, but with labels 0 last_label becomes -1 and SetLabel refuses
  // every index.
  t->labels = new (std::nothrow) LabelRecord[labels > 0 ? labels : 1];
  t->work = new (std::nothrow) FieldWork[fields];
  // Deleting a null pointer does nothing, so one branch can clean up whichever allocations
  // succeeded.
  if (!t->fields || !t->labels || !t->work) {
    delete[] t->fields;
    delete[] t->labels;
    delete[] t->work;
    delete t;
    Fail(KZ_NOMEMORY);
    return nullptr;
  }
  t->last_field = static_cast<int16_t>(fields - 1);
  t->last_label = static_cast<int16_t>(labels - 1);
  t->entry_check = std::move(entry_check);
  t->field_validation = std::move(field_validation);
  t->accept_check = std::move(accept_check);
  t->help = std::move(help);
  // Standard handlers are installed from the start. Of these three, only escape can be replaced
  // through SetTransactionRoutineWith.
  t->other_key = StandardOtherKey;
  t->escape = StandardEscape;
  t->input = StandardInput;
  Fail(KZSUCCESS);
  return t;
}

TransactionRecord* NewTransactionFromC(int fields, int labels, int (*entry_check)(TransactionRecord*),
                                       int (*field_validation)(TransactionRecord*),
                                       int (*accept_check)(TransactionRecord*), int (*help)(TransactionRecord*)) {
  return NewTransaction(fields, labels, entry_check, field_validation, accept_check, help);
}

// The context is handed to the routine at each call, so it must stay valid as long as the routine
// is installed.
int SetTransactionRoutineWith(TransactionRecord* t, int which, int (*routine)(void* context, TransactionRecord* t),
                              void* context) {
  // In the order of the TR_ names.
  static constexpr TransactionRoutine TransactionRecord::*kRoutines[] = {
      &TransactionRecord::entry_check,       &TransactionRecord::field_validation,
      &TransactionRecord::accept_check,      &TransactionRecord::help,
      &TransactionRecord::field_entry_check, &TransactionRecord::escape,
      &TransactionRecord::accepted_hook,     &TransactionRecord::refused_hook,
  };
  // The bound comes from the table's size, so an added entry is accepted without changing this
  // test.
  if (!t || which < 0 || which >= static_cast<int>(std::size(kRoutines))) return Fail(KZ_BADARG);
  t->*kRoutines[which] = TransactionRoutine(routine, context);
  return Fail(KZSUCCESS);
}

// Fills one field and its work record. Arguments are checked before anything is written, so a
// KZ_BADARG result leaves the field as it was.
int DefineField(TransactionRecord* t, int index, int type, int row, int prompt_col,
                const char* prompt, int field_col, int width, const char* picture, void* data,
                int strip) {
  if (!t || index < 0 || index > t->last_field || row < 0 || prompt_col < -1 || field_col < -1 ||
      !data || !DefinableType(type))
    return Fail(KZ_BADARG);
  FieldRecord& f = t->fields[index];
  FieldWork& w = t->work[index];
  f.type = static_cast<int16_t>(type);
  f.row = static_cast<int16_t>(row);
  f.prompt_col = static_cast<int16_t>(prompt_col);
  f.field_col = static_cast<int16_t>(field_col);
  f.width = static_cast<int16_t>(width);
  f.prompt = prompt;
  f.data = data;
  // Defining a field resets its variable to the native kind, so SetFieldVariable must be called
  // after this and again after each redefinition.
  f.data_kind = DK_NATIVE;
  f.data_size = 0;
  f.picture = picture;
  if (type == MEMO_FIELD) {
    // The picture argument of a memo is its text.
    f.text = const_cast<char*>(picture);
    try {
      // One '!' for each character of the text: "HELLO" gets "!!!!!", and a null text an empty
      // picture. The string lives in the work record because the field's picture refers to it.
      w.memo_picture.assign(picture ? std::strlen(picture) : 0, '!');
    } catch (const std::bad_alloc&) {
      return Fail(KZ_NOMEMORY);
    }
    f.picture = w.memo_picture.c_str();
  }
  // Flags are added to those already set, so others survive a redefinition; only the strip flag is
  // explicitly cleared as well.
  f.flags |= FF_SELECT | FF_EDIT;
  if (type == COMMA || type == DOLLAR || type == DCOMMA || type == DDOLLAR) f.flags |= FF_RIGHTJUST;
  if (strip) {
    f.flags |= FF_STRIP;
  } else {
    f.flags &= static_cast<uint16_t>(~FF_STRIP);
  }
  // The check serves the whole transaction, so it is installed only when there is no validation
  // routine. One set later replaces it.
  if ((type == DATE || type == TIME) && !t->field_validation) t->field_validation = DateTimeCheck;
  return Fail(KZSUCCESS);
}

// The field's type decides which kinds it takes, so the field must be defined first. The range
// test comes before the cast to DataKind.
int SetFieldVariable(TransactionRecord* t, int index, int kind, size_t size) {
  if (!t || index < 0 || index > t->last_field || kind < DK_NATIVE || kind > DK_STRING ||
      !FieldTakesKind(t->fields[index].type, static_cast<DataKind>(kind)))
    return Fail(KZ_BADARG);
  t->fields[index].data_kind = static_cast<DataKind>(kind);
  t->fields[index].data_size = size;
  return Fail(KZSUCCESS);
}

// The label's index must lie within the count given to NewTransaction.
int SetLabel(TransactionRecord* t, int index, int row, int col, int attr, const char* text) {
  if (!t || index < 0 || index > t->last_label || row < 0 || col < 0) return Fail(KZ_BADARG);
  LabelRecord& l = t->labels[index];
  l.row = static_cast<int16_t>(row);
  l.col = static_cast<int16_t>(col);
  l.attr = static_cast<int16_t>(attr);
  l.text = text;
  return Fail(KZSUCCESS);
}

// Releases what NewTransaction allocated. Nothing here frees the variables behind the fields, and
// a subform record needs its own FreeSubform call.
int FreeTransaction(TransactionRecord* t) {
  if (!t) return Fail(KZ_BADARG);
  // Texts the library made live in the work records.
  for (int i = 0; i <= t->last_field; ++i)
    if (t->work[i].text_is_own) t->fields[i].text = nullptr;
  // The work records go after the loop above, which reads them to find the texts they own.
  delete[] t->fields;
  delete[] t->labels;
  delete[] t->work;
  delete t;
  return Fail(KZSUCCESS);
}
