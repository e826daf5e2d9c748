#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "gamedata/setup_record.h"
#include "homebase/homebase.h"

namespace zolp {
namespace {

struct FormField {
  const char* label;
  int width;
  const char* help;
};

// Lines 2-14 of the setup file, in the order of the form.
constexpr FormField kForm[] = {
    {"Enter the name of your fantasy team", 10,
     "10 characters maximum - for instance Tigers or Padres or Luggage or Champions"},
    {"Enter your name (i.e. Dale Wyman)", 30,
     "This name will also appear on all reports - 30 characters maximum"},
    {"Enter your mailing address (line 1)", 40, "Enter the first line only - 40 characters"},
    {"Enter your mailing address (line 2)", 40,
     "Just hit ENTER if this line is not applicable - City is the next entry!"},
    {"Enter the city in your mailing address", 30, "You are allowed 30 characters for this city."},
    {"Enter the 2 character state code", 2, "Use the first two letters for provinces in CANADA"},
    {"Enter the country code (see below) USA = ENTER", 1,
     "Canada=1:Mex.=2:Europe=3:Asia=4:Cent Amer=5:S. Amer=6:Australia/NZ=7:Africa=8"},
    {"Enter the zip or postal code", 10, "There is a maximum of 10 characters"},
    {"Enter your phone number for 8-5 Pacific time", 20,
     "20 characters. We prefer this format (XXX) YYY-ZZZZ"},
    {"Comment line 1", 60,
     "You may use these lines to communicate any information to us that you want."},
    {"Comment line 2", 60,
     "You may use these lines to communicate any information to us that you want."},
    {"Comment line 3", 60,
     "You may use these lines to communicate any information to us that you want."},
    {"Comment line 4", 60,
     "You may use these lines to communicate any information to us that you want."},
};
constexpr int kFields = 13;
constexpr int kStateField = 6;

int FieldColumn(int k) {
  return static_cast<int>(std::string_view(kForm[k - 1].label).size()) + 3;
}

// What a field shows: its value, then blanks, or fill characters on a new form.
std::string FieldBuffer(const std::string& value, int width, bool fill) {
  std::string buffer = value.substr(0, width);
  buffer.resize(width, fill ? static_cast<char>(kFillChar) : ' ');
  return buffer;
}

void ShowForm(Ui& ui, const std::string& setup_name, const std::string (&values)[kFields + 1],
              bool existing) {
  Screen& s = ui.m.screen;
  s.Clear();
  MessageAt(ui, 1, "Grennick Fantasy Draft Setup - " + setup_name);
  for (int k = 1; k <= kFields; ++k) {
    PrintAt(ui, k + 2, 1, std::string(kForm[k - 1].label) + ": ");
    if (existing) PrintAt(ui, k + 2, FieldColumn(k), values[k]);
  }
}

}  // namespace

void RunEntryForm(Homebase& hb) {
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  ui.prompt_row = 25;
  ui.message_row = 25;
  s.Clear();
  hb.setup_missing = false;
  const std::string file = hb.setup_name + kSetupExtension;
  SetupRecord record;
  // Form field k is line k + 1 of the setup file.
  std::string values[kFields + 1];

  // A setup file that is there but cannot be read is read once more in the
  // open, so that its failure is reported: a blank form must never replace it.
  const bool existing = ProbeFile(ui, file, /*quiet=*/true) ||
                        (ui.m.files.Exists(file) && ui.m.files.Length(file) > 0);
  if (existing) {
    record = ReadSetupRecord(ui.m.files, file);
    for (int k = 1; k <= kFields; ++k) values[k] = record.line[k + 1];
  } else {
    hb.setup_missing = true;
  }

  bool save = true;
  // The saving notice goes on the row of the last thing asked: the help row
  // of a new form, the key prompt row of an existing one, or the row of the
  // question after Escape.
  int notice_row = existing ? 25 : 24;
  for (bool editing = true; editing;) {
    ShowForm(ui, hb.setup_name, values, existing);
    bool escaped = false;
    for (int k = 1; k <= kFields && !escaped;) {
      const FormField& field = kForm[k - 1];
      for (int row = 20; row <= 24; ++row) ClearScreenRow(ui, row);
      MessageAt(ui, 24, field.help);
      if (existing) PromptAt(ui, 25, "Press ESCape when everything is as you want it");
      // A new form shows fill characters where nothing has been typed yet;
      // a value typed earlier stays in view when the user comes back to it.
      std::string buffer = FieldBuffer(values[k], field.width, !existing);
      s.PutText(k + 2, FieldColumn(k), buffer, kNormal);
      const FieldOutcome end = EditField(ui,
                                         {.row = k + 2,
                                          .column = FieldColumn(k),
                                          .uppercase = k == kStateField,
                                          .form_mode = true},
                                         buffer)
                                   .end;
      int next = k;
      if (end == FieldOutcome::kEscape) {
        ClearScreenRow(ui, 24);
        escaped = true;
      } else if (end == FieldOutcome::kTab || end == FieldOutcome::kDown) {
        next = k + 1;
      } else if (end == FieldOutcome::kUp) {
        next = k > 1 ? k - 1 : 1;
      } else {
        auto [text, length] = TrimField(buffer);
        if (length > 0 || !existing) values[k] = text;
        next = k + 1;
      }
      // The field stays on the screen as it was left, fill characters and
      // all; coming back to it shows the value that was kept.
      k = next;
    }
    editing = false;
    if (!escaped) break;

    if (!existing) hb.shared_setup_file_name.clear();
    ClearScreenRow(ui, 25);
    PromptAt(ui, 24,
             existing ? "Return to menu (saving) or ESCape w/o saving (R/Esc)"
                      : "You haven't finished! - (M)ain menu or (T)ry again");
    Key k = WaitKey(ui);
    if (IsEscape(k)) return;
    if (k.ch == 'T' || k.ch == 't') {
      hb.shared_setup_file_name.clear();
      editing = true;
      continue;
    }
    notice_row = 24;
    save = existing;
  }
  if (!save) return;

  ui.message_row = notice_row;
  ShowPrompt(ui, "Writing information to control file [.CRL]");
  for (int k = 1; k <= kFields; ++k) record.line[k + 1] = values[k];
  WriteSetupRecord(ui.m.files, file, record);
  hb.setup_missing = false;
  // The saved file is the current setup, whatever happened to the name on the way.
  hb.shared_setup_file_name = file;
}

}  // namespace zolp
