/*
 * Checks the export command from its argument list to its exit status, the text on its two streams
 * and the files it leaves behind. The fixture lays out small data folders in a temporary
 * directory, and Run calls the command inside the test process with string streams in place of the
 * real ones. Tables of cases pass through Run, and the expected CSV comes from calling
 * ExportDraftCsv on the same draft lines and data base, so these tests cover the finding, reading
 * and writing around that function, not the CSV's own layout. The last test starts the built
 * program through the shell instead.
 */
#include "export/export_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "export/draft_csv.h"
#include "export/export_fixture.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing_export::DraftLines;
using testing_export::FileContent;
using testing_export::PlayerBaseContent;

/// A folder holding data folders of every kind the command meets:
///   pool/    MASTER.S90 and the draft JUNE.90B (finished, with a free agent)
///   two/     MASTER.S90, JUNE.90A and JUNE.90B
///   junk/    MASTER.S90 and a JUNE.90B that is no draft
///   nobase/  JUNE.90B without a data base
///   folder/  MASTER.S90 and a folder called JUNE.90B
class ExportCommandTest : public ::testing::Test {
 protected:
  ExportCommandTest() {
    const std::string draft = FileContent(DraftLines(2, 'S', 3, 6));
    for (const char* dir : {"pool", "two", "junk", "nobase", "folder"}) {
      std::filesystem::create_directory(temp_.path() / dir);
    }
    // nobase is left out, so its draft is found and the missing MASTER.S90 is what the command has
    // to complain about.
    for (const char* dir : {"pool", "two", "junk", "folder"}) {
      temp_.Put(std::string(dir) + "/MASTER.S90", PlayerBaseContent());
    }
    temp_.Put("pool/JUNE.90B", draft);
    temp_.Put("two/JUNE.90B", draft);
    temp_.Put("two/JUNE.90A", draft);
    temp_.Put("nobase/JUNE.90B", draft);
    temp_.Put("junk/JUNE.90B", "PK\x03\x04 not a draft\r\n");
    // A folder bearing a draft's name shows that a matching name is not enough: the command must
    // still answer that there is no such draft.
    std::filesystem::create_directory(temp_.path() / "folder" / "JUNE.90B");
  }

  // Both streams are emptied first, so after a call out_ and err_ hold the text of that run alone
  // and can be compared whole. The temporary directory goes in as the place relative names such as
  // pool or june.csv start from, and the lambda answers each setting asked for with no value,
  // which keeps the tester's own environment out of the result.
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return RunExportCommand(args, out_, err_, temp_.path(),
                            [](const std::string&) { return std::optional<std::string>(); });
  }

  testing::TempDir temp_;
  std::ostringstream out_, err_;
};

TEST_F(ExportCommandTest, WritesTheDraftToTheOutputOrAFile) {
  // The text is computed, not written out here, so a change of the CSV layout does not touch this
  // test.
  const std::string csv = ExportDraftCsv(DraftLines(2, 'S', 3, 6), PlayerBaseContent()).text;
  // The two picks are the fifth, whose entry 5 lies past the four records, and the sixth, whose
  // entry 3 is held by another player than the Gedman it names.
  const std::string note =
      "zolp-export: 2 picks name players that MASTER.S90 does not hold; the statistics are left "
      "empty\n";
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string file;  ///< where the CSV goes; empty: the standard output
  } rows[] = {
      {"a name without its extension", {"--dir", "pool", "JUNE"}, ""},
      {"a name in another case, with its extension", {"--dir=pool", "june.90b"}, ""},
      {"to a file", {"-o", "june.csv", "--dir", "pool", "--", "JUNE"}, "june.csv"},
      {"to a file that is replaced",
       {"--output=pool/old.csv", "--dir", "pool", "JUNE"},
       "pool/old.csv"},
      {"a draft whose lines end in CR alone", {"--dir", "pool", "CRONLY"}, ""},
  };
  // The new CSV is appended to the old text, so the old file is longer whatever the export's
  // length. A command that wrote over it without cutting it off would leave a tail, and the
  // comparison below would fail.
  temp_.Put("pool/old.csv", "an older export, longer than the new one would be ... " + csv);
  // The same draft with CR as its only line end must give the same CSV, since the draft line rule
  // accepts CR, LF and CR LF alike.
  std::string cr_only;
  for (const std::string& line : DraftLines(2, 'S', 3, 6)) cr_only += line + "\r";
  temp_.Put("pool/CRONLY.90B", cr_only);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // ASSERT ends the test at the first row that fails, as the comparisons below mean nothing
    // without a finished export.
    ASSERT_EQ(Run(row.args), kExportDone);
    // With an output file named, the standard output must stay empty.
    EXPECT_EQ(out_.str(), row.file.empty() ? csv : "");
    if (!row.file.empty()) {
      EXPECT_EQ(temp_.Get(row.file), csv);
    }
    // The note on the unmatched picks goes to err even when the export succeeds, and it does not
    // change the exit status.
    EXPECT_EQ(err_.str(), note);
  }
}

