/*
 * Sends report text to the screen, the printer or a file behind one set of calls. Screen text
 * appears at once, printer text goes through Send, and file text gathers in file_content_ until
 * End writes it. The flags failed_, stopped_ and cancelled_ shut Send for the rest of the report
 * and decide what End returns. A caller has to call End, as a file report destroyed without it is
 * not written.
 */
#include "common/report_channel.h"

#include <algorithm>

#include "common/messages.h"

namespace zolp {
namespace {

bool IsControl(char c) {
  // Without the cast, bytes above 0x7f would be negative where char is signed, and would count as
  // control bytes.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

/// Report text for the printer or a file: each control byte a blank.
std::string PlainText(std::string_view text) {
  std::string plain(text);
  std::replace_if(plain.begin(), plain.end(), IsControl, ' ');
  return plain;
}

}  // namespace

bool ShowPrinterFault(Ui& ui, std::string_view detail) {
  Screen& s = ui.m.screen;
  // The notice moves the cursor, so its place is kept here and restored after both rows are
  // blanked.
  const int row = s.cursor_row(), col = s.cursor_col();
  ClearScreenRow(ui, 22);
  ClearScreenRow(ui, 23);
  ui.m.Beep();
  PrintAt(ui, 22, 1, "Hardware error detected! Is your printer ready?  Press any key when ready");
  if (!detail.empty()) PrintAt(ui, 23, 1, detail);
  ui.m.Present();
  ui.m.sleep(300);
  ui.m.Beep();
  const bool escaped = IsEscape(WaitKey(ui));
  ClearScreenRow(ui, 22);
  ClearScreenRow(ui, 23);
  s.Locate(row, col);
  return !escaped;
}

ReportChannel::ReportChannel(Ui& ui, OutputTarget target) : ui_(ui), target_(std::move(target)) {}

ReportChannel::~ReportChannel() {
  // A report left by an error is not written: the file keeps its old
  // content and the printer job is given up.
  // Ending the job would have the printer print the half it was given.
  if (!ended_ && target_.kind == OutputKind::kPrinter && sent_) ui_.m.printer.CancelJob();
}

void ReportChannel::PrinterFault(int /*number: 24 or 25, told alike*/) {
  failed_ = true;
  // Either key leaves failed_ set and the report unsent; Escape also tells the caller that the
  // user wants to stop.
  if (!ShowPrinterFault(ui_, ui_.m.printer.FaultText())) stopped_ = true;
}

void ReportChannel::Send(std::string_view bytes) {
  if (failed_ || stopped_ || cancelled_) return;
  // Set before the call, so a job whose first send fails is still ended by End or cancelled by the
  // destructor.
  sent_ = true;
  const int err = ui_.m.printer.Send(bytes);
  if (err == kPrinterCancelled) {
    cancelled_ = true;
  } else if (err != 0) {
    PrinterFault(err);
  }
}

void ReportChannel::Write(std::string_view text) {
  switch (target_.kind) {
    case OutputKind::kScreen:
      ui_.m.screen.SetAttr(kNormal);
      ui_.m.screen.Print(text);
      break;
    case OutputKind::kPrinter: Send(PlainText(text)); break;
    case OutputKind::kFile: file_content_.append(PlainText(text)); break;
  }
}

void ReportChannel::EndLine() {
  switch (target_.kind) {
    case OutputKind::kScreen: ui_.m.screen.NewLine(); break;
    case OutputKind::kPrinter: Send("\r\n"); break;
    case OutputKind::kFile: file_content_.append("\r\n"); break;
  }
}

void ReportChannel::Raw(std::string_view bytes) {
  if (target_.kind == OutputKind::kPrinter) {
    Send(bytes);
  } else {
    Line(bytes);
  }
}

void ReportChannel::FormFeed() {
  switch (target_.kind) {
    case OutputKind::kScreen: break;
    case OutputKind::kPrinter: Send("\f\r\n"); break;
    case OutputKind::kFile: file_content_.append("\f\r\n"); break;
  }
}

bool ReportChannel::End() {
  // A second call repeats the verdict without ending the job or writing the file again.
  if (ended_) return !failed_ && !stopped_ && !cancelled_;
  ended_ = true;
  switch (target_.kind) {
    case OutputKind::kScreen: break;
    case OutputKind::kPrinter:
      // With nothing sent there is no job to end, and an empty report succeeds.
      if (sent_) {
        const int err = ui_.m.printer.EndJob();
        if (err == kPrinterCancelled) {
          cancelled_ = true;
        } else if (err != 0 && !failed_) {
          PrinterFault(err);
        }
      }
      break;
    case OutputKind::kFile: ui_.m.files.WriteAll(target_.name, file_content_); break;
  }
  return !failed_ && !stopped_ && !cancelled_;
}

}  // namespace zolp
