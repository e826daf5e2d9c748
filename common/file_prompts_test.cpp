/*
 * Runs the file prompts against a scratch folder, a scripted keyboard and a screen that can be
 * read back. Keys are queued before each call, because the prompts read them while they run; the
 * tests then check the returned value, the rows shown, the beeps and any keys left over. Faults
 * injected into the file layer stand for disks that cannot be read. Several tests depend on
 * exactly which prompt consumes which key.
 */
#include "common/file_prompts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "common/messages.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

struct PromptTest : ::testing::Test {
  testing::TestMachine t;
  Ui ui{t.m};
};

// The first row asks for full.txt while the folder holds FULL.TXT, so it also covers finding a
// name in another case.
TEST_F(PromptTest, ProbeTellsMissingAndEmptyFiles) {
  t.dir.Put("FULL.TXT", "one,two\r\n");
  t.dir.Put("EMPTY.TXT", "");
  struct Case {
    const char* name;
    const char* file;
    bool quiet, not_found;
    const char* notice;
  } cases[] = {{"present", "full.txt", false, false, ""},
               {"missing, loud", "NONE.TXT", false, true, "*****FILE NONE.TXT IS NOT ON DISK"},
               {"missing, quiet", "NONE.TXT", true, true, ""},
               {"empty, loud", "EMPTY.TXT", false, true, "*****FILE EMPTY.TXT IS EMPTY"},
               {"empty, quiet", "EMPTY.TXT", true, true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a notice from the row before would still be on row 22 when a quiet probe
    // expects it blank.
    t.m.screen.Clear();
    EXPECT_EQ(ProbeFile(ui, c.file, c.quiet), !c.not_found);
    EXPECT_EQ(t.Text(22), c.notice);
  }
}

TEST_F(PromptTest, LoudProbeSendsOtherFailuresOn) {
  t.dir.Put("FULL.TXT", "x\r\n");
  t.files.FailOperation(1, EIO);
  EXPECT_THROW((void)ProbeFile(ui, "FULL.TXT", false), DosError);
  // The fault is armed again for the second probe. A quiet probe returns false before it looks at
  // the error number, so the same failure does not throw.
  t.files.FailOperation(1, EIO);
  EXPECT_FALSE(ProbeFile(ui, "FULL.TXT", true));
}

TEST_F(PromptTest, OverwriteAsksOnlyForAFileWithContentAndEscapeKeepsIt) {
  t.dir.Put("EMPTY.RPT", "");
  // No key needed: an empty file is simply overwritten.
  EXPECT_EQ(ConfirmOverwrite(ui, "EMPTY.RPT"), "EMPTY.RPT");
  t.dir.Put("OLD.RPT", "report\r\n");
  // Only Escape, N and n hold the file back; Enter and x count as consent just as Y does.
  for (char answer : {'Y', '\r', 'x'}) {
    SCOPED_TRACE(answer);
    t.term.Press(key::Char(answer));
    EXPECT_EQ(ConfirmOverwrite(ui, "OLD.RPT"), "OLD.RPT");
  }
  EXPECT_NE(t.term.Row(24).find("FILE OLD.RPT ALREADY EXISTS - OK TO OVERWRITE (Y/N)?"),
            std::string::npos);
  // Escape backs out: no, and no other name either.
  t.term.Press(key::Char('\x1b'));
  EXPECT_EQ(ConfirmOverwrite(ui, "OLD.RPT"), std::nullopt);
  EXPECT_EQ(t.term.pending(), 0u);
}

TEST_F(PromptTest, TheSuiteOwnFilesAreNeverTakenForAReport) {
  for (const char* name :
       {"MASTER.S90", "MASTER.S85", "PLAYED.S90", "BASEBALL.TEM", "KVX.HLP", "KVXDRAFT.HLP",
        "COLORS.QPM", "SERIALNU.MBR", "MYPOOL.CRL", "CON.90A", "OLD.RPT"}) {
    t.dir.Put(name, "kept\r\n");
  }
  // Drive B: leads to the same folder, so B:MASTER.S90 names the very file that must be kept.
  t.env["ZOLP_DRIVE_B"] = t.dir.path().string();
  // CON.90A matches no built-in name or extension; it is refused only because it is listed here.
  ui.output.own_files = {"CON.90A"};
  struct Row {
    const char* name;
    const char* typed;
  } refused[] = {
      {"the data base, in any case", "master.s90"},
      {"the data base on a drive mapped to this folder", "B:MASTER.S90"},
      {"the data base as NAME.", "Master.S90."},
      {"the data base in a folder", "./MASTER.S90"},
      {"another season's data base", "master.s85"},
      {"the season as played", "played.s90"},
      {"the team file", "baseball.tem"},
      {"a help file", "KVX.HLP"},
      {"the other help file", "kvxdraft.hlp"},
      {"the colour file", "colors.qpm"},
      {"the serial number file", "SERIALNU.MBR"},
      {"a setup file", "mypool.crl"},
      {"a setup file not written yet", "NEW.CRL"},
      {"the open draft, given by the program", "con.90a"},
  };
  for (const Row& row : refused) {
    SCOPED_TRACE(row.name);
    t.m.screen.Clear();
    // The name is typed with no answer before it. If the overwrite question came up, its N would
    // be taken as the answer and the name would come back as EW.RPT.
    t.term.Type("NEW.RPT\r");
    EXPECT_EQ(ConfirmOverwrite(ui, row.typed), "NEW.RPT");
    // The notice is wiped once the name field ends, so Seen is used to find what was shown
    // earlier, while Text below reads the row as it is now.
    EXPECT_TRUE(
        t.term.Seen(22, "*****" + std::string(row.typed) + " IS ONE OF THE SUITE'S OWN FILES"));
    EXPECT_FALSE(t.term.Seen(24, "OK TO OVERWRITE")) << "refused before any question";
    EXPECT_TRUE(t.term.Seen(24, "Please enter the new filename"));
    EXPECT_EQ(t.Text(22), "") << "the notice goes once the new name is typed";
    t.term.Type("\x1b");
    EXPECT_EQ(ConfirmOverwrite(ui, row.typed), std::nullopt);
  }
  // Each row is refused twice, once answered with a name and once with Escape, and each refusal
  // beeps once. Accepting NEW.RPT adds no beep because no such file exists.
  EXPECT_EQ(t.term.beeps(), 2 * static_cast<int>(std::size(refused)));
  // Another draft and an old report are the user's to replace.
  t.dir.Put("JUNE.90A", "kept\r\n");
  // A season file needs two digits after the stem, so MASTER.S8 is one character short and counts
  // as an ordinary file.
  t.dir.Put("MASTER.S8", "kept\r\n");
  for (const char* name : {"JUNE.90A", "OLD.RPT", "MASTER.S8"}) {
    SCOPED_TRACE(name);
    t.term.Type("y");
    EXPECT_EQ(ConfirmOverwrite(ui, name), name);
  }
}

// Only a missing or empty file may be taken as free. Any other read error has to reach the caller,
// or a report could replace a file whose content was never seen.
TEST_F(PromptTest, OverwriteNeverTakesAFileThatCannotBeReadForANewOne) {
  t.dir.Put("OLD.RPT", "report\r\n");
  for (int fault : {EIO, EACCES}) {
    SCOPED_TRACE(fault);
    t.files.FailOperation(1, fault);
    try {
      (void)ConfirmOverwrite(ui, "OLD.RPT");
      ADD_FAILURE() << "a file that could not be read was taken as free to write";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number, fault == EIO ? dos::kMediaError : dos::kPermissionDenied);
    }
    // The error leaves ConfirmOverwrite before its beep, so silence shows that no prompt was
    // reached.
    EXPECT_EQ(t.term.beeps(), 0);  // not asked either
  }
  EXPECT_EQ(t.dir.Get("OLD.RPT"), "report\r\n");
}

