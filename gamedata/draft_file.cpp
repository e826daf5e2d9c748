/*
 * Turns draft file bytes into lines, and single lines into headers and picks and back. Both
 * ForEachDraftLine functions feed a DraftLineSplitter, which keeps its state between pieces, so a
 * file read in chunks is cut exactly like one held in memory. The parsers take lines by fixed
 * column and accept short ones. They do not judge a line, so a reader that must refuse bad input
 * asks FaultOfPickLine or the two IsWhole functions as well.
 */
#include "gamedata/draft_file.h"

#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text_lines.h"

namespace zolp {
namespace {

// The check is needed because substr throws when its start lies past the end. A short line thus
// gives a short or empty field.
std::string_view Part(std::string_view line, std::size_t first, std::size_t width) {
  if (first >= line.size()) return {};
  return line.substr(first, width);
}

// column counts from 0, so 37 means the first character after a whole header.
bool BlankFrom(std::string_view line, std::size_t column) {
  return line.size() <= column || line.find_first_not_of(' ', column) == std::string_view::npos;
}

// Cuts bytes fed in any pieces into draft file lines (the rule at the top of
// draft_file.h) and hands them on until the receiver has had enough.
class DraftLineSplitter {
 public:
  // Only a reference is kept, so the function passed in must outlive the splitter.
  explicit DraftLineSplitter(const std::function<bool(std::string_view)>& each) : each_(each) {}

  /// False once the receiver wants no more lines.
  bool Feed(std::string_view bytes) {
    for (char c : bytes) {
      if (done_) return false;
      if (mark_held_) {  // a Ctrl-Z that was not the last byte after all
        mark_held_ = false;
        Take(kEndOfFileMark);
      }
      if (c == kEndOfFileMark) {
        // Held back, not stored: if no byte follows, Finish never sees it and the mark is dropped.
        // If one does, the next turn of the loop puts it into the line.
        mark_held_ = true;
      } else {
        Take(c);
      }
    }
    return !done_;
  }
  /// The end of the file: a last line without a line end counts when it
  /// holds anything; empty lines held back are dropped.
  void Finish() {
    if (!done_ && started_) EndLine();
  }

 private:
  void Take(char c) {
    // after_cr_ outlives a call of Feed, so a CR LF split between two chunks still ends one line,
    // not two.
    if (c == '\n' && after_cr_) {  // the LF of a CR LF: the CR ended the line
      after_cr_ = false;
      return;
    }
    after_cr_ = c == '\r';
    if (c == '\r' || c == '\n') {
      EndLine();
      return;
    }
    started_ = true;
    // Lets the line grow to 4097 bytes and drops the rest, which bounds the memory while the line
    // still measures as too long.
    if (line_.size() <= kMaxDraftLineLength) line_ += c;
  }
  void EndLine() {
    if (line_.empty()) {
      // Only counted for now, since whether an empty line matters depends on a later line with
      // text.
      ++empty_held_;
    } else {
      // Text has followed, so the empty lines were inside the file and are delivered first, in
      // their place. "H", two empty lines and "P" give four calls, while the same empty lines
      // after "P" give none.
      for (; empty_held_ > 0 && !done_; --empty_held_) done_ = !each_({});
      if (!done_) done_ = !each_(line_);
    }
    line_.clear();
    started_ = false;
  }

  const std::function<bool(std::string_view)>& each_;
  std::string line_;
  bool started_ = false, after_cr_ = false, mark_held_ = false, done_ = false;
  std::size_t empty_held_ = 0;
};

}  // namespace

bool HeaderLineIsWhole(std::string_view line) {
  return BlankFrom(line, 37);
}

bool PickLineIsWhole(std::string_view line) {
  return BlankFrom(line, 31);
}

PickLineFault FaultOfPickLine(std::string_view line) {
  if (line.empty()) return PickLineFault::kEmpty;
  const std::string_view field = Part(line, 0, 5);
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  const std::size_t digits = i;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
  // With " 600 " the digits run from index 1 to 4, which passes. "12345" reaches 5 and fails, as
  // does a field without digits.
  if (i == digits || i > 4) return PickLineFault::kNoEntryNumber;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i != field.size()) return PickLineFault::kNoEntryNumber;
  if (!PickLineIsWhole(line)) return PickLineFault::kRunsOn;
  return PickLineFault::kNone;
}

