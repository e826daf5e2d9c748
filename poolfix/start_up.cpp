// POOLFIX from its start to the main screen.
#include "common/start_up.h"

#include <memory>

#include "common/error_handler.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "gamedata/setup_record.h"
#include "platform/number_text.h"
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

// Reads the data base into the table, showing the count of records and the
// progress on row 1 and on.
void LoadPlayers(Poolfix& pf) {
  Machine& m = pf.ui.m;
  const std::string base_name = pf.season.PlayerBaseName();
  std::uint64_t count = CountPlayerRecords(m.files, base_name);
  std::string content = m.files.ReadAll(base_name);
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
  StartUi(ui, "KVX.HLP", /*prompt_row=*/24);
  pf.season = SeasonOfFolder(m.files);

  if (pf.shared_setup_file_name.empty()) {
    ShowPrompt(ui, kSetupPrompt);
    std::string buffer(8, ' ');
    if (EditBoxedField(ui, {.row = 12, .column = 36, .uppercase = true}, 7, buffer).escaped()) {
      return BackToHomebase(pf);
    }
    pf.setup = TypedSetupName(TrimField(buffer).first);
    pf.shared_setup_file_name = pf.setup.file;
  } else {
    pf.setup = ParseSetupName(pf.shared_setup_file_name);
  }
  // None of its lines is used: reading them proves the setup file is whole.
  ReadSetupRecord(m.files, pf.setup.file);

  m.screen.Clear();
  if (!ProbeFile(ui, kTeamFileName, /*quiet=*/false)) return MissingFile(pf, kTeamFileName);
  SetUpPositionTable(LeagueChoice::kBoth, pf.positions);
  ReadTeamFile(m.files, LeagueChoice::kBoth, pf.teams);
  pf.form = PoolfixBrowserForm(pf.teams.lines_read);
  const std::string base_name = pf.season.PlayerBaseName();
  if (!ProbeFile(ui, base_name, /*quiet=*/false)) return MissingFile(pf, base_name);

  LoadPlayers(pf);
  if (int line = pf.table.first_misaligned) {
    // A record written by number would land across two lines: nothing is
    // changed in such a data base.
    m.Beep();
    MessageAt(ui, 21, MisalignedLineText(base_name, line));
    MessageAt(ui, 22, NothingChangedText(base_name));
    PromptAt(ui, 24, ui.key_prompt);
    WaitKey(ui);
    return BackToHomebase(pf);
  }
  // Every change is written into the data base when the user leaves the
  // player: one it cannot be written into is told now, before anything is
  // changed.
  m.files.OpenForUpdate(base_name);

  m.screen.Clear();
  ui.message_row = 24;
  pf.mode = SearchMode::kPosition;
  pf.open = true;
  return std::nullopt;
}

}  // namespace zolp
