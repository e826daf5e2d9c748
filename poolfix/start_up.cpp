// POOLFIX from its start to the main screen.
#include <memory>

#include "common/colours.h"
#include "common/error_handler.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "platform/number_text.h"
#include "gamedata/setup_record.h"
#include "poolfix/poolfix.h"

namespace zolp {
namespace {

HandOverRequest BackToHomebase(const Poolfix& pf) {
  return HandOverRequest{"HOMEBASE", pf.shared_setup_file_name};
}

// A file the editor cannot do without is missing: the probe has said so on
// row 22; the user reads it and goes back.
HandOverRequest MissingFile(Poolfix& pf, std::string_view name) {
  ShowPrompt(pf.ui, std::string(name) + std::string(kMustBeOnDisk));
  WaitKey(pf.ui);
  return BackToHomebase(pf);
}

// The setup file to read: the shared name as it is, or the name + ".CRL"
// when it has no extension.
std::string SetupFileOf(Poolfix& pf) {
  const std::string& shared = pf.shared_setup_file_name;
  std::size_t dot = shared.find('.');
  pf.setup_name = shared.substr(0, dot);
  return dot == std::string::npos ? shared + kSetupExtension : shared;
}

// Reads the data base into the table, showing the count of records and the
// progress on row 1 and on.
void LoadPlayers(Poolfix& pf) {
  Machine& m = pf.ui.m;
  std::uint64_t count = CountPlayerRecords(m.files);
  std::string content = m.files.ReadAll(kPlayerBaseName);
  m.screen.Clear();
  m.screen.Print("Reading the " + NumberText(static_cast<long>(count)) + " " + " player file ");
  LoadPlayerTable(content, pf.table);
  const int lines = pf.table.base.record_count + pf.table.base.records_dropped;
  for (int n = 10; n <= lines; n += 10) m.screen.Print(NumberText(n) + " ");
}

}  // namespace

HandOverRequest RunPoolfix(Machine& m, const std::string& setup_file_name) {
  // The tables are large; they live on the heap for the run.
  auto pf = std::make_unique<Poolfix>(m);
  pf->shared_setup_file_name = setup_file_name;
  return RunWithErrorHandler(pf->ui, pf->shared_setup_file_name, [&] {
    if (auto end = StartEditor(*pf)) return *end;
    return RunMainScreen(*pf);
  });
}

std::optional<HandOverRequest> StartEditor(Poolfix& pf) {
  Ui& ui = pf.ui;
  Machine& m = ui.m;
  ui.key_prompt = kKeyPrompt;
  ui.colours = ColourTable{};  // boxes of colour 0 are drawn in 7
  ReadColourFile(m.files, ui.colours);
  ui.help.file_name = "KVX.HLP";
  m.screen.Clear();
  ui.message_row = 24;
  ui.prompt_row = 24;

  if (pf.shared_setup_file_name.empty()) {
    ShowPrompt(ui, kSetupPrompt);
    std::string buffer(8, ' ');
    if (EditBoxedField(ui, {.row = 12, .column = 36, .uppercase = true}, 7, buffer).escaped()) {
      return BackToHomebase(pf);
    }
    pf.shared_setup_file_name = TrimField(buffer).first + kSetupExtension;
  }
  // None of its lines is used: reading them proves the setup file is whole.
  ReadSetupRecord(m.files, SetupFileOf(pf));

  m.screen.Clear();
  if (!ProbeFile(ui, kTeamFileName, /*quiet=*/false)) return MissingFile(pf, kTeamFileName);
  SetUpPositionTable(".90B", pf.positions);
  ReadTeamFile(m.files, LeagueChoice::kBoth, pf.teams);
  pf.form = PoolfixBrowserForm(pf.teams.lines_read);
  if (!ProbeFile(ui, kPlayerBaseName, /*quiet=*/false)) return MissingFile(pf, kPlayerBaseName);

  LoadPlayers(pf);
  if (int line = pf.table.first_misaligned) {
    // A record written by number would land across two lines: nothing is
    // changed in such a data base.
    m.Beep();
    MessageAt(ui, 21, MisalignedLineText(line));
    MessageAt(ui, 22, kNothingChanged);
    PromptAt(ui, 24, ui.key_prompt);
    WaitKey(ui);
    return BackToHomebase(pf);
  }
  // Every change is written into the data base when the user leaves the
  // player: one it cannot be written into is told now, before anything is
  // changed.
  m.files.OpenForUpdate(kPlayerBaseName);

  m.screen.Clear();
  ui.message_row = 24;
  pf.mode = SearchMode::kPosition;
  pf.open = true;
  return std::nullopt;
}

}  // namespace zolp
