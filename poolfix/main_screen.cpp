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
  for (std::size_t c = 0; c < kListOrigins.size(); ++c) {
    DrawBox(ui.m.screen, kListTopRow, kListOrigins[c], kListFrameWidth, kRowsPerListColumn,
            ui.colours[2 + c]);
  }
  DrawTeamBoxes(ui, pf.form, pf.teams);
  ShowKeyBar(pf);
}

// True when function key `key` flips a display (F3, F4).
bool FlipsADisplay(int key) {
  const EditorKey* row = EditorKeyOf(key);
  return row != nullptr && row->display != nullptr;
}

// True when function key `key` turns to the other search (F2).
bool TurnsToOtherSearch(int key) {
  const EditorKey* row = EditorKeyOf(key);
  return row != nullptr && row->other_search;
}

// Tab and PgDn end a menu of the main screen for the other search, as F2 does.
bool TurnsToOtherSearch(const GridStep& end) {
  return end.outcome == GridOutcome::kTab || end.outcome == GridOutcome::kPgDn ||
         (end.outcome == GridOutcome::kFunctionKey && TurnsToOtherSearch(end.function_key));
}

int FunctionKeyOf(const GridStep& end) {
  return end.outcome == GridOutcome::kFunctionKey ? end.function_key : 0;
}

// Two boxed columns of the position codes (SP RP C 1B | 2B 3B SS OF).
GridStep PositionMenu(Poolfix& pf) {
  Ui& ui = pf.ui;
  GridMenu menu;
  menu.layout = PositionsMenu();
  menu.keys = pf.form.keys;
  for (int p = 1; p <= kPositionCount; ++p) menu.texts.emplace_back(pf.positions.Code(p));
  for (int c = 0; c < menu.layout.column_count; ++c) {
    DrawBox(ui.m.screen, menu.layout.top_row, menu.layout.origins[static_cast<std::size_t>(c)], 3,
            menu.layout.rows_per_column, ui.colours[1], /*joined=*/c > 0);
  }
  ListGridItems(ui, menu.layout, menu.texts);
  return ColumnSelect(ui, menu);
}

// The players of one position, again and again until Escape or a space bar
// on no player; a function key shows the key bar and the list again.
void PositionSearch(Poolfix& pf, int position) {
  Ui& ui = pf.ui;
  for (;;) {
    BrowseResult browse;
    do {
      ShowKeyBar(pf);  // F3 and F4 take effect here
      BuildPositionList(SourceOf(pf), position, pf.list);
      browse = BrowsePlayers(ui, pf.form, pf.browser, pf.list);
      if (browse.escaped) return;
    } while (browse.function_key != 0);
    if (browse.player == 0) return;
    CommandMenu(pf, browse.player);
  }
}

// The real-team menu, then the players of the team chosen. Returns a
// hand-over only when the user is finished.
std::optional<HandOverRequest> TeamSearch(Poolfix& pf) {
  Ui& ui = pf.ui;
  pf.mode = SearchMode::kTeam;
  ShowKeyBar(pf);
  // The positions menu's pointer goes; rows 7 and 8 are box borders.
  for (int row = 3; row <= 10; ++row) {
    if (row != 7 && row != 8) ui.m.screen.PutText(row, 2, " ", kNormal);
  }
  const GridStep menu = ChooseRealTeam(ui, pf.form, pf.teams);
  if (TurnsToOtherSearch(menu)) {
    pf.mode = SearchMode::kPosition;
    return std::nullopt;
  }
  if (menu.outcome == GridOutcome::kEscape) return FinishQuestion(pf);
  if (FlipsADisplay(FunctionKeyOf(menu))) {
    ShowKeyBar(pf);
    return std::nullopt;
  }
  pf.current_team = ChosenSlot(menu);
  for (;;) {
    BrowseResult browse;
    do {
      ShowKeyBar(pf);
      BuildTeamList(SourceOf(pf), pf.current_team, pf.list);
      browse = BrowsePlayers(ui, pf.form, pf.browser, pf.list);
    } while (FlipsADisplay(browse.function_key));
    if (TurnsToOtherSearch(browse.function_key)) {
      pf.mode = SearchMode::kPosition;
      return std::nullopt;
    }
    if (browse.player == 0) return std::nullopt;
    // The list shown next is that of his team before the menu, without him
    // when he has moved.
    const int return_team = pf.table.Entry(browse.player).real_team;
    CommandMenu(pf, browse.player);
    pf.current_team = return_team;
  }
}

}  // namespace

void ShowKeyBar(Poolfix& pf) {
  Ui& ui = pf.ui;
  for (const EditorKey& row : EditorKeys()) {
    if (row.display != nullptr && ui.pressed_keys.Has(row.key)) {
      pf.flags.*row.display = !(pf.flags.*row.display);
    }
  }
  PromptAt(ui, 25, KeyBarText(pf.mode, pf.flags));
  ui.message_row = 24;
  ui.pressed_keys.Clear();
}

HandOverRequest RunMainScreen(Poolfix& pf) {
  for (;;) {
    DrawMainScreen(pf);
    pf.list.count = 0;
    if (pf.mode == SearchMode::kTeam) {
      if (auto end = TeamSearch(pf)) return *end;
      continue;
    }
    GridStep menu = PositionMenu(pf);
    while (FlipsADisplay(FunctionKeyOf(menu))) {
      ShowKeyBar(pf);  // F3 or F4: the display flips, the menu comes back
      menu = PositionMenu(pf);
    }
    if (menu.outcome == GridOutcome::kEscape) {
      if (auto end = FinishQuestion(pf)) return *end;
      continue;
    }
    if (TurnsToOtherSearch(menu)) {
      if (auto end = TeamSearch(pf)) return *end;
      continue;
    }
    if (const int position = ChosenSlot(menu)) PositionSearch(pf, position);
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
