// The contest of a table of submissions, one for each way a submission is
// accepted or rejected, against standings worked out by hand; and the
// command's conventions (help, version, exit statuses, outputs replaced).
#include "contest/contest_command.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "contest/contest_fixture.h"
#include "gamedata/draft_file.h"
#include "gamedata/player_record.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using testing_contest::ReadBytes;
using testing_contest::WriteBytes;

// The delivered data of the table: 120 players, "Player 001" .. "Player
// 120"; each made 1 point the season before and, in the season as it was
// played, as many points as his record number. The results name one more
// player, the free agent "Newcomer, Ned", with 500 points.
constexpr int kPlayers = 120;

// Pads the number to three digits, so each name used here is ten characters long ("Player 007").
// The tests below count on that when they overwrite a name in place without moving the columns
// after it.
std::string PlayerName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "Player %03d", n);
  return name;
}

// Makes one line of a data base or results file, CR LF included. Tests further down patch such
// lines by byte offset: a line is 82 bytes with its end, the name starts at offset 10, and the
// points are the three bytes from offset 36. A change of the record layout must be carried to
// those places.
std::string Record(const std::string& name, int position, int points) {
  PlayerRecord record;
  record.name = name;
  record.position = position;
  record.assigned_position = position;
  record.real_team = 1;
  record.draft_tier = 1;
  record.points = points;
  return FormatPlayerRecord(record) + "\r\n";
}

// The positions run 1 to 8 and start over, so record 119 gets (119 - 1) % 8 + 1 = 7 and record 120
// gets 8. With 1 point a player, a team's points of the season before simply count its picks found
// in this data base: 60 for a full team.
std::string DeliveredBase() {
  std::string base;
  for (int n = 1; n <= kPlayers; ++n) base += Record(PlayerName(n), (n - 1) % 8 + 1, 1);
  return base;
}

std::string DeliveredResults() {
  std::string results;
  for (int n = 1; n <= kPlayers; ++n) results += Record(PlayerName(n), (n - 1) % 8 + 1, n);
  return results + Record("Newcomer, Ned", 8, 500);
}

/// Pick k drafts entry `entry(k)`; team 1 has the odd picks.
std::string Draft(const std::function<int(int)>& entry, int picks = kContestPicks,
                  const std::string& header = testing_contest::kContestHeader) {
  // Picks are numbered from 1, and a smaller `picks` gives a draft that stops early. Each pick
  // carries the same position and club, SP and NYY, whatever the player's record says. The table
  // below still expects such drafts to be accepted, so only the entry number and the name have to
  // agree with the data base.
  std::string draft = header + "\r\n";
  for (int k = 1; k <= picks; ++k) {
    const int e = entry(k);
    // An entry past the 120 records is written as the free agent, whatever its number, so 121, 130
    // and 601 all come out as "Newcomer, Ned". A test that wants another name must replace it
    // afterwards.
    draft +=
        FormatPickLine(e, e <= kPlayers ? PlayerName(e) : "Newcomer, Ned", "SP", "NYY") + "\r\n";
  }
  return draft;
}

// Pick k takes record k, so team 1, with the odd picks, gets records 1, 3, ... 119 and the
// computer 2, 4, ... 120.
std::string GoodDraft() {
  return Draft([](int k) { return k; });
}

// One row of the table. The folder's name also supplies the team and owner names through Add, so
// it shows up in the expected standings. An empty `change` leaves the submission good.
struct Submission {
  std::string folder;
  std::function<void(const fs::path&)> change;  ///< from the good submission
  std::string serial;
};

