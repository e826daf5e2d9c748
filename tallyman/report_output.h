// What the three reports share besides their pages: the page heading of the
// run, and the printer's wait for a slow command, which Escape cuts short.
#pragma once

#include <string>

#include "common/output.h"
#include "tallyman/report_pages.h"
#include "tallyman/tallyman.h"

namespace zolp {

/// The heading of every page of a report with this title; a report of the
/// season as played says so after it (" - ", the season and " as played"). A report of
/// last season's figures keeps the title as it always was.
PageHeading HeadingFor(const Tallyman& tm, std::string title, bool numbered);

/// While it lives, Escape pressed while the printer is slow to take the
/// report gives the printout up (other keys are ignored).
class PrinterEscape {
 public:
  PrinterEscape(Ui& ui, const OutputTarget& target);
  ~PrinterEscape();
  PrinterEscape(const PrinterEscape&) = delete;
  PrinterEscape& operator=(const PrinterEscape&) = delete;

 private:
  Ui& ui_;
  bool set_;
};

/// Lays out a report line by columns as a line template for FormatLine:
/// fields are placed left to right, each from its column on.
class ColumnTemplate {
 public:
  /// Literal text from `column`.
  ColumnTemplate& Text(int column, std::string_view text);
  /// A text field of `width` (2 or more) columns.
  ColumnTemplate& TextField(int column, int width);
  /// A whole-number field of `width` columns.
  ColumnTemplate& NumberField(int column, int width);
  const std::string& str() const { return template_; }

 private:
  void MoveTo(int column);
  std::string template_;
};

/// The line without its trailing blanks.
std::string TrimmedRight(std::string line);

}  // namespace zolp
