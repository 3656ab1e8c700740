// Replays screens through our terminal renderer and through ncurses, both
// writing to a pseudo-terminal, and reports the bytes each sends and the
// CPU time each takes per frame, against the colour-aware bound
// (colour_bound.h). Two sets of screens: a fixed script composed of
// simple windows, and the start of a run of the real designer. Our
// renderer runs twice: as on xterm-256color (erases in colour, the
// column-only and row-only moves, the saved cursor) and as on a terminal
// that offers none of these, which gets the bytes the renderer always
// sent. Then the targets for the designer's run are checked; a missed
// target makes the program fail.
#define _XOPEN_SOURCE_EXTENDED 1
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "bench_frames.h"
#include "colour_bound.h"
#include "designer_run.h"
#include "platform/cp437.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_style.h"
#include "platform/terminal_traits.h"
// Last: its KEY_ names and its erase(), move() and clear() macros would
// clash with the designer's headers and the standard library's.
#include <ncursesw/curses.h>

namespace {

using bench::kCols;
using bench::kRows;
using bench::Screen;

double thread_cpu_us() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// A pseudo-terminal of 25 x 80 whose other end is drained by a thread.
// After each frame a marker byte FFh (never part of UTF-8) follows the
// frame's bytes; the thread counts what arrived up to it, so the count is
// what really went through the terminal.
struct Pty {
  int master = -1, slave = -1;
  std::thread drain;
  std::mutex mu;
  std::condition_variable cv;
  size_t counting = 0;
  std::vector<size_t> counts;

  bool open_pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
    slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) return false;
    make_raw();
    winsize ws{};
    ws.ws_row = kRows;
    ws.ws_col = kCols;
    ioctl(master, TIOCSWINSZ, &ws);
    drain = std::thread([this] {
      char buf[65536];
      for (;;) {
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) return;
        std::lock_guard<std::mutex> lock(mu);
        for (ssize_t i = 0; i < n; ++i) {
          if (static_cast<unsigned char>(buf[i]) == 0xFF) {
            counts.push_back(counting);
            counting = 0;
            cv.notify_all();
          } else {
            ++counting;
          }
        }
      }
    });
    return true;
  }
  void make_raw() {
    termios t;
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
  }
  // Ends a frame and returns the bytes it put through the terminal.
  size_t end_frame() {
    static const char marker = static_cast<char>(0xFF);
    [[maybe_unused]] ssize_t w = ::write(slave, &marker, 1);
    std::unique_lock<std::mutex> lock(mu);
    cv.wait(lock, [this] { return !counts.empty(); });
    size_t n = counts.front();
    counts.erase(counts.begin());
    return n;
  }
  ~Pty() {
    if (slave >= 0) ::close(slave);
    if (drain.joinable()) drain.join();  // read fails once the slave is gone
    if (master >= 0) ::close(master);
  }
};

void write_all(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    ssize_t n = ::write(fd, s.data() + off, s.size() - off);
    if (n <= 0) return;
    off += static_cast<size_t>(n);
  }
}

struct Result {
  std::vector<size_t> bytes;
  std::vector<double> cpu_us;
  size_t total_bytes() const {
    size_t t = 0;
    for (size_t b : bytes) t += b;
    return t;
  }
  double total_cpu() const {
    double t = 0;
    for (double c : cpu_us) t += c;
    return t;
  }
};

Result run_ours(const std::vector<Screen>& frames, Pty& pty, const plat::TerminalCaps& caps) {
  int fd = pty.slave;
  Result res;
  plat::TerminalRenderer r;
  r.set_terminal_size(kRows, kCols);
  r.set_caps(caps);
  std::string out;
  for (const Screen& s : frames) {
    double t0 = thread_cpu_us();
    plat::Frame f;
    f.cells = s.cells.data();
    f.rows = kRows;
    f.cols = kCols;
    f.cursor_visible = s.cursor_visible;
    f.cursor_row = s.cursor_row;
    f.cursor_col = s.cursor_col;
    out.clear();
    r.render(f, out);
    write_all(fd, out);
    res.cpu_us.push_back(thread_cpu_us() - t0);
    res.bytes.push_back(pty.end_frame());
  }
  return res;
}