// Builds a contest in a temporary folder: "data" for the delivered files, "subs" for the
// submissions and "out" for the results. Tests call Add for each submission and then Run, which
// may be repeated to see how a later run treats the outputs of an earlier one.
class ContestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run side by side in separate
    // processes out of each other's folders. A tree left under the same name is removed first,
    // since stray submissions would change the counts.
    root_ = fs::temp_directory_path() /
            ("zolp-contest-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "subs");
    fs::create_directories(root_ / "out");
    WriteBytes(root_ / "data" / "MASTER.S90", DeliveredBase());
    WriteBytes(root_ / "data" / "PLAYED.S90", DeliveredResults());
  }
  void TearDown() override {
    // After a failure the tree stays, so that the inputs and outputs can be looked at.
    if (!HasFailure()) fs::remove_all(root_);
  }

  /// A good submission in subs/FOLDER, then changed.
  void Add(const Submission& s) {
    // All four files are written in good form before `change` runs, so a change can rename, cut or
    // remove any of them and the rest of the submission stays valid. The team is "T" and at most
    // nine characters of the folder's name: "free-agent" becomes "Tfree-agen".
    const fs::path folder = root_ / "subs" / s.folder;
    fs::create_directories(folder);
    WriteBytes(folder / "SERIALNU.MBR", s.serial + "\r\n");
    WriteBytes(folder / "JUNE.CRL",
               testing_contest::SetupFile("T" + s.folder.substr(0, 9), "Owner of " + s.folder));
    WriteBytes(folder / "MASTER.S90", DeliveredBase());
    WriteBytes(folder / "JUNE.90B", GoodDraft());
    if (s.change) s.change(folder);
  }

  // Calls the command in this process with root_ as its current folder, so relative arguments such
  // as "subs" and the default output folder resolve inside the test's tree. The streams are copied
  // out only where the caller passes a string for them.
  int Run(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int status = RunContestCommand(args, o, e, root_, root_ / "data");
    if (out) *out = o.str();
    if (err) *err = e.str();
    return status;
  }

  std::string Output(const std::string& name) { return ReadBytes(root_ / "out" / name); }

  fs::path root_;
};

// Replaces a file whole, or makes it when it is not there, as the row "two-drafts" needs for
// JULY.90B.
void Rewrite(const fs::path& file, const std::string& bytes) {
  WriteBytes(file, bytes);
}

