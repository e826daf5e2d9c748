/*
 * Settles which season and which draft a command line means, and reads the draft's lines.
 * ChooseDraft and ChooseFolderSeason turn a DosError into messages and an exit status, while
 * ReadDraftLines catches nothing and leaves errors to its caller. The season has to be known
 * before a draft can be chosen, because the extensions tried come from it.
 */
#include "export/draft_command.h"

#include "export/draft_csv.h"
#include "gamedata/draft_file.h"

namespace zolp {

namespace {

/// The header, the picks of 16 teams in 60 rounds, and one more line to
/// tell that there are too many: a file of any size is read no further.
constexpr int kMostDraftLines = 1 + kMaxTeams * kMostPlannedRounds + 1;

}  // namespace

std::vector<std::string> DraftExtensions(const Season& season) {
  return {season.DraftExtension(LeagueChoice::kBoth),
          season.DraftExtension(LeagueChoice::kAmerican),
          season.DraftExtension(LeagueChoice::kNational)};
}

DraftChoice ChooseDraft(FileSystem& files, const Season& season, const std::string& draft,
                        const std::string& dir, std::string_view command, std::string_view verb,
                        std::ostream& err) {
  const std::vector<std::string> extensions = DraftExtensions(season);
  std::vector<std::string> candidates;
  // A dot means the extension is given and just that name is tried. JUNE alone is tried with the
  // three extensions, and the message for a missing draft lists whatever was tried.
  if (draft.find('.') != std::string::npos) {
    candidates.push_back(draft);
  } else {
    for (const std::string& extension : extensions) candidates.push_back(draft + extension);
  }
  std::vector<std::string> found;
  try {
    for (const std::string& name : candidates) {
      if (files.Exists(name)) found.push_back(name);
    }
  } catch (const DosError& e) {
    // A name the file system cannot take is a wrong command line, status 2; another error is a
    // failure, status 1, with its hint on a line of its own.
    if (e.number == dos::kBadFileName) {
      err << command << ": " << draft << " is not a draft name (up to 8 letters or digits, and "
          << extensions[0] << ", " << extensions[1] << " or " << extensions[2]
          << "; name its folder with --dir)\n";
      return {"", kCommandBadCommand};
    }
    err << command << ": " << e.what() << "\n";
    if (!e.hint.empty()) err << command << ": " << e.hint << "\n";
    return {"", kCommandFailed};
  }
  if (found.empty()) {
    err << command << ": there is no draft " << candidates[0];
    for (std::size_t i = 1; i < candidates.size(); ++i) {
      err << (i + 1 == candidates.size() ? " or " : ", ") << candidates[i];
    }
    err << " in " << dir << "\n";
    return {"", kCommandFailed};
  }
  if (found.size() > 1) {
    err << command << ": " << draft << " names " << found.size() << " drafts (" << found[0];
    for (std::size_t i = 1; i < found.size(); ++i) err << ", " << found[i];
    err << "); give the one to " << verb << " with its extension\n";
    return {"", kCommandFailed};
  }
  return {found[0], kCommandDone};
}

// Stops at 1 + 16 * 60 + 1 = 962 lines, so a result of 962 tells that the file holds more than the
// largest draft.
std::vector<std::string> ReadDraftLines(FileSystem& files, const std::string& name) {
  std::vector<std::string> lines;
  ForEachDraftLine(files, name, [&lines](std::string_view line) {
    lines.emplace_back(line);
    return static_cast<int>(lines.size()) < kMostDraftLines;
  });
  return lines;
}

std::optional<int> ChooseFolderSeason(FileSystem& files, const std::optional<Season>& asked,
                                      const std::string& dir, std::string_view command,
                                      Season& season, std::ostream& err) {
  std::vector<std::string> names;
  try {
    names = files.List(kPlayerBasePattern).names;
  } catch (const DosError& e) {
    err << command << ": cannot list " << dir << ": " << e.what() << "\n";
    return kCommandFailed;
  }
  if (!asked) {
    season = SeasonOfFolder(names);
    return std::nullopt;
  }
  season = *asked;
  // A folder with no data base at all passes; one holding both the asked season's and another's is
  // refused, naming the first other one.
  for (const Season& other : DataBaseSeasons(names)) {
    if (other == season) continue;
    err << command << ": " << dir << " holds " << other.PlayerBaseName()
        << ", the data base of the " << other.PlayedText() << " season, not of "
        << season.PlayedText() << "\n";
    return kCommandBadCommand;
  }
  return std::nullopt;
}

}  // namespace zolp
