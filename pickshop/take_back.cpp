// "-" on the user's turn: his last pick and every pick after it are named
// on a cleared screen and, after a Y, taken back. The draft file is
// replaced in one step by its header and the picks that stay (the old file
// or the new one is on the disk at every moment), then the draft in memory
// goes back to where it stood after those picks.
#include <algorithm>

#include "common/messages.h"
#include "pickshop/pickshop.h"
#include "pickshop/prior_picks.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr std::string_view kNothingToTakeBack =
    "You have made no pick to take back - hit a key to continue";
constexpr std::string_view kHeading =
    "Taking back your last pick takes back every pick made after it:";
constexpr std::string_view kQuestion = "Take back these picks (Y/N) ";
// The picks are listed from row 4; a longer run ends with a line that
// counts the rest.
constexpr int kFirstRow = 4, kLastRow = 21, kColumn = 14;

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string TeamLabel(const Pickshop& ps, int team) {
  if (team == 1) return ps.user_team_name;
  if (team == 2 && ps.draft.header.teams == 2) return "Quimboes";
  return "Team " + std::to_string(team);
}

std::string PickText(const Pickshop& ps, int k) {
  const DraftState& draft = ps.draft;
  const PickPlace place = PlaceOfPick(k, draft.header.teams, draft.header.order_code);
  const int entry =
      draft.pick[static_cast<std::size_t>(place.team)][static_cast<std::size_t>(place.round)];
  const PlayerRecord& player = draft.pool.Entry(entry);
  return "Round" + RightAligned(std::to_string(place.round), 3) + "   " +
         Padded(TeamLabel(ps, place.team), static_cast<std::size_t>(kTeamNameWidth)) + "   " +
         Padded(player.name, kNameWidth) + "  " +
         std::string(draft.positions.Code(player.position)) + "  " +
         std::string(draft.teams.Code(player.real_team));
}

}  // namespace

bool TakeBackLastPick(Pickshop& ps) {
  Ui& ui = ps.ui;
  DraftState& draft = ps.draft;
  const int keep = TakeBackPoint(draft);
  if (keep < 0) {
    ui.m.Beep();
    ShowPrompt(ui, kNothingToTakeBack);
    WaitKey(ui);
    return false;
  }
  ui.m.screen.Clear();
  MessageAt(ui, 2, kHeading);
  int row = kFirstRow;
  for (int k = keep + 1; k <= draft.picks_made; ++k, ++row) {
    if (row == kLastRow && k < draft.picks_made) {
      PrintAt(ui, row, kColumn,
              "and" + NumberText(draft.picks_made - k + 1) + " picks more after them");
      break;
    }
    PrintAt(ui, row, kColumn, PickText(ps, k));
  }
  ShowPrompt(ui, kQuestion);
  const Key answer = WaitKey(ui);
  ui.m.screen.Clear();
  if (answer.ch != 'Y' && answer.ch != 'y') return false;
  // The file first: when its replacement fails, the draft in memory still
  // holds what the file on the disk holds.
  const std::vector<std::string> lines = ReadDraftLines(ui.m.files, ps.draft_file);
  ui.m.files.WriteAll(ps.draft_file, KeptPicksContent(lines, keep));
  TakeBackPicks(draft, keep);
  return true;
}

}  // namespace zolp
