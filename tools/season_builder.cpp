#include "tools/season_builder.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "gamedata/player_record.h"
#include "platform/cp437.h"
#include "tools/csv.h"

namespace zolp::databank {

namespace {

// Finds the columns of a table by name.
class ColumnIndex {
 public:
  // Keeps a reference to the table and a view of its name, so both must outlive this object. A
  // column that is missing throws from CsvTable::Column with the table's name in the message.
  ColumnIndex(const CsvTable& table, std::string_view table_name)
      : table_(table), name_(table_name) {}
  std::size_t operator()(std::string_view column) const { return table_.Column(column, name_); }

 private:
  const CsvTable& table_;
  std::string_view name_;
};

// A row shorter than the header reads as empty in its missing fields. The empty string is static,
// so the returned reference stays valid.
const std::string& Field(const std::vector<std::string>& row, std::size_t i) {
  static const std::string kEmpty;
  return i < row.size() ? row[i] : kEmpty;
}

int Int(const std::vector<std::string>& row, std::size_t i) {
  return NumericField(Field(row, i));
}

// a / b rounded to the nearest whole number, halves up (a, b >= 0, b > 0).
long long RoundDiv(long long a, long long b) {
  // Adding half the divisor before dividing rounds in whole numbers: 7 / 2 becomes (14 + 2) / 4 =
  // 4.
  return (2 * a + b) / (2 * b);
}

// Takes a long long so that a large value is limited before it is narrowed to int.
int Clamp(long long value, int low, int high) {
  return static_cast<int>(std::clamp<long long>(value, low, high));
}

// One player's sums over all his stints of a season. The stint maps are ordered by stint number,
// so begin() is his first team and rbegin() his last.
struct Totals {
  // Batting.
  bool batted = false;
  int bat_games = 0, at_bats = 0, runs = 0, hits = 0, home_runs = 0, rbi = 0, stolen_bases = 0;
  // Pitching.
  bool pitched = false;
  int pitch_games = 0, starts = 0, wins = 0, saves = 0, outs = 0, earned_runs = 0, strikeouts = 0;
  // Games by position: pitcher, catcher, 1B, 2B, 3B, SS, outfield + DH.
  std::array<int, 9> games_at{};  // [2] pitching, [3]..[8] the hitters' positions
  // Stints of the statistics year and of the contest season, by stint number.
  std::map<int, std::string> stints, next_stints;
};

constexpr int kPitcherSlot = 2;  // games_at[] index of games pitched

// Gives 1 for a starter, 2 for a reliever, 3 to 8 for a hitter's position and 0 for a player
// without games at any of them. Among the hitters' positions only a strictly larger count replaces
// the best so far, so a tie goes to the lower number.
int DataBasePosition(const Totals& t) {
  int best = 3;
  for (int p = 4; p <= 8; ++p) {
    if (t.games_at[p] > t.games_at[best]) best = p;
  }
  // Pitching wins a tie against the best fielding position, but counts only for a player who also
  // has games in the pitching table.
  if (t.pitched && t.pitch_games > 0 && t.games_at[kPitcherSlot] > 0 &&
      t.games_at[kPitcherSlot] >= t.games_at[best]) {
    // A starter began at least half of his games: 10 starts in 20 games give 20 >= 20, a starter;
    // 9 give 18, a reliever.
    return 2 * t.starts >= t.pitch_games ? 1 : 2;
  }
  return t.games_at[best] > 0 ? best : 0;
}

// The lists' letter jump compares the typed letter, made a capital, with the
// name as written, so a name such as "de los Santos" starts with a capital.
std::string PlayerName(const std::string& last, const std::string& first) {
  // Converted before it is cut, so that the width counts single-byte characters and the cut cannot
  // fall inside a UTF-8 sequence.
  std::string name = Utf8ToCp437(first.empty() ? last : last + ", " + first);
  if (name.size() > static_cast<std::size_t>(kNameWidth)) name.resize(kNameWidth);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// The key that orders names alphabetically: letters compared without case
// ("Dibble" before "DiPino", "de los Santos" among the D's), and the n with
// a tilde (code page 437 bytes 164 and 165, the only letter of the
// databank's names beyond A-Z) as an n.
std::string SortKey(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    // A plain char may be signed, and then bytes such as 0xA4 would be negative and never match.
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
      c = static_cast<char>(byte - 'A' + 'a');
    } else if (byte == 0xA4 || byte == 0xA5) {
      c = 'n';
    }
  }
  return key;
}

// Players who would show the same name (a father and his son, two pitchers
// called Greg Harris) get the year of their birth after it: "Griffey, Ken '69".
void TellNamesApart(const std::vector<SeasonPlayer*>& players,
                    const std::map<std::string, std::string>& birth_years) {
  // All names are counted before any is changed, so each player of a shared name gets his year,
  // not just the later ones.
  std::map<std::string, int> uses;
  for (const SeasonPlayer* p : players) ++uses[p->name];
  for (SeasonPlayer* p : players) {
    if (uses[p->name] < 2) continue;
    auto year = birth_years.find(p->id);
    // Without a usable year the name stays as it is.
    if (year == birth_years.end() || year->second.size() < 2) continue;
    std::string suffix = " '" + year->second.substr(year->second.size() - 2);
    std::string name = p->name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // The name gives way to the suffix, not the other way round: blank, apostrophe and two digits
    // take 4 characters, so the name keeps at most kNameWidth - 4 and the year is never cut off.
    name.resize(std::min(name.size(), static_cast<std::size_t>(kNameWidth) - suffix.size()));
    p->name = name + suffix;
  }
}

// Returns the season's teams in the order that numbers them: American League 1 to 14, National
// League 15 to 26. Players refer to teams by this number, so the order must be the same wherever
// it is used.
std::vector<SeasonTeam> ReadTeams(const CsvTable& teams, int season) {
  ColumnIndex col(teams, "Teams.csv");
  std::size_t year = col("yearID"), league = col("lgID"), id = col("teamID"), name = col("name"),
              code = col("teamIDBR");
  std::vector<SeasonTeam> result;
  for (const auto& row : teams.rows) {
    if (Int(row, year) != season) continue;
    result.push_back({Field(row, id), Field(row, league), Field(row, name), Field(row, code)});
  }
  if (result.empty()) {
    throw BuildError("Teams.csv has no teams of season " + std::to_string(season));
  }
  auto american = std::count_if(result.begin(), result.end(),
                                [](const SeasonTeam& t) { return t.league == "AL"; });
  auto national = std::count_if(result.begin(), result.end(),
                                [](const SeasonTeam& t) { return t.league == "NL"; });
  // The total is compared as well, which refuses a season with a team of some third league beside
  // the 14 and 12.
  if (american != 14 || national != 12 || result.size() != 26) {
    throw BuildError("season " + std::to_string(season) + " has " + std::to_string(american) +
                     " American League and " + std::to_string(national) +
                     " National League teams in Teams.csv; the team file needs exactly 14 and 12");
  }
  // "AL" sorts before "NL", which puts the American League first; within a league the name
  // decides, then the team id.
  std::sort(result.begin(), result.end(), [](const SeasonTeam& a, const SeasonTeam& b) {
    return std::tie(a.league, a.name, a.team_id) < std::tie(b.league, b.name, b.team_id);
  });
  return result;
}

void AddBatting(const CsvTable& batting, int stats_year, std::map<std::string, Totals>& totals) {
  ColumnIndex col(batting, "Batting.csv");
  std::size_t id = col("playerID"), year = col("yearID"), stint = col("stint"),
              team = col("teamID"), games = col("G"), ab = col("AB"), r = col("R"), h = col("H"),
              hr = col("HR"), rbi = col("RBI"), sb = col("SB");
  for (const auto& row : batting.rows) {
    if (Int(row, year) != stats_year) continue;
    Totals& t = totals[Field(row, id)];
    t.batted = true;
    t.stints[Int(row, stint)] = Field(row, team);
    t.bat_games += Int(row, games);
    t.at_bats += Int(row, ab);
    t.runs += Int(row, r);
    t.hits += Int(row, h);
    t.home_runs += Int(row, hr);
    t.rbi += Int(row, rbi);
    t.stolen_bases += Int(row, sb);
  }
}

// The contest season's stints of the players of the year before.
void AddNextSeason(const CsvTable& batting, int season, std::map<std::string, Totals>& totals) {
  ColumnIndex col(batting, "Batting.csv");
  std::size_t id = col("playerID"), year = col("yearID"), stint = col("stint"),
              team = col("teamID");
  for (const auto& row : batting.rows) {
    if (Int(row, year) != season) continue;
    auto found = totals.find(Field(row, id));
    if (found != totals.end()) found->second.next_stints[Int(row, stint)] = Field(row, team);
  }
}

void AddPitching(const CsvTable& pitching, int stats_year, std::map<std::string, Totals>& totals) {
  ColumnIndex col(pitching, "Pitching.csv");
  std::size_t id = col("playerID"), year = col("yearID"), stint = col("stint"),
              team = col("teamID"), w = col("W"), g = col("G"), gs = col("GS"), sv = col("SV"),
              outs = col("IPouts"), er = col("ER"), so = col("SO");
  for (const auto& row : pitching.rows) {
    if (Int(row, year) != stats_year) continue;
    Totals& t = totals[Field(row, id)];
    t.pitched = true;
    t.stints.try_emplace(Int(row, stint), Field(row, team));
    t.pitch_games += Int(row, g);
    t.starts += Int(row, gs);
    t.wins += Int(row, w);
    t.saves += Int(row, sv);
    t.outs += Int(row, outs);
    t.earned_runs += Int(row, er);
    t.strikeouts += Int(row, so);
  }
}

void AddAppearances(const CsvTable& appearances, int stats_year,
                    std::map<std::string, Totals>& totals) {
  ColumnIndex col(appearances, "Appearances.csv");
  std::size_t id = col("playerID"), year = col("yearID");
  const std::array<std::pair<int, const char*>, 8> kGames = {{{kPitcherSlot, "G_p"},
                                                              {3, "G_c"},
                                                              {4, "G_1b"},
                                                              {5, "G_2b"},
                                                              {6, "G_3b"},
                                                              {7, "G_ss"},
                                                              {8, "G_of"},
                                                              {8, "G_dh"}}};
  std::array<std::size_t, 8> index{};
  for (std::size_t i = 0; i < kGames.size(); ++i) index[i] = col(kGames[i].second);
  for (const auto& row : appearances.rows) {
    if (Int(row, year) != stats_year) continue;
    Totals& t = totals[Field(row, id)];
    for (std::size_t i = 0; i < kGames.size(); ++i) {
      t.games_at[static_cast<std::size_t>(kGames[i].first)] += Int(row, index[i]);
    }
  }
}

// Fills the figures of the player's own kind, pitching for positions 1 and 2 and batting for the
// others. The position must be set before the call. Points are limited to 0 to 999.
void Score(SeasonPlayer& p, const Totals& t, const BuildRules& rules) {
  if (p.position <= 2) {
    p.wins = t.wins;
    p.saves = t.saves;
    p.strikeouts = t.strikeouts;
    p.starts = t.starts;
    p.outs = t.outs;
    p.earned_runs = t.earned_runs;
    p.games = t.pitch_games;
    // A reliever's work is counted in appearances: a closer pitches an
    // inning in many games and records fewer outs than a long man.
    p.playing_time = p.position == 2 ? t.pitch_games : t.outs;
    // Earned runs per 27 outs, times 100, as a whole number: 63 earned runs in 787 outs give
    // 170100 / 787, rounded 216, for 2.16. A pitcher without an out gets the worst value, 999,
    // instead of a division by zero.
    p.era100 = t.outs > 0 ? Clamp(RoundDiv(2700LL * t.earned_runs, t.outs), 0, 999) : 999;
    long long points = static_cast<long long>(rules.win_points) * t.wins +
                       static_cast<long long>(rules.save_points) * t.saves + t.strikeouts;
    // Enough outs or enough games will do, so a reliever with many short outings can qualify.
    bool qualified = t.outs >= rules.era_min_outs || t.pitch_games >= rules.era_min_games;
    // A lower earned run average earns more: with a base of 600, a value of 216 adds 384 points.
    // At or above the base nothing is added, and nothing is taken off.
    if (qualified && t.outs > 0 && p.era100 < rules.era_base) points += rules.era_base - p.era100;
    p.points = Clamp(points, 0, 999);
  } else {
    p.at_bats = t.at_bats;
    p.runs = t.runs;
    p.hits = t.hits;
    p.rbi = t.rbi;
    p.stolen_bases = t.stolen_bases;
    p.home_runs = t.home_runs;
    p.games = t.bat_games;
    p.playing_time = t.at_bats;
    // Hits per 1000 at bats: 158 hits in 543 give 158000 / 543, rounded 291.
    p.average = t.at_bats > 0 ? Clamp(RoundDiv(1000LL * t.hits, t.at_bats), 0, 999) : 0;
    long long points = static_cast<long long>(t.runs) + t.hits + t.rbi + t.stolen_bases;
    // With too few at bats the average is still recorded but earns no points, so a handful of
    // lucky hits does not lift a player.
    if (t.at_bats >= rules.average_min_at_bats) points += p.average;
    p.points = Clamp(points, 0, 999);
  }
}

// Orders a position's players for the quota cut, the most playing time
// first; relievers with as many games go by outs recorded, everybody else by
// points, and the player id settles the rest.
bool MorePlayingTime(const SeasonPlayer& a, const SeasonPlayer& b) {
  int a_next = a.position == 2 ? a.outs : a.points;
  int b_next = b.position == 2 ? b.outs : b.points;
  // Swapping a and b sorts the first two keys downwards, while the id runs upwards. Ids are unique
  // here, so no two players tie and the cut gives the same result on each run.
  return std::tie(b.playing_time, b_next, a.id) < std::tie(a.playing_time, a_next, b.id);
}

// A pitcher the quota cut never leaves out.
bool IsCloser(const SeasonPlayer& p, const BuildRules& rules) {
  // Holds for starters as well as relievers: the saves decide, not the role.
  return p.position <= 2 && p.saves >= rules.closer_saves;
}

// Ranks a position's players by points, best first.
bool BetterScore(const SeasonPlayer* a, const SeasonPlayer* b) {
  // As above, points and playing time run downwards and the id upwards.
  return std::tie(b->points, b->playing_time, a->id) < std::tie(a->points, a->playing_time, b->id);
}

// Sets every player's tier and price; gives the replacement level of each
// position.
std::array<int, 9> SetTiersAndPrices(std::vector<SeasonPlayer>& players, const BuildRules& rules) {
  std::array<std::vector<SeasonPlayer*>, 9> ranked;
  for (SeasonPlayer& p : players) ranked[static_cast<std::size_t>(p.position)].push_back(&p);
  long long total_above = 0;
  std::array<int, 9> replacement{};
  for (int pos = 1; pos <= 8; ++pos) {
    auto& list = ranked[static_cast<std::size_t>(pos)];
    std::sort(list.begin(), list.end(), BetterScore);
    long long n = static_cast<long long>(list.size());
    for (long long rank = 0; rank < n; ++rank) {
      list[static_cast<std::size_t>(rank)]->tier = static_cast<int>(1 + 8 * rank / n);
    }
    // The replacement player is the best one left once every contest team has
    // filled the position.
    std::size_t need = static_cast<std::size_t>(rules.contest_teams) *
                       static_cast<std::size_t>(rules.players_per_position[pos]);
    replacement[pos] = need < list.size() ? list[need]->points : 0;
    for (std::size_t i = 0; i < std::min(need, list.size()); ++i) {
      total_above += std::max(0, list[i]->points - replacement[pos]);
    }
  }
  int roster = 0;
  for (int pos = 1; pos <= 8; ++pos) roster += rules.players_per_position[pos];
  // Every drafted player costs a dollar; the rest of the budgets goes by value.
  long long spare = static_cast<long long>(rules.contest_teams) * (rules.budget_per_team - roster);
  for (SeasonPlayer& p : players) {
    long long above = std::max(0, p.points - replacement[p.position]);
    p.price = 1;
    if (total_above > 0 && spare > 0)
      p.price += static_cast<int>(RoundDiv(above * spare, total_above));
  }
  return replacement;
}

// Whether a player has the rows his data-base position is scored by in a
// season: pitching rows for a pitcher, batting rows for a hitter.
bool PlayedAt(int position, const Totals& t) {
  return position <= 2 ? t.pitched : t.batted;
}

// The position of a player of the contest season who is not in its data
// base: the one he played most. One without games at any position in the
// appearances is a pitcher when he pitched, else (sent up only to bat or to
// run) he counts with the designated hitters, as outfield.
int PlayedPosition(const Totals& t) {
  int position = DataBasePosition(t);
  if (position != 0) return position;
  if (t.pitched && t.pitch_games > 0) return 2 * t.starts >= t.pitch_games ? 1 : 2;
  return 8;
}

// The key that orders a position's players alphabetically, then by bytes and
// player id.
bool InNameOrder(const SeasonPlayer& a, const SeasonPlayer& b) {
  std::string a_key = SortKey(a.name), b_key = SortKey(b.name);
  return std::tie(a.position, a_key, a.name, a.id) < std::tie(b.position, b_key, b.name, b.id);
}

// The season as played: the figures of the contest season of the data base's
// players, record for record, and of everybody else who played in it.
void AddPlayedSeason(SeasonData& data, const std::map<std::string, Totals>& totals,
                     const std::map<std::string, int>& team_number,
                     const std::map<std::string, std::string>& names,
                     const std::map<std::string, std::string>& birth_years,
                     const BuildRules& rules) {
  std::set<std::string> in_base;
  for (const SeasonPlayer& p : data.players) {
    in_base.insert(p.id);
    PlayedPlayer played;
    played.figures.id = p.id;
    played.figures.name = p.name;
    played.figures.position = p.position;
    played.figures.team = p.team;
    auto t = totals.find(p.id);
    played.played = t != totals.end() && PlayedAt(p.position, t->second);
    if (played.played) Score(played.figures, t->second, rules);
    data.played.push_back(std::move(played));
  }
  for (const auto& [player_id, t] : totals) {
    if (in_base.count(player_id) > 0 || t.stints.empty()) continue;
    SeasonPlayer p;
    p.id = player_id;
    p.position = PlayedPosition(t);
    auto name = names.find(player_id);
    if (name == names.end()) throw BuildError("player " + player_id + " is not in People.csv");
    p.name = name->second;
    auto team = team_number.find(t.stints.begin()->second);
    if (team == team_number.end()) {
      throw BuildError("player " + player_id + " played for " + t.stints.begin()->second +
                       ", which is not a team of season " + std::to_string(data.season) +
                       " in Teams.csv");
    }
    p.team = team->second;
    Score(p, t, rules);
    data.others.push_back(std::move(p));
  }
  // A name the player would share with another player of the season, in the
  // data base or not, gets his birth year.
  std::vector<SeasonPlayer> base_names;
  for (const SeasonPlayer& p : data.players) {
    auto name = names.find(p.id);
    base_names.push_back(p);
    if (name != names.end()) base_names.back().name = name->second;
  }
  std::vector<SeasonPlayer*> everybody;
  for (SeasonPlayer& p : base_names) everybody.push_back(&p);
  for (SeasonPlayer& p : data.others) everybody.push_back(&p);
  TellNamesApart(everybody, birth_years);
  std::sort(data.others.begin(), data.others.end(), InNameOrder);
}

// The record of a chosen player in the data base.
PlayerRecord BaseRecord(const SeasonPlayer& p) {
  PlayerRecord r;
  r.assigned_position = p.position;
  r.bid_price = p.price;
  r.name = p.name;
  r.position = p.position;
  r.real_team = p.team;
  r.home_runs = std::min(p.home_runs, 99);
  r.draft_tier = p.tier;
  r.points = p.points;
  if (p.position <= 2) {
    r.category = {p.era100, p.strikeouts, p.wins, p.saves, 0};
  } else {
    r.category = {p.average, p.runs, p.hits, p.rbi, p.stolen_bases};
  }
  for (int& value : r.category) value = std::clamp(value, 0, 999);
  return r;
}

// Blanks columns first .. first + width - 1 of a record's text.
void Blank(std::string& text, int first, int width) {
  text.replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width),
               static_cast<std::size_t>(width), ' ');
}

