/*
 * Words the page heading, ties Escape to the printer's wait for the life of an object, and builds
 * line templates by padding with blanks up to each field's column.
 */
#include "tallyman/report_output.h"

namespace zolp {
namespace {

constexpr std::size_t kTitleColumns = 80;

}  // namespace

PageHeading HeadingFor(const Tallyman& tm, std::string title, bool numbered) {
  // A title says which figures it uses; where " - YYYY as played" would
  // run past the 80 columns of a line, the shorter " - YYYY played" does.
  if (tm.as_played) {
    const std::string long_tail = " - " + tm.season.PlayedText() + " as played";
    // With a four-digit season the long tail is 17 characters, so a title of up to 63 keeps it.
    title += title.size() + long_tail.size() <= kTitleColumns
                 ? long_tail
                 : " - " + tm.season.PlayedText() + " played";
  }
  return PageHeading{tm.league_title, tm.commissioner_line, std::move(title), numbered};
}

PrinterEscape::PrinterEscape(Ui& ui, const OutputTarget& target)
    : ui_(ui), set_(target.kind == OutputKind::kPrinter) {
  if (!set_) return;
  ui_.m.printer.SetWaitHook([&ui] {
    const std::optional<Key> k = ui.m.PollKey();
    return !(k && !k->extended() && k->ch == key::kEscape);
  });
}

PrinterEscape::~PrinterEscape() {
  // Only an object that set the hook removes it.
  if (set_) ui_.m.printer.SetWaitHook(nullptr);
}

void ColumnTemplate::MoveTo(int column) {
  const std::size_t at = static_cast<std::size_t>(column - 1);
  // Column 5 needs 4 characters before it; a template already longer is not cut, and the field
  // follows its end.
  if (template_.size() < at) template_.resize(at, ' ');
}

ColumnTemplate& ColumnTemplate::Text(int column, std::string_view text) {
  MoveTo(column);
  template_ += text;
  return *this;
}

ColumnTemplate& ColumnTemplate::TextField(int column, int width) {
  MoveTo(column);
  template_ += '\\';
  // The width includes both backslashes: 14 columns take 12 blanks.
  template_.append(static_cast<std::size_t>(width - 2), ' ');
  template_ += '\\';
  return *this;
}

ColumnTemplate& ColumnTemplate::NumberField(int column, int width) {
  MoveTo(column);
  template_.append(static_cast<std::size_t>(width), '#');
  return *this;
}

std::string TrimmedRight(std::string line) {
  // On an all-blank line the search gives npos, and adding 1 wraps to 0, so the whole line is
  // erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace zolp
