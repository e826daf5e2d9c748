// The system utilities (menu item 7): the directory listing, the file
// viewer, the change of setup file and the chooser for the box outline
// colours kept in COLORS.QPM.
#include <string>

#include "common/colours.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/menu.h"
#include "common/messages.h"
#include "homebase/modules.h"
#include "homebase/print_queue.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

enum class Tool { kListing, kViewer, kSetupFile, kColours };

// Pairs each text with its tool, so the menu can be reordered without touching the switch in
// RunSystemUtilities.
struct UtilityItem {
  const char* text;
  Tool tool;
};

// The utilities menu, in the order shown.
constexpr UtilityItem kUtilities[] = {
    {"List file directory", Tool::kListing},
    {"Examine contents of a file", Tool::kViewer},
    {"Change setup filename", Tool::kSetupFile},
    {"Box outline color modification", Tool::kColours},
};

// Escape goes back, Enter or A lists everything, and any other key leads to the pattern question.
void ListFiles(Ui& ui) {
  Screen& s = ui.m.screen;
  ClearScreenRow(ui, 20);
  PrintAt(ui, 20, 1, "All files or a specific subset (A/S) ?");
  s.Locate(20, 40);
  s.ShowCursor(true);
  Key k = WaitKey(ui);
  if (IsEscape(k)) return;
  // Echoes printable characters only; Enter and the extended keys have nothing to show.
  if (!k.extended() && k.ch >= 32)
    s.PutText(20, 40, std::string(1, static_cast<char>(k.ch)), kNormal);
  if (!k.extended() && (k.ch == key::kEnter || k.ch == 'A' || k.ch == 'a')) {
    s.Clear();
    ui.listing.pattern = "*.*";
    // No key prompt follows on this path, because the listing of all files already ends with its
    // own.
    ListDirectory(ui, /*asking=*/false);
    return;
  }
  ListDirectory(ui, /*asking=*/true);
  PromptAt(ui, 21, ui.key_prompt);
  WaitKey(ui);
}

void ExamineFile(Ui& ui) {
  std::optional<std::string> name = AskFileName(ui, "examine");
  if (!name) return;
  LineReader lines = ui.m.files.OpenLines(*name);
  Screen& s = ui.m.screen;
  s.Clear();
  PrintAt(ui, 1, 1, "Press the 'ESC' key to abort or space bar to pause");
  s.PutText(2, 10, *name, kBright);
  s.Locate(4, 1);
  FileOutput out;
  out.examine = true;
  OutputFile(ui, out, lines);
  // The last line may have left the cursor in mid-row; the prompt must not run on from it.
  if (s.cursor_col() > 1) s.NewLine();
  // An empty file, or one that ended at a page stop, needs no further key. A file of exactly 22
  // lines stops once at the full page and then returns straight to the menu.
  if (out.line_count == 0 || out.stopped_at_prompt) return;
  ShowPrompt(ui, ui.key_prompt);
  WaitKey(ui);
}

// The status line of Working Box n: its colour and whether that is a low or
// a high intensity colour.
void ShowBoxColour(Ui& ui, int n) {
  // The empty first entry lets n from 1 to 4 index directly.
  static constexpr const char* kOrdinals[] = {"", "1st", "2nd", "3rd", "4th"};
  const int c = ui.colours[n];
  // A colour outside 1 to 15 leaves the row as it was. The rows run from 16 for n = 1 to 22 for n
  // = 4.
  if (c < 1 || c > 15) return;
  const int row = 14 + 2 * n;
  ClearScreenRow(ui, row);
  MessageAt(ui, row,
            std::string(kOrdinals[n]) + " Working Boxes - " + ColourNames[c] + " - " +
                (c < 8 ? "  low " : " high ") + "intensity");
}

// Colours 1-8 in the upper row of samples, 9-15 in the lower one.
void DrawColourSamples(Ui& ui) {
  Screen& s = ui.m.screen;
  for (int c = 1; c <= 15; ++c) {
    // Samples are ten columns apart. Colour 15 gives k = 7, so its text starts at row 10, column
    // 62, with the frame one cell outside and the number two rows below.
    const int k = c <= 8 ? c : c - 8;
    const int top = c <= 8 ? 2 : 10;
    const int left = 10 * k - 8;
    DrawBox(s, top, left, 7, 1, c);
    s.PutText(top, left, ColourNames[c], kNormal);
    PrintAt(ui, top + 2, left + 3, NumberText(c));
  }
}

