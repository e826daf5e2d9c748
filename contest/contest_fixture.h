// Tests and benchmarks only: submissions of a contest, as the submission
// diskette writes them, with drafts the computer makes for both teams
// (PICKSHOP's drafter, one seed per draft) and synthetic entry forms; and a
// stand-in for the season's results made from a data base.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pickshop/computer_drafter.h"
#include "pickshop/draft_state.h"
#include "platform/text_lines.h"

namespace zolp::testing_contest {

namespace fs = std::filesystem;

/// The header of a contest draft: two teams, team 1 at the keyboard.
inline constexpr const char* kContestHeader =
    " 2F600111111111111111"
    "10 5 5 5 5 5 520";

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

/// Draws finished contest drafts of one data base: the computer drafts both
/// teams, and the file says team 1 was at the keyboard, as a user who takes
/// the computer's advice would leave it.
class ContestDrafter {
 public:
  ContestDrafter(const std::string& team_file, const std::string& player_base)
      : fresh_(std::make_unique<DraftState>()), state_(std::make_unique<DraftState>()) {
    SetUpDraft(*fresh_, LeagueChoice::kBoth, team_file, player_base);
  }
  /// The draft file's bytes for `seed`.
  std::string Draft(std::uint32_t seed) {
    *state_ = *fresh_;
    state_->random = DraftRandom(seed);
    DraftHeader header =
        ParseDraftHeader(" 2F601111111111111111", state_->positions.players_per_position);
    BeginDraft(*state_, header);
    std::string file = std::string(kContestHeader) + "\r\n";
    const DrafterStop stop = PlayComputerDraft(*state_, [&file](std::string_view line) {
      file.append(line);
      file += "\r\n";
    });
    if (stop.end != DrafterEnd::kNone || !DraftComplete(*state_)) {
      throw std::runtime_error("the computer's draft ended early: " + DrafterEndMessage(stop));
    }
    return file;
  }

 private:
  std::unique_ptr<DraftState> fresh_, state_;
};

/// The 14 lines of a setup file with a team and an owner.
inline std::string SetupFile(const std::string& team, const std::string& owner) {
  std::string file;
  for (const std::string& line :
       {std::string("BASEBALL"), team, owner, std::string("1 Main Street"), std::string(""),
        std::string("Springfield"), std::string("IL"), std::string(""), std::string("62701"),
        std::string("(217) 555-0100"), std::string(""), std::string(""), std::string(""),
        std::string("")}) {
    file += line + "\r\n";
  }
  return file;
}

/// A submission folder: the four files, the data base MASTER.S90 a hard
/// link to `player_base` (as one copy serves many folders of a big test
/// contest; a file system allows some 65,000 links to a file).
inline void WriteSubmission(const fs::path& folder, const std::string& serial,
                            const std::string& setup, const fs::path& player_base,
                            const std::string& draft) {
  fs::create_directories(folder);
  WriteBytes(folder / "SERIALNU.MBR", serial + "\r\n");
  WriteBytes(folder / "ENTRY.CRL", setup);
  fs::create_hard_link(player_base, folder / "MASTER.S90");
  WriteBytes(folder / "ENTRY.90B", draft);
}

/// The points a record of `line` is given in the stand-in results: a
/// figure of its own, unlike its points of the season before.
inline int StandInPoints(int record, int last_season) {
  return (last_season * 7 + record * 131) % 1000;
}

/// PLAYED.S90 made from a data base: the same records, each with the points
/// of StandInPoints in columns 37-39.
inline std::string StandInResults(const std::string& player_base) {
  std::string results;
  int record = 0;
  ForEachLine(player_base, [&](std::string_view line) {
    std::string copy(line);
    copy.resize(80, ' ');
    ++record;
    const int last = std::atoi(copy.substr(36, 3).c_str());
    const std::string points = std::to_string(StandInPoints(record, last));
    copy.replace(36, 3, std::string(3 - points.size(), ' ') + points);
    results += copy + "\r\n";
  });
  return results;
}

}  // namespace zolp::testing_contest
