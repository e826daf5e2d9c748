/*
 * Carries out the export command from its arguments to its exit status. The arguments are read
 * into one set of options, which then settle the folder, the season and the draft in that order,
 * as each step needs the one before. The draft is checked and the data bases are read before the
 * CSV is built in memory, and only then is it written, so a failure up to that point leaves the
 * output untouched. Helpers that can end the run return a status or a reason, and an empty result
 * means to go on. Messages go to the error stream, apart from the CSV.
 */
#include "export/export_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "export/draft_command.h"
#include "export/draft_csv.h"
#include "gamedata/draft_file.h"
#include "gamedata/played_season.h"
#include "gamedata/player_record.h"
#include "gamedata/season.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

// Has no line end of its own: the help text and the error messages each add what follows it.
constexpr const char* kUsage =
    "usage: zolp-export [--dir DIR] [--season YEAR] [--output FILE] [--played] DRAFT";
// File names and extensions in the text come from the season given, and at least three draft
// extensions are needed. ParseArguments calls this before it has applied --season, so the names
// shown are those of the default season.
void PrintHelp(std::ostream& out, const Season& season) {
  const std::vector<std::string> ext = DraftExtensions(season);
  out << "zolp-export (ZOLP): writes a draft of the ZOLP fantasy-baseball draft suite as\n"
         "comma-separated text (CSV), for a spreadsheet\n"
      << kUsage
      << "\n"
         "\n"
         "DRAFT is the name of a draft in the data folder, with its extension (JUNE"
      << ext[0] << ")\nor without it (JUNE: the one of JUNE" << ext[0] << ", JUNE" << ext[1]
      << " and JUNE" << ext[2]
      << " that exists).\n"
         "The draft and the player data base "
      << season.PlayerBaseName()
      << " are read from the data folder\n"
         "(in a folder of another season: its MASTER.Syy and NAME.yyB, .yyA, .yyN),\n"
         "for example: zolp-export --dir ~/.local/share/zolp JUNE > june.csv\n"
         "\n"
         "Options:\n"
         "  --dir DIR          the data folder (default: the current folder)\n"
         "  --season YEAR      the contest season of the data folder, "
      << kFirstContestSeason << "-" << kLastContestSeason
      << " (default: the\n"
         "                     season of the folder's data base MASTER.Syy); a folder\n"
         "                     that holds another season's data base is refused\n"
         "  -o, --output FILE  write the CSV to FILE instead of the standard output\n"
         "  --played           add the figures of the season as it was played, from\n"
         "                     "
      << season.PlayedBaseName()
      << " in the data folder\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "One row per pick, after a header row: Pick, Round, Team, Player, Position, Real\n"
         "team, ERA, Strikeouts, Wins, Saves, Average, Runs, Hits, RBI, Stolen bases,\n"
         "Points, Bid price. With --played eleven more: Played ERA, Played strikeouts,\n"
         "Played wins, Played saves, Played average, Played runs, Played hits, Played\n"
         "RBI, Played stolen bases, Played points, and Played match: how the player was\n"
         "found in "
      << season.PlayedBaseName()
      << " (record, name, or none: then he scores 0). Rows end with\n"
         "CR LF; text is UTF-8.\n"
         "\n"
         "Exit status: 0 the draft was written; 1 a file could not be read or written, or\n"
         "is not a draft; 2 a wrong command line (or a --season the folder is not of).\n";
}

// What the command line asked for. An empty optional means the option was not given, which the run
// must tell apart from a default.
struct Options {
  Season season = Season::Default();
  // Kept as text until all arguments are read, so that the error can quote it; whether it is set
  // also tells ChooseFolderSeason if a season was demanded.
  std::optional<std::string> season_asked;  ///< the text of --season
  std::string dir = ".";
  std::optional<std::string> output;
  std::optional<std::string> draft;
  bool played = false;  ///< --played: the season as played too
};

// Compares the files themselves and not the spelling of their paths, so a link or a detour through
// another folder is recognised. An error counts as different, as with an output file that does not
// exist yet.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