// Runs the whole table at once, because ranks, shared places and doubled serials only show between
// submissions. Each rejected row breaks the good submission in one way, and the reason expected
// for it must name that fault.
TEST_F(ContestTest, EverySubmissionIsRankedOrRejectedAsWorkedOutByHand) {
  const std::vector<Submission> table = {
      // Team 1 has the odd records: 1 + 3 + ... + 119 = 3600 points, 60 the
      // season before; its computer opponent 2 + 4 + ... + 120 = 3660.
      {"good", nullptr, "S-0001"},
      {"same-points", nullptr, "S-0000"},
      // Team 1 drafts the even records: 3660 against 3600.
      {"evens",
       [](const fs::path& f) {
         // Swaps the picks in pairs (1 takes record 2, 2 takes record 1, and so on to 119 and
         // 120), so the teams change places and no record is drafted twice. The margin becomes
         // 3660 - 3600 = 60.
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k % 2 ? k + 1 : k - 1; }));
       },
       "S-0002"},
      // Record 119 replaced by the free agent of 500 points: 3600 - 119 + 500;
      // a free agent has no points of the season before (59).
      {"free-agent",
       [](const fs::path& f) {
         // Entry 121 is the first past the data base. The total is 3981 against the computer's
         // unchanged 3660, a margin of 321.
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k == 119 ? 121 : k; }));
       },
       "S-0003"},
      // One the results do not name: 0 points, 3600 - 119.
      {"unknown-agent",
       [](const fs::path& f) {
         // Draft names entry 130 "Newcomer, Ned" as well, so the name is replaced by one of the
         // same 13 characters, which keeps the line's columns. The score of 3481 against 3660
         // gives a margin of -179.
         std::string draft = Draft([](int k) { return k == 119 ? 130 : k; });
         const std::size_t at = draft.find("Newcomer, Ned");
         draft.replace(at, 13, "Stranger, Sam");
         Rewrite(f / "JUNE.90B", draft);
       },
       "S-0004"},
      // A data base of its own with 999 points for record 1: reported, not used.
      {"edited-base",
       [](const fs::path& f) {
         std::string base = DeliveredBase();
         // Overwrites the three bytes of points in the first record. If the command counted last
         // season from this file, the entry would show 60 - 1 + 999 = 1058 instead of the 60
         // expected below.
         base.replace(36, 3, "999");
         Rewrite(f / "MASTER.S90", base);
       },
       "S-0005"},
      // Free agents appended by PICKSHOP are no difference.
      {"base-with-agent",
       [](const fs::path& f) {
         Rewrite(f / "MASTER.S90", DeliveredBase() + Record("Newcomer, Ned", 8, 0));
       },
       "S-0007"},
      // Names in lower case, as a diskette may show them.
      {"lower-case",
       [](const fs::path& f) {
         // The contents stay as they were; only the names change, and the entry must score like
         // "good".
         for (const char* name : {"SERIALNU.MBR", "JUNE.CRL", "MASTER.S90", "JUNE.90B"}) {
           std::string lower = name;
           for (char& c : lower) c = static_cast<char>(std::tolower(c));
           fs::rename(f / name, f / lower);
         }
       },
       "S-0008"},
      {"copy-a", nullptr, "S-0006"},
      {"copy-b", nullptr, " s-0006 "},
      {"no-serial", [](const fs::path& f) { fs::remove(f / "SERIALNU.MBR"); }, ""},
      {"empty-serial", [](const fs::path& f) { Rewrite(f / "SERIALNU.MBR", "  \r\n"); }, ""},
      {"no-setup", [](const fs::path& f) { fs::remove(f / "JUNE.CRL"); }, "S-0010"},
      {"no-base", [](const fs::path& f) { fs::remove(f / "MASTER.S90"); }, "S-0011"},
      {"no-draft", [](const fs::path& f) { fs::remove(f / "JUNE.90B"); }, "S-0012"},
      {"two-drafts", [](const fs::path& f) { Rewrite(f / "JULY.90B", GoodDraft()); }, "S-0013"},
      {"draft-fifo",
       [](const fs::path& f) {
         // Opening a FIFO for reading normally blocks until something writes to it, so a run that
         // opened this one like a file could hang. The kind of file has to be found out first.
         fs::remove(f / "JUNE.90B");
         ASSERT_EQ(::mkfifo((f / "JUNE.90B").c_str(), 0644), 0);
       },
       "S-0014"},
      {"serial-fifo",
       [](const fs::path& f) {
         // The serial cannot be read from a FIFO, so the rejected row is expected with an empty
         // serial column.
         fs::remove(f / "SERIALNU.MBR");
         ASSERT_EQ(::mkfifo((f / "SERIALNU.MBR").c_str(), 0644), 0);
       },
       ""},
      {"draft-folder",
       [](const fs::path& f) {
         // A folder may bear a draft's name. It is reported as a folder under that name, not as a
         // missing draft.
         fs::remove(f / "JUNE.90B");
         fs::create_directory(f / "JUNE.90B");
       },
       "S-0015"},
      {"incomplete",
       [](const fs::path& f) { Rewrite(f / "JUNE.90B", Draft([](int k) { return k; }, 119)); },
       "S-0016"},
      // A copy cut off in the middle of pick 100.
      {"half-written",
       [](const fs::path& f) {
         const std::string draft = GoodDraft();
         // Takes off twenty pick lines of 33 bytes and 15 bytes more, which leaves 99 whole picks
         // and 18 bytes of pick 100. The expected reason counts the partial line too: 100 of the
         // 120 picks.
         Rewrite(f / "JUNE.90B", draft.substr(0, draft.size() - 20 * 33 - 15));
       },
       "S-0017"},
      {"too-long",
       [](const fs::path& f) {
         // The extra line has no CR LF after it, and must count as a pick too many all the same.
         Rewrite(f / "JUNE.90B", GoodDraft() + FormatPickLine(1, "Player 001", "SP", "NYY"));
       },
       "S-0018"},
      {"three-teams",
       [](const fs::path& f) {
         // The 120 picks are those of the good draft, so only the header can cause the rejection.
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k; }, 120,
                                       " 3F600111111111111111"
                                       "10 5 5 5 5 5 520"));
       },
       "S-0019"},
      {"computer-first",
       [](const fs::path& f) {
         // Again only the header differs from the good draft; the reason expected is the same as
         // for "three-teams".
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k; }, 120,
                                       " 2F601111111111111111"
                                       "10 5 5 5 5 5 520"));
       },
       "S-0020"},
      {"wrong-name",
       [](const fs::path& f) {
         // The entry number stays 7 and the new name is as long as the old, so the line still
         // reads correctly and only the comparison of name with record can fail.
         std::string draft = GoodDraft();
         const std::size_t at = draft.find("Player 007");
         draft.replace(at, 10, "Player 700");
         Rewrite(f / "JUNE.90B", draft);
       },
       "S-0021"},
      {"no-entry",
       [](const fs::path& f) {
         std::string draft = GoodDraft();
         // Blanks the number and leaves the name, so the pick must be rejected even though its
         // player could be found by name.
         draft.replace(draft.find(" 7   Player 007"), 5, "     ");
         Rewrite(f / "JUNE.90B", draft);
       },
       "S-0022"},
      {"past-600",
       [](const fs::path& f) {
         // 601 is the first number over the limit of 600 that the reason quotes.
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k == 5 ? 601 : k; }));
       },
       "S-0023"},
      {"twice",
       [](const fs::path& f) {
         // Entry 12 was already taken by pick 12, and the later pick is the one reported. Both
         // picks are even, so they belong to the computer's team: its picks are checked for
         // repeats like the contestant's.
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k == 40 ? 12 : k; }));
       },
       "S-0024"},
      {"form-cut",
       [](const fs::path& f) {
         const std::string form = testing_contest::SetupFile("Cut", "Carl Cut");
         std::size_t end = 0;
         // Each round moves `end` just past the next line feed, so after nine rounds the cut falls
         // on a line boundary and nine whole lines of the form are left.
         for (int i = 0; i < 9; ++i) end = form.find('\n', end) + 1;
         Rewrite(f / "JUNE.CRL", form.substr(0, end));
       },
       "S-0025"},
      {"no-team",
       [](const fs::path& f) { Rewrite(f / "JUNE.CRL", testing_contest::SetupFile("  ", "Nat")); },
       "S-0026"},
      {"no-owner",
       [](const fs::path& f) { Rewrite(f / "JUNE.CRL", testing_contest::SetupFile("Team", "")); },
       "S-0027"},
      {"other-season",
       [](const fs::path& f) {
         // The season is taken from the file names, as the contents are still the good ones. Both
         // files are of the wrong season, but a submission gets a single reason, here the data
         // base's; "mixed-seasons" below gets the draft's.
         fs::rename(f / "MASTER.S90", f / "MASTER.S85");
         fs::rename(f / "JUNE.90B", f / "JUNE.85B");
       },
       "S-0028"},
      {"mixed-seasons", [](const fs::path& f) { fs::rename(f / "JUNE.90B", f / "JUNE.85B"); },
       "S-0029"},
      {"empty",
       [](const fs::path& f) {
         // With everything gone, the serial file is the one reported as missing.
         for (const char* name : {"SERIALNU.MBR", "JUNE.CRL", "MASTER.S90", "JUNE.90B"}) {
           fs::remove(f / name);
         }
       },
       ""},
  };
  for (const Submission& s : table) {
    SCOPED_TRACE(s.folder);
    Add(s);
  }
  // Lies beside "subs", not in it, so that it can be named on the command line as a FOLDER that is
  // no folder.
  ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0644), 0);

  std::string out, err;
  // A FOLDER that is missing or is no folder becomes a row of rejected.csv. It does not fail the
  // run or put a message on `err`. The 28 rejections are these two and 26 of the submissions.
  ASSERT_EQ(Run({"-o", "out", "subs", "missing", "fifo"}, &out, &err), kContestDone) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(out,
            "zolp-contest: 8 entries ranked, 28 submissions rejected; the standings are in out\n");

  // Equal points share a place and use up the places after it: five entries are third, so the next
  // is eighth. Within a shared place the order is by serial. The margin is the contestant's points
  // less the computer's, 3600 - 3660 = -60 for "good".
  EXPECT_EQ(Output("standings.csv"),
            "Rank,Serial,Team,Owner,Points,Points last season,Margin\r\n"
            "1,S-0003,Tfree-agen,Owner of free-agent,3981,59,321\r\n"
            "2,S-0002,Tevens,Owner of evens,3660,60,60\r\n"
            "3,S-0000,Tsame-poin,Owner of same-points,3600,60,-60\r\n"
            "3,S-0001,Tgood,Owner of good,3600,60,-60\r\n"
            "3,S-0005,Tedited-ba,Owner of edited-base,3600,60,-60\r\n"
            "3,S-0007,Tbase-with,Owner of base-with-agent,3600,60,-60\r\n"
            "3,S-0008,Tlower-cas,Owner of lower-case,3600,60,-60\r\n"
            "8,S-0004,Tunknown-a,Owner of unknown-agent,3481,59,-179\r\n");
  // The serials "S-0006" and " s-0006 " count as one, so blanks around a serial and its case do
  // not matter. Neither copy is ranked, and both rows carry the same reason naming both folders.
  const std::string copies = "serial S-0006 was submitted 2 times: subs/copy-a, subs/copy-b";
  // The rows come sorted by folder, not in the order of the command line, so the result does not
  // hang on which thread finishes first. A field holding a comma or a quotation mark is quoted,
  // with inner quotation marks doubled, as the row "wrong-name" shows.
  EXPECT_EQ(
      Output("rejected.csv"),
      "Folder,Serial,Reason\r\n"
      "fifo,,it is not a folder\r\n"
      "missing,,there is no such folder\r\n"
      "subs/computer-first,S-0020,\"JUNE.90B is not a contest draft (two teams: yours at "
      "the keyboard, then the computer's)\"\r\n"
      "subs/copy-a,S-0006,\"" +
          copies +
          "\"\r\n"
          "subs/copy-b,s-0006,\"" +
          copies +
          "\"\r\n"
          "subs/draft-fifo,S-0014,\"JUNE.90B is a FIFO, not a file\"\r\n"
          "subs/draft-folder,S-0015,\"JUNE.90B is a folder, not a file\"\r\n"
          "subs/empty,,no SERIALNU.MBR\r\n"
          "subs/empty-serial,,SERIALNU.MBR holds no serial\r\n"
          "subs/form-cut,S-0025,the entry form JUNE.CRL is cut short: 9 of its 14 lines\r\n"
          "subs/half-written,S-0017,JUNE.90B is incomplete: 100 of the 120 picks\r\n"
          "subs/incomplete,S-0016,JUNE.90B is incomplete: 119 of the 120 picks\r\n"
          "subs/mixed-seasons,S-0029,\"JUNE.85B is of the 1985 season, not of the 1990 "
          "contest\"\r\n"
          "subs/no-base,S-0011,no player data base (MASTER.S90)\r\n"
          "subs/no-draft,S-0012,no draft (NAME.90B)\r\n"
          "subs/no-entry,S-0022,pick 7 of JUNE.90B has no entry number\r\n"
          "subs/no-owner,S-0027,the entry form JUNE.CRL has no owner's name\r\n"
          "subs/no-serial,,no SERIALNU.MBR\r\n"
          "subs/no-setup,S-0010,no setup file (NAME.CRL)\r\n"
          "subs/no-team,S-0026,the entry form JUNE.CRL has no team name\r\n"
          "subs/other-season,S-0028,\"MASTER.S85 is of the 1985 season, not of the 1990 "
          "contest\"\r\n"
          "subs/past-600,S-0023,\"pick 5 of JUNE.90B has the entry number 601, past the 600 a "
          "draft holds\"\r\n"
          "subs/serial-fifo,,\"SERIALNU.MBR is a FIFO, not a file\"\r\n"
          "subs/three-teams,S-0019,\"JUNE.90B is not a contest draft (two teams: yours at the "
          "keyboard, then the computer's)\"\r\n"
          "subs/too-long,S-0018,JUNE.90B has more than the 120 picks of a contest draft\r\n"
          "subs/twice,S-0024,pick 40 of JUNE.90B drafts entry 12 again (pick 12)\r\n"
          "subs/two-drafts,S-0013,\"more than one draft (NAME.90B): JULY.90B, JUNE.90B\"\r\n"
          "subs/wrong-name,S-0021,\"pick 7 of JUNE.90B names \"\"Player 700\"\" as entry 7, "
          "which is \"\"Player 007\"\"\"\r\n");

  const std::string text = Output("standings.txt");
  // The letter at the end of a row marks an entry with something to note: F on the one with the
  // free agent, D on the one whose data base differs.
  EXPECT_NE(text.find("    1 S-0003           Tfree-agen Owner of free-agent    3981     59"
                      "     321 F\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    3 S-0005           Tedited-ba Owner of edited-base   3600     60"
                      "     -60 D\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Its MASTER.S90 differs from the delivered one at record 1; scored by"),
            std::string::npos);
  // Stranger, Sam of "unknown-agent" is the one drafted name that the results lack.
  EXPECT_NE(text.find("1 not found"), std::string::npos);
  // Walks the report line by line. Every line, the last included, must end in CR LF and hold at
  // most 79 characters. The ASSERT is needed to end the loop: with `end` at npos, end + 2 would
  // wrap round to 1 and the walk would start again.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    start = end + 2;
  }

  // The page must stand on its own: no script, and no address that a browser would fetch from.
  const std::string page = Output("standings.html");
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("http"), std::string::npos);
  // Best picks: the shortstop of record 119 is on team 1 of five accepted
  // entries (the two copies of a serial had him too, and do not count), the
  // outfielder of record 120 only in "evens", the free agent in "free-agent".
  EXPECT_NE(page.find("<td>Player 119</td><td class=\"n\">119</td><td class=\"n\">5</td>"),
            std::string::npos);
  EXPECT_NE(page.find("<td>Player 120</td><td class=\"n\">120</td><td class=\"n\">1</td>"),
            std::string::npos);
  EXPECT_NE(page.find("<td>Newcomer, Ned</td><td class=\"n\">500</td><td class=\"n\">1</td>"),
            std::string::npos);
}

