// ReadTransaction: a form's resource file becomes a running transaction
// in four steps - read and check the whole file, match the data pointers
// with its fields, build the window and the transaction, and only then
// change what the application sees (colours, background, its variables,
// the screen). A failure in the first three leaves nothing behind.
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "lib/forms/forms_internal.h"

FormsState kzforms;

namespace forms {

std::string Format(const char* pattern, ...) {
  char text[320];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

}  // namespace forms

namespace {

using forms::Failure;
using forms::Format;

constexpr int kKnownFlags = LOADALL | WINFROMFILE | MAKEWINVIS;
constexpr int kFirstFormColour = 17;  // 0..16 are the library's own

// What went wrong reading: the library's code; the message is the
// reader's own.
Failure read_failure(const ResourceResult& r, const std::string& name) {
  std::string message = ResourceReadMessage(r, name.c_str());
  switch (r.expand) {
    case ExpandFailure::kNone: break;
    case ExpandFailure::kNoMemory:
    case ExpandFailure::kExpandMemory: return Failure{KZ_NOMEMORY, message};
    default: return Failure{KZ_FILE, message};
  }
  switch (r.code) {
    case RES_WINDOW:
      return Failure{_kzerror < 0 ? static_cast<int>(_kzerror) : static_cast<int>(KZ_TOOMANY), message};
    case RES_MEMORY: return Failure{KZ_NOMEMORY, message};
    default: return Failure{KZ_FILE, message};
  }
}

// The form's colours of logical attributes 17..64. The attribute map
// exists once the screen has started, which the first window does.
void take_colours(const forms::FormLook& look) {
  if (kzscreen.video_mode == -1) {
    HWND first = vcreate(1, 1, 0, 0);
    if (first > 0) vdelete(first, 0);
  }
  for (int i = kFirstFormColour; i <= 64; ++i) vsetattr(i, look.colours[i]);
}

// The application's variables get what was built for them: memo fields
// their windows, tickers and subforms their records. The form's contents
// no longer hold the memo windows.
void hand_over(forms::FormContents& form, const DATAPTR* data, forms::Built& built) {
  for (size_t i = 0; i < form.entries.size(); ++i) {
    forms::FormEntry& e = form.entries[i];
    if (e.tag == TAG_MEMO) {
      *static_cast<HWND*>(data[i].address) = e.field.memo_window;
      e.field.memo_window = 0;
    } else if (e.tag == TAG_TICKER || e.tag == TAG_SUBFORM) {
      *static_cast<SubformRecord**>(data[i].address) = built.subforms[i];
    }
  }
}

transdata refuse(Failure& f, Failure why) {
  f = std::move(why);
  return transdata{};
}

// The read itself. A failure is returned in `f` and reported by the
// caller, after everything this made has been released (releasing windows
// sets _kzerror).
// A C program's pointers say nothing of their variables: each is taken
// as the C type its field's type names (INTEGER an int, LONG a long,
// BOOLEAN a bool, ...; a char array as long as the picture needs), as the
// C view promises.
DataKind c_kind(int type) {
  constexpr bool long64 = sizeof(long) == 8;
  switch (type) {
    case INTEGER: return DK_INT32;
    case UNSIGNED: return DK_UINT32;
    case LONG:
    case COMMA:
    case DOLLAR: return long64 ? DK_INT64 : DK_INT32;
    case ULONG: return long64 ? DK_UINT64 : DK_UINT32;
    case BOOLEAN: return DK_BOOL;
    case STRING:
    case DATE:
    case TIME: return DK_TEXT;
    default: return DK_DOUBLE;
  }
}

std::vector<DATAPTR> trusted(const forms::FormContents& form, const void* const* untyped, size_t count) {
  std::vector<DATAPTR> typed(count);
  for (size_t i = 0; i < count; ++i) {
    DATAPTR& p = typed[i];
    p.address = const_cast<void*>(untyped[i]);
    p.kind = DK_INT16;  // a memo's HWND; beyond the form's fields, only counted
    if (i >= form.entries.size()) continue;
    const forms::FormEntry& e = form.entries[i];
    if (e.tag == TAG_TICKER || e.tag == TAG_SUBFORM) {
      p.kind = DK_SUBFORM;
    } else if (e.tag == TAG_FIELD) {
      p.kind = c_kind(e.field.type);
      if (p.kind == DK_TEXT) p.size = FieldTextBytes(e.field);
    }
  }
  return typed;
}

transdata read_form(HWND parent, const char* form, const DATAPTR* data, size_t count, const TransactionHooks* hooks,
                    int flags, Failure& f, const void* const* untyped = nullptr) {
  if (!form || !*form) return refuse(f, Failure{KZ_BADARG, "No form name was given"});
  const std::string path = ResourceFileName(form);
  if (path.empty()) return refuse(f, Failure{KZ_BADARG, "The form name is too long"});
  if (flags & ~kKnownFlags)
    return refuse(f, Failure{KZ_BADARG, Format("Unknown flags %#x for form %s", flags & ~kKnownFlags, path.c_str())});
  if (parent != 0) {
    const WindowRecord* p = kzscreen.window_table ? vrecord(parent) : nullptr;
    if (!p) return refuse(f, Failure{KZ_BADHANDLE, "The parent window of form " + path + " is not a window"});
    parent = p->handle;
  }
  size_t pointers = 0;
  while (data && pointers < count && data[pointers].kind != DK_END) ++pointers;
  while (untyped && untyped[pointers]) ++pointers;

  forms::FormContents contents;
  const ResourceResult read = forms::ReadForm(path.c_str(), contents);
  if (read.code != RES_OK) return refuse(f, read_failure(read, path));
  std::vector<DATAPTR> typed;
  if (untyped) {
    typed = trusted(contents, untyped, pointers);
    data = typed.data();
  }
  f = forms::MatchPointers(contents, data, pointers, path);
  if (f.failed()) return transdata{};
  const bool load_all = flags & LOADALL;
  forms::Built built;
  if (flags & WINFROMFILE) f = forms::BuildFormWindow(contents, parent, built, path);
  if (!f.failed()) f = forms::BuildTransaction(contents, data, hooks, load_all, built, path);
  if (f.failed()) {
    built.Release();
    return transdata{};
  }

  // Nothing below fails.
  const HWND window = (flags & WINFROMFILE) ? built.window : parent;
  take_colours(contents.look);
  if (load_all) {
    vbackchar(contents.look.screen_char);
    vbackattr(contents.look.screen_attr);
  }
  forms::DrawForm(contents, built, window, load_all);
  hand_over(contents, data, built);
  if ((flags & MAKEWINVIS) && window > 0) vpop(window);
  return transdata{built.transaction, window};
}

}  // namespace

transdata ReadTransaction(HWND parent, const char* form, const DATAPTR* data, const TransactionHooks* hooks,
                          int flags) {
  return ReadTransaction(parent, form, data, static_cast<size_t>(-1), hooks, flags);
}

namespace {

transdata read_and_report(HWND parent, const char* form, const DATAPTR* data, size_t count,
                          const TransactionHooks* hooks, int flags, const void* const* untyped) {
  const bool screen_started = kzscreen.window_table != nullptr;
  Failure f;
  transdata ret;
  try {
    ret = read_form(parent, form, data, count, hooks, flags, f, untyped);
  } catch (const std::bad_alloc&) {
    f = Failure{KZ_NOMEMORY, "Out of memory reading form " + std::string(form)};
  }
  // A read that failed gives the terminal back when it took it (a memo's
  // window starts the screen), so that the application's message shows.
  if (f.failed() && !screen_started && kzscreen.window_table) vshutdown();
  kzforms.message = f.message;
  SetError(f.code, f.message.c_str());
  return ret;
}

}  // namespace

transdata ReadTransaction(HWND parent, const char* form, const DATAPTR* data, size_t count,
                          const TransactionHooks* hooks, int flags) {
  return read_and_report(parent, form, data, count, hooks, flags, nullptr);
}

// The C view's: the list is untyped and ends at its NULL; C has no hooks
// table to give.
extern "C" transdata ReadTransaction(HWND parent, const char* form, void* const* data, const void* hooks,
                                     int flags) {
  if (hooks) {
    kzforms.message = "A C program gives no hooks table (NULL)";
    SetError(KZ_BADARG, kzforms.message.c_str());
    return transdata{};
  }
  static void* const none[] = {nullptr};
  return read_and_report(parent, form, nullptr, 0, nullptr, flags, data ? data : none);
}

const char* ReadTransactionMessage() { return kzforms.message.c_str(); }
