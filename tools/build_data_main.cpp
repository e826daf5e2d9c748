// zolp-build-data: builds the player data base and team file of a contest
// season from the Baseball Databank tables.
//
//   zolp-build-data --season 1990 --source DIR --out DIR
//       reads People, Batting, Pitching, Appearances and Teams (.csv) from
//       the source folder and writes MASTER.S90 (the 1989 figures),
//       BASEBALL.TEM (the teams of 1990) and PLAYED.S90 (the season of 1990
//       as it was played) into the output folder.
//   zolp-build-data --season 1990 --source DIR --extract DIR
//       copies the rows that building the season reads into another folder,
//       a small source that builds the same files.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/season_builder.h"

namespace fs = std::filesystem;
using zolp::databank::BuildError;
using zolp::databank::kSourceFileNames;
using zolp::databank::SourceFiles;

namespace {

// Both modes share this text. It goes to standard output for --help and to standard error when the
// command line is refused.
constexpr const char* kUsage =
    "usage: zolp-build-data --season YEAR --source DIR (--out DIR | --extract DIR)\n"
    "  --season YEAR   the contest season, 1978 to 1992, drafted on the figures\n"
    "                  of the year before: --season 1990 makes MASTER.S90 from\n"
    "                  the 1989 figures, --season 1985 MASTER.S85 from 1984's\n"
    "  --source DIR    folder with People.csv, Batting.csv, Pitching.csv,\n"
    "                  Appearances.csv and Teams.csv of the Baseball Databank\n"
    "                  (data/source holds them for every season)\n"
    "  --out DIR       write the season's data base MASTER.Syy, its team file\n"
    "                  BASEBALL.TEM and the season as it was played PLAYED.Syy\n"
    "                  (the figures of the season itself, record for record\n"
    "                  the players of MASTER.Syy, then everybody else who\n"
    "                  played in it) there\n"
    "  --extract DIR   write there the rows of the tables that the season needs\n";

// Indexed by a player's position number, 1 to 8; the empty entry 0 lets that number serve as the
// index without subtracting one.
constexpr const char* kPositionNames[] = {"", "SP", "RP", "C", "1B", "2B", "3B", "SS", "OF"};

// "SP 100, RP 71, ..." of one figure per position.
std::string PerPosition(const std::array<int, 9>& figure) {
  std::string text;
  // Starts at 1 because slot 0 stands for no position. The comma goes before every entry but the
  // first, so none trails at the end.
  for (std::size_t p = 1; p <= 8; ++p) {
    if (p > 1) text += ", ";
    text += std::string(kPositionNames[p]) + " " + std::to_string(figure[p]);
  }
  return text;
}

// The season given as the argument of --season, or 0 when it is not a
// contest season.
int ParseSeason(const std::string& text) {
  // Checking for exactly four digits first means std::stoi can neither throw nor overflow: "90"
  // fails on length and "19x0" on its letter.
  if (text.size() != 4 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  int season = std::stoi(text);
  // A well-formed year can still fall outside the range: 1977 passes the digit check and gives 0
  // here, since the first contest season is 1978.
  if (season < zolp::databank::kFirstSeason || season > zolp::databank::kLastSeason) return 0;
  return season;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode hands over the bytes as they stand, line ends included, so extracted rows are not
  // altered on the way through.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BuildError("cannot read " + path.string());
  std::ostringstream text;
  // An empty file yields an empty string, not an error; only a file that cannot be opened throws.
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes the buffer, so the check after it also catches a write that fails only at the
  // end, such as on a full disk.
  out.close();
  if (!out) throw BuildError("cannot write " + path.string());
}

std::string* Member(SourceFiles& files, std::size_t i) {
  // main pairs entry i here with kSourceFileNames[i] both when reading and when writing, so the
  // two lists must keep the same order and length. The pointer returned leads into `files` and
  // lasts only as long as that object.
  std::string* members[] = {&files.people, &files.batting, &files.pitching, &files.appearances,
                            &files.teams};
  return members[i];
}

}  // namespace

// Exit status 0 means done or help shown, 2 a refused command line, and 1 an exception while
// reading, building or writing.
int main(int argc, char** argv) {
  std::string season_text, source, out, extract;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Points at the variable that receives the option's value, or is null for an unknown word. An
    // option given twice keeps its last value.
    std::string* target = arg == "--season"    ? &season_text
                          : arg == "--source"  ? &source
                          : arg == "--out"     ? &out
                          : arg == "--extract" ? &extract
                                               : nullptr;
    // Must come before the null check, because the help options have no target and would be
    // refused as unknown.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // The second condition catches an option that is the last word and so has no value to take.
    if (target == nullptr || i + 1 == argc) {
      std::cerr << "zolp-build-data: unknown or incomplete argument " << arg << "\n" << kUsage;
      return 2;
    }
    *target = argv[++i];
  }
  // Comparing the two empty() results demands exactly one of --out and --extract: both given or
  // both missing makes them equal and is refused.
  if (season_text.empty() || source.empty() || out.empty() == extract.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const int season = ParseSeason(season_text);
  if (season == 0) {
    std::cerr << "zolp-build-data: the season must be a contest season from "
              << zolp::databank::kFirstSeason << " to " << zolp::databank::kLastSeason
              << " (such as 1990), not " << season_text << "\n";
    return 2;
  }
  try {
    SourceFiles files;
    // All the tables are read before any folder is made, so a missing table leaves no output
    // behind.
    for (std::size_t i = 0; i < kSourceFileNames.size(); ++i) {
      *Member(files, i) = ReadFile(fs::path(source) / kSourceFileNames[i]);
    }
    if (!extract.empty()) {
      SourceFiles rows = zolp::databank::ExtractSeason(files, season);
      fs::create_directories(extract);
      for (std::size_t i = 0; i < kSourceFileNames.size(); ++i) {
        // The rows keep the names of the full tables, which lets the new folder be passed as
        // --source later.
        WriteFile(fs::path(extract) / kSourceFileNames[i], *Member(rows, i));
      }
      std::cout << "zolp-build-data: rows of season " << season << " written to " << extract
                << "\n";
      return 0;
    }
    zolp::databank::BuildRules rules;
    rules.season = season;
    zolp::databank::SeasonData data = zolp::databank::BuildSeason(files, rules);
    const std::string base_name = zolp::databank::PlayerBaseFileName(season);
    const std::string played_name = zolp::databank::PlayedFileName(season);
    // Made only once the season is built, so a failed build creates no folder. One that already
    // exists is accepted.
    fs::create_directories(out);
    WriteFile(fs::path(out) / "BASEBALL.TEM", zolp::databank::TeamFileText(data));
    WriteFile(fs::path(out) / base_name, zolp::databank::PlayerBaseText(data));
    WriteFile(fs::path(out) / played_name, zolp::databank::PlayedText(data));
    std::array<int, 9> count{};
    const zolp::databank::SeasonPlayer* best = nullptr;
    for (const auto& p : data.players) {
      // The position is used as an index unchecked, so it must lie between 0 and 8; PerPosition
      // prints slots 1 to 8.
      ++count[static_cast<std::size_t>(p.position)];
      // The strict comparison keeps the earlier player on a tie. `best` points into data.players,
      // which must stay unchanged until the text below is made.
      if (best == nullptr || p.price > best->price) best = &p;
    }
    std::string best_text = "none";
    if (best != nullptr) {
      best_text = "$" + std::to_string(best->price) + " (" + best->name + ", " +
                  kPositionNames[best->position] + ")";
    }
    // The most points in the season as played, of the data base's players.
    const zolp::databank::SeasonPlayer* top = nullptr;
    for (const auto& p : data.played) {
      // Players who did not appear in the season are passed over, so `top` stays null, and the
      // report says "none", if nobody played.
      if (p.played && (top == nullptr || p.figures.points > top->points)) top = &p.figures;
    }
    std::string top_text = "none";
    if (top != nullptr) {
      top_text = std::to_string(top->points) + " (" + top->name + ", " +
                 kPositionNames[top->position] + ")";
    }
    std::size_t did_not_play = 0;
    for (const auto& p : data.played) did_not_play += p.played ? 0 : 1;
    // Printed last, so the report appears only after all three files are written. The command's
    // test compares its first line word for word.
    std::cout << "zolp-build-data: season " << season << " on the "
              << zolp::databank::StatisticsYear(season) << " figures: " << base_name
              << ", BASEBALL.TEM and " << played_name << " written to " << out << "\n"
              << "  " << data.teams.size() << " teams, " << data.players.size()
              << " players: " << PerPosition(count) << "\n"
              << "  replacement levels: " << PerPosition(data.replacement) << "\n"
              << "  best price: " << best_text << "\n"
              << "  as played in " << season << ": most points " << top_text << ", " << did_not_play
              << " of the " << data.players.size() << " did not play, " << data.others.size()
              << " others played\n";
  } catch (const std::exception& e) {
    std::cerr << "zolp-build-data: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