// Three runs over one output folder: one that succeeds, one that cannot replace an output, and one
// after the obstacle is gone.
TEST_F(ContestTest, TheOutputsAreReplacedWholeAndAFailureLeavesTheOldOnes) {
  Add({"good", nullptr, "S-0001"});
  ASSERT_EQ(Run({"-o", "out", "subs"}), kContestDone);
  const std::string first = Output("standings.csv");
  EXPECT_NE(first.find("S-0001"), std::string::npos);

  Add({"evens",
       [](const fs::path& f) {
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k % 2 ? k + 1 : k - 1; }));
       },
       "S-0002"});
  // An output that cannot be replaced (a folder in its place): nothing is.
  fs::remove(root_ / "out" / "standings.html");
  // A file cannot be renamed over a folder. Were that noticed only at the rename of
  // standings.html, outputs already renamed would be new beside old ones, so the old standings.csv
  // must still be there unchanged.
  fs::create_directory(root_ / "out" / "standings.html");
  std::string err;
  EXPECT_EQ(Run({"--output=out", "subs"}, nullptr, &err), kContestFailed);
  EXPECT_NE(err.find("zolp-contest: cannot replace"), std::string::npos) << err;
  EXPECT_EQ(Output("standings.csv"), first);
  // Temporaries have names beginning with a dot, so a failed run must leave no such name behind.
  for (const auto& entry : fs::directory_iterator(root_ / "out")) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }

  fs::remove(root_ / "out" / "standings.html");
  EXPECT_EQ(Run({"-o", "out", "subs"}), kContestDone);
  EXPECT_NE(Output("standings.csv").find("S-0002"), std::string::npos);
}