// A record of the season as played: columns 1-33 as given, the figures of
// `figures` after them, the tier blank; with `played` false only the
// points, 0.
std::string PlayedLine(const std::string& first_columns, const SeasonPlayer& figures, bool played) {
  std::string text = FormatPlayerRecord(BaseRecord(figures));
  text.replace(0, 33, first_columns, 0, 33);
  Blank(text, 36, 1);
  if (!played) {
    Blank(text, 34, 2);
    Blank(text, 37, 3);
    text[38] = '0';
    Blank(text, 41, 15);
  }
  return text;
}

}  // namespace

void CheckSeason(int season) {
  if (season < kFirstSeason || season > kLastSeason) {
    throw BuildError("season " + std::to_string(season) + " is outside " +
                     std::to_string(kFirstSeason) + "-" + std::to_string(kLastSeason) +
                     ", the contest seasons that, like the year before them, had 14 American "
                     "League and 12 National League teams");
  }
}

SeasonData BuildSeason(const SourceFiles& source, const BuildRules& rules) {
  CheckSeason(rules.season);
  SeasonData data;
  data.season = rules.season;
  data.teams = ReadTeams(ParseCsv(source.teams), rules.season);
  std::map<std::string, int> team_number;
  for (std::size_t i = 0; i < data.teams.size(); ++i) {
    team_number[data.teams[i].team_id] = static_cast<int>(i + 1);
  }

  std::map<std::string, Totals> totals;
  const int stats_year = StatisticsYear(rules.season);
  CsvTable batting = ParseCsv(source.batting);
  CsvTable pitching = ParseCsv(source.pitching);
  CsvTable appearances = ParseCsv(source.appearances);
  AddBatting(batting, stats_year, totals);
  AddPitching(pitching, stats_year, totals);
  AddAppearances(appearances, stats_year, totals);
  AddNextSeason(batting, rules.season, totals);

  CsvTable people = ParseCsv(source.people);
  ColumnIndex col(people, "People.csv");
  std::size_t id = col("playerID"), first = col("nameFirst"), last = col("nameLast");
  std::map<std::string, std::string> names, birth_years;
  bool has_birth_year =
      std::find(people.columns.begin(), people.columns.end(), "birthYear") != people.columns.end();
  std::size_t birth = has_birth_year ? col("birthYear") : 0;
  for (const auto& row : people.rows) {
    names[Field(row, id)] = PlayerName(Field(row, last), Field(row, first));
    if (has_birth_year) birth_years[Field(row, id)] = Field(row, birth);
  }

  std::array<std::vector<SeasonPlayer>, 9> by_position;
  for (const auto& [player_id, t] : totals) {
    SeasonPlayer p;
    p.id = player_id;
    p.position = DataBasePosition(t);
    if (p.position == 0 || t.stints.empty()) continue;
    auto name = names.find(player_id);
    if (name == names.end()) throw BuildError("player " + player_id + " is not in People.csv");
    p.name = name->second;
    // His first team of the contest season, else his last of the year before.
    auto next =
        t.next_stints.empty() ? team_number.end() : team_number.find(t.next_stints.begin()->second);
    auto last_team = team_number.find(t.stints.rbegin()->second);
    if (next != team_number.end()) {
      p.team = next->second;
    } else if (last_team != team_number.end()) {
      p.team = last_team->second;
    } else {
      throw BuildError("player " + player_id + " played for " + t.stints.rbegin()->second +
                       ", which is not a team of season " + std::to_string(rules.season) +
                       " in Teams.csv");
    }
    Score(p, t, rules);
    by_position[static_cast<std::size_t>(p.position)].push_back(std::move(p));
  }

  for (int pos = 1; pos <= 8; ++pos) {
    auto& list = by_position[static_cast<std::size_t>(pos)];
    std::sort(list.begin(), list.end(), MorePlayingTime);
    auto quota = static_cast<std::size_t>(std::max(0, rules.quota[pos]));
    if (list.size() > quota) {
      auto cut = std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(quota), list.end(),
                                [&rules](const SeasonPlayer& p) { return !IsCloser(p, rules); });
      list.erase(cut, list.end());
    }
  }
  std::vector<SeasonPlayer*> chosen;
  for (auto& list : by_position) {
    for (SeasonPlayer& p : list) chosen.push_back(&p);
  }
  TellNamesApart(chosen, birth_years);
  for (auto& list : by_position) {
    std::sort(list.begin(), list.end(), [](const SeasonPlayer& a, const SeasonPlayer& b) {
      std::string a_key = SortKey(a.name), b_key = SortKey(b.name);
      return std::tie(a_key, a.name, a.id) < std::tie(b_key, b.name, b.id);
    });
    for (SeasonPlayer& p : list) data.players.push_back(std::move(p));
  }
  data.replacement = SetTiersAndPrices(data.players, rules);

  std::map<std::string, Totals> season_totals;
  AddBatting(batting, rules.season, season_totals);
  AddPitching(pitching, rules.season, season_totals);
  AddAppearances(appearances, rules.season, season_totals);
  AddPlayedSeason(data, season_totals, team_number, names, birth_years, rules);
  return data;
}

