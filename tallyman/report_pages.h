// The pages of TALLYMAN's reports: page headers, the line counter with its
// screen pause and page break, the progress message and the report's end.
//
// On the screen a report scrolls and stops every 21 counted lines with "Hit
// any key to continue" on row 24. On the printer and in a file it is cut into
// pages of 66 lines: when more than 61 lines are counted a form feed line and
// a new page header follow. A page header is an empty line, three centred
// heading lines (the league, the commissioner, the report's title) and an
// empty line, and counts as 5 lines; the ranking report puts "PAGE:  n "
// before the first heading line, or on a line of its own when the heading
// would start inside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/report_channel.h"
#include "common/ui.h"

namespace zolp {

inline constexpr int kPageLength = 66;
inline constexpr int kScreenPage = 21;

/// What the page header says.
struct PageHeading {
  std::string league_title;       ///< "American and National Leagues", ...
  std::string commissioner_line;  ///< "NAME, resident commissioner"
  std::string title;              ///< the report's own title
  bool numbered = false;          ///< "PAGE: " and the page number
};

/// The first heading line: "Grennick Fantasy BASEBALL - " + league + " Draft ".
std::string LeagueHeading(std::string_view league_title);
/// The column a heading of this length starts in: (80 - length) / 2, whole
/// part, at least 1.
int HeadingColumn(int length);
/// The lines of a page header with page number `page` (when numbered).
std::vector<std::string> PageHeaderLines(const PageHeading& heading, int page);

/// The screen stops when the counter reaches a multiple of 21.
constexpr bool PauseDue(int line_counter) {
  return line_counter % kScreenPage == 0;
}
/// A page of the printer or a file is full past 61 counted lines.
constexpr bool PageFull(int line_counter) {
  return line_counter > kPageLength - 5;
}
/// The line counter after a page header: on the screen 5 more when it was
/// above 5, otherwise 5. Off the screen the counter holds the lines of the
/// current page (0 after a form feed), and a header written in the middle
/// of a page, as between two blocks of the team report, adds its 5 lines.
constexpr int CounterAfterHeader(bool on_screen, int line_counter) {
  if (!on_screen) return line_counter + 5;
  return line_counter > 5 ? line_counter + 5 : 5;
}

/// One report's pages on its output channel.
class ReportPages {
 public:
  ReportPages(Ui& ui, ReportChannel& channel, PageHeading heading);

  bool on_screen() const { return channel_.on_screen(); }
  ReportChannel& channel() { return channel_; }

  /// Writes one line; the caller counts it where the report counts lines.
  void Line(std::string_view text) { channel_.Line(text); }
  void Count() { ++line_counter; }
  /// On the screen, when a pause is due: "Hit any key to continue" on row
  /// 24, a key, one empty line, and the counter restarts at 1. Returns false
  /// when the key was Escape.
  bool ScreenPause();
  /// Off the screen, a new page when the page is full. True when one was
  /// started.
  bool PageCheck();
  /// A form feed line: off the screen the count of lines starts again for
  /// the new page.
  void FormFeed();
  /// A form feed line and the page header; nothing on a page that holds
  /// only its header yet.
  void NewPage();
  /// The page header, unless one was the last thing written.
  void Header();
  /// Off the screen: "Processing " + the position's long name + "s" on row 12.
  void Progress(std::string_view long_name);
  /// The printer failed or the user stopped it: nothing more is printed.
  bool Abandoned() const;
  /// Ends the report: writes it out (a file is written here), then says so on
  /// row 24 and waits for a key. `form_feed` adds a last form feed line off
  /// the screen unless a page was just started.
  void End(bool form_feed);

  int line_counter = 0;
  int page_number = 1;
  bool new_page = false;

 private:
  Ui& ui_;
  ReportChannel& channel_;
  PageHeading heading_;
};

}  // namespace zolp