// A child process does the second run, because the signal is meant to kill it. The parent then
// looks at what the child left in the output folder.
TEST_F(ContestTest, AStopSignalDuringTheRenamesLeavesTheNewSetWhole) {
  Add({"good", nullptr, "S-0001"});
  ASSERT_EQ(Run({"-o", "out", "subs"}), kContestDone);
  const char* const names[] = {"standings.txt", "standings.csv", "rejected.csv", "standings.html"};
  std::vector<std::string> old;
  for (const char* name : names) old.push_back(Output(name));

  Add({"evens",
       [](const fs::path& f) {
         Rewrite(f / "JUNE.90B", Draft([](int k) { return k % 2 ? k + 1 : k - 1; }));
       },
       "S-0002"});
  // Without a rejected submission, rejected.csv would be the same before and after, and the check
  // that each of the four outputs changed would fail for it.
  Add({"no-setup", [](const fs::path& f) { fs::remove(f / "JUNE.CRL"); }, "S-0010"});
  // The run is told to stop as soon as the first output is in place.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGTERM, SIG_DFL);
    // The child inherits the signal mask and the handling of SIGTERM from whatever started the
    // test. Both are reset, or a blocked or ignored SIGTERM would let the run end normally.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // The signal is sent right after the first rename. It must stay pending until the last output
    // is in place and take effect then, so the _exit below is not reached. Status 10 or 11 would
    // mean that the signal never stopped the run. _exit also keeps the child out of TearDown,
    // which would delete the tree under the parent.
    SetContestRenameHookForTesting([](const std::string&) { ::kill(::getpid(), SIGTERM); });
    ::_exit(Run({"-o", "out", "subs"}) == kContestDone ? 10 : 11);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Death by SIGTERM shows that the signal was held back and not swallowed.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i]);
    // Compared inside EXPECT_TRUE, so a failure does not print two whole files.
    EXPECT_TRUE(Output(names[i]) != old[i]);
  }
  EXPECT_NE(Output("rejected.csv").find("S-0010"), std::string::npos);
  for (const auto& entry : fs::directory_iterator(root_ / "out")) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }
}

