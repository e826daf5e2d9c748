// A contest of 1,000 submissions drawn by the computer drafter, checked and
// ranked by the command itself; its ranks against a sort of the test's own,
// and its standings page opened in headless Chromium.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "contest/contest_fixture.h"
#include "contest/standings_page.h"
#include "platform/text_lines.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using testing_contest::ReadBytes;
using testing_contest::WriteBytes;

// The run.log text expected below spells out 1000, so the two must change together.
constexpr int kEntries = 1000;

// Padding to six digits makes text order equal number order, which the tie-break by serial relies
// on: 7 gives ZOLP-90-000007.
std::string Serial(int i) {
  char serial[32];
  std::snprintf(serial, sizeof serial, "ZOLP-90-%06d", i);
  return serial;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// The contest is built and ranked once for the whole suite; the tests only read what the command
// left under root_, and each checks status_ first.
class LargeContest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process number keeps test runs going on at the same time out of each other's folders.
    root_ = new fs::path(fs::temp_directory_path() /
                         ("zolp-large-contest-" + std::to_string(::getpid())));
    // Leftovers under the same name must go, since making a hard link fails where the file already
    // exists.
    fs::remove_all(*root_);
    fs::create_directories(*root_ / "data");
    fs::create_directories(*root_ / "out");
    const fs::path delivered = fs::path(ZOLP_SOURCE_DIR) / "data";
    const std::string base = ReadBytes(delivered / "MASTER.S90");
    WriteBytes(*root_ / "data" / "MASTER.S90", base);
    WriteBytes(*root_ / "data" / "PLAYED.S90", testing_contest::StandInResults(base));
    // Hard links need one file system, so the shared copy lies under root_ beside the submissions.
    // Writing through any of the links would change them all.
    WriteBytes(*root_ / "MASTER.S90", base);  // the one copy every folder links
    // Each entry's number is its seed, so every run of the test draws the same drafts.
    testing_contest::ContestDrafter drafter(ReadBytes(delivered / "BASEBALL.TEM"), base);
    for (int i = 1; i <= kEntries; ++i) {
      char folder[32];
      std::snprintf(folder, sizeof folder, "entry%04d", i);
      testing_contest::WriteSubmission(
          *root_ / "subs" / folder, Serial(i),
          testing_contest::SetupFile("Team " + std::to_string(i), "Owner " + std::to_string(i)),
          *root_ / "MASTER.S90", drafter.Draft(static_cast<std::uint32_t>(i)));
    }
    // Running from root_ lets the command take relative paths, so its message names just "out" and
    // can be compared exactly. Its error output joins run.log and is compared too.
    const std::string command = "cd " + Quoted(*root_) + " && " + ZOLP_CONTEST_BINARY +
                                " --data data -o out subs >run.log 2>&1";
    status_ = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
  }

  static fs::path* root_;
  static int status_;
};
fs::path* LargeContest::root_ = nullptr;
// Until the command has run, -1 does not read as a normal exit, so the tests' first check fails.
int LargeContest::status_ = -1;