// kExportFailed stands for a well-formed command that the files or folders defeat,
// kExportBadCommand for arguments that are refused. A new row needs the status that fits this
// division as well as its message.
TEST_F(ExportCommandTest, FailuresAreToldInOneLineWithTheirExitStatus) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string message;  ///< the start of the first line of err
  } rows[] = {
      {"no draft of that name",
       {"--dir", "pool", "JULY"},
       kExportFailed,
       "zolp-export: there is no draft JULY.90B, JULY.90A or JULY.90N in pool\n"},
      {"no draft in the current folder",
       {"JUNE.90B"},
       kExportFailed,
       "zolp-export: there is no draft JUNE.90B in .\n"},
      {"two drafts of one name",
       {"--dir", "two", "JUNE"},
       kExportFailed,
       "zolp-export: JUNE names 2 drafts (JUNE.90B, JUNE.90A); give the one to export with its "
       "extension\n"},
      {"a file that is no draft",
       {"--dir", "junk", "-o", "junk.csv", "JUNE"},
       kExportFailed,
       "zolp-export: JUNE.90B is not a draft file: its first line does not name 2 to 16 teams\n"},
      {"a folder under the draft's name",
       {"--dir", "folder", "JUNE.90B"},
       kExportFailed,
       "zolp-export: there is no draft JUNE.90B in folder\n"},
      {"no data base",
       {"--dir", "nobase", "JUNE"},
       kExportFailed,
       "zolp-export: the player data base MASTER.S90 is not in nobase\n"},
      {"no data folder",
       {"--dir", "nowhere", "JUNE"},
       kExportFailed,
       "zolp-export: nowhere is not a folder\n"},
      {"an output file that cannot be made",
       {"--dir", "pool", "-o", "nowhere/june.csv", "JUNE"},
       kExportFailed,
       "zolp-export: cannot write nowhere/june.csv: No such file or directory\n"},
      {"no draft named",
       {"--dir", "pool"},
       kExportBadCommand,
       "zolp-export: name the draft to export\n"},
      {"two drafts named",
       {"--dir", "pool", "JUNE", "JULY"},
       kExportBadCommand,
       "zolp-export: one draft at a time\n"},
      {"an unknown option",
       {"--all", "JUNE"},
       kExportBadCommand,
       "zolp-export: unknown option --all\n"},
      {"an option without its value",
       {"JUNE", "--output"},
       kExportBadCommand,
       "zolp-export: --output needs a value\n"},
      {"a path for a draft name",
       {"pool/JUNE.90B"},
       kExportBadCommand,
       "zolp-export: pool/JUNE.90B is not a draft name"},
      {"a name too long",
       {"--dir", "pool", "NINECHARS"},
       kExportBadCommand,
       "zolp-export: NINECHARS is not a draft name"},
      {"the CSV over the draft",
       {"--dir", "pool", "-o", "pool/JUNE.90B", "JUNE"},
       kExportBadCommand,
       "zolp-export: pool/JUNE.90B is the draft or the data base itself"},
  };
  // Taken before the rows run, because the last row names this draft as its output file. The
  // comparison after the loop proves that the refusal came before anything was written.
  const std::string draft = temp_.Get("pool/JUNE.90B");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // EXPECT, not ASSERT, lets the remaining rows run after one has failed.
    EXPECT_EQ(Run(row.args), row.status);
    // Only the start of err is compared. Messages that end in a line feed fix the whole first
    // line, while the three without one leave the rest of that line open.
    EXPECT_EQ(err_.str().substr(0, row.message.size()), row.message);
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_EQ(temp_.Get("pool/JUNE.90B"), draft);
  // The junk row named an output file, yet a draft that cannot be read must not leave even an
  // empty CSV behind.
  EXPECT_FALSE(temp_.Has("junk.csv"));
}

