// HOMEBASE run for real: a finished contest draft is put on a submission
// diskette in drive B, and the four files there are compared byte for byte
// with the files they were copied from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kHomebase = ZOLP_HOMEBASE_BINARY;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What the diskette must hold for a source file: the same lines, each
// ended by CR LF.
std::string WithCrLf(const std::string& bytes) {
  std::string out, line;
  std::istringstream in(bytes);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += line + "\r\n";
  }
  return out;
}

// A contest draft (the user as team 1 against the computer) with all 60
// rounds drafted: the header line and 120 pick lines.
std::string FinishedContestDraft() {
  std::string out =
      " 2F600111111111111111"
      "10 5 5 5 5 5 520\r\n";
  for (int k = 1; k <= 120; ++k) {
    std::string entry = " " + std::to_string(k);
    entry.resize(5, ' ');
    std::string name = "PLAYER " + std::to_string(k);
    name.resize(20, ' ');
    out += entry + name + (k % 2 ? "SP" : "OF") + " NYY\r\n";
  }
  return out;
}

TEST(Diskette, AFinishedContestDraftIsCopiedToDriveB) {
  WorkDir work;
  for (const char* delivered : {"SERIALNU.MBR", "MASTER.S90"}) {
    ASSERT_FALSE(work.Find(delivered).empty()) << delivered << " is not delivered";
  }
  std::string setup;
  for (const char* line : {"BASEBALL", "Luggage", "Pat Example", "12 Main Street", "",
                           "Springfield", "OR", "", "97403", "(541) 555-0100", "", "", "", ""}) {
    setup += std::string(line) + "\r\n";
  }
  WriteBytes(work.dir() / "MYPOOL.CRL", setup);
  WriteBytes(work.dir() / "JUNE.90B", FinishedContestDraft());
  const fs::path drive_b = work.dir().parent_path() / "floppy";
  fs::create_directory(drive_b);

  TmuxSession::Options options;
  options.command = {kHomebase, "MYPOOL.CRL"};
  options.work = &work;
  options.extra_env = {"ZOLP_DRIVE_B=" + drive_b.string()};
  TmuxSession session(options);

  session.WaitForRow(20, Centred("Current setup filename is: MYPOOL"));
  session.WaitForText("PREPARE a diskette for submission");
  for (int i = 0; i < 3; ++i) session.Press("Down");
  session.WaitForText("►PREPARE a diskette for submission");
  session.Press("Space");

  Capture screen = session.WaitForRow(
      22, Centred("Available drafts are shown up at the top - do not enter the extension"));
  EXPECT_EQ(screen.Row(1), "JUNE    .90B") << screen.Show();
  session.Type("JUNE");
  session.WaitForRow(12, std::string(34, ' ') + "║JUNE    ║");
  session.Press("Enter");

  session.WaitForRow(
      2,
      TrimRight(Centred("Enter the desination drive for your submission diskette (1 letter!) ")));
  session.Type("b");
  session.WaitForRow(
      4, Centred("Please make sure that your submission disk is in drive b and ready."));
  session.Press("Space");

  screen = session.WaitForRow(
      5, Centred("Submission diskette is now ready for sending to Quimbo League Sports"));
  EXPECT_EQ(screen.Row(10),
            Centred("Contest entries are due at Quimbo League Sports on May 1, 1990"));
  EXPECT_EQ(screen.Row(24), Centred("Hit a key to return to the main menu"));

  for (const char* name : {"SERIALNU.MBR", "MYPOOL.CRL", "MASTER.S90", "JUNE.90B"}) {
    SCOPED_TRACE(name);
    const fs::path copy = drive_b / name;
    ASSERT_TRUE(fs::exists(copy));
    const std::string source = ReadBytes(work.Find(name));
    EXPECT_EQ(ReadBytes(copy), WithCrLf(source));
    EXPECT_EQ(ReadBytes(copy), source) << "the delivered and written files end lines with CR LF";
  }
  // Nothing but the four files: no temporary left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(drive_b)) ++files;
  EXPECT_EQ(files, 4);

  session.Press("Space");
  session.WaitForText("DRAFTING MENU");
  session.PressEscape();
  session.WaitForText("SO LONG FOR NOW");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace zolp::e2e
