// The cost of one key in a running transaction over the headless screen:
// a typed character (which must not depend on the number of fields) and a
// Tab to the next field (which may, through the movement search).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>

#include "casement/entry.h"
#include "casement/input.h"
#include "platform/headless.h"

namespace {

benchmark::State* g_state = nullptr;
int g_key = 'a';
long g_calls = 0;

// One benchmark iteration per key the transaction reads; Ctrl-Enter ends it.
int BenchInput(void*, TransactionRecord*) {
  if (!g_state->KeepRunning()) return KEY_CTRL_ENTER;
  ++g_calls;
  if (g_key == KEY_TAB) return KEY_TAB;
  return 'a' + static_cast<int>(g_calls % 26);
}

void RunEntry(benchmark::State& state, int key) {
  const int fields = static_cast<int>(state.range(0));
  plat::install_headless();
  HWND w = vcreate(fields + 1, 60, 7, 1);
  vview(w, 20, 60, 0, 0);
  vlocate(w, 1, 5);
  vshow(w, 1, 1);
  TransactionRecord* t = NewTransaction(fields, 0, nullptr, nullptr, nullptr, nullptr);
  std::vector<std::array<char, 21>> vars(fields);
  for (int i = 0; i < fields; ++i)
    DefineField(t, i, STRING, i, 0, "Name:", -1, 20, nullptr, vars[i].data(), 0);
  t->input = BenchInput;
  g_state = &state;
  g_key = key;
  g_calls = 0;
  if (vread(t, w, 1) != 0) state.SkipWithError("the entry was not accepted");
  state.SetItemsProcessed(g_calls);
  vshutdown();
}

void BM_TypedKey(benchmark::State& state) { RunEntry(state, 'a'); }
void BM_TabKey(benchmark::State& state) { RunEntry(state, KEY_TAB); }

}  // namespace

BENCHMARK(BM_TypedKey)->Arg(10)->Arg(30)->Arg(100);
BENCHMARK(BM_TabKey)->Arg(10)->Arg(30)->Arg(100);
BENCHMARK_MAIN();