TEST_F(ExportCommandTest, PlayedAddsTheSeasonAsPlayedFromTheDataFolder) {
  const std::string played = testing_export::PlayerBaseContent();  // the same figures again
  temp_.Put("pool/PLAYED.S90", played);
  // The expected CSV needs the season parsed from the same bytes the command finds in PLAYED.S90.
  // It is handed over by address, so it has to live until the export call below is done.
  const PlayedSeason season = ReadPlayedSeason(played);
  ASSERT_EQ(Run({"--dir", "pool", "--played", "JUNE"}), kExportDone);
  EXPECT_EQ(out_.str(),
            ExportDraftCsv(DraftLines(2, 'S', 3, 6), PlayerBaseContent(), &season).text);
  // Guards against a comparison that passes because both sides lack the added columns: some line
  // must end with the match column.
  EXPECT_NE(out_.str().find(",Played match\r\n"), std::string::npos);
  // Searched for anywhere in err_, so that other notes may stand beside it. The count is 2 again
  // because PLAYED.S90 holds the same four players as the data base.
  EXPECT_NE(err_.str().find("zolp-export: 2 picks name players that PLAYED.S90 does not hold; 0 "
                            "points in the season as played (Played match: none)\n"),
            std::string::npos)
      << err_.str();

  // The extension is needed here: two holds two drafts called JUNE, and the bare name would fail
  // for that reason before the missing PLAYED.S90 could be told.
  EXPECT_EQ(Run({"--dir", "two", "--played", "JUNE.90A"}), kExportFailed);
  EXPECT_EQ(err_.str(), "zolp-export: the season as played PLAYED.S90 is not in two\n");
  EXPECT_EQ(out_.str(), "");
}

