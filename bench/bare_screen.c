/* The yardstick for bench/run: the least a full-screen ncurses program does.
 * It takes the terminal as the suite's programs do (setlocale, newterm, raw,
 * no echo, keypad, colours, an Escape delay of 25 ms), draws a full 80 x 25
 * screen of text inside double and single box lines, and waits for a key:
 *
 *   Space               hands over: gives the terminal back and starts itself
 *                       again in its place (exec), as the suite's programs
 *                       start one another;
 *   Escape              draws the second screen (all of its text changes);
 *   Escape at screen 2  hands over, as Space does;
 *   q                   gives the terminal back and ends.
 *
 * Written in C on purpose: it links nothing but the C library and ncurses. */
#define _XOPEN_SOURCE_EXTENDED 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <limits.h>
#include <locale.h>
#include <stdio.h>
#include <unistd.h>

enum { kRows = 25, kCols = 80 };

static void Put(int row, int col, const cchar_t* glyph) {
  mvadd_wch(row, col, glyph);
}

/* Screen 1 or 2: a double box around rows 1-24, a single box inside it, text
 * in every cell the boxes leave, and the key line on row 25. */
static void DrawScreen(int screen) {
  static const char* const kWords[] = {"pitcher", "catcher", "outfield", "shortstop",
                                       "bid",     "round",   "points",   "saves"};
  attr_set(A_NORMAL, 1, NULL);
  for (int c = 1; c < kCols - 1; ++c) {
    Put(0, c, WACS_D_HLINE);
    Put(kRows - 2, c, WACS_D_HLINE);
  }
  for (int r = 1; r < kRows - 2; ++r) {
    Put(r, 0, WACS_D_VLINE);
    Put(r, kCols - 1, WACS_D_VLINE);
  }
  Put(0, 0, WACS_D_ULCORNER);
  Put(0, kCols - 1, WACS_D_URCORNER);
  Put(kRows - 2, 0, WACS_D_LLCORNER);
  Put(kRows - 2, kCols - 1, WACS_D_LRCORNER);
  mvprintw(0, 30, " ZOLP BARE SCREEN %d ", screen);

  for (int r = 1; r < kRows - 2; ++r) {
    char line[kCols];
    int n = 0;
    for (int w = r + screen; n < kCols - 2; ++w) {
      n += snprintf(line + n, sizeof line - (size_t)n, "%s%d ", kWords[w % 8],
                    (w * 7 + screen) % 100);
      if (n > kCols - 2) n = kCols - 2;
    }
    line[kCols - 2] = '\0';
    attr_set(A_NORMAL, (short)(r % 2 == 0 ? 1 : 2), NULL);
    mvaddnstr(r, 1, line, kCols - 2);
  }

  attr_set(A_BOLD, 2, NULL);
  for (int c = 10; c < 70; ++c) {
    Put(5, c, WACS_HLINE);
    Put(17, c, WACS_HLINE);
  }
  for (int r = 6; r < 17; ++r) {
    Put(r, 9, WACS_VLINE);
    Put(r, 70, WACS_VLINE);
  }
  Put(5, 9, WACS_ULCORNER);
  Put(5, 70, WACS_URCORNER);
  Put(17, 9, WACS_LLCORNER);
  Put(17, 70, WACS_LRCORNER);

  /* Row 25 without its last cell, which would scroll some terminals. */
  attr_set(A_REVERSE, 1, NULL);
  mvprintw(kRows - 1, 0, "%-*s", kCols - 1,
           screen == 1 ? "BARE 1: Space to start again, Escape for screen 2, q to quit"
                       : "BARE 2: Space or Escape to start again, q to quit");
  move(kRows - 1, 0);
  refresh();
}

static void StartAgain(void) {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  endwin();
  if (n <= 0) return;
  self[n] = '\0';
  char* args[] = {self, NULL};
  execv(self, args);
}

int main(void) {
  setlocale(LC_ALL, "");
  SCREEN* screen = newterm(NULL, stdout, stdin);
  if (screen == NULL) {
    fprintf(stderr, "zolp-bare: cannot use this terminal type (TERM)\n");
    return 2;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors() && start_color() == OK) {
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    init_pair(2, COLOR_YELLOW, COLOR_BLUE);
  }
  curs_set(0);

  int shown = 1;
  DrawScreen(shown);
  for (;;) {
    wint_t key = 0;
    int rc = get_wch(&key);
    if (rc == ERR) break; /* the terminal is gone */
    if (rc != OK) continue;
    if (key == ' ' || (key == 27 && shown == 2)) {
      StartAgain();
      return 1;
    }
    if (key == 27) DrawScreen(shown = 2);
    if (key == 'q') break;
  }
  endwin();
  delscreen(screen);
  return 0;
}