// Only a name of the exact form .OUTPUT.NUMBER.tmp, with OUTPUT one of the four outputs and NUMBER
// a process that is not running, may be deleted. The user's own files in the folder must survive.
TEST_F(ContestTest, ARunClearsOnlyTheTemporariesThatAKilledRunLeft) {
  Add({"good", nullptr, "S-0001"});
  // 99999999 is past the largest process number: no run owns those.
  const std::vector<std::string> left = {
      ".standings.txt.99999999.tmp", ".standings.csv.99999999.tmp", ".rejected.csv.99999999.tmp",
      ".standings.html.99999999.tmp", ".standings.txt.0.tmp"};
  // The last name carries the number of this test's parent process, which is alive while the run
  // goes on, so that temporary is still in use.
  const std::vector<std::string> kept = {
      "notes.txt",
      "standings.txt.99999999.tmp",    // no leading dot
      ".standings.txt.tmp",            // no process number
      ".standings.txt.12ab.tmp",       // not a number
      ".standings.txt.99999999.tmp~",  // another name
      ".standings.xls.99999999.tmp",   // not an output of the run
      ".other.csv.99999999.tmp",
      // The temporary of a run still going (this one) is its own.
      ".standings.txt." + std::to_string(::getppid()) + ".tmp",
  };
  // Number 0 among these needs care: kill(0, 0), the usual way to ask whether a process exists,
  // addresses the caller's own process group and succeeds, yet no run has that number.
  for (const std::string& name : left) WriteBytes(root_ / "out" / name, "left\n");
  for (const std::string& name : kept) WriteBytes(root_ / "out" / name, "mine\n");
  // Matches the form and belongs to no running process, but is a folder, and must be left alone.
  fs::create_directory(root_ / "out" / ".standings.csv.99999998.tmp");

  ASSERT_EQ(Run({"-o", "out", "subs"}), kContestDone);
  for (const std::string& name : left) {
    SCOPED_TRACE(name);
    // symlink_status looks at the name itself and does not follow links, so a dangling link would
    // count as still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "out" / name)));
  }
  for (const std::string& name : kept) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Output(name), "mine\n");
  }
  EXPECT_TRUE(fs::is_directory(root_ / "out" / ".standings.csv.99999998.tmp"));
}

