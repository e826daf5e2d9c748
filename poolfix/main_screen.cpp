// POOLFIX's main screen: the positions menu and the real-team menu beside
// the three list frames, the two searches, and the finish question.
#include <vector>

#include "common/colours.h"
#include "common/column_select.h"
#include "common/messages.h"
#include "poolfix/poolfix.h"

namespace zolp {
namespace {

constexpr int kListFrameWidth = 21;

ListSource SourceOf(const Poolfix& pf) {
  return ListSourceOf(pf.table, pf.teams, pf.positions, pf.flags);
}

void DrawMainScreen(Poolfix& pf) {
  Ui& ui = pf.ui;
  PrintAt(ui, 1, 2, "Positions");
  ShowPrompt(ui, pf.mode == SearchMode::kTeam ? kTeamSearchPrompt : kPositionSearchPrompt);
  ui.result.esc = false;
  for (std::size_t c = 0; c < kListOrigins.size(); ++c) {
    DrawBox(ui.m.screen, kListTopRow, kListOrigins[c], kListFrameWidth, kRowsPerListColumn,
            ui.colours[2 + c]);
  }
  DrawTeamBoxes(ui, pf.form, pf.teams);
  ShowKeyBar(pf);
}

// Two boxed columns of the position codes (SP RP C 1B | 2B 3B SS OF).
// Returns the position marked with the space bar, or 0.
int PositionMenu(Poolfix& pf) {
  Ui& ui = pf.ui;
  const GridLayout menu = PositionsMenu();
  std::vector<std::string> codes;
  for (int p = 1; p <= kPositionCount; ++p) codes.emplace_back(pf.positions.Code(p));
  ui.SetItems(codes);
  for (int c = 0; c < menu.column_count; ++c) {
    DrawBox(ui.m.screen, menu.top_row, menu.origins[static_cast<std::size_t>(c)], 3,
            menu.rows_per_column, ui.colours[1], /*joined=*/c > 0);
  }
  ui.grid.layout = menu;
  ui.grid.keys = pf.form.keys;
  ui.grid.show_statistics = nullptr;
  ListGridItems(ui);
  return ColumnSelect(ui);
}

// The players of one position, again and again until Escape or a space bar
// on no player.
void PositionSearch(Poolfix& pf, int position) {
  Ui& ui = pf.ui;
  for (;;) {
    int player = 0;
    do {
      ShowKeyBar(pf);  // F3 and F4 take effect here
      BuildPositionList(SourceOf(pf), position, pf.list);
      player = BrowsePlayers(ui, pf.form, pf.browser, pf.list);
      if (ui.result.esc) return;
    } while (ui.result.function_key_end);
    if (player == 0) return;
    CommandMenu(pf, player);
  }
}

// The real-team menu, then the players of the team chosen. Returns a
// hand-over only when the user is finished.
std::optional<HandOverRequest> TeamSearch(Poolfix& pf) {
  Ui& ui = pf.ui;
  auto& keys = ui.result.function_keys;
  keys[2] = false;
  pf.mode = SearchMode::kTeam;
  ShowKeyBar(pf);
  // The positions menu's pointer goes; rows 7 and 8 are box borders.
  for (int row = 3; row <= 10; ++row) {
    if (row != 7 && row != 8) ui.m.screen.PutText(row, 2, " ", kNormal);
  }
  const int team = ChooseRealTeam(ui, pf.form, pf.teams);
  if (ui.result.tab || ui.result.pgdn || keys[2]) {
    pf.mode = SearchMode::kPosition;
    return std::nullopt;
  }
  if (ui.result.esc) return FinishQuestion(pf);
  if (keys[3] || keys[4]) {
    ShowKeyBar(pf);
    return std::nullopt;
  }
  pf.current_team = team;
  for (;;) {
    int player = 0;
    do {
      ShowKeyBar(pf);
      BuildTeamList(SourceOf(pf), pf.current_team, pf.list);
      player = BrowsePlayers(ui, pf.form, pf.browser, pf.list);
    } while (keys[3] || keys[4]);
    if (keys[2]) {
      pf.mode = SearchMode::kPosition;
      return std::nullopt;
    }
    if (player == 0) return std::nullopt;
    // The list shown next is that of his team before the menu, without him
    // when he has moved.
    const int return_team = pf.table.Entry(player).real_team;
    CommandMenu(pf, player);
    pf.current_team = return_team;
  }
}

}  // namespace

void ShowKeyBar(Poolfix& pf) {
  Ui& ui = pf.ui;
  auto& keys = ui.result.function_keys;
  if (keys[3]) pf.flags.new_position = !pf.flags.new_position;
  if (keys[4]) pf.flags.bid_price = !pf.flags.bid_price;
  PromptAt(ui, 25, KeyBarText(pf.mode, pf.flags));
  ui.message_row = 24;
  for (int n = 1; n <= 9; ++n) keys[static_cast<std::size_t>(n)] = false;
}

HandOverRequest RunMainScreen(Poolfix& pf) {
  Ui& ui = pf.ui;
  auto& keys = ui.result.function_keys;
  for (;;) {
    DrawMainScreen(pf);
    pf.list.count = 0;
    int position = 0;
    for (;;) {
      if (pf.mode == SearchMode::kTeam) {
        keys[2] = true;
        break;
      }
      keys[2] = false;
      position = PositionMenu(pf);
      if (!keys[3] && !keys[4]) break;
      ShowKeyBar(pf);  // F3 or F4: the display flips, the menu comes back
    }
    if (ui.result.tab || ui.result.pgdn) keys[2] = true;
    if (ui.result.esc) {
      if (auto end = FinishQuestion(pf)) return *end;
      continue;
    }
    if (keys[2]) {
      if (auto end = TeamSearch(pf)) return *end;
      continue;
    }
    if (position != 0) PositionSearch(pf, position);
  }
}

std::optional<HandOverRequest> FinishQuestion(Poolfix& pf) {
  Ui& ui = pf.ui;
  ui.m.screen.Clear();
  ShowPrompt(ui, kFinishQuestion);
  Key k = WaitKey(ui);
  if (k.ch == 'N' || k.ch == 'n') {
    ShowKeyBar(pf);
    return std::nullopt;
  }
  // Every change was written when its player's menu closed.
  pf.open = false;
  ui.m.screen.Clear();
  return HandOverRequest{"HOMEBASE", pf.shared_setup_file_name};
}

}  // namespace zolp
