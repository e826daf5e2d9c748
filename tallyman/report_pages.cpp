/*
 * Cuts a report into pages or screenfuls around one shared line_counter. The report counts its
 * lines, then calls ScreenPause and PageCheck, each of which acts on one kind of output only;
 * headers, form feeds and pauses set the counter anew, and End closes the channel.
 */
#include "tallyman/report_pages.h"

#include <algorithm>

#include "common/messages.h"
#include "platform/number_text.h"

namespace zolp {

std::string LeagueHeading(std::string_view league_title) {
  return "Grennick Fantasy BASEBALL - " + std::string(league_title) + " Draft ";
}

int HeadingColumn(int length) {
  // A length of 64 starts in column 8. The floor of 1 keeps the padding in PageHeaderLines from
  // going negative for long headings.
  return std::max(1, (80 - length) / 2);
}

std::vector<std::string> PageHeaderLines(const PageHeading& heading, int page) {
  auto centred = [](const std::string& text) {
    return std::string(static_cast<std::size_t>(HeadingColumn(static_cast<int>(text.size())) - 1),
                       ' ') +
           text;
  };
  std::vector<std::string> lines{""};
  const std::string first = LeagueHeading(heading.league_title);
  if (heading.numbered) {
    std::string start = "PAGE: " + NumberText(page) + " ";
    const std::size_t column =
        static_cast<std::size_t>(HeadingColumn(static_cast<int>(first.size())));
    // The heading goes on the same line only when it starts at or after the
    // column the page number text has reached.
    if (start.size() + 1 > column) {
      lines.push_back(start);
      lines.push_back(centred(first));
    } else {
      start.resize(column - 1, ' ');
      lines.push_back(start + first);
    }
  } else {
    lines.push_back(centred(first));
  }
  lines.push_back(centred(heading.commissioner_line));
  lines.push_back(centred(heading.title));
  lines.push_back("");
  return lines;
}

ReportPages::ReportPages(Ui& ui, ReportChannel& channel, PageHeading heading)
    : ui_(ui), channel_(channel), heading_(std::move(heading)) {}

bool ReportPages::ScreenPause() {
  if (!on_screen() || !PauseDue(line_counter)) return true;
  PromptAt(ui_, 24, ui_.key_prompt);
  const bool go_on = !IsEscape(WaitKey(ui_));
  ClearScreenRow(ui_, 24);
  channel_.EndLine();
  // The empty line just written is already counted.
  line_counter = 1;
  return go_on;
}

bool ReportPages::PageCheck() {
  if (on_screen() || !PageFull(line_counter)) return false;
  NewPage();
  return true;
}

void ReportPages::FormFeed() {
  channel_.FormFeed();
  if (!on_screen()) line_counter = 0;
}

// The form feed must come before Header: off the screen it sets a counter of, say, 62 to 0, and
// the header then makes it 5.
void ReportPages::NewPage() {
  // A page holding nothing but its header is not left empty for another.
  if (line_counter == 5 && !on_screen()) return;
  FormFeed();
  new_page = true;
  Header();
}

void ReportPages::Header() {
  // A counter of 5 is taken to mean that a header was just written.
  if (line_counter == 5) return;
  if (on_screen() && line_counter > 15) {
    // A 5-line header from 16 on would reach the pause at 21, so the pause is forced first: 16
    // becomes 21, ScreenPause makes it 1, and the header leaves 5.
    line_counter = kScreenPage;
    ScreenPause();
  }
  for (const std::string& line : PageHeaderLines(heading_, page_number)) channel_.Line(line);
  ++page_number;
  line_counter = CounterAfterHeader(on_screen(), line_counter);
}

void ReportPages::Progress(std::string_view long_name) {
  if (on_screen()) return;
  PromptAt(ui_, 12, "Processing " + std::string(long_name) + "s");
  ui_.m.Present();
}

bool ReportPages::Abandoned() const {
  return channel_.failed() || channel_.stopped() || channel_.cancelled();
}

void ReportPages::End(bool form_feed) {
  // A report has to clear new_page once it writes a line, or this last form feed is left out. It
  // must be sent before the channel is ended.
  if (form_feed && !on_screen() && !new_page && !Abandoned()) channel_.FormFeed();
  const bool whole = channel_.End();
  PromptAt(ui_, 24, (whole ? "REPORT COMPLETE - " : "REPORT NOT PRINTED - ") + ui_.key_prompt);
  WaitKey(ui_);
}

}  // namespace zolp
