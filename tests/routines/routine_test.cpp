// Routine, the type of every routine the library calls back: what each of
// its forms calls, that a C function gets its context back unchanged, that
// copies call the same target and never allocate, that a callable held on
// the heap lives as long as its last copy, and what compares equal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "casement/transaction.h"

// Every allocation of the program is counted, so that a test can say that
// a step made none.
// Every form of new and delete the program uses is replaced, so that
// what one takes the other gives back.
namespace {
long gAllocations = 0;
void* Take(std::size_t size) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* TakeOrThrow(std::size_t size) {
  if (void* p = Take(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return TakeOrThrow(size); }
void* operator new[](std::size_t size) { return TakeOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using IntRoutine = Routine<int(int)>;

int Twice(int x) { return 2 * x; }
int AddContext(void* context, int x) { return *static_cast<int*>(context) + x; }

// Allocations made while `step` runs.
template <class F>
long AllocationsOf(F&& step) {
  const long before = gAllocations;
  step();
  return gAllocations - before;
}

// What each form calls, and whether building it allocates.
struct Made {
  const char* form;
  IntRoutine (*make)();
  int of_ten;        // what it answers to 10
  long allocations;  // what building it takes: a callable too big to keep inside, and what it holds
  bool plain;        // plain() gives the function back
};

int gBase = 5;
const Made kForms[] = {
    {"plain function", [] { return IntRoutine(Twice); }, 20, 0, true},
    {"lambda without captures", [] { return IntRoutine([](int x) { return x + 1; }); }, 11, 0, true},
    {"lambda holding a pointer", [] { return IntRoutine([p = &gBase](int x) { return *p + x; }); }, 15, 0, false},
    {"lambda holding two pointers",
     [] { return IntRoutine([p = &gBase, q = &gBase](int x) { return *p + *q + x; }); }, 20, 0, false},
    {"lambda holding a string",
     [] { return IntRoutine([s = std::string(40, 'x')](int x) { return static_cast<int>(s.size()) + x; }); }, 50,
     2, false},
    {"C function with its context", [] { return IntRoutine(AddContext, &gBase); }, 15, 0, false},
};

TEST(Routine, EachFormCallsWhatItWasMadeFromAndItsCopiesDoToo) {
  for (const Made& m : kForms) {
    SCOPED_TRACE(m.form);
    IntRoutine r;
    EXPECT_EQ(AllocationsOf([&] { r = m.make(); }), m.allocations);
    ASSERT_TRUE(r);
    EXPECT_EQ(r(10), m.of_ten);
    EXPECT_EQ(r.plain() != nullptr, m.plain);
    IntRoutine copy, moved, assigned;
    EXPECT_EQ(AllocationsOf([&] {
                copy = r;
                IntRoutine c2(copy);
                moved = std::move(c2);
                assigned = moved;
                assigned = r;
              }),
              0)
        << "a copy allocates";
    EXPECT_EQ(copy(10), m.of_ten);
    EXPECT_EQ(moved(10), m.of_ten);
    EXPECT_EQ(assigned(10), m.of_ten);
    EXPECT_TRUE(copy == r);
    EXPECT_EQ(AllocationsOf([&] { EXPECT_EQ(r(1), copy(1)); }), 0) << "a call allocates";
  }
}

TEST(Routine, TheCFormGetsItsContextBackUnchanged) {
  // Any pointer value at all: the routine never looks through it.
  void* const contexts[] = {&gBase, nullptr, reinterpret_cast<void*>(static_cast<uintptr_t>(0x1234)),
                            const_cast<char*>("text")};
  for (void* context : contexts) {
    void* seen = reinterpret_cast<void*>(static_cast<uintptr_t>(1));
    TransactionRecord* given = reinterpret_cast<TransactionRecord*>(static_cast<uintptr_t>(0x40));
    TransactionRecord* passed = nullptr;
    struct Out {
      void** seen;
      TransactionRecord** passed;
    } out{&seen, &passed};
    static Out* where;
    where = &out;
    TransactionRoutine r(
        [](void* c, TransactionRecord* t) {
          *where->seen = c;
          *where->passed = t;
          return 7;
        },
        context);
    const TransactionRoutine copy = r;
    EXPECT_EQ(copy(given), 7);
    EXPECT_EQ(seen, context);
    EXPECT_EQ(passed, given);
  }
}

TEST(Routine, EmptyRoutinesAreTheNullOfThePlainForm) {
  const IntRoutine empties[] = {IntRoutine(), IntRoutine(nullptr), IntRoutine(static_cast<int (*)(int)>(nullptr)),
                                IntRoutine(static_cast<IntRoutine::WithContext>(nullptr), &gBase), IntRoutine(0)};
  for (const IntRoutine& r : empties) {
    EXPECT_FALSE(r);
    EXPECT_TRUE(r == nullptr);
    EXPECT_TRUE(r == IntRoutine());
    EXPECT_EQ(r.plain(), nullptr);
  }
  IntRoutine r = Twice;
  r = nullptr;
  EXPECT_FALSE(r);
}

// A callable that counts the copies of itself alive.
struct Counted {
  static int alive;
  std::string padding = std::string(40, 'p');  // too big to be kept inside
  Counted() { ++alive; }
  Counted(const Counted& o) : padding(o.padding) { ++alive; }
  ~Counted() { --alive; }
  int operator()(int x) const { return x; }
};
int Counted::alive = 0;

TEST(Routine, ACallableOnTheHeapLivesAsLongAsItsLastCopy) {
  Counted::alive = 0;
  {
    IntRoutine a = Counted();
    EXPECT_EQ(Counted::alive, 1);
    {
      IntRoutine b = a;
      IntRoutine c;
      c = b;
      EXPECT_EQ(Counted::alive, 1) << "copies share the callable";
      a = nullptr;
      EXPECT_EQ(c(3), 3);
    }
    EXPECT_EQ(Counted::alive, 0);
  }
}

TEST(Routine, EqualRoutinesCallTheSameTarget) {
  int one = 1, two = 2;
  auto holding = [](int* p) { return IntRoutine([p](int x) { return *p + x; }); };
  const IntRoutine shared = [s = std::string(40, 's')](int) { return 0; };
  struct Case {
    const char* what;
    IntRoutine a, b;
    bool equal;
  };
  const Case cases[] = {
      {"the same function", Twice, Twice, true},
      {"two functions", Twice, [](int x) { return x; }, false},
      {"a function and none", Twice, nullptr, false},
      {"the same function and context", {AddContext, &one}, {AddContext, &one}, true},
      {"another context", {AddContext, &one}, {AddContext, &two}, false},
      {"a C form and a plain one", {AddContext, &one}, Twice, false},
      {"lambdas holding the same pointer", holding(&one), holding(&one), true},
      {"lambdas holding other pointers", holding(&one), holding(&two), false},
      {"copies of a shared callable", shared, shared, true},
      {"two shared callables", shared, IntRoutine([s = std::string(40, 's')](int) { return 0; }), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
  // Against a plain function, as code written for function pointers compares.
  const IntRoutine twice = Twice;
  EXPECT_TRUE(twice == Twice);
  EXPECT_TRUE(Twice == twice);
  EXPECT_FALSE(holding(&one) == Twice);
}

// The old forms are still the plain function types, and each routine type
// takes them.
static_assert(std::is_same_v<TransactionRoutine::Plain, int (*)(TransactionRecord*)>);
static_assert(std::is_same_v<TransactionRoutine::WithContext, int (*)(void*, TransactionRecord*)>);
static_assert(std::is_same_v<InputRoutine::Plain, int (*)(void*, TransactionRecord*)>);
static_assert(std::is_same_v<HookRoutine::Plain, int (*)(TransactionRecord*, int)>);
static_assert(std::is_convertible_v<int (*)(TransactionRecord*), TransactionRoutine>);
// A mutable lambda would change what copies share: it is refused.
static_assert(!std::is_constructible_v<IntRoutine, decltype([n = 0](int) mutable { return ++n; })>);
// What a routine keeps in itself: four words.
static_assert(sizeof(IntRoutine) == 4 * sizeof(void*));

}  // namespace