// A folder of another season is read as the programs read it: its data
// base MASTER.Syy names the season, and with it the drafts' extensions;
// --season says which season the folder must be of.
TEST_F(ExportCommandTest, TheSeasonIsThatOfTheFoldersDataBase) {
  const std::string draft = FileContent(DraftLines(2, 'S', 3, 6));
  std::filesystem::create_directory(temp_.path() / "s85");
  // This folder has neither draft nor data base, and the row using it expects the complaint about
  // the draft. In nobase, where the draft exists, the data base is the one reported.
  std::filesystem::create_directory(temp_.path() / "empty");
  temp_.Put("s85/MASTER.S85", PlayerBaseContent());
  temp_.Put("s85/JUNE.85B", draft);
  temp_.Put("s85/JULY.90B", draft);  // a draft of 1990's names, not the folder's
  // One text serves both successful rows, because the season changes the file names and the note
  // but not the CSV.
  const std::string csv = ExportDraftCsv(DraftLines(2, 'S', 3, 6), PlayerBaseContent()).text;
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string message;  ///< the first line of err
  } rows[] = {
      {"the folder's own season",
       {"--dir", "s85", "JUNE"},
       kExportDone,
       "zolp-export: 2 picks name players that MASTER.S85 does not hold; the statistics are left "
       "empty\n"},
      {"the same season asked",
       {"--season", "1985", "--dir", "s85", "june.85b"},
       kExportDone,
       "zolp-export: 2 picks name players that MASTER.S85 does not hold; the statistics are left "
       "empty\n"},
      {"another season's draft name",
       {"--dir", "s85", "JULY"},
       kExportFailed,
       "zolp-export: there is no draft JULY.85B, JULY.85A or JULY.85N in s85\n"},
      {"a folder of 1985 asked for 1990",
       {"--season=1990", "--dir", "s85", "JUNE"},
       kExportBadCommand,
       "zolp-export: s85 holds MASTER.S85, the data base of the 1985 season, not of 1990\n"},
      {"a folder of 1990 asked for 1985",
       {"--season", "1985", "--dir", "pool", "JUNE"},
       kExportBadCommand,
       "zolp-export: pool holds MASTER.S90, the data base of the 1990 season, not of 1985\n"},
      {"a folder without a data base",
       {"--season", "1985", "--dir", "empty", "JUNE.85B"},
       kExportFailed,
       "zolp-export: there is no draft JUNE.85B in empty\n"},
      {"a season before the first",
       {"--season", "1977", "--dir", "s85", "JUNE"},
       kExportBadCommand,
       "zolp-export: --season takes a contest season from 1978 to 1992, not 1977\n"},
      {"a season after the last",
       {"--season", "1993", "JUNE"},
       kExportBadCommand,
       "zolp-export: --season takes a contest season from 1978 to 1992, not 1993\n"},
      {"two digits",
       {"--season", "85", "JUNE"},
       kExportBadCommand,
       "zolp-export: --season takes a contest season from 1978 to 1992, not 85\n"},
      {"no number",
       {"--season", "1985x", "JUNE"},
       kExportBadCommand,
       "zolp-export: --season takes a contest season from 1978 to 1992, not 1985x\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Run(row.args), row.status);
    // Here err is compared whole, so a second line of output would fail the row.
    EXPECT_EQ(err_.str(), row.message);
    EXPECT_EQ(out_.str(), row.status == kExportDone ? csv : "");
  }
}

// Covers what Run cannot reach: the program's real arguments, its standard streams and the exit
// status the shell sees.
TEST_F(ExportCommandTest, TheCommandBesideTheProgramsWritesToItsStandardOutput) {
  // ZOLP_EXPORT_BINARY has to be a string literal, as it is joined to its neighbours at compile
  // time. The quotes keep paths with blanks in one piece, and && prevents a run in the wrong
  // folder when cd fails.
  const std::string command = "cd '" + temp_.path().string() + "' && '" ZOLP_EXPORT_BINARY "'";
  // std::system returns a wait status, not the exit code itself. A program ended by a signal
  // becomes -1, which equals no exit code.
  auto status = [](int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; };
  ASSERT_EQ(status(std::system((command + " --dir pool JUNE >out.csv 2>err.txt").c_str())), 0);
  EXPECT_EQ(temp_.Get("out.csv"),
            ExportDraftCsv(DraftLines(2, 'S', 3, 6), PlayerBaseContent()).text);
  EXPECT_EQ(status(std::system((command + " >out.csv 2>err.txt").c_str())), kExportBadCommand);
  // rfind with position 0 can match only at the very start, so this tests the beginning of err.txt
  // and allows further lines after it.
  EXPECT_EQ(temp_.Get("err.txt").rfind("zolp-export: name the draft to export\n", 0), 0u);
  EXPECT_EQ(status(std::system((command + " --dir junk JUNE >out.csv 2>err.txt").c_str())),
            kExportFailed);
}

}  // namespace
}  // namespace zolp
