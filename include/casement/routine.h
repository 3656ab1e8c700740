// Casement routines: everything the library calls back (checks, hooks,
// actions, handlers, idle and input routines) is a Routine, which carries
// the context it needs.
//
// A Routine<int(TransactionRecord*)> is made from any of
//   - a plain function, the way the library always took its routines:
//       t->field_validation = CheckAmount;
//   - a C++ callable, a lambda with captures included:
//       t->field_validation = [&limits](TransactionRecord* t) { ... };
//   - a function and a context for C callers: the context is handed back
//     unchanged as the function's first argument:
//       t->field_validation = TransactionRoutine(check_amount, &limits);
//     with int check_amount(void* context, TransactionRecord* t).
// Calling it calls what it was made from; an empty one (null, the default)
// means the routine is not installed, and the library then does what it
// documents for a missing routine.
//
// What a key costs: the library calls routines on the path of every key
// (the input routine, the idle routine, the checks of a field), so a
// Routine is built to cost no more there than a function pointer did. A
// call is one indirect call to a small per-kind thunk, which calls the
// target; nothing is allocated and nothing is counted. A function, a
// function with its context, and a callable of up to two pointers that is
// trivially copyable (a lambda capturing `this`, a pointer or a reference
// or two) live inside the Routine, so building and copying them are a few
// word copies. A bigger callable is built once on the heap and shared by
// the copies (a count, never another allocation), so copying any Routine,
// as the library does when it installs one or saves and puts back a
// record, never allocates. The target is called as const, as a function
// pointer's target would be: a lambda keeps what it changes behind a
// pointer or a reference (a `mutable` lambda is refused).
// std::function would deep-copy a big callable on every copy, and a
// non-owning reference would dangle as soon as a lambda written in place
// went out of scope; hence this type of our own.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature>
class Routine;

namespace kz_routine {

// A callable built on the heap, shared by the copies of its Routine.
struct Shared {
  std::atomic<long> refs{1};
  virtual ~Shared() = default;
};
template <class F>
struct SharedTarget final : Shared {
  explicit SharedTarget(F&& f) : target(std::move(f)) {}
  explicit SharedTarget(const F& f) : target(f) {}
  F target;
};

inline constexpr std::size_t kInlineBytes = 2 * sizeof(void*);

// A callable kept inside the Routine: small, aligned as a pointer, copied
// by its bytes, and either empty or without padding (so two Routines made
// from equal callables compare equal byte for byte).
template <class F>
inline constexpr bool kInline = sizeof(F) <= kInlineBytes && alignof(F) <= alignof(void*) &&
                                std::is_trivially_copyable_v<F> &&
                                std::is_trivially_destructible_v<F> &&
                                (std::is_empty_v<F> || std::has_unique_object_representations_v<F>);

}  // namespace kz_routine

template <class R, class... A>
class Routine<R(A...)> {
 public:
  // The forms a routine had before Routine: a plain function, and for C
  // callers a function that takes its context first.
  using Plain = R (*)(A...);
  using WithContext = R (*)(void* context, A...);

  // Null (nullptr, NULL or 0) is the plain form's null: an empty routine.
  constexpr Routine() noexcept = default;
  constexpr Routine(Plain f) noexcept {
    if (!f) return;
    store_.plain = f;
    call_ = &CallPlain;
  }
  constexpr Routine(WithContext f, void* context) noexcept {
    if (!f) return;
    store_.c = {f, context};
    call_ = &CallContext;
  }
  template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, Routine> && !std::is_same_v<D, Plain> &&
             std::is_invocable_r_v<R, const D&, A...>)
  Routine(F&& f) {
    if constexpr (std::is_convertible_v<const D&, Plain>) {
      // A lambda without captures, or a noexcept function: the plain form.
      const Plain p = f;
      if (!p) return;
      store_.plain = p;
      call_ = &CallPlain;
    } else if constexpr (kz_routine::kInline<D>) {
      ::new (static_cast<void*>(store_.bytes)) D(std::forward<F>(f));
      call_ = &CallInline<D>;
    } else {
      shared_ = new kz_routine::SharedTarget<D>(std::forward<F>(f));
      call_ = &CallShared<D>;
    }
  }

  constexpr Routine(const Routine& o) noexcept : call_(o.call_), shared_(o.shared_), store_(o.store_) {
    if (shared_) shared_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  constexpr Routine(Routine&& o) noexcept : call_(o.call_), shared_(o.shared_), store_(o.store_) {
    o.call_ = nullptr;
    o.shared_ = nullptr;
  }
  constexpr Routine& operator=(const Routine& o) noexcept {
    Routine copy(o);
    swap(copy);
    return *this;
  }
  constexpr Routine& operator=(Routine&& o) noexcept {
    Routine taken(std::move(o));
    swap(taken);
    return *this;
  }
  constexpr ~Routine() {
    if (shared_ && shared_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete shared_;
  }

  constexpr explicit operator bool() const noexcept { return call_ != nullptr; }
  R operator()(A... a) const { return call_(*this, std::forward<A>(a)...); }

  // The plain function it was made from; null for any other form.
  constexpr Plain plain() const noexcept { return call_ == &CallPlain ? store_.plain : nullptr; }

  // Equal when both are empty or both call the same target: the same
  // plain function, the same function with the same context, equal
  // callables kept inside, or one callable shared by copies.
  friend bool operator==(const Routine& a, const Routine& b) noexcept {
    if (a.call_ != b.call_ || a.shared_ != b.shared_) return false;
    if (!a.call_ || a.shared_) return true;
    if (a.call_ == &CallPlain) return a.store_.plain == b.store_.plain;
    if (a.call_ == &CallContext) return a.store_.c.fn == b.store_.c.fn && a.store_.c.context == b.store_.c.context;
    return std::memcmp(a.store_.bytes, b.store_.bytes, sizeof a.store_.bytes) == 0;
  }
  // With a plain function, or with null (empty).
  friend constexpr bool operator==(const Routine& r, Plain f) noexcept { return f ? r.plain() == f : !r.call_; }

  constexpr void swap(Routine& o) noexcept {
    std::swap(call_, o.call_);
    std::swap(shared_, o.shared_);
    std::swap(store_, o.store_);
  }

 private:
  using Thunk = R (*)(const Routine&, A...);

  static R CallPlain(const Routine& r, A... a) { return r.store_.plain(std::forward<A>(a)...); }
  static R CallContext(const Routine& r, A... a) {
    return r.store_.c.fn(r.store_.c.context, std::forward<A>(a)...);
  }
  template <class D>
  static R CallInline(const Routine& r, A... a) {
    const D& target = *std::launder(reinterpret_cast<const D*>(r.store_.bytes));
    return static_cast<R>(target(std::forward<A>(a)...));
  }
  template <class D>
  static R CallShared(const Routine& r, A... a) {
    const D& target = static_cast<const kz_routine::SharedTarget<D>*>(r.shared_)->target;
    return static_cast<R>(target(std::forward<A>(a)...));
  }

  // Unused bytes stay zero, so that equal targets kept inside compare
  // equal byte for byte.
  union Store {
    constexpr Store() noexcept : bytes{} {}
    Plain plain;
    struct {
      WithContext fn;
      void* context;
    } c;
    alignas(void*) unsigned char bytes[kz_routine::kInlineBytes];
  };

  Thunk call_ = nullptr;
  kz_routine::Shared* shared_ = nullptr;
  Store store_;
};
