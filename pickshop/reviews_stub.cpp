// Stand-ins for the reviews, the last season box and the free agents
// (reviews.h, free_agent.h) until their screens are built: simple but
// working versions, so that the draft can be played and tested.
#include <algorithm>

#include "common/colours.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/report_channel.h"
#include "pickshop/free_agent.h"
#include "pickshop/reviews.h"

namespace zolp {
namespace {

// Writes `tag` over `text` from column `column` (from 1).
void Overlay(std::string& text, int column, std::string_view tag) {
  // Covers exactly as many columns as the tag is long. A tag that runs past the end lengthens the
  // text, which is why SlotText cuts its result back afterwards.
  text.replace(static_cast<std::size_t>(column - 1), tag.size(), tag);
}

std::string Trimmed(std::string_view text) {
  // An empty or all-blank text has no last non-blank character and gives an empty string.
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? "" : std::string(text.substr(0, end + 1));
}

void WaitForKey(Ui& ui) {
  PromptAt(ui, 24, ui.key_prompt);
  WaitKey(ui);
}

}  // namespace

// This function and others below have the same signatures as those in reviews.cpp, so a program
// can link only one of the two files.
std::string SlotText(const DraftState& draft, const DisplaySwitches& display, int entry,
                     bool by_position) {
  const PlayerRecord& player = draft.pool.Entry(entry);
  std::string text = player.name;
  // Padded to full width before the overlays, because replacing at column 17 of a shorter name
  // would throw.
  text.resize(kNameWidth, ' ');
  if (display.points) Overlay(text, 17, "-" + player.points_text.substr(0, 3));
  if (display.real_team_codes) {
    // The code gives up columns 17-20 to the points when both are shown and moves to 13. The
    // position overlay below moves from 14 to 10 for the same reason.
    Overlay(text, display.points ? 13 : 17, "-" + std::string(draft.teams.Code(player.real_team)));
  }
  if (by_position) {
    const bool both = display.points && display.real_team_codes;
    Overlay(text, both ? 10 : 14, "-" + std::string(draft.positions.Code(player.position)));
  }
  text.resize(kNameWidth);
  return text;
}

void ShowFunctionKeyBar(Ui& ui, DraftState& draft, DisplaySwitches& display) {
  auto& keys = ui.result.function_keys;
  if (keys[7]) display.real_team_codes = !display.real_team_codes;
  if (keys[8]) display.points = !display.points;
  if (keys[10]) display.statistics = !display.statistics;
  if (keys[9]) draft.drafters_aid = false;
  // `keys` refers to the live array, so the presses may be cleared only after the tests above have
  // read them.
  ui.ClearFunctionKeys();
  PromptAt(ui, 25, "F1-Help  F2-Pick by Team  F3-Free Agent  Review: F4-by Round  F5-by Position");
  ui.message_row = 24;
}

void ShowLastSeasonBox(Ui& ui, const DraftState& draft, int entry) {
  const PlayerRecord& player = draft.pool.Entry(entry);
  Screen& s = ui.m.screen;
  // Eleven characters match the box's outer width: 9 columns of text and the frame on each side.
  std::string name = player.name.substr(0, 11);
  name.resize(11, ' ');
  s.PutText(12, 1, name, kNormal);
  std::vector<std::string> lines = {"LAST YEAR", "---------"};
  const int kind = StatKind(player.position);
  // Categories count from 1 for the labels but from 0 in the record's array, hence the c - 1. A
  // pitcher's four categories give 7 lines with the two title lines and the total, a hitter's five
  // give 8.
  for (int c = 1; c <= CategoryCount(player.position); ++c) {
    lines.push_back(std::string(draft.labels.Label(kind, c)) +
                    RightAligned(NumberText(player.category[static_cast<std::size_t>(c - 1)]), 3));
  }
  lines.push_back("TOTAL-" + player.points_text);
  DrawBox(s, 14, 2, 9, 8, ui.colours[1]);
  for (int i = 0; i < 8; ++i) {
    // Lines beyond the list are written as blanks, so a pitcher's box wipes out the eighth line of
    // a hitter's box shown before it.
    std::string line = i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : "";
    line.resize(9, ' ');
    s.PutText(14 + i, 2, line.substr(0, 9), kNormal);
  }
}

void ShowScoringRules(Ui& ui) {
  Screen& s = ui.m.screen;
  s.Clear();
  s.PrintLine("Here is a review of the scoring system used for baseball.");
  WaitForKey(ui);
  s.Clear();
}

void ReviewByRound(Ui& ui, const DraftState& draft, const std::string& user_team_name,
                   const OutputTarget& target, int last_round) {
  ReportChannel out(ui, target);
  if (out.on_screen()) {
    ui.m.screen.Locate(1, 1);
    out.Line("");
    out.Line("                  Review of picks up through round" + NumberText(last_round));
  }
  out.Line("Round " + user_team_name + "   Quimboes");
  int lines = 4;
  // The kMaxRounds bound keeps the index inside the pick table when last_round is larger.
  for (int round = 1; round <= last_round && round <= kMaxRounds; ++round) {
    const int mine = draft.pick[1][static_cast<std::size_t>(round)];
    if (mine == 0) continue;
    const int theirs = draft.pick[2][static_cast<std::size_t>(round)];
    // A computer pick of 0 leaves its name empty without looking up an entry.
    out.Line(RightAligned(NumberText(round), 4) + "  " + draft.pool.Entry(mine).name + "  " +
             (theirs ? draft.pool.Entry(theirs).name : ""));
    // The count goes up only for the screen, as the && stops before the increment otherwise.
    // Starting from 4, the first stop comes after 18 printed rounds.
    if (out.on_screen() && ++lines % 22 == 0) {
      WaitForKey(ui);
      ClearScreenRow(ui, 24);
    }
  }
  if (out.on_screen()) WaitForKey(ui);
  out.End();
}

void ReviewByRoundKey(Ui& ui, const DraftState& draft, const std::string& user_team_name,
                      int last_round) {
  ui.m.screen.Clear();
  std::optional<OutputTarget> target = ChooseOutput(ui);
  // Clears the output question away before the review; after Escape the caller gets a blank
  // screen.
  ui.m.screen.Clear();
  if (!target) return;
  ReviewByRound(ui, draft, user_team_name, *target, last_round);
}

void ReviewByPosition(Ui& ui, const DraftState& draft, const DisplaySwitches& display,
                      int last_round) {
  Screen& s = ui.m.screen;
  for (int team = 1; team <= 2; ++team) {
    // All 60 slots are blanked first, otherwise the user's picks would remain below a shorter list
    // of the computer's.
    for (int row = 3; row <= 22; ++row) {
      for (int origin : {13, 36, 59}) s.PutText(row, origin + 1, std::string(20, ' '), kNormal);
    }
    int slot = 0;
    for (int round = 1; round <= last_round && round <= kMaxRounds; ++round) {
      const int entry = draft.pick[static_cast<std::size_t>(team)][static_cast<std::size_t>(round)];
      // Three boxes of 20 rows hold 60 slots. Rounds without a pick take up no slot, so the list
      // has no gaps.
      if (entry == 0 || slot >= 60) continue;
      // Slots run down one box and then on to the next: slot 45 goes to row 3 + 5 = 8 and column
      // 14 + 23 * 2 = 60. The text starts one column right of the box origins 13, 36 and 59.
      s.PutText(3 + slot % 20, 14 + 23 * (slot / 20), SlotText(draft, display, entry, true),
                kNormal);
      ++slot;
    }
    ShowPrompt(ui, std::string("This shows ") + (team == 1 ? "your picks" : "my picks") +
                       " by position - hit a key to continue");
    WaitKey(ui);
  }
}

void PrintoutMenu(Ui& ui, const DraftState& draft, const DisplaySwitches& display,
                  const std::string& user_team_name, int last_round) {
  for (;;) {
    ui.m.screen.Clear();
    std::optional<OutputTarget> target = ChooseOutput(ui);
    ui.m.screen.Clear();
    if (!target) return;
    bool by_position = false;
    // A printer or file goes straight to the review by round, since ReviewByPosition draws on the
    // screen alone.
    if (target->kind == OutputKind::kScreen) {
      ShowPrompt(ui, "Do you want a printout by (R)ound or (P)osition [or Esc for none] ");
      const Key k = WaitKey(ui);
      if (ui.result.esc) return;
      by_position = k.ch == 'P' || k.ch == 'p';
    }
    if (by_position) {
      ReviewByPosition(ui, draft, display, last_round);
    } else {
      ReviewByRound(ui, draft, user_team_name, *target, last_round);
    }
    ShowPrompt(ui, "Do you want another printout (Y/N) ");
    const Key k = WaitKey(ui);
    // Any key but N starts over with the output question, where Escape ends the menu.
    if (k.ch == 'N' || k.ch == 'n') return;
  }
}

// Reads no key and leaves the draft as it is; the caller always gets an empty result.
std::optional<FreeAgentForm> AskFreeAgent(Ui& /*ui*/, DraftState& /*draft*/,
                                          const BrowserForm& /*form*/) {
  return std::nullopt;
}

// Drops the name's trailing blanks before adding the player, and returns the entry number that
// AddFreeAgentEntry gives, the kind of number the pick table holds.
int EnterFreeAgent(Ui& /*ui*/, DraftState& draft, const FreeAgentForm& agent) {
  return AddFreeAgentEntry(draft.pool, Trimmed(agent.name), agent.position, agent.real_team);
}

}  // namespace zolp
