// Scores of players by fantasy team: the rosters of the teams side by side,
// position by position in data-base order, with a subtotal per position
// when asked and each team's total score. The teams are arranged in bands
// and blocks (team_layout.h). When no team has scored yet (a grand total of
// 0) the rosters are listed without any figures. By the season as played,
// a draft of the user against the computer ends with the result: the two
// teams' points and who won by how much.
#include "common/line_template.h"
#include "common/messages.h"
#include "platform/number_text.h"
#include "tallyman/report_output.h"
#include "tallyman/team_layout.h"

namespace zolp {
namespace {

const std::string kSeparator(79, '-');

/// One band's teams: the column (1..) and team number of each existing one.
struct BandTeam {
  int column;
  int team;
};

class TeamReport {
 public:
  TeamReport(Tallyman& tm, ReportPages& pages, bool subtotals)
      : tm_(tm),
        tally_(tm.Figures()),
        pages_(pages),
        subtotals_(subtotals),
        figures_(GrandTotal(tally_) != 0),
        layout_(LayoutForTeams(tally_.teams, tm.draft.last_round)) {}

  /// Writes the report; false when the printer gave up on it.
  bool Write();

 private:
  /// A counted line, then the screen pause (which goes on after Escape).
  bool Counted(const std::string& line);
  void FormFeedAndHeader();
  bool Band(const std::vector<BandTeam>& teams);
  bool Result();
  std::string TeamNames(const std::vector<BandTeam>& teams) const;
  std::string PlayerRow(const std::vector<BandTeam>& teams, int position, int g) const;
  std::string FigureRow(const std::vector<BandTeam>& teams, std::string_view label,
                        int position) const;

  Tallyman& tm_;
  const Tally& tally_;
  ReportPages& pages_;
  bool subtotals_;
  bool figures_;
  TeamLayout layout_;
};

bool TeamReport::Counted(const std::string& line) {
  pages_.Line(TrimmedRight(line));
  pages_.Count();
  pages_.ScreenPause();
  return !pages_.Abandoned();
}

void TeamReport::FormFeedAndHeader() {
  pages_.FormFeed();
  pages_.Header();
}

std::string TeamReport::TeamNames(const std::vector<BandTeam>& teams) const {
  ColumnTemplate t;
  std::vector<TemplateValue> values;
  for (const BandTeam& bt : teams) {
    t.TextField(layout_.name_column[bt.column], layout_.team_name_width);
    values.emplace_back(tm_.team_name[static_cast<std::size_t>(bt.team)]);
  }
  return FormatLine(t.str(), values);
}

std::string TeamReport::PlayerRow(const std::vector<BandTeam>& teams, int position, int g) const {
  ColumnTemplate t;
  std::vector<TemplateValue> values;
  t.TextField(1, 2);
  values.emplace_back(g == 1 ? tm_.positions.Code(position) : std::string_view());
  for (const BandTeam& bt : teams) {
    const ScoredPlayer* player = tally_.TeamPlayer(bt.team, position, g);
    t.TextField(layout_.name_column[bt.column], layout_.name_width);
    values.emplace_back(player != nullptr ? std::string_view(player->name) : std::string_view());
    if (figures_) {
      t.NumberField(layout_.points_column[bt.column], 5);
      values.emplace_back(player != nullptr ? player->points : 0);
    }
  }
  return FormatLine(t.str(), values);
}

// A SUBTOTAL row (position 1-8) or the TOTAL SCORE row (position 0).
std::string TeamReport::FigureRow(const std::vector<BandTeam>& teams, std::string_view label,
                                  int position) const {
  ColumnTemplate t;
  t.Text(1, label);
  std::vector<TemplateValue> values;
  if (figures_) {
    for (const BandTeam& bt : teams) {
      t.NumberField(layout_.points_column[bt.column] - 1, 6);
      const auto team = static_cast<std::size_t>(bt.team);
      values.emplace_back(position == 0
                              ? tally_.score[team]
                              : tally_.subtotal[team][static_cast<std::size_t>(position)]);
    }
  }
  return FormatLine(t.str(), values);
}

bool TeamReport::Band(const std::vector<BandTeam>& teams) {
  if (!Counted(TeamNames(teams)) || !Counted(kSeparator)) return false;
  for (int p = 1; p <= kPositionCount; ++p) {
    const int players = tm_.draft.header.per_position[static_cast<std::size_t>(p)];
    if (!pages_.on_screen() && players + pages_.line_counter > 60) FormFeedAndHeader();
    for (int g = 1; g <= players; ++g) {
      if (!Counted(PlayerRow(teams, p, g))) return false;
    }
    if (subtotals_ && !Counted(FigureRow(teams, "SUBTOTAL", p))) return false;
  }
  pages_.Line(kSeparator);
  if (!Counted(FigureRow(teams, "TOTAL SCORE", 0))) return false;
  pages_.Line(kSeparator);
  return !pages_.Abandoned();
}

// "The YYYY season as played: Tigers 5123 points, Quimboes 4890 points",
// then who won by how much.
bool TeamReport::Result() {
  if (!tm_.as_played || !tm_.against_computer || !figures_ || tally_.teams != 2) return true;
  const std::string& mine = tm_.team_name[1];
  const std::string& theirs = tm_.team_name[2];
  const long a = tally_.score[1];
  const long b = tally_.score[2];
  auto points = [](long n) { return NumberText(n) + (n == 1 || n == -1 ? " point" : " points"); };
  const std::string outcome =
      a == b ? "The two teams tied"
             : (a > b ? mine : theirs) + " won by" + points(a > b ? a - b : b - a);
  return Counted("") &&
         Counted("The " + tm_.season.PlayedText() + " season as played: " + mine + points(a) +
                 ", " + theirs + points(b)) &&
         Counted(outcome);
}

bool TeamReport::Write() {
  const int n = tally_.teams;
  const bool printer = pages_.channel().target().kind == OutputKind::kPrinter;
  int last_team = 0;
  bool last_band = false;
  for (int b = 1; b <= layout_.blocks && !last_band; ++b) {
    pages_.Header();
    for (int c = 1; c <= layout_.bands; ++c) {
      std::vector<BandTeam> teams;
      for (int e = 1; e <= layout_.per_band; ++e) {
        const int team = TeamInColumn(layout_, b, c, e);
        if (team <= n) teams.push_back({e, team});
      }
      if (!Band(teams)) return false;
      last_team = TeamInColumn(layout_, b, c, layout_.per_band);
      if (last_team >= n) {
        last_band = true;
        if (!Result()) return false;
        break;
      }
      if (!pages_.on_screen() && pages_.line_counter > 35) FormFeedAndHeader();
    }
    if (printer && (pages_.line_counter > 35 || last_team == n)) pages_.FormFeed();
  }
  return true;
}

}  // namespace

void ReportTeamScores(Tallyman& tm, const OutputTarget& target, bool subtotals) {
  Ui& ui = tm.ui;
  ReportChannel channel(ui, target);
  PrinterEscape escape(ui, target);
  ReportPages pages(ui, channel,
                    HeadingFor(tm, "Player Scores by Fantasy Team by Position", false));
  ui.m.screen.Clear();
  if (!pages.on_screen()) PromptAt(ui, 24, "Directing output to " + target.name);
  ui.m.Present();
  TeamReport(tm, pages, subtotals).Write();
  pages.End(/*form_feed=*/false);
}

}  // namespace zolp
