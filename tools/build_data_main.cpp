// zolp-build-data: builds the suite's player data base and team file from
// the Baseball Databank tables.
//
//   zolp-build-data --season 1989 --source DIR --out DIR
//       reads People, Batting, Pitching, Appearances and Teams (.csv) from
//       the source folder and writes MASTER.S90 and BASEBALL.TEM into the
//       output folder.
//   zolp-build-data --season 1989 --source DIR --extract DIR
//       copies the rows that building the season reads into another folder
//       (how data/source/ is made from the full tables).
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

constexpr const char* kUsage =
    "usage: zolp-build-data --season YEAR --source DIR (--out DIR | --extract DIR)\n"
    "  --season YEAR   a season from 1977 to 1992 (the delivered data is 1989)\n"
    "  --source DIR    folder with People.csv, Batting.csv, Pitching.csv,\n"
    "                  Appearances.csv and Teams.csv of the Baseball Databank\n"
    "  --out DIR       write MASTER.S90 and BASEBALL.TEM there\n"
    "  --extract DIR   write there the rows of the tables that the season needs\n";

// Binary mode keeps the bytes as they stand, CR LF line ends included. An empty string comes back
// only for a file that opened, since one that cannot be opened throws.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BuildError("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is closed before it is tested, because buffered bytes may reach the disk only then
// and a full disk would otherwise go unnoticed. A failed open or write leaves the stream in a
// failed state too, so the one test at the end covers all three. An existing file is replaced.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) throw BuildError("cannot write " + path.string());
}

// Pairs the tables with kSourceFileNames by index: both must keep the same order, or a table would
// be read from or written to another one's file. The index is not checked and must be below 5. The
// pointer leads into the caller's object, so it serves for filling a table as well as for reading
// it.
std::string* Member(SourceFiles& files, std::size_t i) {
  std::string* members[] = {&files.people, &files.batting, &files.pitching, &files.appearances,
                            &files.teams};
  return members[i];
}

}  // namespace

// Exit status: 0 after a finished run or a help request, 2 for a bad command line or a season that
// is no number, 1 for a failure during the work.
int main(int argc, char** argv) {
  std::string season_text, source, out, extract;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Points at the variable that the option's value goes into. The help options also give nullptr
    // here, so they have to be tested before the null check below.
    std::string* target = arg == "--season"    ? &season_text
                          : arg == "--source"  ? &source
                          : arg == "--out"     ? &out
                          : arg == "--extract" ? &extract
                                               : nullptr;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Each option that gets this far takes a value, so one standing last is refused too. A
    // repeated option overwrites the earlier value.
    if (target == nullptr || i + 1 == argc) {
      std::cerr << "zolp-build-data: unknown or incomplete argument " << arg << "\n" << kUsage;
      return 2;
    }
    *target = argv[++i];
  }
  // The comparison holds when both folders are given or neither is: exactly one of the two modes
  // must be chosen.
  if (season_text.empty() || source.empty() || out.empty() == extract.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    // stoi stops at the first character that is no digit: "1989x" would give 1989 with used = 4
    // against a size of 5, hence the comparison. The throw shares the handler for text without any
    // number.
    std::size_t used = 0;
    int season = std::stoi(season_text, &used);
    if (used != season_text.size()) throw std::invalid_argument("season");
    // Checked before any table is read, so that a year out of range fails at once.
    zolp::databank::CheckSeason(season);
    SourceFiles files;
    for (std::size_t i = 0; i < kSourceFileNames.size(); ++i) {
      *Member(files, i) = ReadFile(fs::path(source) / kSourceFileNames[i]);
    }
    if (!extract.empty()) {
      SourceFiles rows = zolp::databank::ExtractSeason(files, season);
      fs::create_directories(extract);
      for (std::size_t i = 0; i < kSourceFileNames.size(); ++i) {
        WriteFile(fs::path(extract) / kSourceFileNames[i], *Member(rows, i));
      }
      std::cout << "zolp-build-data: rows of " << season << " written to " << extract << "\n";
      return 0;
    }
    zolp::databank::BuildRules rules;
    rules.season = season;
    zolp::databank::SeasonData data = zolp::databank::BuildSeason(files, rules);
    fs::create_directories(out);
    WriteFile(fs::path(out) / "BASEBALL.TEM", zolp::databank::TeamFileText(data));
    WriteFile(fs::path(out) / "MASTER.S90", zolp::databank::PlayerBaseText(data));
    // Indexed by position 1 to 8; entry 0 stays zero, as BuildSeason leaves out players without a
    // position.
    std::array<int, 9> count{};
    for (const auto& p : data.players) ++count[static_cast<std::size_t>(p.position)];
    std::cout << "zolp-build-data: " << season << ": " << data.teams.size() << " teams, "
              << data.players.size() << " players (SP " << count[1] << ", RP " << count[2] << ", C "
              << count[3] << ", 1B " << count[4] << ", 2B " << count[5] << ", 3B " << count[6]
              << ", SS " << count[7] << ", OF " << count[8] << ") written to " << out << "\n";
  } catch (const std::invalid_argument&) {
    std::cerr << "zolp-build-data: the season must be a year such as 1989, not " << season_text
              << "\n";
    return 2;
  } catch (const std::out_of_range&) {
    // Reached when the number is too large for an int, such as 99999999999. This handler and the
    // one above must stand before the general one, because the first that matches is taken.
    std::cerr << "zolp-build-data: the season must be a year such as 1989, not " << season_text
              << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "zolp-build-data: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
