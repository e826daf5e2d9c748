/*
 * Scores a draft from the command line and prints one line per team. RunScoreCommand parses the
 * arguments and settles folder, season and draft in that order, since each choice rests on the one
 * before; then it reads the files and builds the result in memory. Help and version text aside,
 * nothing reaches the output stream until reading and scoring have succeeded. Messages go to the
 * error stream, and the return value is the exit status. Owner names stay in code page 437 until
 * they are printed.
 */
#include "score/score_command.h"

#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>

#include "export/draft_command.h"
#include "export/draft_csv.h"
#include "gamedata/draft_file.h"
#include "gamedata/played_season.h"
#include "gamedata/season.h"
#include "gamedata/setup_record.h"
#include "platform/cp437.h"
#include "score/team_points.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: zolp-score [--dir DIR] [--csv] [--setup NAME] DRAFT";
// Both the help text and the --csv output print this; its four columns must keep the order of the
// CsvRow call in RunScoreCommand.
constexpr const char* kCsvHeader = "Team,Name,Points last season,Points in the season played";
/// TALLYMAN's name of the computer's team, and the width of an owner name.
constexpr const char* kComputerTeamName = "Quimboes";
constexpr std::size_t kOwnerNameWidth = 14;

// ParseArguments calls this before a folder is looked at, so the season shown is the default one
// in Options, not that of --dir.
void PrintHelp(std::ostream& out, const Season& season) {
  const std::vector<std::string> ext = DraftExtensions(season);
  out << "zolp-score (ZOLP): the points of every team of a draft of the ZOLP\n"
         "fantasy-baseball draft suite, by last season's figures and by the season as\n"
         "it was played\n"
      << kUsage
      << "\n"
         "\n"
         "DRAFT is the name of a draft in the data folder, with its extension (JUNE"
      << ext[0] << ")\nor without it (JUNE: the one of JUNE" << ext[0] << ", JUNE" << ext[1]
      << " and JUNE" << ext[2]
      << " that exists).\n"
         "The draft, the player data base "
      << season.PlayerBaseName() << " (the " << season.StatisticsYearText()
      << " figures) and the season as\nplayed " << season.PlayedBaseName() << " (the "
      << season.PlayedText()
      << " figures) are read from the data folder,\n"
         "for example: zolp-score --dir ~/.local/share/zolp JUNE\n"
         "\n"
         "Options:\n"
         "  --dir DIR      the data folder (default: the current folder)\n"
         "  --csv          comma-separated text, under the header row\n"
         "                 "
      << kCsvHeader
      << "\n"
         "  --setup NAME   the setup file NAME.CRL whose team name the user's team of a\n"
         "                 draft against the computer has (otherwise it is Owner 1)\n"
         "  --help         show this text and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "One line per team: its number in the draft, its name as the team reports\n"
         "name it, its points by the "
      << season.StatisticsYearText() << " figures and in the " << season.PlayedText()
      << " season as played.\n"
         "A player "
      << season.PlayedBaseName()
      << " does not hold scores 0 there; the line says how many.\n"
         "\n"
         "Exit status: 0 the points were written; 1 a file could not be read, or is\n"
         "not a draft; 2 a wrong command line.\n";
}

// The season is a starting value, handed to ChooseFolderSeason once the folder is known. An empty
// optional means that the argument was not given.
struct Options {
  Season season = Season::Default();
  std::string dir = ".";
  std::optional<std::string> setup;
  std::optional<std::string> draft;
  bool csv = false;
};

// Returns a status in each case; the optional type lets ParseArguments print the reason and leave
// in one return statement.
std::optional<int> BadCommand(std::ostream& err, const std::string& why) {
  err << "zolp-score: " << why << "\n" << kUsage << " (or --help)\n";
  return kCommandBadCommand;
}

