/*
 * Drives RunSubmissionDiskette with scripted keys on a test machine and checks the screens shown,
 * the files that land on drive B and the hand-over returned. The fixture sets up a folder from
 * which a submission succeeds; many tests then change one input, type their keys and call Run,
 * which also demands that the script is used up. Screens are looked up by the number of the key
 * about to be read, counted from 0, so a changed script shifts the numbers in its checks. The
 * table tests build a fresh machine for each case. The last tests make file operations fail or
 * kill the copy midway.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "homebase/modules.h"
#include "platform/cp437.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;
using testing::FrameTerminal;

using testing::RowOf;

namespace fs = std::filesystem;

const Key kEsc = key::Char('\x1b');

// Two teams and 60 rounds make a draft under this header complete at 2 x 60 = 120 picks, which is
// why most drafts here are built with 120. The refused headers further down are variations on this
// one.
const std::string kContestHeader =
    " 2F600111111111111111"
    "10 5 5 5 5 5 520";

// A draft file: the header and `picks` pick lines.
std::vector<std::string> Draft(const std::string& header, int picks) {
  std::vector<std::string> lines{header};
  for (int k = 1; k <= picks; ++k) {
    std::string entry = " " + std::to_string(k);
    // The widths are fixed: 5 columns for the pick number, 20 for the name and 6 for "OF NYY" give
    // a line of 31 columns, the longest that the damage check lets through. Pick 120, for example,
    // starts as " 120 ".
    entry.resize(5, ' ');
    std::string name = "PLAYER " + std::to_string(k);
    name.resize(20, ' ');
    lines.push_back(entry + name + "OF NYY");
  }
  return lines;
}

// Each record is padded to 80 characters, so with its CR LF it takes 82 bytes in the file. The
// number of records therefore sets the file size: 30 give 2,460 bytes and 600 give 49,200.
std::vector<std::string> Master(int records) {
  std::vector<std::string> lines;
  for (int n = 1; n <= records; ++n) {
    std::string record = "Player " + std::to_string(n);
    record.resize(80, '.');
    lines.push_back(record);
  }
  return lines;
}

// The constructor leaves a complete, valid submission in the folder and an empty drive B, so a
// test has to state only what differs from that.
struct DisketteTest : ::testing::Test {
  // The order of the members matters: term and m refer into t, hb is built on m, and drive_b needs
  // the folder of t. Members are initialized in the order they are declared, so t has to stay
  // first.
  testing::BasicTestMachine<FrameTerminal> t;
  FrameTerminal& term = t.term;
  Machine& m = t.m;
  Homebase hb{m};
  fs::path drive_b = t.dir.path() / "diskB";

  DisketteTest() {
    fs::create_directories(drive_b);
    // A drive letter stands for the folder named in its own environment variable. Only B is set up
    // here, so a test that wants a drive that is not ready can simply type another letter.
    t.env["ZOLP_DRIVE_B"] = drive_b.string();
    hb.setup_name = "MYPOOL";
    hb.shared_setup_file_name = "MYPOOL.CRL";
    // RunHomebase sets the prompt row through StartUi before a module runs. These tests call the
    // module directly, so the rows are set by hand.
    hb.ui.message_row = hb.ui.prompt_row = 25;
    t.dir.Put("SERIALNU.MBR", "ZOLP-000123");  // its only line has no line end
    t.dir.Put("MYPOOL.CRL", CrLf(std::vector<std::string>(14, "entry form line")));
    t.dir.Put("MASTER.S90", CrLf(Master(30)));
    t.dir.Put("JUNE.90B", CrLf(Draft(kContestHeader, 120)));
  }
  // Keys left over mean that the module asked fewer questions than the script expected, so each
  // test that calls Run checks the number of questions too. An empty result means back to the main
  // menu; a value means that HOMEBASE is left.
  std::optional<HandOverRequest> Run() {
    std::optional<HandOverRequest> end = RunSubmissionDiskette(hb);
    EXPECT_EQ(term.pending(), 0u) << "keys left over";
    return end;
  }
  // The files on drive B, by name.
  std::vector<std::string> OnDriveB() const {
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared. Nothing is filtered out, so a temporary file left behind would break a comparison
    // with the expected list.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(drive_b)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string OnB(const std::string& name) const { return t.dir.Get("diskB/" + name); }
  // The screen as it stood when the last key was read, normally the final notice or question. At
  // least one key must have been read, or the index would fall below 0.
  const ScreenImage& AtLastKey() const { return term.ScreenAtKey(term.keys_read() - 1); }
};

TEST_F(DisketteTest, ACompleteContestDraftIsCopiedWithItsEntry) {
  term.Type("JUNE\r");
  term.Type("b");  // the drive
  term.Type(" ");  // the disk is in the drive
  term.Type(" ");  // the closing screen
  EXPECT_FALSE(Run().has_value());

  EXPECT_TRUE(term.Seen(1, "JUNE    .90B"));
  EXPECT_TRUE(
      term.Seen(22, "Available drafts are shown up at the top - do not enter the extension"));
  EXPECT_TRUE(
      term.Seen(24, "Enter a filename for this particular draft (no spaces or punctuation!)"));
  EXPECT_TRUE(term.Seen(12, "║JUNE    ║"));
  // "JUNE" and Enter are keys 0 to 4, so key 5 answers the drive question and key 6 confirms that
  // the disk is in the drive. The screen of a key shows the state before that key takes effect: at
  // 5 the question is still open, at 6 it ends in "b:".
  const ScreenImage& drive = term.ScreenAtKey(5);
  EXPECT_EQ(
      RowOf(drive, 2),
      std::string(5, ' ') + "Enter the desination drive for your submission diskette (1 letter!)");
  const ScreenImage& ready = term.ScreenAtKey(6);
  EXPECT_EQ(RowOf(ready, 2),
            std::string(5, ' ') +
                "Enter the desination drive for your submission diskette (1 letter!) b:");
  EXPECT_EQ(
      RowOf(ready, 4),
      std::string(5, ' ') + "Please make sure that your submission disk is in drive b and ready.");
  EXPECT_EQ(RowOf(ready, 7),
            std::string(3, ' ') +
                "then simply correct the error and start over (typing ZOLP, if necessary).");

  // The copy, file by file, with a count every 25 lines.
  const ScreenImage* copied = nullptr;
  // The loop does not stop at the first match, so copied ends up at the last frame in which the
  // whole copy report is in view. The assertion after it keeps a null pointer from being used.
  for (const ScreenImage& f : term.frames) {
    if (RowOf(f, 8) == "JUNE.90B copied to drive b") copied = &f;
  }
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(RowOf(*copied, 1), "Copying SERIALNU.MBR to drive b -");
  EXPECT_EQ(RowOf(*copied, 2), "SERIALNU.MBR copied to drive b");
  EXPECT_EQ(RowOf(*copied, 3), "Copying MYPOOL.CRL to drive b -");
  EXPECT_EQ(RowOf(*copied, 5), "Copying MASTER.S90 to drive b -  25");
  EXPECT_EQ(RowOf(*copied, 6), "MASTER.S90 copied to drive b");
  // The draft has 121 lines, its header and 120 picks, so the count passes 25, 50, 75 and 100.
  // MASTER.S90 with 30 lines gets only as far as 25, and the 14 lines of MYPOOL.CRL show no count.
  EXPECT_EQ(RowOf(*copied, 7), "Copying JUNE.90B to drive b -  25  50  75  100");

  const ScreenImage& closing = AtLastKey();
  EXPECT_EQ(
      RowOf(closing, 5),
      std::string(5, ' ') + "Submission diskette is now ready for sending to Quimbo League Sports");
  EXPECT_EQ(RowOf(closing, 10),
            std::string(8, ' ') + "Contest entries are due at Quimbo League Sports on May 1, 1990");
  EXPECT_EQ(RowOf(closing, 12), std::string(34, ' ') + "GOOD LUCK!");
  EXPECT_EQ(RowOf(closing, 24), std::string(21, ' ') + "Hit a key to return to the main menu");

  EXPECT_EQ(OnDriveB(),
            (std::vector<std::string>{"JUNE.90B", "MASTER.S90", "MYPOOL.CRL", "SERIALNU.MBR"}));
  // The source has no line end after its only line; the copy gains a CR LF. The other three files
  // already end their lines that way and must arrive byte for byte.
  EXPECT_EQ(OnB("SERIALNU.MBR"), "ZOLP-000123\r\n");
  for (const char* name : {"MYPOOL.CRL", "MASTER.S90", "JUNE.90B"}) {
    EXPECT_EQ(OnB(name), t.dir.Get(name)) << name;
  }
  // The main menu places its prompt by this row when it is drawn again, so the module has to hand
  // it back as it found it.
  EXPECT_EQ(hb.ui.prompt_row, 25);
}

TEST_F(DisketteTest, LinesEndedByLineFeedsAloneGetCrLfOnTheDiskette) {
  t.dir.Put("MYPOOL.CRL", "one\ntwo\n");
  term.Type("JUNE\rB  ");  // an upper-case drive letter is drive B as well
  Run();
  EXPECT_EQ(OnB("MYPOOL.CRL"), "one\r\ntwo\r\n");
}

// A lone CR has to count as a line end in both steps, the check of the picks and the copy. If only
// LF counted, the whole draft would be a single line.
TEST_F(DisketteTest, ADraftWhoseLinesEndInCrAloneIsCountedAndCopiedWithCrLf) {
  std::string cr_only;
  for (const std::string& line : Draft(kContestHeader, 120)) cr_only += line + "\r";
  t.dir.Put("JUNE.90B", cr_only);
  term.Type("JUNE\rb  ");
  EXPECT_FALSE(Run().has_value());
  // Counted as 120 picks, or it would be refused as incomplete.
  EXPECT_EQ(OnB("JUNE.90B"), CrLf(Draft(kContestHeader, 120)));
  EXPECT_EQ(t.dir.Get("JUNE.90B"), cr_only) << "the draft itself is only read";
}

// The headers are tried with enough picks to be complete (3 x 60 = 180 for three teams), so the
// header alone causes the refusal. The counts of 119 and 121 lie on either side of the 120 that
// two teams need.
TEST_F(DisketteTest, DraftsThatAreNotFinishedContestDraftsAreRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> draft;
    int row;
    std::string notice;
    const char* keys;  // after the name
  } cases[] = {
      {"three teams", Draft(" 3F60011111111111111", 180), 22,
       "This draft was not a CONTEST Mode draft - Hit any key to continue", " "},
      {"the computer as team 1", Draft(" 2F601011111111111111", 120), 22,
       "This draft was not a CONTEST Mode draft - Hit any key to continue", " "},
      {"a garbage header", Draft("\x01\xff#garbage!", 120), 22,
       "This draft was not a CONTEST Mode draft - Hit any key to continue", " "},
      {"a header cut short", Draft(" 2F6", 120), 22,
       "This draft was not a CONTEST Mode draft - Hit any key to continue", " "},
      {"119 picks", Draft(kContestHeader, 119), 18,
       "JUNE.90B was incomplete with 60 rounds - try again", ""},
      {"121 picks", Draft(kContestHeader, 121), 18,
       "JUNE.90B was incomplete with 60 rounds - try again", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new machine for each case keeps the screens of earlier cases out of Seen, which would
    // otherwise find an old notice.
    testing::TestMachine fresh;
    Homebase run(fresh.m);
    run.setup_name = "MYPOOL";
    fresh.dir.Put("MASTER.S90", CrLf(Master(3)));
    fresh.dir.Put("JUNE.90B", CrLf(c.draft));
    fresh.term.Type("JUNE\r");
    // The notice about CONTEST mode waits for a key and the one about an incomplete draft does
    // not. A blank too many or too few would shift the Escape that follows to another question.
    fresh.term.Type(c.keys);
    fresh.term.Press(kEsc);  // at the draft name again
    EXPECT_FALSE(RunSubmissionDiskette(run).has_value());
    EXPECT_EQ(fresh.term.pending(), 0u);
    EXPECT_TRUE(fresh.term.Seen(c.row, c.notice));
    // A refused draft must lead back to the draft name and never on to the drive question.
    EXPECT_FALSE(fresh.term.Seen(2, "Enter the desination drive"));
  }
}

TEST_F(DisketteTest, ADraftWithALineThatCannotBeAPickIsRefusedByItsLine) {
  const std::vector<std::string> whole = Draft(kContestHeader, 120);
  auto with_line = [&](std::size_t at, const std::string& line) {
    std::vector<std::string> lines = whole;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    return CrLf(lines);
  };
  std::string lf_cr;
  for (const std::string& line : whole) lf_cr += line + "\n\r";
  struct Case {
    const char* name;
    std::string content;
    std::string notice;  // empty: the draft goes on to the drive question
  } cases[] = {
      {"a whole draft", CrLf(whole), ""},
      {"an empty line after pick 10", with_line(11, ""),
       "JUNE.90B is damaged: line 12 is empty - try again"},
      {"lines ended by LF CR", lf_cr, "JUNE.90B is damaged: line 2 is empty - try again"},
      {"a garbage line", with_line(5, "garbage"),
       "JUNE.90B is damaged: line 6 holds no player number - try again"},
      {"two picks on one line", with_line(120, whole[1] + whole[2]),
       "JUNE.90B is damaged: line 121 runs on past column 31 - try again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine fresh;
    Homebase run(fresh.m);
    run.setup_name = "MYPOOL";
    fresh.dir.Put("MASTER.S90", CrLf(Master(3)));
    fresh.dir.Put("JUNE.90B", c.content);
    fresh.term.Type("JUNE\r");
    // The whole draft is the control case, showing that the checks let a good file pass. Escape
    // and "y" leave at the drive question, so no drive has to be set up for it.
    if (c.notice.empty()) {
      fresh.term.Press(kEsc);  // at the drive question
      fresh.term.Type("y");
    } else {
      fresh.term.Press(kEsc);  // at the draft name again
    }
    EXPECT_FALSE(RunSubmissionDiskette(run).has_value());
    EXPECT_EQ(fresh.term.pending(), 0u);
    EXPECT_EQ(fresh.term.Seen(2, "Enter the desination drive"), c.notice.empty());
    if (!c.notice.empty()) {
      EXPECT_TRUE(fresh.term.Seen(18, c.notice));
    }
    // An inserted line would also upset the number of picks, so this makes sure that the damage is
    // reported by its line and not as a wrong count.
    EXPECT_FALSE(fresh.term.Seen(18, "was incomplete"));
  }
}

// An unknown name brings a notice and the same question again without a key in between, so the
// second name follows directly and Escape then leaves.
TEST_F(DisketteTest, ADraftOfThatNameMustExist) {
  term.Type("NOPE\r");
  term.Type("JU.NE\r");  // a point: no such draft either, and no harm done
  term.Press(kEsc);
  Run();
  EXPECT_TRUE(term.Seen(18, "No draft named NOPE.90B exists on this diskette - please try again"));
  EXPECT_EQ(
      RowOf(AtLastKey(), 18),
      std::string(5, ' ') + "No draft named JU.NE.90B exists on this diskette - please try again");
}

// With no draft in the folder, the module asks for a file pattern instead of a draft name. After
// the notice any key but Escape asks again, and Escape goes back to the menu.
TEST_F(DisketteTest, WithoutAnyDraftTheUserMayLookForOtherFiles) {
  fs::remove(t.dir.path() / "JUNE.90B");
  term.Type("*.CRL\r");  // a pattern that lists something
  term.Type("x");        // the notice: start again
  term.Type("Q\r");      // nothing listed this time
  term.Press(kEsc);      // the notice: back to the menu
  EXPECT_FALSE(Run().has_value());
  EXPECT_TRUE(term.Seen(21, "NONE FOUND THAT FIT THAT DESCRIPTION"));
  EXPECT_TRUE(term.Seen(22, "Which files - use DOS conventions (A:*.* / *.CTL / etc.) *.CRL"));
  EXPECT_TRUE(term.Seen(1, "MYPOOL  .CRL"));
  EXPECT_EQ(RowOf(AtLastKey(), 22),
            std::string(3, ' ') +
                "No draft exists for this league and setup file - Hit any key to continue");
  EXPECT_EQ(term.beeps(), 2);
}

TEST_F(DisketteTest, AMissingDataBaseStopsBeforeTheDriveQuestion) {
  fs::remove(t.dir.path() / "MASTER.S90");
  term.Type("JUNE\r ");
  Run();
  EXPECT_EQ(RowOf(AtLastKey(), 24),
            std::string(9, ' ') + "Master file not in this directory - Hit any key to continue");
  // The draft is examined before the data base is read, so the user sees its round count even
  // though the run stops right after it.
  EXPECT_TRUE(term.Seen(18, "A file with this name exists with 60 rounds drafted."));
  EXPECT_TRUE(term.Seen(20, "Please wait while I read in the data"));
  EXPECT_TRUE(OnDriveB().empty());
}

TEST_F(DisketteTest, ADraftNameTypedInLowerCaseReachesTheDisketteInCapitals) {
  term.Type("june\rb  ");
  Run();
  EXPECT_EQ(OnDriveB(),
            (std::vector<std::string>{"JUNE.90B", "MASTER.S90", "MYPOOL.CRL", "SERIALNU.MBR"}));
}

TEST_F(DisketteTest, TheDriveQuestionTakesOnlyALetter) {
  term.Type("JUNE\r");
  term.Type("1");  // not a letter
  term.Press(key::Ext(key::kDown));
  term.Press(kEsc);
  term.Type("n");  // do not leave: the question again
  term.Press(kEsc);
  term.Type("y");
  EXPECT_FALSE(Run().has_value());
  // Key 5 is the refused "1", so the notice is first in view when key 6 is read. Key 7 follows the
  // Down key, which is refused in the same way, and key 9 follows the "n" that brings the question
  // back.
  const ScreenImage& again = term.ScreenAtKey(6);
  EXPECT_EQ(
      RowOf(again, 12),
      std::string(7, ' ') + "I don't understand that drive - try again - hit Escape to get out");
  EXPECT_EQ(RowOf(again, 2).substr(5, 20), "Enter the desination");
  EXPECT_EQ(RowOf(term.ScreenAtKey(7), 12).substr(7, 14), "I don't unders");
  EXPECT_TRUE(term.Seen(24, "You pressed the Escape key. Want to exit this module (Y/N) "));
  EXPECT_EQ(RowOf(term.ScreenAtKey(9), 2).substr(5, 20), "Enter the desination");
  EXPECT_TRUE(OnDriveB().empty());
}

TEST_F(DisketteTest, ALetterAfterARefusedKeyTakesTheNoticeAway) {
  term.Type("JUNE\r1b");
  term.Press(kEsc);  // at "disk in the drive": the copy follows
  term.Type(" ");
  Run();
  // At key 7 the "b" has been accepted, so the row of the notice must be empty again. Escape does
  // not cancel at this point: the copy goes ahead and the last blank answers the closing screen.
  EXPECT_EQ(RowOf(term.ScreenAtKey(7), 12), "");
  EXPECT_EQ(RowOf(term.ScreenAtKey(7), 4).substr(5, 24), "Please make sure that yo");
}

// A source file that cannot be read leads back to the menu, unlike a failing drive, which ends the
// suite. SERIALNU.MBR comes first in the copy, so nothing can have reached the diskette yet.
TEST_F(DisketteTest, AMissingSerialNumberFileStopsBeforeAnythingIsWritten) {
  fs::remove(t.dir.path() / "SERIALNU.MBR");
  term.Type("JUNE\rb  ");
  EXPECT_FALSE(Run().has_value());
  EXPECT_EQ(RowOf(AtLastKey(), 24),
            std::string(10, ' ') + "SERIALNU.MBR could not be copied - Hit any key to continue");
  EXPECT_TRUE(OnDriveB().empty());
}

// The script ends with the key that confirms the disk, because the report waits for no key. It
// therefore has to be read from the machine's screen, not from the screen at a key.
TEST_F(DisketteTest, ADriveThatIsNotReadyEndsTheSuiteWithAReport) {
  term.Type("JUNE\rc ");  // drive C has no directory
  std::optional<HandOverRequest> end = Run();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->program, "");
  EXPECT_EQ(end->setup_file_name, "MYPOOL.CRL");
  EXPECT_EQ(end->exit_status, 1);  // the shell learns the suite stopped on a failure
  const Screen& s = m.screen;
  auto row = [&](int r) {
    std::string b = s.RowBytes(r);
    return b.substr(0, b.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(row(5),
            std::string(11, ' ') + "The submission diskette is not ready - ZOLP has stopped.");
  EXPECT_EQ(row(7), std::string(17, ' ') + "SERIALNU.MBR could not be copied to drive c:");
  EXPECT_EQ(row(9),
            std::string(12, ' ') + "Disk drive door is open (disk drive may also be empty)");
  EXPECT_EQ(row(10),
            std::string(2, ' ') +
                "Drive C: is not set up - set ZOLP_DRIVE_C to the folder that stands for it");
  EXPECT_EQ(row(11), std::string(24, ' ') + "Nothing was copied to drive c.");
  EXPECT_EQ(row(13), std::string(15, ' ') + "Correct the error and start over by typing ZOLP.");
}

// A dry run of the whole submission counts its file operations; the copy is
// the last twelve: for each file a probe, the read and the write.
int CountOperations() {
  // The files and keys must match those of the fixture, because the number returned is used to
  // pick an operation in a run of the fixture.
  testing::TestMachine dry;
  fs::create_directories(dry.dir.path() / "diskB");
  dry.env["ZOLP_DRIVE_B"] = (dry.dir.path() / "diskB").string();
  dry.dir.Put("SERIALNU.MBR", "ZOLP-000123");
  dry.dir.Put("MYPOOL.CRL", CrLf(std::vector<std::string>(14, "entry form line")));
  dry.dir.Put("MASTER.S90", CrLf(Master(30)));
  dry.dir.Put("JUNE.90B", CrLf(Draft(kContestHeader, 120)));
  Homebase run(dry.m);
  run.setup_name = "MYPOOL";
  dry.term.Type("JUNE\rb  ");
  RunSubmissionDiskette(run);
  return dry.files.operations();
}

TEST_F(DisketteTest, AWriteProtectedDisketteIsReportedWithTheFilesCopiedSoFar) {
  // The last three operations belong to JUNE.90B, so the one before them is the write of
  // MASTER.S90. Within the twelve of the copy that is number 12 - 3 = 9, after three each for
  // SERIALNU.MBR and MYPOOL.CRL.
  const int master_write = CountOperations() - 3;
  t.files.FailOperation(master_write, EROFS);
  term.Type("JUNE\rb ");
  std::optional<HandOverRequest> end = Run();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->program, "");
  EXPECT_EQ(RowOf(m.screen.image(), 7),
            std::string(18, ' ') + "MASTER.S90 could not be copied to drive b:");
  EXPECT_EQ(RowOf(m.screen.image(), 9),
            std::string(10, ' ') + "The disk is write-protected, you cannot put anything on it");
  EXPECT_EQ(RowOf(m.screen.image(), 11),
            std::string(18, ' ') + "Copied to drive b: SERIALNU.MBR MYPOOL.CRL");
  // The two files copied before the failure stay, and neither a part of MASTER.S90 nor a temporary
  // file may be left beside them.
  EXPECT_EQ(OnDriveB(), (std::vector<std::string>{"MYPOOL.CRL", "SERIALNU.MBR"}));
}

TEST_F(DisketteTest, AFullDisketteNeverHoldsAHalfWrittenFile) {
  // An earlier submission left complete files of other content on the
  // diskette. Whichever operation fails, every file there is afterwards
  // either the old one or the new one, whole, and nothing else is there.
  const std::vector<std::pair<std::string, std::string>> sources = {
      {"SERIALNU.MBR", "ZOLP-000123\r\n"},
      {"MYPOOL.CRL", CrLf(std::vector<std::string>(14, "entry form line"))},
      {"MASTER.S90", CrLf(Master(30))},
      {"JUNE.90B", CrLf(Draft(kContestHeader, 120))}};
  // Shared by two of the callbacks below: the run stores its result here and the check reads it.
  std::optional<HandOverRequest> end;
  const int walked = testing::FailEachOperation(
      ENOSPC,
      [&](testing::TestMachine& run) {
        const fs::path b = run.dir.path() / "diskB";
        fs::create_directories(b);
        run.env["ZOLP_DRIVE_B"] = b.string();
        for (const auto& [name, bytes] : sources) {
          run.dir.Put(name, bytes);
          // The old content differs from the new in each file, so the check can tell an untouched
          // file from a replaced one and both from a half-written one.
          run.dir.Put("diskB/" + name, "an older " + name + "\r\n");
        }
        run.term.Type("JUNE\rb  ");
      },
      [&](testing::TestMachine& run) {
        // Cleared first, so that a run which ends by an exception cannot leave the result of the
        // run before it for the check.
        end.reset();
        Homebase h(run.m);
        h.setup_name = "MYPOOL";
        end = RunSubmissionDiskette(h);
      },
      [&](testing::TestMachine& run, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(run.dir.path() / "diskB")) {
          names.push_back(e.path().filename());
        }
        // Four names and no more: a temporary file left by a failed write would be the fifth.
        EXPECT_EQ(names.size(), 4u);
        for (const auto& [name, bytes] : sources) {
          std::string now = run.dir.Get("diskB/" + name);
          EXPECT_TRUE(now == bytes || now == "an older " + name + "\r\n") << name;
        }
        if (end) {
          EXPECT_EQ(RowOf(run.m.screen.image(), 9),
                    std::string(8, ' ') +
                        "Your disk is full, put in a different disk or erase some files");
        }
      });
  // The copy alone takes twelve operations, so a higher number shows that the walk also covered
  // the steps before it.
  EXPECT_GT(walked, 12);
}

// Submissions killed in the middle of copying the data base (here by the
// file size limit) leave their pieces on the diskette; the next submission
// takes them away, so the diskette never fills up with them.
TEST_F(DisketteTest, PiecesOfKilledSubmissionsAreClearedByTheNextOne) {
  t.dir.Put("MASTER.S90", CrLf(Master(600)));  // 49 KB, above the limit below
  term.Type("JUNE\rb  ");  // each killed child takes its own copy of the keys; so does the last run
  for (int kill = 0; kill < 2; ++kill) {
    // The limit of 20,000 bytes lies well above SERIALNU.MBR and MYPOOL.CRL, with 238 bytes for
    // the latter, and below the 49,200 of MASTER.S90. The child therefore dies while writing the
    // data base.
    ASSERT_NE(testing::KilledMidWrite(20'000, [&] { RunSubmissionDiskette(hb); }), -1)
        << "the copy was not cut short";
  }
  std::size_t pieces = 0;
  for (const auto& e : fs::directory_iterator(drive_b)) {
    // Only names in the form of a replacement's temporary file are counted, so the two files that
    // were copied whole do not add to the number.
    pieces += ReplacementTemporaryWriter(e.path().filename().string()).has_value();
  }
  EXPECT_EQ(pieces, 1u) << "the second submission took away the piece of the first";

  // This run is in the test's own process, where the keys typed above are still unread and no size
  // limit cuts the copy short.
  std::optional<HandOverRequest> end = Run();
  EXPECT_FALSE(end.has_value());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(drive_b)) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"JUNE.90B", "MASTER.S90", "MYPOOL.CRL", "SERIALNU.MBR"}));
  EXPECT_EQ(t.dir.Get("diskB/MASTER.S90"), CrLf(Master(600)));
}

}  // namespace
}  // namespace zolp
