// The computer drafter measured by the season as it was played. For every
// contest season and every seed (ZOLP_SEED 1 .. SEEDS), two-team drafts of 60
// rounds on the season's data base, team 1 picking first in every round as
// in PICKSHOP's own draft, and team 2 the computer:
//   computer    team 1 is the computer drafter too (an all-computer draft);
//   cascade     team 1 takes, at the position the drafter's cascade would
//               choose for it, the player with most points last season;
//   most        team 1 takes the player with most points last season of all
//               those at positions it has not filled;
//   first       team 1 takes the first player of the data base (position,
//               then name) at a position it has not filled.
// Ties of points go to the first in the data base. Each team is scored by
// PLAYED.Syy, the points of its 60 players in the season itself; the table
// gives, per season and over all seasons, team 1's mean points with their
// standard deviation and its share of the drafts won against the computer (a
// tie counts half).
//
//   zolp-drafter-bench [--seeds N] [--data DIR] [--seasons FIRST-LAST]
// (200 seeds unless told, the data folder of the source tree)
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_util.h"
#include "pickshop/computer_drafter.h"
#include "pickshop/draft_random.h"
#include "pickshop/draft_state.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

enum class Strategy { kComputer, kCascade, kMost, kFirst };
constexpr std::array<Strategy, 4> kStrategies = {Strategy::kComputer, Strategy::kCascade,
                                                 Strategy::kMost, Strategy::kFirst};
constexpr std::array<const char*, 4> kStrategyNames = {"computer", "cascade", "most", "first"};

struct SeasonFiles {
  int year = 0;
  std::string team_file, player_base;
  /// Points in the season as played of record n at [n] (PLAYED.Syy line n).
  std::vector<int> played_points;
};

std::string Yy(int year) {
  const int yy = year % 100;
  return std::string(1, static_cast<char>('0' + yy / 10)) + static_cast<char>('0' + yy % 10);
}

SeasonFiles ReadSeason(const fs::path& data, int year) {
  const fs::path folder = year == 1990 ? data : data / "seasons" / std::to_string(year);
  SeasonFiles season;
  season.year = year;
  season.team_file = bench::ReadFileOrExit(folder / "BASEBALL.TEM", "drafter bench");
  season.player_base = bench::ReadFileOrExit(folder / ("MASTER.S" + Yy(year)), "drafter bench");
  const std::string played =
      bench::ReadFileOrExit(folder / ("PLAYED.S" + Yy(year)), "drafter bench");
  season.played_points.push_back(0);
  for (std::size_t at = 0; at + kRecordTextLength <= played.size(); at += kRecordLength) {
    season.played_points.push_back(
        ParsePlayerRecord(std::string_view(played).substr(at, kRecordTextLength)).points);
  }
  return season;
}

// The entry team 1 takes by a strategy other than the computer's; 0 when
// there is none (the draft then ends early and the run fails).
int UserPick(DraftState& state, Strategy strategy) {
  const PlayerPool& pool = state.pool;
  if (strategy == Strategy::kCascade) {
    // The cascade may raise the active tier when no position has a player
    // of it left; the computer's next turn would do the same.
    const PositionChoice position = ChoosePosition(state, 1, 0);
    if (position.end != DrafterEnd::kNone) return 0;
    std::array<int, kMaxPerPosition> listed{};
    const int count = AvailableAtPosition(state, position.position, listed);
    int best = 0;
    for (int i = 0; i < count; ++i) {
      const int n = listed[static_cast<std::size_t>(i)];
      if (best == 0 || pool.Entry(n).points > pool.Entry(best).points) best = n;
    }
    return best;
  }
  int best = 0;
  for (int n = 1; n <= pool.entries(); ++n) {
    if (!pool.Available(n) || PositionFull(state, 1, pool.Entry(n).position)) continue;
    if (strategy == Strategy::kFirst) return n;
    if (best == 0 || pool.Entry(n).points > pool.Entry(best).points) best = n;
  }
  return best;
}

struct Result {
  std::array<int, 3> played{};  ///< [team]: points in the season as played
  std::array<int, 3> last{};    ///< [team]: points last season (MASTER.Syy)
};

[[noreturn]] void Fail(const char* what, const SeasonFiles& season, std::uint32_t seed,
                       Strategy strategy) {
  std::fprintf(stderr, "drafter bench: %s in %d, seed %u, %s\n", what, season.year, seed,
               kStrategyNames[static_cast<std::size_t>(strategy)]);
  std::exit(1);
}

Result PlayDraft(DraftState& state, const SeasonFiles& season, std::uint32_t seed,
                 Strategy strategy) {
  state = DraftState{};
  SetUpDraft(state, LeagueChoice::kBoth, season.team_file, season.player_base);
  const std::string seed_text = std::to_string(seed);
  state.random = DraftRandom(DraftSeed(
      [&seed_text](const std::string& name) -> std::optional<std::string> {
        if (name == "ZOLP_SEED") return seed_text;
        return std::nullopt;
      },
      0));
  DraftHeader header = NewDraftHeader(state.positions);
  if (strategy == Strategy::kComputer) header.computer_flags[0] = '1';
  BeginDraft(state, header);
  const auto ignore = [](std::string_view) {};
  while (!DraftComplete(state)) {
    const DrafterStop stop = PlayComputerDraft(state, ignore);
    if (stop.end != DrafterEnd::kNone)
      Fail(DrafterEndMessage(stop).c_str(), season, seed, strategy);
    if (DraftComplete(state)) break;
    const int entry = UserPick(state, strategy);
    if (entry == 0 || RecordPick(state, entry) != PickRefusal::kNone) {
      Fail("no pick for team 1", season, seed, strategy);
    }
  }
  Result result;
  for (int team = 1; team <= 2; ++team) {
    for (int round = 1; round <= kContestRounds; ++round) {
      const auto n = static_cast<std::size_t>(state.pick[team][round]);
      if (n >= season.played_points.size()) Fail("a pick past PLAYED", season, seed, strategy);
      result.played[team] += season.played_points[n];
      result.last[team] += state.pool.Entry(static_cast<int>(n)).points;
    }
  }
  return result;
}

