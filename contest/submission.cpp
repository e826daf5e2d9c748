/*
 * Turns one submission folder into a CheckedSubmission, either scored or rejected with a single
 * reason. CheckSubmission hands the work to CheckFolder, which sorts the directory's names by
 * kind, insists on one of each, compares the seasons in the names and then checks the contents.
 * These steps answer with an optional string: nothing means the step passed, a string ends the
 * check as the reason. Results go into the same CheckedSubmission, so a rejected one can be partly
 * filled. The BaseComparisons passed in carries data base results from folder to folder.
 */
#include "contest/submission.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "contest/season.h"
#include "gamedata/player_record.h"
#include "gamedata/setup_record.h"
#include "platform/cp437.h"
#include "platform/text_lines.h"

namespace zolp {
namespace {

constexpr int kMostEntries = 600;  // a draft's pool: the records and its free agents
constexpr std::size_t kMostSerialBytes = 4096;
constexpr std::size_t kMostSetupBytes = 64 * 1024;
constexpr std::size_t kMostDraftBytes = 1024 * 1024;
constexpr std::size_t kMostBaseBytes = 1024 * 1024;

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

enum class Kind { kNone, kSerial, kSetup, kBase, kDraft };

/// The kind of a file name in capitals.
Kind KindOf(const std::string& upper) {
  if (upper == kSerialFileName) return Kind::kSerial;
  if (upper.size() == 10 && upper.starts_with("MASTER.S") && IsDigit(upper[8]) &&
      IsDigit(upper[9])) {
    return Kind::kBase;
  }
  const std::size_t dot = upper.rfind('.');
  // A leading dot rules a name out, so ._JUNE.CRL does not count as a second setup file. An empty
  // name stops at the npos test, before upper[0] is looked at.
  if (dot == std::string::npos || dot == 0 || upper[0] == '.') return Kind::kNone;
  const std::string_view extension = std::string_view(upper).substr(dot);
  if (extension == ".CRL") return Kind::kSetup;
  if (extension.size() == 4 && IsDigit(extension[1]) && IsDigit(extension[2]) &&
      extension[3] == 'B') {
    return Kind::kDraft;
  }
  return Kind::kNone;
}

std::string KindWord(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

/// The names of one kind found in the folder, as they are on disk.
struct Found {
  std::vector<std::string> serial, setup, base, draft;
};

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

/// Reads the plain file `name` of the folder into `content`; the reason when
/// it is not a plain file, cannot be read or is longer than `most` bytes.
std::optional<std::string> ReadPlainFile(int dir_fd, const std::string& name, std::size_t most,
                                         std::string& content, struct stat* info = nullptr) {
  struct stat st {};
  if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return name + " cannot be read (" + std::strerror(errno) + ")";
  }
  if (!S_ISREG(st.st_mode)) return name + " is " + KindWord(st.st_mode) + ", not a file";
  // The name may have come to stand for something else since fstatat: O_NOFOLLOW makes the open
  // fail on a link, and O_NONBLOCK keeps it from waiting for a writer on a FIFO.
  Fd file{::openat(dir_fd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
  if (file.fd < 0) return name + " cannot be read (" + std::strerror(errno) + ")";
  // Asks again about the descriptor, since what was opened is what counts from here on; size and
  // time of change then belong to the file being read.
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return name + " is " + KindWord(st.st_mode) + ", not a file";
  }
  if (info != nullptr) *info = st;
  if (static_cast<std::uint64_t>(st.st_size) > most) {
    return name + " is too long for its kind (" + std::to_string(st.st_size) + " bytes)";
  }
  // One byte more than the size, so that a file that has not grown leaves room for the read that
  // returns 0 and ends the loop: 100 bytes get a buffer of 101.
  content.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    // A full buffer means the file has grown since fstat. It doubles until it is longer than the
    // limit, so a file that keeps growing cannot hold the loop for good.
    if (got == content.size()) {
      if (content.size() > most) return name + " is too long for its kind (it grew)";
      content.resize(content.size() * 2);
    }
    const ssize_t n = ::read(file.fd, content.data() + got, content.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return name + " cannot be read (" + std::strerror(errno) + ")";
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  content.resize(got);
  return std::nullopt;
}

BaseComparisons::Key KeyOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
          static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

/// Checks the data base file of the folder against the delivered one;
/// the reason when it cannot be read.
std::optional<std::string> CheckBase(int dir_fd, const std::string& name,
                                     const DeliveredSeason& delivered, BaseComparisons& comparisons,
                                     CheckedSubmission& out) {
  struct stat st {};
  if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return name + " cannot be read (" + std::strerror(errno) + ")";
  }
  if (S_ISREG(st.st_mode)) {
    if (const std::optional<std::string>* known = comparisons.Find(KeyOf(st))) {
      // known points at the remembered result, which may itself be nothing, meaning the same as
      // the delivered data base. A difference is noted in out and does not reject the submission.
      out.base_differs = *known;
      return std::nullopt;
    }
  }
  std::string content;
  // st is filled again from the opened descriptor, so the result below is remembered for the file
  // that was read, even if the name was given to another in between. A failed read is not
  // remembered.
  if (std::optional<std::string> why = ReadPlainFile(dir_fd, name, kMostBaseBytes, content, &st)) {
    return why;
  }
  out.base_differs = CompareBase(content, delivered);
  comparisons.Remember(KeyOf(st), out.base_differs);
  return std::nullopt;
}

/// A name from a file of the suite (code page 437) as a reason shows it.
std::string Shown(std::string_view cp437) {
  std::string text(cp437);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  }
  return Cp437ToUtf8(text);
}

std::string PickText(int k) {
  return "pick " + std::to_string(k);
}

/// Checks the draft's lines and scores both teams; the reason when it is
/// not a finished contest draft of the delivered players.
std::optional<std::string> CheckDraft(const std::string& name, std::string_view content,
                                      const DeliveredSeason& delivered, CheckedSubmission& out) {
  // Keeps the header and at most 121 picks, one past the 120 of a contest draft: enough to tell
  // that there are too many without keeping the rest.
  std::vector<std::string> kept;
  kept.reserve(kContestPicks + 2);
  ForEachDraftLine(content, [&](std::string_view line) {
    kept.emplace_back(line);
    return kept.size() <= static_cast<std::size_t>(kContestPicks) + 1;
  });
  if (kept.empty()) return name + " is empty";
  const DraftHeader header = ParseDraftHeader(kept[0]);
  if (!header.IsContest()) {
    return name + " is not a contest draft (two teams: yours at the keyboard, then the computer's)";
  }
  const int picks = static_cast<int>(kept.size()) - 1;
  if (picks < kContestPicks) {
    return name + " is incomplete: " + std::to_string(picks) + " of the " +
           std::to_string(kContestPicks) + " picks";
  }
  if (picks > kContestPicks) {
    return name + " has more than the " + std::to_string(kContestPicks) +
           " picks of a contest draft";
  }
  // Holds for an entry number the pick that took it, 0 while it is free. Picks count from 1, so 0
  // cannot be mistaken for one, and the extra element lets entry 600 be an index. The range tests
  // below must stay ahead of its use.
  std::array<int, kMostEntries + 1> drafted_at{};
  int team_slot = 0;
  for (int k = 1; k <= kContestPicks; ++k) {
    const PickLine pick = ParsePickLine(kept[k]);
    const std::string_view pick_name = TrimName(pick.name);
    if (pick.entry <= 0) return PickText(k) + " of " + name + " has no entry number";
    if (pick.entry > kMostEntries) {
      return PickText(k) + " of " + name + " has the entry number " + std::to_string(pick.entry) +
             ", past the " + std::to_string(kMostEntries) + " a draft holds";
    }
    if (drafted_at[pick.entry] != 0) {
      return PickText(k) + " of " + name + " drafts entry " + std::to_string(pick.entry) +
             " again (" + PickText(drafted_at[pick.entry]) + ")";
    }
    drafted_at[pick.entry] = k;
    int line = 0;
    bool free_agent = false;
    if (pick.entry <= delivered.record_count) {
      const std::string& record_name = delivered.players[pick.entry].name;
      if (pick_name != record_name) {
        return PickText(k) + " of " + name + " names \"" + Shown(pick_name) + "\" as entry " +
               std::to_string(pick.entry) + ", which is \"" + Shown(record_name) + "\"";
      }
      line = pick.entry;
    } else {
      if (pick_name.empty()) return PickText(k) + " of " + name + " names no player";
      free_agent = true;
      line = delivered.FreeAgentLine(pick_name);
    }
    const int played = line == 0 ? 0 : delivered.players[line].played;
    if (PlaceOfPick(k, header.teams, header.order_code).team == 1) {
      out.points += played;
      // A free agent has no delivered record, so he adds nothing for last season, even when the
      // results name him.
      out.last_season += line == 0 || free_agent ? 0 : delivered.players[line].last_season;
      if (free_agent) {
        ++out.free_agents;
        if (line == 0) ++out.free_agents_unknown;
      }
      if (team_slot < kPlayersPerTeam)
        out.team_lines[team_slot++] = static_cast<std::uint16_t>(line);
    } else {
      out.opponent_points += played;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckSetup(const std::string& name, std::string_view content,
                                      CheckedSubmission& out) {
  std::vector<std::string> lines;
  ForEachLine(content, [&lines](std::string_view line) {
    if (lines.size() <= kSetupLines) lines.emplace_back(line);
  });
  const std::size_t count = lines.size();
  std::optional<SetupRecord> record = SetupRecordFromLines(std::move(lines));
  if (!record) {
    return "the entry form " + name + " is cut short: " + std::to_string(count) + " of its " +
           std::to_string(kSetupLines) + " lines";
  }
  out.team = std::string(TrimName(record->team_name()));
  out.owner = std::string(TrimName(record->line[3]));
  if (out.team.empty()) return "the entry form " + name + " has no team name";
  if (out.owner.empty()) return "the entry form " + name + " has no owner's name";
  return std::nullopt;
}

// The order of the steps decides which reason a submission with several problems gets: missing or
// doubled files, then the wrong season, an unreadable file, an empty serial, the draft and last
// the entry form.
std::optional<std::string> CheckFolder(const std::string& path, const DeliveredSeason& delivered,
                                       BaseComparisons& comparisons, CheckedSubmission& out) {
  Fd dir_fd{::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC)};
  if (dir_fd.fd < 0) return std::string("the folder cannot be read (") + std::strerror(errno) + ")";
  // closedir also closes the descriptor the listing was opened on, so the listing gets a duplicate
  // and dir_fd stays open for the files, which are opened relative to it.
  const int list_fd = ::dup(dir_fd.fd);
  if (list_fd < 0) return std::string("the folder cannot be read (") + std::strerror(errno) + ")";
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(list_fd));
  if (!dir) {
    ::close(list_fd);
    return std::string("the folder cannot be read (") + std::strerror(errno) + ")";
  }
  Found found;
  // readdir returns null both at the end and on an error; errno, cleared beforehand, tells the two
  // apart after the loop.
  errno = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    switch (KindOf(Upper(name))) {
      case Kind::kSerial: found.serial.push_back(name); break;
      case Kind::kSetup: found.setup.push_back(name); break;
      case Kind::kBase: found.base.push_back(name); break;
      case Kind::kDraft: found.draft.push_back(name); break;
      case Kind::kNone: break;
    }
  }
  if (errno != 0) return std::string("the folder cannot be read (") + std::strerror(errno) + ")";

  const std::string base_name = delivered.player_base_name;
  const std::string extension = SeasonDraftExtension(delivered.season);
  // The serial first, so that a copy of a serial is told even when the
  // copy is rejected for another reason as well.
  std::optional<std::string> serial_problem;
  // A problem with reading is kept back until the names and seasons have passed. With two serial
  // files neither is read, as nothing tells which one counts.
  if (found.serial.size() == 1) {
    std::string content;
    serial_problem = ReadPlainFile(dir_fd.fd, found.serial[0], kMostSerialBytes, content);
    bool first = true;
    ForEachLine(content, [&](std::string_view line) {
      if (!first) return;
      first = false;
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
      // A read that failed midway can leave part of the file in content, so the line is not taken
      // over when there was a problem.
      if (!serial_problem) out.serial.assign(line);
    });
  }
  struct Wanted {
    const std::vector<std::string>* names;
    std::string what;
  };
  for (const Wanted& wanted :
       {Wanted{&found.serial, kSerialFileName}, Wanted{&found.setup, "setup file (NAME.CRL)"},
        Wanted{&found.base, "player data base (" + base_name + ")"},
        Wanted{&found.draft, "draft (NAME" + extension + ")"}}) {
    if (wanted.names->empty()) return "no " + wanted.what;
    if (wanted.names->size() > 1) {
      return "more than one " + wanted.what + ": " + NameList(*wanted.names);
    }
  }
  const std::string& base = found.base[0];
  const std::string& draft = found.draft[0];
  const std::string& setup = found.setup[0];
  const std::string base_upper = Upper(base), draft_upper = Upper(draft);
  // KindOf has fixed the shapes, so the digits have known places: in MASTER.S90 at 8, in JUNE.90B,
  // 8 characters long, at 8 - 3 = 5. Both give 90.
  const std::optional<int> base_season =
      SeasonOfTwoDigits(std::string_view(base_upper).substr(8, 2));
  const std::optional<int> draft_season =
      SeasonOfTwoDigits(std::string_view(draft_upper).substr(draft_upper.size() - 3, 2));
  // An empty season, from digits that SeasonOfTwoDigits does not take, compares unequal to a
  // number and so is rejected here too.
  for (auto [name, season] : {std::pair{&base, base_season}, std::pair{&draft, draft_season}}) {
    if (season != delivered.season) {
      return *name + " is of " +
             (season ? "the " + std::to_string(*season) + " season"
                     : std::string("no contest season")) +
             ", not of the " + std::to_string(delivered.season) + " contest";
    }
  }

  if (serial_problem) return serial_problem;
  std::string setup_content, draft_content;
  if (auto why = ReadPlainFile(dir_fd.fd, setup, kMostSetupBytes, setup_content)) return why;
  if (auto why = CheckBase(dir_fd.fd, base, delivered, comparisons, out)) return why;
  if (auto why = ReadPlainFile(dir_fd.fd, draft, kMostDraftBytes, draft_content)) return why;
  if (out.serial.empty()) return std::string(kSerialFileName) + " holds no serial";
  if (auto why = CheckDraft(draft, draft_content, delivered, out)) return why;
  if (auto why = CheckSetup(setup, setup_content, out)) return why;
  return std::nullopt;
}

}  // namespace

// Null means the key is not known; a pointer to an empty optional means known to be the same as
// the delivered data base. The pointer is good until Remember clears the map.
const std::optional<std::string>* BaseComparisons::Find(const Key& key) const {
  auto it = known_.find(key);
  return it == known_.end() ? nullptr : &it->second;
}

// At 65536 results the map is emptied as a whole; files seen before are then compared once more.
void BaseComparisons::Remember(const Key& key, std::optional<std::string> result) {
  if (known_.size() >= kMostRemembered) known_.clear();
  known_[key] = std::move(result);
}

bool IsSubmissionFileName(std::string_view name) {
  return KindOf(Upper(name)) != Kind::kNone;
}

// Finds the first byte that differs within the delivered records and turns it into a record number
// counted from 1: offset 0 is in record 1, offset kRecordLength in record 2.
std::optional<std::string> CompareBase(std::string_view content, const DeliveredSeason& delivered) {
  const std::size_t whole = static_cast<std::size_t>(delivered.record_count) * kRecordLength;
  const std::string_view expected = delivered.player_base;
  const std::size_t common = std::min({content.size(), whole, expected.size()});
  std::size_t at = 0;
  while (at < common && content[at] == expected[at]) ++at;
  if (at >= whole) return std::nullopt;
  // The submission's file ran out first. If it stops after 5 whole records, at / kRecordLength is
  // 5 and the reason names record 6, the first one missing.
  if (at == content.size()) {
    return "its " + delivered.player_base_name + " ends at record " +
           std::to_string(at / kRecordLength + 1) + " of the delivered " +
           std::to_string(delivered.record_count);
  }
  return "its " + delivered.player_base_name + " differs from the delivered one at record " +
         std::to_string(at / kRecordLength + 1);
}

// The scores count when accepted is true: a rejection can leave the points added up to the failing
// pick in out. A serial that was read stays as well.
CheckedSubmission CheckSubmission(const std::string& path, const std::string& shown,
                                  const DeliveredSeason& delivered, BaseComparisons& comparisons) {
  CheckedSubmission out;
  out.folder = shown;
  if (std::optional<std::string> why = CheckFolder(path, delivered, comparisons, out)) {
    out.reason = *why;
    out.accepted = false;
  } else {
    out.accepted = true;
  }
  return out;
}

}  // namespace zolp
