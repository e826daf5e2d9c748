// PICKSHOP from its start to a loaded pool: the setup file of the pool, the
// team file, the league menu and the player data base.
#include "pickshop/pickshop.h"

#include <memory>
#include <string>
#include <vector>

#include "common/error_handler.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/menu.h"
#include "common/messages.h"
#include "common/start_up.h"
#include "gamedata/setup_record.h"
#include "pickshop/start_up.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr std::string_view kSetupPrompt = "Enter the setup filename of this pool";
constexpr std::string_view kMustBeOnDisk =
    " must be on the disk (in this directory) - hit a key to continue";
constexpr std::string_view kLeaguePrompt =
    "Pick the League by moving the pointer and selecting with the space bar";
constexpr std::string_view kLeagueNote =
    "You may choose to include players from either or both leagues in this draft.";
constexpr std::string_view kContestNote =
    "You must choose Both Leagues (this year) to enter the contest";

// A file the draft cannot do without is missing: the probe has said so on
// row 22; the user reads it and goes back.
HandOverRequest MissingFile(Pickshop& ps, std::string_view name) {
  PromptAt(ps.ui, 24, std::string(name) + std::string(kMustBeOnDisk));
  WaitKey(ps.ui);
  return BackToHomebase(ps);
}

// The setup name typed at the prompt, until it is one; nothing on Escape.
std::optional<SetupName> AskSetupName(Pickshop& ps) {
  Ui& ui = ps.ui;
  for (;;) {
    ShowPrompt(ui, kSetupPrompt);
    std::string buffer(8, ' ');
    if (EditBoxedField(ui, {.row = 12, .column = 36, .uppercase = true}, 7, buffer).escaped()) {
      return std::nullopt;
    }
    SetupName name = ParseSetupName(TrimField(buffer).first);
    if (IsUsableSetupName(name)) return name;
    ui.m.Beep();
  }
}

// The league menu; nothing on Escape.
std::optional<LeagueChoice> ChooseLeague(Pickshop& ps) {
  Ui& ui = ps.ui;
  ui.m.screen.Clear();
  MessageAt(ui, 22, kContestNote);
  MessageAt(ui, 20, kLeagueNote);
  PromptAt(ui, 24, kLeaguePrompt);
  const MenuResult menu = BoxedMenu(ui, {"American League ", "National League ", "Both Leagues"},
                                    {.top = 10, .left = 31, .width = 17, .colour_entry = 1});
  if (menu.escaped()) return std::nullopt;
  return LeagueOfMenuItem(menu.marked);
}

// PICKSHOP's form of the player browser.
BrowserForm PickshopForm(Pickshop& ps) {
  BrowserForm form;
  form.single_column_short_lists = false;
  form.always_three_columns = true;
  form.keys = GridKeys{PointerRule::kKeepOffBlank, /*tab_ends=*/false,
                       /*f10_flips_statistics=*/true, kDraftListKeys};
  form.clearing = ClearRule::kWhenNotLonger;
  form.team_menu = PickshopTeamMenu(ps.draft.league, ps.draft.teams.teams_in_play);
  form.team_question = std::string(kPickshopTeamQuestion);
  form.format_line = [&ps](int entry) { return SlotText(ps.draft, ps.display, entry); };
  form.show_statistics = [&ps](int entry) {
    if (entry > 0) ShowLastSeasonBox(ps.ui, ps.draft, entry);
  };
  form.statistics = &ps.display.statistics;
  return form;
}

}  // namespace

HandOverRequest BackToHomebase(const Pickshop& ps) {
  return HandOverRequest{"HOMEBASE", ps.shared_setup_file_name};
}

HandOverRequest RunPickshop(Machine& m, const std::string& setup_file_name, const EnvLookup& env) {
  // The pool and the pick table are large; they live on the heap for the run.
  auto ps = std::make_unique<Pickshop>(m);
  ps->shared_setup_file_name = setup_file_name;
  return RunWithErrorHandler(ps->ui, ps->shared_setup_file_name, [&] {
    if (auto end = StartPickshop(*ps, env)) return *end;
    if (auto end = NameDraft(*ps)) return *end;
    return RunDraft(*ps);
  });
}

HandOverRequest RunPickshop(Machine& m, const std::string& setup_file_name) {
  return RunPickshop(m, setup_file_name, ProcessEnvironment());
}

std::optional<HandOverRequest> StartPickshop(Pickshop& ps, const EnvLookup& env) {
  Ui& ui = ps.ui;
  Machine& m = ui.m;
  ps.draft.random = DraftRandom(DraftSeed(env, m.clock()));
  StartUi(ui, "KVXDRAFT.HLP", /*prompt_row=*/24);
  ps.draft.season = SeasonOfFolder(m.files);

  // A handed-over name that is no setup name is asked for, as a typed one
  // would be.
  ps.setup = ParseSetupName(ps.shared_setup_file_name);
  if (!IsUsableSetupName(ps.setup)) {
    std::optional<SetupName> typed = AskSetupName(ps);
    if (!typed) return BackToHomebase(ps);
    ps.setup = *typed;
    ps.shared_setup_file_name = ps.setup.file;
  }
  // Only the team name (line 2) is used here, so a setup file needs no more
  // lines than that.
  const std::vector<std::string> setup_lines = m.files.ReadLines(ps.setup.file);
  if (setup_lines.size() < 2) {
    throw DosError(dos::kInputPastEnd, kWhereShortFile, ps.setup.file + " has no line 2");
  }
  ps.user_team_name = setup_lines[1].substr(0, kTeamNameWidth);
  ps.sample_mode = IsSampleMode(ps.setup.base);

  m.screen.Clear();
  if (!ProbeFile(ui, kTeamFileName, /*quiet=*/false)) return MissingFile(ps, kTeamFileName);
  const std::optional<LeagueChoice> league = ChooseLeague(ps);
  if (!league) return BackToHomebase(ps);
  const std::string team_file = m.files.ReadAll(kTeamFileName);
  // The probe's notice goes to row 22, where the league menu's contest note
  // still stands.
  ClearScreenRow(ui, 22);
  const std::string player_base = ps.draft.season.PlayerBaseName();
  if (!ProbeFile(ui, player_base, /*quiet=*/false)) return MissingFile(ps, player_base);

  const auto records = static_cast<long>(CountPlayerRecords(m.files, player_base));
  PrintAt(ui, 15, 1, "Reading the" + NumberText(records) + " player data base: ");
  m.Present();
  SetUpDraft(ps.draft, *league, team_file, m.files.ReadAll(player_base));
  // Every tenth record read is counted on the same line, wrapping onto the
  // rows below.
  m.screen.SetAttr(kNormal);
  for (int n = 10; n <= ps.draft.pool.records_read; n += 10) m.screen.Print(NumberText(n) + " ");
  m.Present();
  ps.form = PickshopForm(ps);
  return std::nullopt;
}

}  // namespace zolp
