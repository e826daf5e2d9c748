#include "homebase/print_queue.h"

#include <set>

#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "common/report_channel.h"
#include "homebase/modules.h"

namespace zolp {
namespace {

constexpr int kPageLines = 22;
constexpr std::size_t kPrinterWidth = 80;
constexpr const char* kHalted = "Printing halted per operator request";

// A key prompt on the message row that leaves the screen output where it
// was. Returns false when the user pressed Escape.
bool PageStop(Ui& ui, FileOutput& out, const std::string& text) {
  Screen& s = ui.m.screen;
  const int row = s.cursor_row(), col = s.cursor_col();
  ShowPrompt(ui, text);
  if (IsEscape(WaitKey(ui))) {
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

// Escape pressed while a file is put out, at a printer fault notice or while
// the printer was slow to take a line (a printer that has failed, or whose job
// was cancelled, is not sent the halted line).
void Halt(Ui& ui, FileOutput& out, ReportChannel& channel) {
  Screen& s = ui.m.screen;
  ClearRow(ui);
  s.Locate(ui.message_row, 1);
  s.SetAttr(kNormal);
  s.PrintLine(kHalted);
  if (out.examine) return;
  channel.Raw("     Printing halted early by operator, 'ESC' key pressed\r\n");
  if (out.more_files) {
    s.Print("     Abort all the rest of the files (Y/N) ");
    std::string answer = ReadTypedLine(ui, 10);
    if (answer != "N" && answer != "n") out.abort_all = true;
  }
}

// Lines 5-7 of the output loop after a line: count it, stop at the end of a
// screen page, and look at the keyboard. Returns false when the file ends here.
bool AfterLine(Ui& ui, FileOutput& out, ReportChannel& channel) {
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
    if (!k->extended() && k->ch == key::kEscape) Halt(ui, out, channel);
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

    std::string buffer(20, ' ');
    if (EditField(ui, {.row = 20, .column = 35}, buffer).escaped()) {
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
  out.printer_failed = false;
  std::optional<Key> key_while_waiting;
  ReportChannel channel(ui, out.examine ? OutputTarget::Screen() : OutputTarget::Printer());
  // While the printer is slow to take a line the keyboard is still read:
  // the space bar pauses, Escape and any other key give the job up at once.
  // The hook is taken away on every way out, an error's too, before what it
  // refers to is gone.
  struct HookTakenAway {
    Printer& printer;
    ~HookTakenAway() { printer.SetWaitHook(nullptr); }
  } hook_guard{ui.m.printer};
  if (!out.examine) {
    ui.m.printer.SetWaitHook([&] {
      std::optional<Key> k = ui.m.PollKey();
      if (!k) return true;
      if (!k->extended() && k->ch == key::kSpace) {
        Pause(ui);
        return true;
      }
      key_while_waiting = k;
      return false;
    });
  }
  for (std::string line; lines.Next(line);) {
    if (out.examine) {
      if (IsPageBreak(line)) {
        if (!PageStop(ui, out, "End of Page - " + ui.key_prompt)) break;
        continue;
      }
      channel.Line(line);
    } else {
      // The printer wraps a full line by itself.
      channel.Raw(line.size() >= kPrinterWidth ? line.substr(0, kPrinterWidth) : line + "\r\n");
      if (channel.cancelled()) {
        if (!key_while_waiting->extended() && key_while_waiting->ch == key::kEscape) {
          Halt(ui, out, channel);
        }
        break;
      }
      if (channel.stopped()) {
        Halt(ui, out, channel);
        break;
      }
      // A job the printer failed is lost: the rest of the file is not printed.
      if (channel.failed()) break;
    }
    if (!AfterLine(ui, out, channel)) break;
  }
  if (!out.examine) {
    // One printer job per file, ended by a form feed.
    channel.Raw("\f");
    channel.End();
    out.printer_failed = channel.failed();
  }
}

void RunPrintQueue(Homebase& hb) {
  Ui& ui = hb.ui;
  std::vector<std::string> queue;
  std::set<std::string> failed;  ///< files whose printer job failed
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
    if (IsEscape(k)) return;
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
    if (out.printer_failed) failed.insert(name);
    if (out.abort_all) break;
  }
  // A report the printer did not take whole is never offered for deletion.
  if (failed.size() == std::set<std::string>(queue.begin(), queue.end()).size()) return;

  for (int row : {20, 21, 22}) ClearScreenRow(ui, row);
  ui.m.Beep();
  PrintAt(ui, 21, 1, "Want to delete this(these) file(s) (N/Y) ");
  Key k = WaitKey(ui);
  if (IsEscape(k)) return;
  ClearScreenRow(ui, 21);
  if (k.ch != 'Y' && k.ch != 'y') return;
  for (const std::string& name : queue) {
    if (failed.count(name) != 0) continue;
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
