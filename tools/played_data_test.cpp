// The delivered seasons as played (PLAYED.Syy beside MASTER.Syy): their form,
// and the figures of a few players worked out here straight from the
// databank's rows, without the builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gamedata/player_record.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(ZOLP_SOURCE_DIR) / "data";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path SeasonFolder(int season) {
  return season == 1990 ? kData : kData / "seasons" / std::to_string(season);
}

std::string Yy(int season) {
  return std::to_string(season % 100);
}

// The records of a file of 82-byte records, without their CR LF.
std::vector<std::string> Records(const std::string& text) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + kRecordLength <= text.size(); at += kRecordLength) {
    EXPECT_EQ(text.substr(at + kRecordTextLength, 2), "\r\n");
    records.push_back(text.substr(at, kRecordTextLength));
  }
  EXPECT_EQ(text.size() % kRecordLength, 0u);
  return records;
}

std::vector<std::string> Base(int season) {
  return Records(Read(SeasonFolder(season) / ("MASTER.S" + Yy(season))));
}
std::vector<std::string> Played(int season) {
  return Records(Read(SeasonFolder(season) / ("PLAYED.S" + Yy(season))));
}

// A name as the programs compare it: without trailing blanks, capitals.
std::string NameKey(const std::string& record) {
  std::string name = record.substr(10, 20);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// A databank table as rows of named fields; the quotes around text dropped
// (no field of the rows read here holds a comma).
class Table {
 public:
  explicit Table(const std::string& name) {
    std::istringstream in(Read(kData / "source" / name));
    std::string line;
    std::getline(in, line);
    header_ = Split(line);
    while (std::getline(in, line)) {
      if (!line.empty()) rows_.push_back(Split(line));
    }
  }
  // The rows of one player and year.
  std::vector<std::map<std::string, std::string>> Of(const std::string& id, int year) const {
    std::vector<std::map<std::string, std::string>> found;
    for (const auto& row : rows_) {
      std::map<std::string, std::string> fields;
      for (std::size_t i = 0; i < header_.size() && i < row.size(); ++i) {
        fields[header_[i]] = row[i];
      }
      if (fields["playerID"] == id && fields["yearID"] == std::to_string(year)) {
        found.push_back(fields);
      }
    }
    return found;
  }

 private:
  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
      if (!field.empty() && field.back() == '\r') field.pop_back();
      if (field.size() >= 2 && field.front() == '"') field = field.substr(1, field.size() - 2);
      fields.push_back(field);
    }
    return fields;
  }
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

const Table& Pitching() {
  static const Table table("Pitching.csv");
  return table;
}
const Table& Batting() {
  static const Table table("Batting.csv");
  return table;
}

// A column summed over a player's stints of a year.
int Sum(const std::vector<std::map<std::string, std::string>>& rows, const std::string& column) {
  int sum = 0;
  for (const auto& row : rows) {
    auto field = row.find(column);
    if (field != row.end() && !field->second.empty()) sum += std::stoi(field->second);
  }
  return sum;
}

struct Expected {
  bool played = false;
  int home_runs = 0, points = 0;
  std::array<int, 5> category{};
};

// The contest's rules over the season's rows: a pitcher scores 10 a win, 5 a
// save, 1 a strikeout and the ERA below 6.00 in hundredths (with 54 innings
// or 20 games); a hitter 1 a run, hit, run batted in and steal and the
// average in thousandths (with 100 at bats).
Expected Compute(const std::string& id, int season, bool pitcher) {
  Expected e;
  if (pitcher) {
    auto rows = Pitching().Of(id, season);
    e.played = !rows.empty();
    int outs = Sum(rows, "IPouts"), er = Sum(rows, "ER"), games = Sum(rows, "G");
    int era = outs > 0 ? static_cast<int>(std::lround(2700.0 * er / outs)) : 999;
    e.category = {era, Sum(rows, "SO"), Sum(rows, "W"), Sum(rows, "SV"), 0};
    e.points = 10 * e.category[2] + 5 * e.category[3] + e.category[1];
    if ((outs >= 162 || games >= 20) && era < 600) e.points += 600 - era;
  } else {
    auto rows = Batting().Of(id, season);
    e.played = !rows.empty();
    int at_bats = Sum(rows, "AB");
    int average =
        at_bats > 0 ? static_cast<int>(std::lround(1000.0 * Sum(rows, "H") / at_bats)) : 0;
    e.home_runs = Sum(rows, "HR");
    e.category = {average, Sum(rows, "R"), Sum(rows, "H"), Sum(rows, "RBI"), Sum(rows, "SB")};
    e.points = e.category[1] + e.category[2] + e.category[3] + e.category[4];
    if (at_bats >= 100) e.points += average;
  }
  return e;
}

std::size_t LineOf(const std::vector<std::string>& records, const std::string& name,
                   std::size_t from = 0) {
  for (std::size_t n = from; n < records.size(); ++n) {
    if (NameKey(records[n]) == NameKey(std::string(10, ' ') + name)) return n;
  }
  return records.size();
}