// ncurses as a careful application sets it up: it may scroll and insert
// or delete characters (idlok, idcok), and it is told only the cells that
// changed.
Result run_ncurses(const std::vector<Screen>& frames, Pty& pty) {
  Result res;
  FILE* out = fdopen(dup(pty.slave), "w");
  FILE* in = fdopen(dup(pty.slave), "r");
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  SCREEN* scr = newterm("xterm-256color", out, in);
  if (!scr) {
    std::fprintf(stderr, "renderer_bench: ncurses cannot start (no xterm-256color terminfo?)\n");
    std::exit(1);
  }
  set_term(scr);
  raw();
  noecho();
  nonl();
  idlok(stdscr, TRUE);
  idcok(stdscr, TRUE);
  pty.make_raw();  // the same byte-for-byte output path as ours
  start_color();
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < 16; ++fg) init_pair(static_cast<short>(1 + bg * 16 + fg), static_cast<short>(fg), static_cast<short>(bg));
  std::vector<plat::Cell> last(kRows * kCols, plat::Cell{0, 0});
  bool first = true;
  fflush(out);
  pty.end_frame();  // what newterm sent to start
  for (const Screen& s : frames) {
    double t0 = thread_cpu_us();
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const plat::Cell& cell = s.cells[r * kCols + c];
        plat::Cell& was = last[r * kCols + c];
        if (!first && cell.ch == was.ch && cell.colour == was.colour) continue;
        was = cell;
        wchar_t wc[2] = {static_cast<wchar_t>(plat::cp437_to_unicode(cell.ch)), 0};
        int fg = plat::ansi_from_pc(cell.colour & 0x0F), bg = plat::ansi_from_pc((cell.colour >> 4) & 7);
        attr_t attr = (cell.colour & 0x80) ? A_BLINK : A_NORMAL;
        cchar_t cc;
        setcchar(&cc, wc, attr, static_cast<short>(1 + bg * 16 + fg), nullptr);
        mvadd_wch(r, c, &cc);
      }
    first = false;
    if (s.cursor_visible) {
      curs_set(1);
      move(s.cursor_row, s.cursor_col);
    } else {
      curs_set(0);
    }
    refresh();
    fflush(out);
    res.cpu_us.push_back(thread_cpu_us() - t0);
    res.bytes.push_back(pty.end_frame());
  }
  endwin();
  fflush(out);
  delscreen(scr);
  fclose(out);
  fclose(in);
  pty.end_frame();  // what endwin sent
  return res;
}

std::vector<size_t> bounds(const std::vector<Screen>& frames, const plat::TerminalCaps& caps) {
  bench::ColourBound bound(caps);
  std::vector<size_t> out;
  for (const Screen& s : frames) out.push_back(bound.next(s));
  return out;
}

// The three runs of one set of screens, each after a run to warm it up.
struct Measured {
  Result ours, plain, curses;
  std::vector<size_t> bound;
};

Measured measure(const std::vector<Screen>& frames, Pty& pty, const plat::TerminalCaps& caps) {
  Measured m;
  run_ours(frames, pty, caps);
  m.ours = run_ours(frames, pty, caps);
  run_ours(frames, pty, {});
  m.plain = run_ours(frames, pty, {});
  run_ncurses(frames, pty);
  m.curses = run_ncurses(frames, pty);
  m.bound = bounds(frames, caps);
  return m;
}

double ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Worst single update against its bound, over the frames that change
// something, and how many are above 1.3 times it.
struct Worst {
  double ratio = 0;
  size_t over = 0, counted = 0;
};
Worst worst_step(const Result& r, const std::vector<size_t>& bound, const std::function<bool(size_t)>& which) {
  Worst w;
  for (size_t i = 0; i < bound.size(); ++i) {
    if (bound[i] == 0 || !which(i)) continue;
    ++w.counted;
    double x = ratio(static_cast<double>(r.bytes[i]), static_cast<double>(bound[i]));
    w.ratio = std::max(w.ratio, x);
    if (x > 1.3) ++w.over;
  }
  return w;
}

void report(const char* title, const Measured& m) {
  size_t n = m.bound.size();
  size_t bound_total = 0;
  for (size_t b : m.bound) bound_total += b;
  std::printf("%s: %zu frames of 80 x 25, written to a pseudo-terminal\n", title, n);
  std::printf("  %-22s %12s %12s %13s %9s %12s\n", "", "bytes total", "bytes/frame", "CPU us/frame", "/bound",
              "worst step");
  auto row = [&](const char* name, const Result& r) {
    Worst w = worst_step(r, m.bound, [](size_t i) { return i > 0; });
    std::printf("  %-22s %12zu %12.1f %13.2f %9.3f %12.3f\n", name, r.total_bytes(), r.total_bytes() / double(n),
                r.total_cpu() / n, ratio(r.total_bytes(), bound_total), w.ratio);
  };
  row("ours, xterm-256color", m.ours);
  row("ours, plain terminal", m.plain);
  row("ncurses, xterm-256color", m.curses);
  std::printf("  %-22s %12zu %12.1f\n", "bound", bound_total, bound_total / double(n));
  std::printf("  bytes ours/ncurses: %.3f   CPU ours/ncurses: %.3f   updates above 1.3 times the bound: %zu of %zu\n",
              ratio(m.ours.total_bytes(), m.curses.total_bytes()), ratio(m.ours.total_cpu(), m.curses.total_cpu()),
              worst_step(m.ours, m.bound, [](size_t i) { return i > 0; }).over,
              worst_step(m.ours, m.bound, [](size_t i) { return i > 0; }).counted);
}