/// Replaces (or creates) the file at `path` with `text`; the reason when
/// that fails.
std::optional<std::string> WriteFile(const fs::path& path, const std::string& text) {
  // Binary mode keeps the CR LF row ends as they are; text mode on Windows would add a second CR.
  // Opening empties an existing file, so the caller must rule out its input files first.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return std::strerror(errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Saved because fclose may change errno. The close comes first in the condition below, so it
  // happens after a short write too, and its own failure counts, as buffered text may reach the
  // disk only then.
  const int write_errno = errno;
  if (std::fclose(file) != 0 || !written) return std::strerror(written ? errno : write_errno);
  return std::nullopt;
}

/// Reads the command line into `options`; the exit status when the command
/// ends here (help, version, a wrong command line).
std::optional<int> ParseArguments(const std::vector<std::string>& args, Options& options,
                                  std::ostream& out, std::ostream& err) {
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is taken as a draft name, and after "--" so is anything else, which allows a name
    // that begins with a dash.
    if (!options_done && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        options_done = true;
        continue;
      }
      if (arg == "--help" || arg == "-h") {
        PrintHelp(out, options.season);
        return kExportDone;
      }
      if (arg == "--version") {
        out << "zolp-export (ZOLP) " << ZOLP_VERSION << "\n";
        return kExportDone;
      }
      if (arg == "--played") {
        options.played = true;
        continue;
      }
      // Without an equals sign eq is npos, and substr then gives the whole argument as the option.
      const std::size_t eq = arg.find('=');
      const std::string option = arg.substr(0, eq);
      // Points at the string that receives the value. emplace makes an empty one first and
      // replaces that of an earlier use, so the last of a repeated option counts.
      std::string* target = option == "--dir"      ? &options.dir
                            : option == "--season" ? &options.season_asked.emplace()
                            : option == "--output" || option == "-o" ? &options.output.emplace()
                                                                     : nullptr;
      // The form with an equals sign is for long options that take a value: "-o=FILE" is refused,
      // and so is "--played=yes", which matched nothing above.
      if (target == nullptr || (eq != std::string::npos && option == "-o")) {
        err << "zolp-export: unknown option " << arg << "\n" << kUsage << " (or --help)\n";
        return kExportBadCommand;
      }
      // The next argument is taken as the value even when it begins with a dash, and ++i keeps the
      // loop from reading it again.
      if (eq != std::string::npos) {
        *target = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        *target = args[++i];
      } else {
        err << "zolp-export: " << option << " needs a value\n" << kUsage << " (or --help)\n";
        return kExportBadCommand;
      }
      // Catches both "--dir=" and an empty argument after "--dir".
      if (target->empty()) {
        err << "zolp-export: " << option << " needs a value\n" << kUsage << " (or --help)\n";
        return kExportBadCommand;
      }
      continue;
    }
    if (options.draft) {
      err << "zolp-export: one draft at a time\n" << kUsage << " (or --help)\n";
      return kExportBadCommand;
    }
    options.draft = arg;
  }
  if (!options.draft || options.draft->empty()) {
    err << "zolp-export: name the draft to export\n" << kUsage << " (or --help)\n";
    return kExportBadCommand;
  }
  // Done after the loop, so --help or --version anywhere among valid arguments ends the command
  // before the year is judged.
  if (options.season_asked) {
    const std::string& year = *options.season_asked;
    // Four digits are required before std::stoi, which would otherwise throw on letters and read
    // "1989x" as 1989. Anything else becomes 0 and fails the range check.
    const bool digits = year.size() == 4 && std::all_of(year.begin(), year.end(), [](char c) {
                          return c >= '0' && c <= '9';
                        });
    const int played = digits ? std::stoi(year) : 0;
    if (played < kFirstContestSeason || played > kLastContestSeason) {
      err << "zolp-export: --season takes a contest season from " << kFirstContestSeason << " to "
          << kLastContestSeason << ", not " << year << "\n";
      return kExportBadCommand;
    }
    options.season = Season{played};
  }
  return std::nullopt;
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const fs::path& current, const EnvLookup& env) {
  Options options;
  if (std::optional<int> status = ParseArguments(args, options, out, err)) return *status;

  // A relative --dir is counted from the current folder; an absolute one replaces it, by the rules
  // of the path operator.
  const fs::path dir = current / options.dir;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << "zolp-export: " << options.dir << " is not a folder\n";
    return kExportFailed;
  }
  FileSystem files(dir, env);
  // A folder holding another season's data base than the one asked for is
  // refused: its drafts and players are not those of that season.
  const std::optional<Season> asked =
      options.season_asked ? std::optional<Season>(options.season) : std::nullopt;
  if (std::optional<int> status =
          ChooseFolderSeason(files, asked, options.dir, "zolp-export", options.season, err)) {
    return *status;
  }
  // Comes after the season is settled, since the draft extensions depend on it. ChooseDraft is
  // handed the error stream, so a failure is only passed on here.
  const DraftChoice choice =
      ChooseDraft(files, options.season, *options.draft, options.dir, "zolp-export", "export", err);
  if (choice.status != kExportDone) return choice.status;

  const std::string base_name = options.season.PlayerBaseName();
  std::vector<std::string> lines;
  std::string player_base;
  const std::string played_name = options.season.PlayedBaseName();
  std::optional<PlayedSeason> played;
  // One handler serves all the reads, so a DosError from any of them ends the command before
  // output begins.
  try {
    lines = ReadDraftLines(files, choice.file);
    // Must come before ExportDraftCsv, which is meant for lines that pass this check. It also
    // precedes the data base, so a wrong draft is the first thing reported.
    if (std::optional<std::string> problem = DraftExportProblem(lines, choice.file)) {
      err << "zolp-export: " << *problem << "\n";
      return kExportFailed;
    }
    if (!files.Exists(base_name)) {
      err << "zolp-export: the player data base " << base_name << " is not in " << options.dir
          << "\n";
      return kExportFailed;
    }
    player_base = files.ReadAll(base_name);
    if (options.played) {
      if (!files.Exists(played_name)) {
        err << "zolp-export: the season as played " << played_name << " is not in " << options.dir
            << "\n";
        return kExportFailed;
      }
      played = ReadPlayedSeason(files, played_name);
    }
  } catch (const DosError& e) {
    err << "zolp-export: cannot read " << e.what() << "\n";
    if (!e.hint.empty()) err << "zolp-export: " << e.hint << "\n";
    return kExportFailed;
  }

  // A null pointer leaves out the eleven columns of the season as played.
  const DraftCsv csv = ExportDraftCsv(lines, player_base, played ? &*played : nullptr);
  if (options.output) {
    const fs::path path = current / *options.output;
    // Must precede WriteFile, which would empty the input on opening it. The season as played is
    // compared only when it was read.
    if (SameFile(path, files.Resolve(choice.file)) || SameFile(path, files.Resolve(base_name)) ||
        (played && SameFile(path, files.Resolve(played_name)))) {
      err << "zolp-export: " << *options.output << " is the draft or the data base itself; name "
          << "another file for the CSV\n";
      return kExportBadCommand;
    }
    if (std::optional<std::string> why = WriteFile(path, csv.text)) {
      err << "zolp-export: cannot write " << *options.output << ": " << *why << "\n";
      return kExportFailed;
    }
  } else if (!out.write(csv.text.data(), static_cast<std::streamsize>(csv.text.size())).flush()) {
    // The flush in the condition above brings out a failure that buffering would hide until after
    // the command had reported success.
    err << "zolp-export: cannot write the standard output\n";
    return kExportFailed;
  }
  // The counts are notes, not failures: they follow a completed write and leave the exit status at
  // done.
  if (csv.without_statistics > 0) {
    err << "zolp-export: " << csv.without_statistics
        << (csv.without_statistics == 1 ? " pick names a player" : " picks name players")
        << " that " << base_name << " does not hold; the statistics are left empty\n";
  }
  if (csv.not_played > 0) {
    err << "zolp-export: " << csv.not_played
        << (csv.not_played == 1 ? " pick names a player" : " picks name players") << " that "
        << played_name << " does not hold; 0 points in the season as played (Played match: none)\n";
  }
  return kExportDone;
}

}  // namespace zolp