TEST_F(PromptTest, OverwriteNoTakesANewNameAndAsksAgainForAnExistingOne) {
  t.dir.Put("OLD.RPT", "report\r\n");
  t.dir.Put("OTHER.RPT", "report\r\n");
  ui.message_row = 24;
  // The first n turns down OLD.RPT and OTHER.RPT is typed. That file exists too, so the question
  // returns, the second n turns it down, and NEW.RPT is free. Two questions make two beeps.
  t.term.Type("nOTHER.RPT\rnNEW.RPT\r");
  EXPECT_EQ(ConfirmOverwrite(ui, "OLD.RPT"), "NEW.RPT");
  EXPECT_EQ(t.term.beeps(), 2);
}

TEST_F(PromptTest, OverwriteAbandonsOnEscapeOrAnEmptyName) {
  t.dir.Put("OLD.RPT", "report\r\n");
  // Escape leaves the name field in the first case. In the second, Enter leaves it blank, which
  // TrimField reports as length 0.
  for (const char* keys : {"n\x1b", "N\r"}) {
    SCOPED_TRACE(keys);
    t.term.Type(keys);
    EXPECT_EQ(ConfirmOverwrite(ui, "OLD.RPT"), std::nullopt);
  }
}

TEST_F(PromptTest, DirectListingShowsNamesAndWaits) {
  t.dir.Put("MYPOOL.CRL", "x");
  t.dir.Put("sample.crl", "x");
  t.dir.Put("KVX.HLP", "x");
  ui.listing.pattern = "*.CRL";
  t.m.screen.Locate(1, 1);
  t.term.Press(key::Char(' '));
  EXPECT_TRUE(ListDirectory(ui, /*asking=*/false));
  // Names are shown in capitals with the base padded to 8. A cell that is not last in its row is
  // padded to 16, so the second name starts at column 17.
  EXPECT_EQ(t.Text(1), "MYPOOL  .CRL    SAMPLE  .CRL");
  EXPECT_NE(t.Text(2).find("Bytes free"), std::string::npos);
  EXPECT_EQ(t.Text(3), "Press any key to continue ....");
}