// Works out the whole standings file from the drafts and the two data files, without the command's
// own scoring code, and compares it byte for byte.
TEST_F(LargeContest, RanksAgreeWithAnIndependentSort) {
  ASSERT_TRUE(WIFEXITED(status_) && WEXITSTATUS(status_) == 0) << ReadBytes(*root_ / "run.log");
  EXPECT_EQ(
      ReadBytes(*root_ / "run.log"),
      "zolp-contest: 1000 entries ranked, 0 submissions rejected; the standings are in out\n");
  // The filler at index 0 lets a draft's entry number, which counts lines from 1, be used directly
  // as the index.
  std::vector<int> played(1, 0), last(1, 0);
  ForEachLine(ReadBytes(*root_ / "data" / "PLAYED.S90"), [&](std::string_view line) {
    played.push_back(std::atoi(std::string(line.substr(36, 3)).c_str()));
  });
  ForEachLine(ReadBytes(*root_ / "data" / "MASTER.S90"), [&](std::string_view line) {
    last.push_back(std::atoi(std::string(line.substr(36, 3)).c_str()));
  });
  struct Row {
    int points = 0, last = 0, opponent = 0;
    std::string serial;
    int i = 0;
  };
  std::vector<Row> rows;
  for (int i = 1; i <= kEntries; ++i) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "entry%04d", i);
    Row row;
    row.serial = Serial(i);
    row.i = i;
    int k = 0;
    ForEachLine(ReadBytes(*root_ / "subs" / folder / "ENTRY.90B"), [&](std::string_view line) {
      // The header leaves k at 1. The first pick then raises it to 2, even, for team 1; the second
      // to 3, odd, for the opponent.
      if (k++ == 0) return;
      const int entry = std::atoi(std::string(line.substr(0, 5)).c_str());
      if (k % 2 == 0) {  // picks 1, 3, 5, ...: team 1
        row.points += played.at(entry);
        row.last += last.at(entry);
      } else {
        row.opponent += played.at(entry);
      }
    });
    rows.push_back(row);
  }
  // Serials differ, so equal points still give one definite order, whatever order the rows were
  // built in.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.points != b.points ? a.points > b.points : a.serial < b.serial;
  });
  std::string expected = "Rank,Serial,Team,Owner,Points,Points last season,Margin\r\n";
  int rank = 0, ties = 0;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    // Equal points keep the rank of the row above, and the next lower score takes its position:
    // 900, 850, 850, 800 rank 1, 2, 2, 4.
    if (n > 0 && rows[n].points == rows[n - 1].points) {
      ++ties;
    } else {
      rank = static_cast<int>(n) + 1;
    }
    expected += std::to_string(rank) + "," + rows[n].serial + ",Team " + std::to_string(rows[n].i) +
                ",Owner " + std::to_string(rows[n].i) + "," + std::to_string(rows[n].points) + "," +
                std::to_string(rows[n].last) + "," +
                std::to_string(rows[n].points - rows[n].opponent) + "\r\n";
  }
  EXPECT_EQ(ReadBytes(*root_ / "out" / "standings.csv"), expected);
  // Without a tie in the drawn drafts, the comparison above would pass without trying shared
  // ranks.
  EXPECT_GT(ties, 0) << "no two entries share a rank: the ties are not tried";
  EXPECT_EQ(ReadBytes(*root_ / "out" / "rejected.csv"), "Folder,Serial,Reason\r\n");
}

// --- the standings page in headless Chromium --------------------------------

std::string FindChromium() {
  // A path set by hand wins over the search and is returned unchecked; a wrong one shows up when
  // the browser is run.
  if (const char* set = std::getenv("ZOLP_CHROMIUM"); set != nullptr && *set != '\0') return set;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // The last directory ends at dirs.size(), which puts start one past it and ends the loop.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
      const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    start = end + 1;
  }
  return "";
}