// Mean, standard deviation and wins of team 1 over a set of drafts.
struct Tally {
  std::vector<double> user, computer;
  std::vector<double> last_margin;  ///< team 1's points less the computer's, last season
  double wins = 0;

  void Add(const Result& r) {
    user.push_back(r.played[1]);
    computer.push_back(r.played[2]);
    last_margin.push_back(r.last[1] - r.last[2]);
    wins += r.played[1] > r.played[2] ? 1 : r.played[1] == r.played[2] ? 0.5 : 0;
  }
  void Add(const Tally& other) {
    user.insert(user.end(), other.user.begin(), other.user.end());
    computer.insert(computer.end(), other.computer.begin(), other.computer.end());
    last_margin.insert(last_margin.end(), other.last_margin.begin(), other.last_margin.end());
    wins += other.wins;
  }
  static double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
  }
  static double Deviation(const std::vector<double>& v) {
    const double mean = Mean(v);
    double sum = 0;
    for (double x : v) sum += (x - mean) * (x - mean);
    return v.size() < 2 ? 0 : std::sqrt(sum / static_cast<double>(v.size() - 1));
  }
  double WinRate() const {
    return user.empty() ? 0 : 100 * wins / static_cast<double>(user.size());
  }
};

int Usage() {
  std::fprintf(stderr,
               "usage: zolp-drafter-bench [--seeds N] [--data DIR] [--seasons FIRST-LAST]\n");
  return 2;
}

int Main(int argc, char** argv) {
  int seeds = 200, first = 1978, last = 1992;
  fs::path data = fs::path(ZOLP_SOURCE_DIR) / "data";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 == argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--seeds") {
      seeds = std::atoi(value.c_str());
    } else if (arg == "--data") {
      data = value;
    } else if (arg == "--seasons" && std::sscanf(value.c_str(), "%d-%d", &first, &last) == 2) {
    } else {
      return Usage();
    }
  }
  if (seeds < 1 || first < 1978 || last > 1992 || first > last) return Usage();

  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = bench::CpuMicros();
  auto state = std::make_unique<DraftState>();
  std::vector<int> years;
  std::vector<std::array<Tally, 4>> by_season;
  std::array<Tally, 4> overall;
  for (int year = first; year <= last; ++year) {
    const SeasonFiles season = ReadSeason(data, year);
    std::array<Tally, 4> tally;
    for (int seed = 1; seed <= seeds; ++seed) {
      for (std::size_t s = 0; s < kStrategies.size(); ++s) {
        tally[s].Add(PlayDraft(*state, season, static_cast<std::uint32_t>(seed), kStrategies[s]));
      }
    }
    for (std::size_t s = 0; s < kStrategies.size(); ++s) overall[s].Add(tally[s]);
    years.push_back(year);
    by_season.push_back(tally);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu_seconds = (bench::CpuMicros() - cpu_start) / 1e6;

  std::printf("Team 1 against the computer (team 2), scored by the season as played:\n");
  std::printf("mean points ± standard deviation, and the share of drafts team 1 won.\n");
  std::printf("%d seeds (ZOLP_SEED 1-%d) per season, %d drafts in all.\n\n", seeds, seeds,
              seeds * static_cast<int>(years.size() * kStrategies.size()));
  std::printf("| season |");
  for (const char* name : kStrategyNames) std::printf(" %-18s |", name);
  std::printf("\n|--------|");
  for (std::size_t s = 0; s < kStrategies.size(); ++s) std::printf("-------------------:|");
  std::printf("\n");
  auto row = [](const char* label, const std::array<Tally, 4>& tally) {
    std::printf("| %-6s |", label);
    for (const Tally& t : tally) {
      std::printf(" %6.0f ±%4.0f %4.0f%% |", Tally::Mean(t.user), Tally::Deviation(t.user),
                  t.WinRate());
    }
    std::printf("\n");
  };
  for (std::size_t i = 0; i < years.size(); ++i) {
    row(std::to_string(years[i]).c_str(), by_season[i]);
  }
  row("all", overall);

  std::printf("\nOver all seasons, each matchup:\n\n");
  std::printf(
      "| team 1   | team 1 points | computer's points | margin | team 1 won | margin last "
      "season |\n");
  std::printf(
      "|----------|--------------:|------------------:|-------:|-----------:|-------------------"
      ":|\n");
  for (std::size_t s = 0; s < kStrategies.size(); ++s) {
    const Tally& t = overall[s];
    std::vector<double> margin(t.user.size());
    for (std::size_t k = 0; k < margin.size(); ++k) margin[k] = t.user[k] - t.computer[k];
    std::printf("| %-8s | %6.0f ±%5.0f | %9.0f ±%6.0f | %6.0f | %9.1f%% | %18.0f |\n",
                kStrategyNames[s], Tally::Mean(t.user), Tally::Deviation(t.user),
                Tally::Mean(t.computer), Tally::Deviation(t.computer), Tally::Mean(margin),
                t.WinRate(), Tally::Mean(t.last_margin));
  }
  std::printf("\n%.2f s (%.2f s CPU)\n", seconds, cpu_seconds);
  return 0;
}

}  // namespace
}  // namespace zolp

int main(int argc, char** argv) {
  return zolp::Main(argc, argv);
}