TEST_F(ContestTest, AFolderIsOneSubmissionHoweverOftenItIsNamed) {
  Add({"s01", nullptr, "S-0001"});
  Add({"s02", nullptr, "S-0002"});
  // A relative link target is resolved from the folder that holds the link, so "subs" means
  // root_/subs whatever the test's working folder is.
  fs::create_directory_symlink("subs", root_ / "subs-link");
  struct Row {
    std::string name;
    std::vector<std::string> args;
  } const rows[] = {
      {"alone and through its parent", {"-o", "out", "subs/s01", "subs/s01", "subs"}},
      {"through a link to its parent", {"-o", "out", "subs", "subs-link"}},
      // The output folder is made before the folders are walked.
      {"with the output folder among the submissions", {"-o", "subs/out", "subs"}},
      {"the output folder there from a run before", {"-o", "subs/out", "subs"}},
  };
  // The rows run in order on one tree, and the fourth relies on the third having left subs/out
  // with its outputs. Were that folder taken for a submission, it would be counted as rejected.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string out, err;
    ASSERT_EQ(Run(row.args, &out, &err), kContestDone) << err;
    // The space before the 2 keeps a count such as 12 from matching.
    EXPECT_NE(out.find(" 2 entries ranked, 0 submissions rejected"), std::string::npos) << out;
    // args[1] is the output folder in each row, the value after -o. The two entries tie, so S-0001
    // comes first with rank 1 by its serial.
    const fs::path csv = root_ / row.args[1] / "standings.csv";
    EXPECT_NE(ReadBytes(csv).find("1,S-0001,Ts01,"), std::string::npos) << ReadBytes(csv);
  }
}