// One line for each team in the order of data.teams, which is what gives the numbers in the player
// records their meaning.
std::string TeamFileText(const SeasonData& data) {
  std::string text;
  for (const SeasonTeam& team : data.teams) {
    text += "\"" + team.name + "\",\"" + team.code + "\"\r\n";
  }
  return text;
}

std::string PlayerBaseText(const SeasonData& data) {
  std::string text;
  for (const SeasonPlayer& p : data.players) text += FormatPlayerRecord(BaseRecord(p)) + "\r\n";
  return text;
}

std::string PlayedText(const SeasonData& data) {
  std::string text;
  for (std::size_t i = 0; i < data.players.size() && i < data.played.size(); ++i) {
    text += PlayedLine(FormatPlayerRecord(BaseRecord(data.players[i])), data.played[i].figures,
                       data.played[i].played) +
            "\r\n";
  }
  for (const SeasonPlayer& p : data.others) {
    // Positions, name and real team as the data base writes them; no price.
    std::string first_columns = FormatPlayerRecord(BaseRecord(p));
    Blank(first_columns, 6, 4);
    text += PlayedLine(first_columns, p, true) + "\r\n";
  }
  return text;
}

namespace {

// The header and the kept lines of a table, LF ended as the databank writes them.
std::string Keep(const CsvTable& table, const std::vector<bool>& keep) {
  // The flags go by line index, which works because ParseCsv adds a row and its raw line together.
  // The header is written even when no line is kept, so the result can still be parsed.
  std::string text = table.header_line + "\n";
  for (std::size_t i = 0; i < table.lines.size(); ++i) {
    if (keep[i]) text += table.lines[i] + "\n";
  }
  return text;
}

// The rows of the statistics year and of the season; the players of those
// rows are added to `players`.
std::string KeepYears(const CsvTable& table, std::string_view name, int season,
                      std::set<std::string>& players) {
  ColumnIndex col(table, name);
  std::size_t year = col("yearID"), id = col("playerID");
  std::vector<bool> keep(table.rows.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    int y = Int(table.rows[i], year);
    keep[i] = y == StatisticsYear(season) || y == season;
    if (keep[i]) players.insert(Field(table.rows[i], id));
  }
  return Keep(table, keep);
}

}  // namespace

SourceFiles ExtractSeason(const SourceFiles& source, int season) {
  CheckSeason(season);
  SourceFiles out;
  std::set<std::string> players;
  CsvTable teams = ParseCsv(source.teams);
  ColumnIndex tcol(teams, "Teams.csv");
  std::size_t year = tcol("yearID");
  std::vector<bool> keep(teams.rows.size());
  for (std::size_t i = 0; i < teams.rows.size(); ++i) {
    keep[i] = Int(teams.rows[i], year) == season;
  }
  out.teams = Keep(teams, keep);
  out.pitching = KeepYears(ParseCsv(source.pitching), "Pitching.csv", season, players);
  out.appearances = KeepYears(ParseCsv(source.appearances), "Appearances.csv", season, players);
  out.batting = KeepYears(ParseCsv(source.batting), "Batting.csv", season, players);

  CsvTable people = ParseCsv(source.people);
  ColumnIndex pcol(people, "People.csv");
  std::size_t pid = pcol("playerID");
  std::vector<bool> known(people.rows.size());
  for (std::size_t i = 0; i < people.rows.size(); ++i) {
    known[i] = players.count(Field(people.rows[i], pid)) > 0;
  }
  out.people = Keep(people, known);
  return out;
}

}  // namespace zolp::databank