TEST(PlayedDataTest, FiguresOfTheSeasonItselfFromTheDatabanksRows) {
  struct Case {
    const char* kind;
    int season;
    const char* id;
    const char* name;
  } cases[] = {
      {"starter, 27 wins", 1990, "welchbo01", "Welch, Bob"},
      {"closer, 57 saves", 1990, "thigpbo01", "Thigpen, Bobby"},
      {"hitter, 40 home runs", 1990, "sandbry01", "Sandberg, Ryne"},
      {"traded in August, St. Louis then Oakland", 1990, "mcgeewi01", "McGee, Willie"},
      {"did not pitch, hurt all season", 1990, "worreto01", "Worrell, Todd"},
      {"starter traded in June, Cleveland then Chicago", 1984, "sutclri01", "Sutcliffe, Rick"},
      {"closer", 1983, "quiseda01", "Quisenberry, Dan"},
      {"hitter, 240 hits", 1985, "boggswa01", "Boggs, Wade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> base = Base(c.season), played = Played(c.season);
    std::size_t n = LineOf(base, c.name);
    ASSERT_LT(n, base.size()) << c.name << " not in the data base";
    ASSERT_LT(n, played.size());
    // The same player on the same line: the first 33 columns as they stand.
    EXPECT_EQ(played[n].substr(0, 33), base[n].substr(0, 33));
    EXPECT_EQ(played[n][35], ' ') << "the tier is blank";
    const PlayerRecord r = ParsePlayerRecord(played[n]);
    const Expected e = Compute(c.id, c.season, IsPitcherPosition(r.position));
    if (!e.played) {
      EXPECT_EQ(played[n].substr(33), "     0" + std::string(41, ' '));
      continue;
    }
    EXPECT_EQ(r.points, e.points);
    EXPECT_EQ(r.home_runs, e.home_runs);
    for (int k = 0; k < CategoryCount(r.position); ++k) {
      EXPECT_EQ(r.category[static_cast<std::size_t>(k)], e.category[static_cast<std::size_t>(k)])
          << "category " << k + 1;
    }
    if (IsPitcherPosition(r.position)) {
      EXPECT_EQ(played[n].substr(33, 2), "  ");
      EXPECT_EQ(played[n].substr(52, 3), "   ");
    }
  }
}

// A player who came up or back in the season is found after the data base's
// players by his name, with his position, his first team and his figures.
TEST(PlayedDataTest, OthersWhoPlayedFollowTheDataBasesPlayers) {
  struct Case {
    const char* kind;
    int season;
    const char* id;
    const char* name;
    int position, team;
  } cases[] = {
      // Back from a season in Japan: 51 home runs for Detroit (team 6).
      {"hitter", 1990, "fieldce01", "Fielder, Cecil", 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> base = Base(c.season), played = Played(c.season);
    EXPECT_EQ(LineOf(base, c.name), base.size());
    std::size_t n = LineOf(played, c.name, base.size());
    ASSERT_LT(n, played.size()) << c.name;
    const PlayerRecord r = ParsePlayerRecord(played[n]);
    EXPECT_EQ(r.assigned_position, c.position);
    EXPECT_EQ(r.position, c.position);
    EXPECT_EQ(r.real_team, c.team);
    EXPECT_EQ(played[n].substr(5, 5), "     ") << "no price";
    EXPECT_EQ(played[n][35], ' ') << "no tier";
    const Expected e = Compute(c.id, c.season, IsPitcherPosition(c.position));
    EXPECT_EQ(r.points, e.points);
    EXPECT_EQ(r.home_runs, e.home_runs);
    EXPECT_EQ(r.category, e.category);
  }
}

TEST(PlayedDataTest, EverySeasonFollowsItsDataBaseRecordForRecord) {
  int most_points = 0;
  for (int season = 1978; season <= 1992; ++season) {
    SCOPED_TRACE(season);
    std::vector<std::string> base = Base(season), played = Played(season);
    ASSERT_GT(played.size(), base.size());
    std::set<std::string> base_names;
    for (std::size_t n = 0; n < base.size(); ++n) {
      EXPECT_EQ(played[n].substr(0, 33), base[n].substr(0, 33)) << n + 1;
      base_names.insert(NameKey(base[n]));
    }
    int previous_position = 1;
    for (std::size_t n = 0; n < played.size(); ++n) {
      const std::string& line = played[n];
      SCOPED_TRACE(line);
      EXPECT_EQ(line[35], ' ');
      const PlayerRecord r = ParsePlayerRecord(line);
      most_points = std::max(most_points, r.points);
      if (n < base.size()) continue;
      // The others: by position, a name no player of the data base has (a
      // free agent typed in finds one line), no price.
      ASSERT_GE(r.position, 1);
      ASSERT_LE(r.position, 8);
      EXPECT_GE(r.position, previous_position);
      previous_position = r.position;
      EXPECT_EQ(r.assigned_position, r.position);
      EXPECT_EQ(base_names.count(NameKey(line)), 0u);
      EXPECT_EQ(line.substr(5, 4), "    ");
      EXPECT_GE(r.real_team, 1);
      EXPECT_LE(r.real_team, 26);
    }
  }
  // No season's points reach the 999 that the three columns hold.
  EXPECT_LT(most_points, 999);
  EXPECT_EQ(most_points, 955);  // Dwight Gooden, 1985
}

}  // namespace
}  // namespace zolp