void ForEachDraftLine(std::string_view content, const std::function<bool(std::string_view)>& each) {
  DraftLineSplitter splitter(each);
  if (splitter.Feed(content)) splitter.Finish();
}

void ForEachDraftLine(FileSystem& files, std::string_view name,
                      const std::function<bool(std::string_view)>& each) {
  // Read as records of one chunk each: the last one is cut short.
  constexpr std::size_t kChunk = 64 * 1024;
  DraftLineSplitter splitter(each);
  for (std::uint64_t n = 1;; ++n) {
    const std::string chunk = files.ReadRecord(name, n, kChunk);
    if (!splitter.Feed(chunk)) return;
    // A full chunk says nothing about the end, so a file of exactly 65536 bytes takes a second
    // read.
    if (chunk.size() < kChunk) break;
  }
  splitter.Finish();
}

DraftHeader NewDraftHeader(const PositionTable& positions) {
  DraftHeader header;
  for (int p = 1; p <= kPositionCount; ++p) header.per_position[p] = positions.PlayersPer(p);
  return header;
}

DraftHeader ParseDraftHeader(std::string_view line,
                             const std::array<int, kPositionCount + 1>& per_position) {
  DraftHeader header;
  header.teams = static_cast<int>(ReadNumber(Part(line, 0, 2)));
  std::string_view order = Part(line, 2, 1);
  header.order_code = order.empty() ? ' ' : order[0];
  header.planned_rounds = static_cast<int>(ReadNumber(Part(line, 3, 2)));
  header.computer_flags = std::string(Part(line, 5, kMaxTeams));
  // Padding to 16 keeps the indexing in IsComputerTeam and IsContest within the string for a short
  // line.
  header.computer_flags.resize(kMaxTeams, ' ');
  header.per_position = per_position;
  for (int p = 1; p <= kPositionCount; ++p) {
    // Pair 1 starts at index 21 and pair 8 at 35. The first pair that is missing altogether ends
    // the loop, and the caller's values stay for the rest.
    std::string_view pair = Part(line, 21 + 2 * static_cast<std::size_t>(p - 1), 2);
    if (pair.empty()) break;
    header.per_position[p] = static_cast<int>(ReadNumber(pair));
  }
  return header;
}

std::string FormatDraftHeader(const DraftHeader& header) {
  std::string line = RightAligned(NumberText(header.teams), 2);
  line += header.order_code;
  line += RightAligned(NumberText(header.planned_rounds), 2);
  std::string flags = header.computer_flags;
  flags.resize(kMaxTeams, ' ');
  line += flags;
  for (int p = 1; p <= kPositionCount; ++p) {
    line += RightAligned(NumberText(header.per_position[p]), 2);
  }
  return line;
}

std::string FormatPickLine(int entry, std::string_view name, std::string_view position_code,
                           std::string_view team_code) {
  // NumberText puts a blank before the digits, so entry 7 becomes " 7 " and is then padded to five
  // columns.
  std::string line = NumberText(entry) + " ";
  line.resize(5, ' ');
  std::string field(name.substr(0, 20));
  field.resize(20, ' ');
  line += field;
  std::string code(position_code.substr(0, 2));
  code.resize(2, ' ');
  line += code;
  line += ' ';
  line += team_code.substr(0, 3);
  return line;
}

PickLine ParsePickLine(std::string_view line) {
  PickLine pick;
  pick.entry = static_cast<int>(ReadNumber(Part(line, 0, 4)));
  pick.name = std::string(Part(line, 5, 20));
  pick.position_code = std::string(Part(line, 25, 2));
  std::string team(Part(line, 28, 3));
  // For an all-blank code find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  team.erase(team.find_last_not_of(' ') + 1);
  pick.team_code = team;
  return pick;
}

PickPlace PlaceOfPick(int k, int teams, char order_code) {
  PickPlace place;
  if (k < 1 || teams < 1) return place;
  place.round = (k - 1) / teams + 1;
  place.turn = k - (place.round - 1) * teams;
  // Pick 5 of four teams is turn 1 of round 2: team 4 with order "S", team 1 otherwise.
  place.team = order_code == 'S' && place.round % 2 == 0 ? teams + 1 - place.turn : place.turn;
  return place;
}

int RoundsCompleted(int picks, int teams) {
  // Integer division drops an unfinished round: 7 picks of two teams make 3.
  return teams < 1 ? 0 : picks / teams;
}

}  // namespace zolp