/// Reads the command line into `options`; the exit status when the command
/// ends here (help, version, a wrong command line).
std::optional<int> ParseArguments(const std::vector<std::string>& args, Options& options,
                                  std::ostream& out, std::ostream& err) {
  // Set by "--": from there on, an argument starting with '-' is taken as the draft name.
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is too short for an option and counts as the draft name.
    if (!options_done && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        options_done = true;
      } else if (arg == "--help" || arg == "-h") {
        PrintHelp(out, options.season);
        return kCommandDone;
      } else if (arg == "--version") {
        out << "zolp-score (ZOLP) " << ZOLP_VERSION << "\n";
        return kCommandDone;
      } else if (arg == "--csv") {
        options.csv = true;
      } else {
        const std::size_t eq = arg.find('=');
        const std::string option = arg.substr(0, eq);
        // Serves --dir=DIR as well as --dir DIR. emplace makes options.setup present before its
        // value is known; the lines below fill it or end the command. A repeated option replaces
        // the earlier value.
        std::string* target = option == "--dir"     ? &options.dir
                              : option == "--setup" ? &options.setup.emplace()
                                                    : nullptr;
        if (target == nullptr) return BadCommand(err, "unknown option " + arg);
        // The next argument is taken as it stands, so "--dir --csv" names a folder "--csv".
        if (eq != std::string::npos) {
          *target = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
          *target = args[++i];
        } else {
          return BadCommand(err, option + " needs a value");
        }
        if (target->empty()) return BadCommand(err, option + " needs a value");
      }
      continue;
    }
    if (options.draft) return BadCommand(err, "one draft at a time");
    options.draft = arg;
  }
  if (!options.draft || options.draft->empty()) return BadCommand(err, "name the draft to score");
  // Tested before a file is read, so a malformed name gives the status of a wrong command line
  // even when the draft turns out not to need a setup file.
  if (options.setup) {
    const SetupName setup = ParseSetupName(*options.setup);
    if (!IsSetupName(setup.base) || !IsSetupFileName(setup.file)) {
      return BadCommand(err, *options.setup + " is not a setup name (up to 8 letters or digits)");
    }
  }
  return std::nullopt;
}

/// The names of teams 1 .. `teams` at [1] .., as TALLYMAN gives them.
std::vector<std::string> TeamNames(FileSystem& files, const Options& options,
                                   const std::string& draft_file, const DraftHeader& header,
                                   int teams) {
  // Slot 0 stays unused so that team numbers index directly. The "Owner n" defaults remain
  // wherever no other name is found.
  std::vector<std::string> names(static_cast<std::size_t>(teams) + 1);
  for (int t = 1; t <= teams; ++t)
    names[static_cast<std::size_t>(t)] = "Owner " + std::to_string(t);
  if (header.IsContest()) {
    // The setup file is read just for a draft against the computer; for other drafts a missing one
    // goes unnoticed.
    if (options.setup)
      names[1] = ReadSetupRecord(files, ParseSetupName(*options.setup).file).team_name();
    names[2] = kComputerTeamName;
    return names;
  }
  // NAME.yyB -> NAME.FZB, NAME.yyA -> NAME.FZA, ...
  const std::size_t point = draft_file.find('.');
  const std::string owner_file = draft_file.substr(0, point) + ".FZ" + draft_file.back();
  // A draft without an owner file is no error: its teams keep the defaults.
  if (!files.Exists(owner_file)) return names;
  int n = 0;
  for (const std::string& line : files.ReadLines(owner_file)) {
    // Lines beyond the last team are ignored, and a shorter file leaves the remaining teams with
    // their defaults.
    if (++n > teams) break;
    names[static_cast<std::size_t>(n)] = line.substr(0, kOwnerNameWidth);
  }
  return names;
}

std::string Number(long n) {
  return std::to_string(n);
}

}  // namespace

int RunScoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const fs::path& current, const EnvLookup& env) {
  Options options;
  if (std::optional<int> status = ParseArguments(args, options, out, err)) return *status;

  // An absolute --dir replaces the current folder, as operator/ does with an absolute right-hand
  // path.
  const fs::path dir = current / options.dir;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << "zolp-score: " << options.dir << " is not a folder\n";
    return kCommandFailed;
  }
  FileSystem files(dir, env);
  // The season is that of the folder's data base MASTER.Syy, as for the
  // programs.
  if (std::optional<int> status =
          ChooseFolderSeason(files, std::nullopt, options.dir, "zolp-score", options.season, err)) {
    return *status;
  }
  const DraftChoice choice =
      ChooseDraft(files, options.season, *options.draft, options.dir, "zolp-score", "score", err);
  if (choice.status != kCommandDone) return choice.status;

  const std::string base_name = options.season.PlayerBaseName();
  const std::string played_name = options.season.PlayedBaseName();
  std::vector<std::string> lines;
  std::vector<TeamPoints> points;
  std::vector<std::string> names;
  try {
    lines = ReadDraftLines(files, choice.file);
    // Must come before lines[0] is used for the header: a file that is no draft ends here with its
    // own message.
    if (std::optional<std::string> problem = DraftExportProblem(lines, choice.file)) {
      err << "zolp-score: " << *problem << "\n";
      return kCommandFailed;
    }
    // Looked for ahead of the reading so that the message can say which of the two is missing and
    // what it is for.
    for (const std::string& needed : {base_name, played_name}) {
      if (!files.Exists(needed)) {
        err << "zolp-score: "
            << (needed == base_name ? "the player data base " : "the season as played ") << needed
            << " is not in " << options.dir << "\n";
        return kCommandFailed;
      }
    }
    const PlayedSeason played = ReadPlayedSeason(files, played_name);
    points = ScoreTeams(lines, files.ReadAll(base_name), played);
    const DraftHeader header = ParseDraftHeader(lines[0]);
    // The team count is the size of points; points[i] belongs to names[i + 1].
    names = TeamNames(files, options, choice.file, header, static_cast<int>(points.size()));
  } catch (const DosError& e) {
    err << "zolp-score: cannot read " << e.what() << "\n";
    if (!e.hint.empty()) err << "zolp-score: " << e.hint << "\n";
    return kCommandFailed;
  }

  std::ostringstream text;
  int not_played = 0;
  if (options.csv) text << kCsvHeader << "\r\n";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TeamPoints& p = points[i];
    const std::string& name = names[i + 1];
    // Summed before the CSV branch moves on: a CSV row has no column for the count, so it shows in
    // the closing message alone.
    not_played += p.not_played;
    if (options.csv) {
      text << CsvRow({Number(static_cast<long>(i + 1)), Cp437ToUtf8(name), Number(p.last_season),
                      Number(p.played)});
      continue;
    }
    // Padded while one byte is still one character. After Cp437ToUtf8 an accented letter takes two
    // bytes, and padding by size would come out short. A name longer than kOwnerNameWidth stays
    // whole.
    std::string padded = name;
    if (padded.size() < kOwnerNameWidth) padded.resize(kOwnerNameWidth, ' ');
    char figures[80];
    std::snprintf(figures, sizeof figures, "  last season %6ld   %s as played %6ld", p.last_season,
                  options.season.PlayedText().c_str(), p.played);
    // The blank before 1-9 lines them up with two-digit team numbers.
    text << (i + 1 < 10 ? " " : "") << i + 1 << "  " << Cp437ToUtf8(padded) << figures;
    if (p.not_played > 0) {
      text << "  (" << p.not_played << (p.not_played == 1 ? " player" : " players") << " not in "
           << played_name << ")";
    }
    text << "\n";
  }
  const std::string bytes = text.str();
  // The flush is part of the test, because a full disk may show only when buffered bytes are
  // written out.
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
    err << "zolp-score: cannot write the standard output\n";
    return kCommandFailed;
  }
  // Goes to the error stream, so that CSV output stays free of it; the status is still
  // kCommandDone.
  if (not_played > 0) {
    err << "zolp-score: " << not_played
        << (not_played == 1 ? " drafted player is" : " drafted players are") << " not in "
        << played_name << ": 0 points in the season as played\n";
  }
  return kCommandDone;
}

}  // namespace zolp