// The targets for the designer's run.
class Targets {
 public:
  bool all_met = true;
  void check(const char* what, double value, const char* unit, double limit, const std::string& note = "") {
    bool met = value <= limit;
    all_met = all_met && met;
    std::printf("  %-34s %9.3g %-12s at most %-7g %-7s %s\n", what, value, unit, limit, met ? "met" : "MISSED",
                note.c_str());
  }
};

size_t sum(const Result& r, const std::vector<bench::Step>& steps, const std::function<bool(size_t)>& which) {
  size_t t = 0;
  for (size_t i = 0; i < steps.size(); ++i)
    if (which(i)) t += r.bytes[i];
  return t;
}

bool check_designer_run(const std::vector<bench::Step>& steps, const Measured& m) {
  auto named = [&](const char* name) { return [&steps, name](size_t i) { return steps[i].name == name; }; };
  size_t last_move = 0;
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].name == bench::kEditCursorMove) last_move = i;
  auto start = [last_move](size_t i) { return i <= last_move; };
  std::printf("targets, over the designer's run on xterm-256color (plain: the same on a plain terminal):\n");
  Targets t;
  t.check("banner's first screen", static_cast<double>(m.ours.bytes[0]), "bytes", 1100,
          "plain " + std::to_string(m.plain.bytes[0]));
  const char* first = "designer's first screen";
  size_t first_ours = sum(m.ours, steps, named(first)), first_plain = sum(m.plain, steps, named(first));
  t.check(first, ratio(first_ours, first_plain), "of plain", 0.7,
          std::to_string(first_ours) + " of " + std::to_string(first_plain) + " bytes");
  Worst moves = worst_step(m.ours, m.bound, named(bench::kEditCursorMove));
  t.check("cursor-only updates, worst", moves.ratio, "x bound", 1.6);
  size_t moves_bytes = sum(m.ours, steps, named(bench::kEditCursorMove));
  t.check("twenty edit-cursor moves", static_cast<double>(moves_bytes), "bytes", 280,
          "plain " + std::to_string(sum(m.plain, steps, named(bench::kEditCursorMove))));
  Worst any = worst_step(m.ours, m.bound, [](size_t i) { return i > 0; });
  t.check("any step of the run, worst", any.ratio, "x bound", 1.3);
  size_t ours = sum(m.ours, steps, start), plain = sum(m.plain, steps, start);
  t.check("start of the run, to the last move", ratio(ours, plain), "of plain", 0.9,
          std::to_string(ours) + " of " + std::to_string(plain) + " bytes");
  return t.all_met;
}

// Every step of the designer's run, for reading where the bytes go.
void list_steps(const std::vector<bench::Step>& steps, const Measured& m) {
  std::printf("  %-3s %-24s %8s %8s %8s %8s %7s\n", "", "step", "ours", "plain", "ncurses", "bound", "/bound");
  for (size_t i = 0; i < steps.size(); ++i)
    std::printf("  %-3zu %-24s %8zu %8zu %8zu %8zu %7.3f\n", i, steps[i].name.c_str(), m.ours.bytes[i], m.plain.bytes[i],
                m.curses.bytes[i], m.bound[i], ratio(m.ours.bytes[i], m.bound[i]));
}

}  // namespace

// With --steps, every step of the designer's run is listed too.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::vector<Screen> script = bench::script_frames();
  std::vector<bench::Step> steps = bench::record_designer_run();
  std::vector<Screen> run;
  for (const bench::Step& s : steps) run.push_back(s.screen);

  Pty pty;
  if (!pty.open_pty()) {
    std::fprintf(stderr, "renderer_bench: cannot open a pseudo-terminal\n");
    return 1;
  }
  const plat::TerminalCaps xterm = plat::caps_from_term("xterm-256color");
  Measured m = measure(script, pty, xterm);
  report("script of designer screens", m);
  Measured d = measure(run, pty, xterm);
  report("run of the designer", d);
  if (argc > 1 && std::string(argv[1]) == "--steps") list_steps(steps, d);
  return check_designer_run(steps, d) ? 0 : 1;
}
