/* The floor for bench/run: the least a program can do to show HOMEBASE's main
 * menu. It puts the terminal in raw mode with termios, as curses does, writes
 * the bytes HOMEBASE sends for that screen (bench/floor_screen.inc, kept by
 * bench/capture-floor) in one write, and waits for a key:
 *
 *   Space               hands over: the terminal modes back, and itself
 *                       started again in its place (exec);
 *   any other key       the terminal modes back, and the end.
 *
 * No locale, no terminal description, no curses: written in C and linked
 * with nothing but the C library, statically as the suite's programs are. */
#include <limits.h>
#include <termios.h>
#include <unistd.h>

static const unsigned char kScreen[] = {
#include "floor_screen.inc"
};

int main(void) {
  struct termios shell, raw;
  const int have_modes = tcgetattr(STDIN_FILENO, &shell) == 0;
  if (have_modes) {
    raw = shell;
    raw.c_iflag &= ~(tcflag_t)(IXON | ICRNL | BRKINT | PARMRK);
    raw.c_lflag &= ~(tcflag_t)(ICANON | ISIG | IEXTEN | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
  }
  if (write(STDOUT_FILENO, kScreen, sizeof kScreen) != (ssize_t)sizeof kScreen) return 1;

  unsigned char key = 0;
  const ssize_t n = read(STDIN_FILENO, &key, 1);
  if (have_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &shell);
  if (n == 1 && key == ' ') {
    char self[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) return 1;
    self[len] = '\0';
    char* args[] = {self, NULL};
    execv(self, args);
    return 1;
  }
  return 0;
}
