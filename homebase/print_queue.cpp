#include "homebase/print_queue.h"

#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "homebase/modules.h"

namespace zolp {
namespace {

constexpr int kPageLines = 22;
constexpr std::size_t kPrinterWidth = 80;
constexpr const char* kHalted = "Printing halted per operator request";

// The printer did not take what it was sent: tell the user and wait until
// the printer is ready again. The caller goes on with the next line; the
// output on the screen carries on where it was. Returns false when the user
// answered with Escape, which stops the file as Escape during printing does
// (a printer that never comes back would otherwise take a key for every line).
bool PrinterFault(Ui& ui) {
  Screen& s = ui.m.screen;
  const int row = s.cursor_row(), col = s.cursor_col();
  ClearScreenRow(ui, 22);
  ui.m.Beep();
  PrintAt(ui, 22, 1, "Hardware error detected! Is your printer ready?  Press any key when ready");
  ui.m.Present();
  ui.m.sleep(300);
  ui.m.Beep();
  WaitKey(ui);
  ClearScreenRow(ui, 22);
  s.Locate(row, col);
  return !ui.result.esc;
}

enum class Sent { kYes, kFault, kFaultEscape };

Sent Send(Ui& ui, std::string_view bytes) {
  if (ui.m.printer.Send(bytes) == 0) return Sent::kYes;
  return PrinterFault(ui) ? Sent::kFault : Sent::kFaultEscape;
}

// A key prompt on the message row that leaves the screen output where it
// was. Returns false when the user pressed Escape.
bool PageStop(Ui& ui, FileOutput& out, const std::string& text) {
  Screen& s = ui.m.screen;
  const int row = s.cursor_row(), col = s.cursor_col();
  ShowPrompt(ui, text);
  WaitKey(ui);
  if (ui.result.esc) {
    out.stopped_at_prompt = true;
    return false;
  }
  ClearRow(ui);
  s.Locate(row, col);
  out.line_count = 0;
  return true;
}

// The space bar pressed while a file is put out: wait for the next key.
void Pause(Ui& ui) {
  Screen& s = ui.m.screen;
  const int row = s.cursor_row(), col = s.cursor_col();
  ClearRow(ui);
  ShowAtLeft(ui, std::string(kHalted) + " - press a key to continue");
  WaitKey(ui);
  ClearRow(ui);
  s.Locate(row, col);
}

// Escape pressed while a file is put out (or at a printer fault notice, when
// the printer has just failed and is not sent the halted line).
void Halt(Ui& ui, FileOutput& out, bool printer_working = true) {
  Screen& s = ui.m.screen;
  ClearRow(ui);
  s.Locate(ui.message_row, 1);
  s.SetAttr(kNormal);
  s.PrintLine(kHalted);
  if (out.examine) return;
  if (printer_working) Send(ui, "     Printing halted early by operator, 'ESC' key pressed\r\n");
  if (out.more_files) {
    s.Print("     Abort all the rest of the files (Y/N) ");
    std::string answer = ReadTypedLine(ui, 10);
    if (answer != "N" && answer != "n") out.abort_all = true;
  }
}

// Lines 5-7 of the output loop after a line: count it, stop at the end of a
// screen page, and look at the keyboard. Returns false when the file ends here.
bool AfterLine(Ui& ui, FileOutput& out) {
  for (;;) {
    ++out.line_count;
    if (out.examine && out.line_count % kPageLines == 0 && !PageStop(ui, out, ui.key_prompt)) {
      return false;
    }
    std::optional<Key> k = ui.m.PollKey();
    if (!k) return true;
    if (!k->extended() && k->ch == key::kSpace) {
      Pause(ui);
      continue;  // the pause counts as a line
    }
    if (!k->extended() && k->ch == key::kEscape) Halt(ui, out);
    // Any other key skips the rest of the file.
    return false;
  }
}

bool IsPageBreak(const std::string& line) {
  return !line.empty() && line[0] == static_cast<char>(key::kFormFeed);
}

}  // namespace

std::optional<std::string> AskFileName(Ui& ui, const std::string& verb) {
  bool clear_message_row = true;
  for (;;) {
    if (clear_message_row) ClearRow(ui);
    clear_message_row = true;
    ClearScreenRow(ui, 20);
    PrintAt(ui, 20, 1, "What file do you want to " + verb + "? ");
    ClearScreenRow(ui, 21);
    PrintAt(ui, 21, 1, "  (Press Esc to back up, ENTER for directory)");
    ui.message_row = 24;

    ui.box.top = 20;
    ui.box.left = 35;
    ui.box.width = 20;
    ui.box.lines = 1;
    std::string buffer(20, ' ');
    EditField(ui, buffer);
    if (ui.result.esc) {
      ClearScreenRow(ui, 21);
      return std::nullopt;
    }
    auto [name, length] = TrimField(buffer);
    ClearScreenRow(ui, 22);
    if (length == 0) {
      // The directory from the top of the screen, left in sight while the
      // question is asked again below it.
      ui.m.screen.Clear();
      ListDirectory(ui, /*asking=*/false);
      continue;
    }
    if (!ProbeFile(ui, name, /*quiet=*/false)) {
      clear_message_row = false;  // the notice on row 22 stays in sight
      continue;
    }
    ClearScreenRow(ui, 21);
    return name;
  }
}

void OutputFile(Ui& ui, FileOutput& out, LineReader& lines) {
  out.line_count = 0;
  out.stopped_at_prompt = false;
  Screen& s = ui.m.screen;
  for (std::string line; lines.Next(line);) {
    if (out.examine) {
      if (IsPageBreak(line)) {
        if (!PageStop(ui, out, "End of Page - " + ui.key_prompt)) break;
        continue;
      }
      s.SetAttr(kNormal);
      s.PrintLine(line);
    } else {
      // The printer wraps a full line by itself.
      Sent sent = line.size() >= kPrinterWidth ? Send(ui, line.substr(0, kPrinterWidth))
                                               : Send(ui, line + "\r\n");
      if (sent == Sent::kFaultEscape) {
        Halt(ui, out, /*printer_working=*/false);
        break;
      }
      if (sent == Sent::kFault) {
        out.line_count = 0;
        continue;
      }
    }
    if (!AfterLine(ui, out)) break;
  }
  if (!out.examine) {
    // One printer job per file, ended by a form feed.
    if (Send(ui, "\f") == Sent::kYes && ui.m.printer.EndJob() != 0) PrinterFault(ui);
  }
}

void RunPrintQueue(Homebase& hb) {
  Ui& ui = hb.ui;
  std::vector<std::string> queue;
  FileOutput out;

  for (;;) {
    std::optional<std::string> name = AskFileName(ui, "print");
    if (!name) return;
    queue.push_back(*name);
    if (static_cast<int>(queue.size()) == kPrintQueueSize) {
      ui.m.Beep();
      PrintAt(ui, 22, 1, "The print queue is full (50 files) - no more files can be added");
      break;
    }
    PrintAt(ui, 21, 1, "Add more files to queue (Y/N)? ");
    Key k = WaitKey(ui);
    if (ui.result.esc) return;
    if (k.ch == 'N' || k.ch == 'n') break;
    out.more_files = true;
  }

  ClearScreenRow(ui, 21);
  PrintAt(ui, 21, 1, "Press a key when printer is ready (power on, paper loaded and positioned)");
  WaitKey(ui);
  ClearScreenRow(ui, 21);
  PrintAt(ui, 21, 5, "Press space bar to pause printing. Press 'ESC' to abort printing.");
  ui.message_row = 24;

  for (const std::string& name : queue) {
    LineReader lines;
    try {
      lines = ui.m.files.OpenLines(name);
    } catch (const DosError& e) {
      if (e.number != dos::kFileNotFound) throw;
      // Deleted since it was queued: say so and print the rest.
      ClearScreenRow(ui, 22);
      ui.m.Beep();
      PrintAt(ui, 22, 1, "*****FILE " + name + " IS NOT ON DISK - it will not be printed");
      ShowPrompt(ui, ui.key_prompt);
      WaitKey(ui);
      ClearRow(ui);
      continue;
    }
    ClearScreenRow(ui, 22);
    PrintAt(ui, 22, 5, "Printing file: " + name);
    OutputFile(ui, out, lines);
    if (out.abort_all) break;
  }

  for (int row : {20, 21, 22}) ClearScreenRow(ui, row);
  ui.m.Beep();
  PrintAt(ui, 21, 1, "Want to delete this(these) file(s) (N/Y) ");
  Key k = WaitKey(ui);
  if (ui.result.esc) return;
  ClearScreenRow(ui, 21);
  if (k.ch != 'Y' && k.ch != 'y') return;
  for (const std::string& name : queue) {
    try {
      // A file that is gone already (deleted by hand, or queued twice) is
      // as good as deleted.
      if (ui.m.files.Exists(name)) ui.m.files.Remove(name);
    } catch (const DosError&) {
      break;
    }
  }
}

}  // namespace zolp
