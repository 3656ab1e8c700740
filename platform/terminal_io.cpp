#include "platform/terminal_io.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/console_shift.h"

namespace plat::tty {

namespace {

// Everything the signal handlers touch is here, in plain storage, and the
// handlers call only async-signal-safe functions on it.
struct TtyState {
  int in = STDIN_FILENO;
  int out = STDOUT_FILENO;
  termios saved{};
  bool saved_valid = false;
  volatile sig_atomic_t on = 0;
  volatile sig_atomic_t closed = 0;  // left for good: never re-entered
  char enter_seq[512] = {};
  size_t enter_len = 0;
  char leave_seq[512] = {};
  size_t leave_len = 0;
  volatile sig_atomic_t break_request = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  int wake[2] = {-1, -1};
  bool handlers_installed = false;
  bool hung_up = false;  // the terminal went away: nothing more will come
  struct sigaction old_actions[NSIG] = {};
  std::terminate_handler old_terminate = nullptr;
};

TtyState g;

// A flag a signal handler raised: true once, and lowered.
bool take_raised(volatile sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

constexpr int kExitSignals[] = {SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// The other signals whose default action ends the process (SIGXFSZ is
// ignored for the sake of safe saves, and the real-time ones are added at
// run time). Taken only while their action is the default: a handler the
// application installed, or an ignore it inherited, stays as it is.
constexpr int kDefaultEndSignals[] = {SIGUSR1, SIGUSR2,   SIGALRM,  SIGPIPE, SIGXCPU,
                                      SIGVTALRM, SIGPROF, SIGPOLL, SIGSTKFLT, SIGPWR};

void raw_write(const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(g.out, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd pfd{g.out, POLLOUT, 0};
        ::poll(&pfd, 1, 100);
        continue;
      }
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

void wake_up() {
  if (g.wake[1] >= 0) {
    char c = 1;
    [[maybe_unused]] ssize_t r = ::write(g.wake[1], &c, 1);
  }
}

// Async-signal-safe: write() and tcsetattr() only.
void leave_now() {
  if (!g.on) return;
  g.on = 0;
  raw_write(g.leave_seq, g.leave_len);
  if (g.saved_valid) ::tcsetattr(g.in, TCSADRAIN, &g.saved);
}

bool set_raw() {
  termios t = g.saved;
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // LF then only moves down, as the renderer counts on
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 0;  // reads return at once with what is there
  t.c_cc[VTIME] = 0;
  // Keep type-ahead: TCSADRAIN, not TCSAFLUSH.
  return ::tcsetattr(g.in, TCSADRAIN, &t) == 0;
}

// Async-signal-safe as well.
void reenter_now() {
  if (g.saved_valid) set_raw();
  raw_write(g.enter_seq, g.enter_len);
  g.on = 1;
}

void on_exit_signal(int sig) {
  int saved_errno = errno;
  leave_now();
  // Die of the same signal, through whatever was there before us.
  ::sigaction(sig, &g.old_actions[sig], nullptr);
  ::raise(sig);
  errno = saved_errno;
}

void on_break(int) {
  g.break_request = 1;
  wake_up();
}

void on_winch(int) {
  g.resized = 1;
  wake_up();
}

void on_cont(int) {
  g.continued = 1;
  wake_up();
}

// Which earlier actions a handler replaces.
enum class Replace { kAny, kNotIgnored, kOnlyDefault };

void install(int sig, void (*fn)(int), Replace what) {
  struct sigaction sa {};
  sa.sa_handler = fn;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  struct sigaction old {};
  ::sigaction(sig, nullptr, &old);
  // A signal the caller chose to ignore (nohup, a background job) stays ignored.
  if (what != Replace::kAny && old.sa_handler == SIG_IGN) return;
  if (what == Replace::kOnlyDefault && ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)) return;
  ::sigaction(sig, &sa, &g.old_actions[sig]);
}

void on_tstp(int) {
  int saved_errno = errno;
  leave_now();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction mine {};
  ::sigaction(SIGTSTP, &dfl, &mine);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::raise(SIGTSTP);
  // Unblocking delivers the stop here; execution goes on after SIGCONT.
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::sigaction(SIGTSTP, &mine, nullptr);
  // Back in raw mode before anything else is written, so that the rest of
  // a frame cut short by the stop lands on our screen, not the shell's.
  if (!g.closed) reenter_now();
  g.continued = 1;
  wake_up();
  errno = saved_errno;
}

// An exception that escapes the program: the terminal comes back first, so
// that what the runtime then prints about it stays on the shell's screen
// instead of going with the alternate one.
[[noreturn]] void on_terminate() {
  leave();
  if (g.old_terminate) g.old_terminate();
  std::abort();
}

void install_handlers() {
  if (g.handlers_installed) return;
  g.handlers_installed = true;
  if (::pipe2(g.wake, O_NONBLOCK | O_CLOEXEC) != 0) g.wake[0] = g.wake[1] = -1;
  for (int sig : kExitSignals) install(sig, on_exit_signal, Replace::kNotIgnored);
  for (int sig : kCrashSignals) install(sig, on_exit_signal, Replace::kAny);
  for (int sig : kDefaultEndSignals) install(sig, on_exit_signal, Replace::kOnlyDefault);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install(sig, on_exit_signal, Replace::kOnlyDefault);
  install(SIGINT, on_break, Replace::kNotIgnored);
  install(SIGWINCH, on_winch, Replace::kAny);
  install(SIGCONT, on_cont, Replace::kAny);
  install(SIGTSTP, on_tstp, Replace::kAny);
  // A file that would pass the size limit (ulimit -f) is a write that
  // fails with EFBIG and is reported, not a program killed mid-save.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, nullptr);
  std::atexit(leave);
  g.old_terminate = std::set_terminate(on_terminate);
}

void store(char* dst, size_t cap, size_t& len, std::string_view a) {
  len = a.size() < cap ? a.size() : cap;
  std::memcpy(dst, a.data(), len);
}

}  // namespace

bool open_terminal() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    g.in = STDIN_FILENO;
    g.out = STDOUT_FILENO;
    return true;
  }
  int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  if (!::isatty(fd)) {
    ::close(fd);
    return false;
  }
  g.in = g.out = fd;
  return true;
}

void enter(std::string_view start, std::string_view leave) {
  store(g.enter_seq, sizeof g.enter_seq, g.enter_len, start);
  store(g.leave_seq, sizeof g.leave_seq, g.leave_len, leave);
  if (!g.saved_valid && ::tcgetattr(g.in, &g.saved) == 0) g.saved_valid = true;
  install_handlers();
  g.closed = 0;
  reenter_now();
}

void reenter() {
  if (!g.closed) reenter_now();
}

void leave() {
  g.closed = 1;
  leave_now();
}

void take_back() {
  g.closed = 0;
  reenter_now();
}

bool active() { return g.on; }

bool closed() { return g.closed; }

void suspend() { ::raise(SIGTSTP); }

bool take_break() { return take_raised(g.break_request); }

bool take_resized() { return take_raised(g.resized); }

bool take_continued() { return take_raised(g.continued); }

bool size(int& rows, int& cols) {
  winsize ws{};
  if (::ioctl(g.out, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

void write_all(std::string_view bytes) { raw_write(bytes.data(), bytes.size()); }

size_t read_available(uint8_t* buf, size_t cap) {
  if (g.hung_up || cap == 0) return 0;
  pollfd pfd{g.in, POLLIN, 0};
  if (::poll(&pfd, 1, 0) <= 0) return 0;
  if (!(pfd.revents & POLLIN)) {
    if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) g.hung_up = true;
    return 0;
  }
  // Readable yet nothing to read, or EIO: the terminal has hung up.
  ssize_t n = ::read(g.in, buf, cap);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) g.hung_up = true;
  return n > 0 ? static_cast<size_t>(n) : 0;
}

bool hung_up() { return g.hung_up; }

bool wait_readable(int timeout_ms) {
  if (g.hung_up) return false;
  pollfd pfd[2] = {{g.in, POLLIN, 0}, {g.wake[0], POLLIN, 0}};
  int n = ::poll(pfd, g.wake[0] >= 0 ? 2 : 1, timeout_ms < 0 ? 0 : timeout_ms);
  if (n <= 0) return false;
  if (g.wake[0] >= 0 && (pfd[1].revents & POLLIN)) {
    char drain[64];
    while (::read(g.wake[0], drain, sizeof drain) > 0) {
    }
  }
  return pfd[0].revents & POLLIN;
}

void sleep_ms(int ms) {
  pollfd pfd{g.wake[0], POLLIN, 0};
  if (::poll(&pfd, g.wake[0] >= 0 ? 1 : 0, ms) > 0) {
    char drain[64];
    while (::read(g.wake[0], drain, sizeof drain) > 0) {
    }
  }
}

int linux_console_shift() {
  char arg = 6;  // TIOCLINUX subcode 6: shift state
  if (::ioctl(g.in, TIOCLINUX, &arg) != 0) return -1;
  char leds = 0;
  int led_bits = ::ioctl(g.in, KDGKBLED, &leds) == 0 ? static_cast<unsigned char>(leds) : -1;
  return bios_shift_from_linux(static_cast<unsigned char>(arg), led_bits);
}

}  // namespace plat::tty
