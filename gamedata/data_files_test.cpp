// The file-reading ends of the readers, on copies of the delivered files in a
// directory of their own (names found without regard to case).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "gamedata/player_base.h"
#include "gamedata/team_file.h"
#include "platform/files.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

class DataFilesTest : public testing::Test {
 protected:
  // The process number in the name keeps test processes running at the same time out of each
  // other's files.
  static fs::path FreshDirectory() {
    fs::path dir = fs::temp_directory_path() / ("zolp-data-files-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
  }
  static std::optional<std::string> NoSettings(const std::string&) { return std::nullopt; }

  DataFilesTest() : dir_(FreshDirectory()), files_(dir_, NoSettings) {
    fs::path data = fs::path(ZOLP_SOURCE_DIR) / "data";
    // Copied under a lower-case name while the tests ask for MASTER.S90, so a lookup that minded
    // case would fail.
    fs::copy_file(data / "MASTER.S90", dir_ / "master.s90", fs::copy_options::overwrite_existing);
    fs::copy_file(data / "BASEBALL.TEM", dir_ / "BASEBALL.TEM",
                  fs::copy_options::overwrite_existing);
  }
  ~DataFilesTest() override {
    // With an error code given, remove_all reports failure there instead of throwing, and an
    // exception leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Must stay declared before files_: members are built in this order, and files_ is constructed
  // from dir_.
  fs::path dir_;
  FileSystem files_;
};

TEST_F(DataFilesTest, ReadsTheDeliveredFiles) {
  EXPECT_EQ(CountPlayerRecords(files_, "MASTER.S90"), 561u);
  auto base = std::make_unique<PlayerBase>();
  ReadPlayerBase(files_, *base, "MASTER.S90");
  EXPECT_EQ(base->record_count, 561);
  TeamTable teams;
  ReadTeamFile(files_, LeagueChoice::kNational, teams);
  EXPECT_EQ(teams.teams_in_play, 12);
  EXPECT_EQ(teams.Code(1), "ATL");
}

TEST_F(DataFilesTest, MissingFilesAreFileNotFound) {
  fs::remove(dir_ / "BASEBALL.TEM");
  TeamTable teams;
  try {
    ReadTeamFile(files_, LeagueChoice::kBoth, teams);
    // Reached only when nothing was thrown; the handler below then checks the error's number.
    ADD_FAILURE() << "read a missing file";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number, dos::kFileNotFound);
  }
}

}  // namespace
}  // namespace zolp
