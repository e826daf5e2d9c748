// The review of the picks round by round, on the screen, the printer or a
// file: one line per round in which the user picked, his player beside the
// computer's, and the two teams' totals of last year's points.
//
//   heading    Round <user team, 17>Team Psn  YYYY  Round Quimboes          Team Psn  YYYY
//              (YYYY: the statistics year of the season, the year before it)
//   pick line  columns  3- 4 round      7-23 user's player   25-27 team  30-31 position
//                      34-37 points    42-43 round again     46-64 computer's player
//                      65-67 team      70-71 position        74-77 points
//   totals     the user's sum in columns 30-37, the computer's in 70-77 (thousands
//              commas)
//
// On the screen an empty line and "Review of picks up through round N" come
// first, and the review stops every 22 lines for a key. The printer gets a
// form feed at the end; after a printer fault and a key at its notice the
// review is printed again from the start.
#include <algorithm>

#include "common/line_template.h"
#include "common/messages.h"
#include "common/report_channel.h"
#include "pickshop/reviews.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr std::string_view kPickLine =
    "  ##  \\               \\ \\ \\  \\\\  ####    ##  \\                 \\\\ \\  \\\\  ####";
constexpr std::string_view kTotalsLine =
    "      your players           #######,        my players              #######,";
constexpr int kScreenPause = 22;
/// A review of this many rounds fills the printer's page.
constexpr int kFullPageRounds = 55;

std::string Heading(const std::string& user_team_name, const Season& season) {
  const std::string year = season.StatisticsYearText();
  const std::string heading_template =
      "Round \\               \\Team Psn  " + year + "  Round Quimboes          Team Psn  " + year;
  return FormatLine(heading_template, {user_team_name});
}

struct PickFields {
  std::string name, team, position;
  int points = 0;
};

PickFields FieldsOf(const DraftState& draft, int entry) {
  const PlayerRecord& record = draft.pool.Entry(entry);
  return {record.name, std::string(draft.teams.Code(record.real_team)),
          std::string(draft.positions.Code(record.position)), record.points};
}

void PrinterWarnings(Ui& ui, int last_round) {
  if (last_round >= kFullPageRounds) {
    MessageAt(ui, 8, "This report takes the full page, so be sure and line it up carefully");
  }
  MessageAt(ui, 12, "Make sure your printer is on and positioned to the top of the page");
  MessageAt(ui, 14, ui.key_prompt);
  WaitKey(ui);
}

// Writes the review to `out`; on the screen it stops every 22 lines.
void WriteReview(Ui& ui, ReportChannel& out, const DraftState& draft,
                 const std::string& user_team_name, int last_round) {
  if (out.on_screen()) {
    ui.m.screen.Clear();
    out.Line("");
    out.Line("                  Review of picks up through round" + NumberText(last_round) + " ");
  }
  out.Line(Heading(user_team_name, draft.season));
  out.Line("");
  int lines = 4;
  long user_total = 0, computer_total = 0;
  for (int round = 1; round <= last_round; ++round) {
    const int user_pick = draft.pick[1][static_cast<std::size_t>(round)];
    if (user_pick == 0) continue;
    const int computer_pick = draft.pick[2][static_cast<std::size_t>(round)];
    const PickFields user = FieldsOf(draft, user_pick);
    user_total += user.points;
    if (computer_pick != 0) {
      const PickFields computer = FieldsOf(draft, computer_pick);
      computer_total += computer.points;
      out.Line(FormatLine(
          kPickLine, {round, user.name, user.team, user.position, user.points, round, computer.name,
                      computer.team, computer.position, computer.points}));
    } else {
      // The computer has not picked in this round yet: its side stays blank.
      out.Line(
          FormatLine(kPickLine, {round, user.name, user.team, user.position, user.points, round}));
    }
    ++lines;
    if (out.on_screen() && lines % kScreenPause == 0) {
      PromptAt(ui, 24, ui.key_prompt);
      WaitKey(ui);
      ClearScreenRow(ui, 24);
    }
  }
  out.Line("");
  out.Line(FormatLine(kTotalsLine, {user_total, computer_total}));
}

}  // namespace

void ReviewByRound(Ui& ui, const DraftState& draft, const std::string& user_team_name,
                   const OutputTarget& target, int last_round) {
  last_round = std::clamp(last_round, 0, kMaxRounds);
  if (target.kind != OutputKind::kPrinter) {
    ReportChannel out(ui, target);
    WriteReview(ui, out, draft, user_team_name, last_round);
    PromptAt(ui, 24, ui.key_prompt);
    WaitKey(ui);
    out.End();
    return;
  }
  PrinterWarnings(ui, last_round);
  // A printer fault asks whether the printer is ready; the key that answers
  // it prints the whole review again, as a new job, until the printer takes
  // it. Escape at the notice gives the review up.
  bool printed = false;
  for (;;) {
    ReportChannel out(ui, target);
    WriteReview(ui, out, draft, user_team_name, last_round);
    out.FormFeed();
    printed = out.End();
    if (printed || !out.failed() || out.stopped()) break;
  }
  PromptAt(ui, 24, (printed ? "" : "REVIEW NOT PRINTED - ") + ui.key_prompt);
  WaitKey(ui);
}

void ReviewByRoundKey(Ui& ui, const DraftState& draft, const std::string& user_team_name,
                      int last_round) {
  ui.m.screen.Clear();
  const std::optional<OutputTarget> target = ChooseOutput(ui);
  ui.m.screen.Clear();
  if (!target) return;
  ReviewByRound(ui, draft, user_team_name, *target, last_round);
  ui.m.screen.Clear();
}

}  // namespace zolp