void ChooseColours(Ui& ui) {
  static constexpr const char* kQuestions[] = {
      "",
      "Choose a color for the box outlines for 1st Working boxes (1-15) ",
      "Choose a color for the box outlines for 2nd Working boxes (1-15) ",
      "Choose a color for the 3rd Working Boxes (1-15) ",
      "Choose a color for the 4th Working Boxes (1-15) ",
  };
  Screen& s = ui.m.screen;
  s.Clear();
  // The answers below change ui.colours itself, so the file is read first; without COLORS.QPM the
  // colours in use stay.
  ReadColourFile(ui.m.files, ui.colours);
  for (int n = 1; n <= 4; ++n) ShowBoxColour(ui, n);
  DrawColourSamples(ui);
  ClearScreenRow(ui, 6);
  MessageAt(ui, 6, "Above are low intensity colors. Below are high intensity colors.");
  ClearScreenRow(ui, 25);
  PromptAt(ui, 25, "Enter the number of the color, tab to next, or press Esc to exit");

  // n is the question being asked; leaving the range 1 to 4 on either side ends the chooser.
  int n = 1;
  while (n >= 1 && n <= 4) {
    ClearScreenRow(ui, 14);
    const std::string question = kQuestions[n];
    // MessageAt returns the column where the text starts. The first question starts at column 8
    // and is 65 characters long, so the field opens at column 73.
    const FieldSettings field{
        .row = 14,
        .column = MessageAt(ui, 14, question) + static_cast<int>(question.size()),
        .form_mode = true};
    // Declared outside the inner loop so that a refused answer can be edited: after 20, typing 5
    // over the 2 makes it 50.
    std::string answer(3, ' ');
    for (;;) {
      const FieldOutcome end = EditField(ui, field, answer).end;
      if (end == FieldOutcome::kEscape) {
        n = 0;
        break;
      }
      if (end == FieldOutcome::kUp) {
        --n;  // above the first question: done
        break;
      }
      // Moving on does not read the field, so digits typed before Tab or Down are dropped and the
      // old colour stays.
      if (end == FieldOutcome::kTab || end == FieldOutcome::kDown) {
        ++n;
        break;
      }
      const long colour = ReadNumber(TrimField(answer).first);
      if (colour >= 1 && colour <= 15) {
        // Takes effect at once; a later Escape ends the questions but does not undo it.
        ui.colours[n] = static_cast<int>(colour);
        ShowBoxColour(ui, n);
        ++n;
        break;
      }
      // Anything else stays in the field to be put right.
    }
  }
  // Written even when nothing changed: the "Y" says the chooser has run.
  WriteColourFile(ui.m.files, ui.colours);
}

}  // namespace

// Returns no request when the user escapes from the menu, and the farewell request when
// ChooseSetupFile returns false. After any other tool the menu is drawn afresh, so changed colours
// and a new setup name show immediately.
std::optional<HandOverRequest> RunSystemUtilities(Homebase& hb) {
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  int start_item = 1;
  for (;;) {
    std::vector<std::string> texts;
    for (const UtilityItem& item : kUtilities) texts.emplace_back(item.text);

    s.Clear();
    PrintAt(ui, 3, 27, "**** SYSTEM UTILITIES ****");
    if (!hb.shared_setup_file_name.empty()) {
      MessageAt(ui, 20, "Current setup filename is: " + hb.setup_name);
    }
    PromptAt(ui, 25, "Use F1 for help : (Esc)ape to exit : Space bar to select");
    constexpr int kWidth = 31;
    // (80 - 31) / 2 gives 24 for the text, which puts the left border in column 23. The box takes
    // its colour from entry 3, the 3rd Working Boxes.
    const MenuResult menu = BoxedMenu(
        ui, texts, {.top = 6, .left = (80 - kWidth) / 2, .width = kWidth, .colour_entry = 3},
        start_item);
    start_item = 1;
    if (menu.escaped()) return std::nullopt;
    const int chosen = menu.marked;
    // Enter with nothing marked: the menu comes back with the pointer on the same item. After a
    // tool has run it starts at the first item.
    if (chosen == 0) {
      start_item = menu.item;
      continue;
    }
    // The marked item counts from 1, the table from 0.
    switch (kUtilities[chosen - 1].tool) {
      case Tool::kListing: ListFiles(ui); break;
      case Tool::kViewer: ExamineFile(ui); break;
      case Tool::kSetupFile:
        if (!ChooseSetupFile(hb)) return SayFarewell(hb);
        break;
      case Tool::kColours: ChooseColours(ui); break;
    }
  }
}

}  // namespace zolp