TEST_F(PromptTest, AskingListingRetriesOnNoMatchAndStopsOnQ) {
  t.dir.Put("A.TXT", "x");
  // The unmatched pattern moves the question from row 21 to row 22, below the notice. Q then
  // returns false because the last pattern tried found nothing.
  t.term.Type("*.ZZZ\rQ\r");
  EXPECT_FALSE(ListDirectory(ui, /*asking=*/true));
  EXPECT_EQ(t.Text(21), "NONE FOUND THAT FIT THAT DESCRIPTION");
  EXPECT_EQ(t.Text(22), "Which files - use DOS conventions (A:*.* / *.CTL / etc.) Q");
  EXPECT_EQ(t.term.beeps(), 1);

  t.m.screen.PutText(1, 1, "keep me", kNormal);
  t.term.Type("\r");
  ListDirectory(ui, true);
  EXPECT_EQ(t.Text(1), "keep me");  // an empty answer clears nothing

  t.term.Type("*.txt\r");
  ListDirectory(ui, true);
  EXPECT_EQ(t.Text(1), "A       .TXT");
  // The pattern is stored as typed, where a later listing without a question picks it up.
  EXPECT_EQ(ui.listing.pattern, "*.txt");
}

TEST_F(PromptTest, AListingThatFailsEndsWithoutANotice) {
  // Drive B: is not set up, so its listing fails rather than finding nothing.
  t.dir.Put("A.TXT", "x");
  t.m.screen.PutText(1, 1, "keep me", kNormal);
  ui.listing.pattern = "B:*.*";
  t.m.screen.Locate(1, 1);
  // No key is queued here: the listing must return before its "Press any key" wait.
  EXPECT_FALSE(ListDirectory(ui, /*asking=*/false));
  EXPECT_EQ(t.Text(1), "keep me");
  EXPECT_EQ(t.term.pending(), 0u);

  t.term.Type("B:*.*\r");
  t.term.Press(key::Char('x'));  // left for whoever reads next: the listing waits for no key
  // A failure ends the loop at once, unlike a pattern without a match, which would beep and ask
  // again.
  EXPECT_FALSE(ListDirectory(ui, /*asking=*/true));
  EXPECT_EQ(t.term.pending(), 1u);
  EXPECT_EQ(t.Text(21), "");
  EXPECT_EQ(t.term.beeps(), 0);
}

TEST_F(PromptTest, ListingFiveNamesToARow) {
  for (const char* n : {"A1.TXT", "A2.TXT", "A3.TXT", "A4.TXT", "A5.TXT", "A6.TXT"}) {
    t.dir.Put(n, "x");
  }
  t.m.screen.Locate(1, 1);
  ASSERT_EQ(PrintListing(ui, "*.*"), Listing::kListed);
  // Four cells of 16 and an unpadded last one of 12 take 76 columns, so five names fit on an
  // 80-column row.
  EXPECT_EQ(t.Text(1),
            "A1      .TXT    A2      .TXT    A3      .TXT    A4      .TXT    A5      .TXT");
  EXPECT_EQ(t.Text(2), "A6      .TXT");
  // A6 is on row 2 and the free space on row 3, which leaves the cursor on row 4.
  EXPECT_EQ(t.m.screen.cursor_row(), 4);
}

TEST_F(PromptTest, AFolderOrAPipeAtAFileQuestionIsToldAndNeverWaitedOn) {
  std::filesystem::create_directory(t.dir.path() / "FOLDER.TXT");
  // Opening a pipe for reading normally blocks until something writes to it, so the test would
  // hang if the file layer did not recognise the pipe first.
  ASSERT_EQ(::mkfifo((t.dir.path() / "PIPE.TXT").c_str(), 0644), 0);
  for (const char* name : {"FOLDER.TXT", "PIPE.TXT"}) {
    SCOPED_TRACE(name);
    t.m.screen.Clear();
    EXPECT_FALSE(ProbeFile(ui, name, /*quiet=*/true));
    EXPECT_FALSE(ProbeFile(ui, name, /*quiet=*/false));
    EXPECT_EQ(t.Text(22), "*****" + std::string(name) + " IS A FOLDER OR A DEVICE, NOT A FILE");
    // Nothing can be written there: the user is asked for another name.
    t.term.Type("NEW.RPT\r");
    EXPECT_EQ(ConfirmOverwrite(ui, name), "NEW.RPT");
  }
}

}  // namespace
}  // namespace zolp
