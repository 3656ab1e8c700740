// Replays a fixed script of designer screens through our terminal renderer
// and through ncurses, both writing to a pseudo-terminal, and reports the
// bytes each sends and the CPU time each takes per frame, against the lower
// bound of the changed glyphs plus one cursor move per changed run.
#define _XOPEN_SOURCE_EXTENDED 1
#include <fcntl.h>
#include <ncursesw/curses.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <clocale>
#include <cstdio>
#include <string>
#include <thread>

#include "bench_frames.h"
#include "platform/cp437.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_style.h"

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

Result run_ours(const std::vector<Screen>& frames, Pty& pty) {
  int fd = pty.slave;
  Result res;
  plat::TerminalRenderer r;
  r.set_terminal_size(kRows, kCols);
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
  pty.make_raw();  // the same byte-for-byte output path as ours
  start_color();
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < 16; ++fg) init_pair(static_cast<short>(1 + bg * 16 + fg), static_cast<short>(fg), static_cast<short>(bg));
  std::vector<plat::Cell> last(kRows * kCols, plat::Cell{0, 0});
  bool first = true;
  pty.end_frame();  // what newterm sent to start
  for (const Screen& s : frames) {
    double t0 = thread_cpu_us();
    // Like an application, touch only the cells that changed.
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
  return res;
}

// Changed glyph bytes plus one absolute cursor move per run of changed
// cells, frame by frame (the first frame counts every cell as changed).
std::vector<size_t> lower_bounds(const std::vector<Screen>& frames) {
  std::vector<size_t> bounds;
  std::vector<plat::Look> last(kRows * kCols, plat::Look{0, 0xFFFF});
  for (const Screen& s : frames) {
    size_t b = 0;
    for (int r = 0; r < kRows; ++r) {
      bool in_run = false;
      for (int c = 0; c < kCols; ++c) {
        plat::Look l = plat::look_of(s.cells[r * kCols + c].ch, s.cells[r * kCols + c].colour, false);
        bool changed = !(l == last[r * kCols + c]);
        last[r * kCols + c] = l;
        if (changed) {
          if (!in_run) b += ("\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H").size();
          b += plat::cp437_utf8(l.glyph).size();
        }
        in_run = changed;
      }
    }
    bounds.push_back(b);
  }
  return bounds;
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::vector<Screen> frames = bench::script_frames();
  std::vector<size_t> bound = lower_bounds(frames);

  Pty pty;
  if (!pty.open_pty()) {
    std::fprintf(stderr, "renderer_bench: cannot open a pseudo-terminal\n");
    return 1;
  }
  // Warm up both once, then measure.
  run_ours(frames, pty);
  Result ours = run_ours(frames, pty);
  Result curses = run_ncurses(frames, pty);

  size_t n = frames.size();
  size_t bound_total = 0;
  for (size_t b : bound) bound_total += b;
  // Worst single update against its bound (frames that change something).
  double worst = 0;
  size_t over = 0, counted = 0;
  for (size_t i = 1; i < n; ++i) {
    if (bound[i] == 0) continue;
    ++counted;
    double ratio = static_cast<double>(ours.bytes[i]) / static_cast<double>(bound[i]);
    worst = std::max(worst, ratio);
    if (ratio > 1.3) ++over;
  }
  std::printf("renderer benchmark: %zu frames of 80 x 25, written to a pseudo-terminal\n", n);
  std::printf("%-10s %14s %12s %14s\n", "", "bytes total", "bytes/frame", "CPU us/frame");
  std::printf("%-10s %14zu %12.1f %14.2f\n", "ours", ours.total_bytes(), ours.total_bytes() / double(n),
              ours.total_cpu() / n);
  std::printf("%-10s %14zu %12.1f %14.2f\n", "ncurses", curses.total_bytes(), curses.total_bytes() / double(n),
              curses.total_cpu() / n);
  std::printf("%-10s %14zu %12.1f\n", "bound", bound_total, bound_total / double(n));
  std::printf("bytes ours/ncurses: %.3f   CPU ours/ncurses: %.3f\n",
              ours.total_bytes() / double(curses.total_bytes()), ours.total_cpu() / curses.total_cpu());
  std::printf("bytes ours/bound: %.3f overall; worst update %.3f; %zu of %zu updates above 1.3\n",
              ours.total_bytes() / double(bound_total), worst, over, counted);
  return 0;
}
