// The way every report and printed file leaves the program: lines of text
// to the screen, the printer or a file, whichever the user chose.
//
//   - The screen: lines are printed at the cursor and scroll rows 1-24.
//   - The printer: lines end with CR LF and go out as one printer job; a
//     printer fault shows "Hardware error detected! ..." on row 22 with the
//     printer's own words on row 23, once, and the rest of the report is not
//     printed (the job is lost); Escape at the notice stops the report. A
//     report is printed only when the printer took all of it.
//   - A file: the report is kept and written when it ends, replacing the old
//     file at once, so the file is the old report or the new one, never half
//     of one. A failure there goes on to the general error handler.
//
// Report text reaches the printer and a file as plain text: a control byte
// in it (a TAB, a NUL or an escape sequence in a name the user typed into one
// of his files) goes out as a blank, so that it can neither shift a report's
// columns nor be taken by the printer as a command; the screen shows such a
// byte as its glyph. Only the channel's own line ends and form feeds, and
// Raw's bytes to the printer, are control bytes.
//
// Pages, pauses and headings are the callers' own: each report knows where
// its pages break.
#pragma once

#include <string>
#include <string_view>

#include "common/output.h"
#include "common/ui.h"

namespace zolp {

class ReportChannel {
 public:
  ReportChannel(Ui& ui, OutputTarget target);
  ReportChannel(const ReportChannel&) = delete;
  ReportChannel& operator=(const ReportChannel&) = delete;

  /// Puts out text without ending the line (control bytes as blanks, but
  /// on the screen).
  void Write(std::string_view text);
  /// Ends the line.
  void EndLine();
  /// Write + EndLine.
  void Line(std::string_view text) {
    Write(text);
    EndLine();
  }
  /// Puts out bytes to the printer exactly as given (no line end added): a
  /// printed file's own line ends and form feeds. Elsewhere it is Line.
  void Raw(std::string_view bytes);
  /// A form feed as a line of its own (the printer and files; nothing on the
  /// screen).
  void FormFeed();
  /// Ends the report: the printer job ends, the file is written. Returns
  /// true when the whole report reached its target. Called by the destructor
  /// when the caller did not.
  bool End();
  ~ReportChannel();

  const OutputTarget& target() const { return target_; }
  bool on_screen() const { return target_.kind == OutputKind::kScreen; }
  /// The printer failed: nothing more reaches it in this report.
  bool failed() const { return failed_; }
  /// The user answered a printer notice with Escape.
  bool stopped() const { return stopped_; }
  /// The printer's wait hook gave the job up (a key while the printer was
  /// slow); nothing more reaches the printer in this report.
  bool cancelled() const { return cancelled_; }

 private:
  void Send(std::string_view bytes);
  void PrinterFault(int number);

  Ui& ui_;
  OutputTarget target_;
  std::string file_content_;
  bool failed_ = false;
  bool stopped_ = false;
  bool cancelled_ = false;
  bool ended_ = false;
  bool sent_ = false;
};

/// The printer-fault notice on row 22, and the printer's own words on row
/// 23 when there are any; waits for a key and leaves the screen output and
/// the cursor where they were. Returns false when the key was Escape.
bool ShowPrinterFault(Ui& ui, std::string_view detail);

}  // namespace zolp