/// Runs Chromium headless on `page` with `what` (--dump-dom, --screenshot=...);
/// its standard output goes to `out`, its log to `log`.
int RunChromium(const std::string& chromium, const fs::path& work, const fs::path& page,
                const std::string& what, const fs::path& out, const fs::path& log) {
  // A profile of its own keeps a run from picking up state of an earlier one or of the user's
  // browser.
  const fs::path profile = work / ("profile-" + std::to_string(std::rand()));
  fs::create_directories(profile);
  // timeout ends a hanging browser and returns a nonzero status, so the test fails instead of
  // waiting. Logging to stderr brings the page's console messages into the log file that the test
  // searches.
  std::string command = "timeout 120 " + Quoted(chromium) +
                        " --headless --disable-gpu --disable-quic --no-first-run"
                        " --disable-background-networking --disable-component-update"
                        " --disable-sync --enable-logging=stderr --v=0 --window-size=1000,800"
                        " --user-data-dir=" +
                        Quoted(profile);
  // Chromium refuses to start as root with its sandbox on.
  if (::geteuid() == 0) command += " --no-sandbox";
  // `what` goes to the shell as it is, so a caller must quote any path inside it.
  command += " " + what + " " + Quoted("file://" + page.string()) + " >" + Quoted(out) + " 2>" +
             Quoted(log);
  const int status = std::system(command.c_str());
  fs::remove_all(profile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The pixels of a PNG as 8-bit RGB(A) rows; empty when it cannot be read.
struct Image {
  // A width of 0 marks an image that could not be read.
  int width = 0, height = 0, channels = 0;
  std::vector<unsigned char> pixels;
};

// The bytes are made unsigned before widening, since a char of 0x80 or more could otherwise spread
// its sign over the upper bits. 00 00 03 E8 gives 1000.
std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  return (std::uint32_t(static_cast<unsigned char>(s[at])) << 24) |
         (std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16) |
         (std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8) |
         std::uint32_t(static_cast<unsigned char>(s[at + 3]));
}

// Walks the chunks for the size and the compressed data, inflates the data in one go, then undoes
// each row's filter.
Image ReadPng(const std::string& png) {
  Image image;
  if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return image;
  std::string compressed;
  int depth = 0, colour = 0;
  // A chunk is a length, a type, the data and a checksum, 12 bytes besides the data. The 13 data
  // bytes of IHDR at 8 thus put the next chunk at 33.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return {};
    if (type == "IHDR") {
      image.width = static_cast<int>(BigEndian(png, at + 8));
      image.height = static_cast<int>(BigEndian(png, at + 12));
      depth = static_cast<unsigned char>(png[at + 16]);
      colour = static_cast<unsigned char>(png[at + 17]);
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so the pieces are joined before
      // inflating.
      compressed += png.substr(at + 8, length);
    }
    at += 12 + length;
  }
  // Only 8-bit RGB (2) and RGBA (6) are read. A file without IHDR leaves depth at 0 and is turned
  // away here too.
  if (depth != 8 || (colour != 2 && colour != 6)) return {};
  image.channels = colour == 6 ? 4 : 3;
  const std::size_t stride = static_cast<std::size_t>(image.width) * image.channels;
  // Each row has a filter byte in front: 1000 RGBA pixels take 4001 bytes here and 4000 in the
  // result.
  std::vector<unsigned char> raw((stride + 1) * image.height);
  uLongf size = raw.size();
  // size goes in as the room available and comes back as the bytes written, so a stream that is
  // too short is refused as well.
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                 compressed.size()) != Z_OK ||
      size != raw.size()) {
    return {};
  }
  image.pixels.assign(stride * image.height, 0);
  const int bpp = image.channels;
  // Rows must be decoded from the top and bytes from the left, because the filters add bytes that
  // are already decoded.
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* in = &raw[y * (stride + 1)];
    unsigned char* row = &image.pixels[y * stride];
    const unsigned char* up = y > 0 ? &image.pixels[(y - 1) * stride] : nullptr;
    for (std::size_t x = 0; x < stride; ++x) {
      // a is the same channel of the pixel to the left, b the one above, c the one above left;
      // outside the image they count as 0.
      const int a = x >= static_cast<std::size_t>(bpp) ? row[x - bpp] : 0;
      const int b = up ? up[x] : 0;
      const int c = up && x >= static_cast<std::size_t>(bpp) ? up[x - bpp] : 0;
      int value = in[1 + x];
      switch (in[0]) {
        case 1: value += a; break;
        case 2: value += b; break;
        case 3: value += (a + b) / 2; break;
        case 4: {
          // Takes the neighbour nearest to a + b - c, a before b before c on a tie. With a 100, b
          // 120, c 110, p is 110 and c is taken.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: break;
      }
      // Filter sums wrap at 256, which the cast does: 200 + 100 is stored as 44.
      row[x] = static_cast<unsigned char>(value);
    }
  }
  return image;
}