TEST_F(ContestTest, CommandLine) {
  // An empty `out_has` or `err_has` checks nothing, since find("") succeeds in any text. No
  // submission is added in this test: the row that makes new/out shows that a run without entries
  // still succeeds and writes its outputs.
  struct Row {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string out_has, err_has;
  } const rows[] = {
      {"help", {"--help"}, kContestDone, "--season YEAR", ""},
      {"version", {"--version"}, kContestDone, "zolp-contest (ZOLP) ", ""},
      {"no folder", {}, kContestBadCommand, "", "name the folders of the submissions"},
      {"unknown option",
       {"--seasons", "1990", "subs"},
       kContestBadCommand,
       "",
       "unknown option --seasons"},
      {"season out of range",
       {"--season", "1993", "subs"},
       kContestBadCommand,
       "",
       "not a contest season (1978-1992)"},
      {"season without a value", {"subs", "--season"}, kContestBadCommand, "", "needs a value"},
      {"jobs zero", {"--jobs", "0", "subs"}, kContestBadCommand, "", "is not 1-256"},
      {"a file for the output folder",
       {"-o", "data/PLAYED.S90", "subs"},
       kContestFailed,
       "",
       "it is not a folder"},
      {"an output folder not there yet is made", {"-o", "new/out", "subs"}, kContestDone, "", ""},
      {"no results for the season",
       {"--season", "1985", "subs"},
       kContestFailed,
       "",
       "the delivered MASTER.S85 of the 1985 season is not in"},
      {"no data",
       {"--data", "subs", "subs"},
       kContestFailed,
       "",
       "(name the data folder with --data)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string out, err;
    EXPECT_EQ(Run(row.args, &out, &err), row.status);
    EXPECT_NE(out.find(row.out_has), std::string::npos) << out;
    EXPECT_NE(err.find(row.err_has), std::string::npos) << err;
  }
  // Both levels of new/out were missing before the run.
  EXPECT_TRUE(fs::is_regular_file(root_ / "new" / "out" / "standings.csv"));
}

TEST_F(ContestTest, ResultsThatDoNotMatchTheDataBaseAreRefused) {
  std::string results = DeliveredResults();
  results.replace(82 * 4 + 10, 10, "Someone 05");
  WriteBytes(root_ / "data" / "PLAYED.S90", results);
  std::string err;
  // Each results line is held against the record of the same number, and one that names somebody
  // else stops the whole run, as this is a fault of the delivered data and not of a submission.
  EXPECT_EQ(Run({"subs"}, nullptr, &err), kContestFailed);
  EXPECT_NE(err.find("PLAYED.S90 line 5 holds Someone 05, not Player 005 of MASTER.S90"),
            std::string::npos)
      << err;
}

}  // namespace
}  // namespace zolp