TEST_F(LargeContest, TheStandingsPageLoadsWithEveryEntryAndShowsItsChart) {
  ASSERT_TRUE(WIFEXITED(status_) && WEXITSTATUS(status_) == 0);
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    const char* ci = std::getenv("CI");
    // On CI a missing browser is a failure, so that the page test cannot drop out unnoticed;
    // elsewhere it is skipped.
    if (ci != nullptr && std::string(ci) == "true") {
      FAIL() << "chromium is not installed (scripts/need-packages tests installs it)";
    }
    GTEST_SKIP() << "chromium is not installed";
  }
  const fs::path page = *root_ / "out" / "standings.html";
  const fs::path work = *root_ / "chromium";
  fs::create_directories(work);

  // --dump-dom prints the document as it stands after loading, so rows added by a script count as
  // well.
  ASSERT_EQ(RunChromium(chromium, work, page, "--dump-dom", work / "dom.html", work / "dom.log"), 0)
      << ReadBytes(work / "dom.log");
  const std::string dom = ReadBytes(work / "dom.html");
  const std::string log = ReadBytes(work / "dom.log");
  // The page's own messages and errors come to the log as CONSOLE lines.
  EXPECT_EQ(log.find("CONSOLE"), std::string::npos) << log;
  EXPECT_EQ(log.find("Uncaught"), std::string::npos) << log;
  const std::size_t table = dom.find("<table id=\"standings\">");
  ASSERT_NE(table, std::string::npos) << dom.substr(0, 2000);
  const std::size_t body = dom.find("<tbody>", table);
  const std::size_t end = dom.find("</tbody>", body);
  // A missing <tbody> makes this search start at npos and fail too, so one check covers both tags.
  ASSERT_NE(end, std::string::npos);
  int rows = 0;
  // Counting from <tbody> leaves out rows of the table head. When no row is left, find gives npos,
  // which is not below end.
  for (std::size_t at = dom.find("<tr>", body); at < end; at = dom.find("<tr>", at + 1)) ++rows;
  EXPECT_EQ(rows, kEntries);
  for (int i : {1, 500, kEntries}) {
    EXPECT_NE(dom.find("<td>" + Serial(i) + "</td>", body), std::string::npos) << Serial(i);
  }

  ASSERT_EQ(RunChromium(chromium, work, page, "--screenshot=" + Quoted(work / "shot.png"),
                        work / "shot.out", work / "shot.log"),
            0)
      << ReadBytes(work / "shot.log");
  const Image image = ReadPng(ReadBytes(work / "shot.png"));
  ASSERT_GT(image.width, 0) << "the screenshot is no PNG this test reads";
  // The chart's bars, in its colour, where the chart is: below the title,
  // in the top half of the window.
  const unsigned colour = std::strtoul(kChartColour + 1, nullptr, 16);
  // Splits a 24-bit colour into its channels: 0x3366CC would give 51, 102 and 204.
  const int r = colour >> 16, g = (colour >> 8) & 0xff, b = colour & 0xff;
  long bar_pixels = 0, other_colours = 0;
  for (int y = 0; y < image.height / 2; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p =
          &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * image.channels];
      // A difference of up to 8 per channel still counts as the bar colour, so slight colour
      // shifts in rendering do not matter.
      if (std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8) {
        ++bar_pixels;
      } else if (p[0] != 255 || p[1] != 255 || p[2] != 255) {
        // Whatever is neither bar colour nor pure white counts here, such as dark text and its
        // smoothed edges.
        ++other_colours;
      }
    }
  }
  EXPECT_GT(bar_pixels, 2000) << "the chart's bars are not in the screenshot";
  EXPECT_GT(other_colours, 1000) << "nothing but the bars and white: no text";
}

}  // namespace
}  // namespace zolp
