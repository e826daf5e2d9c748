#include "tests/crash/write_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "gamedata/draft_file.h"
#include "gamedata/gamedata_fixture.h"
#include "homebase/homebase.h"
#include "pickshop/pickshop.h"
#include "pickshop/prior_picks.h"
#include "poolfix/poolfix.h"
#include "tallyman/tallyman.h"

namespace zolp::crash {
namespace {

namespace fs = std::filesystem;
using testing::CrLf;
using testing::TestMachine;

const Key kDown = key::Ext(key::kDown);
const Key kEsc = key::Char('\x1b');
const Key kSpace = key::Char(' ');
const Key kEnter = key::Char('\r');
const Key kTab = key::Char('\t');

using testing_gamedata::Delivered;

// Read once per process and then shared, as many machines are set up from the same bytes.
const std::string& Master() {
  static const std::string bytes = Delivered("MASTER.S90");
  return bytes;
}
const std::string& Teams() {
  static const std::string bytes = Delivered("BASEBALL.TEM");
  return bytes;
}

// One entry per line of MYPOOL.CRL, in file order; blank entries must stay, as they hold the
// places of the lines after them.
const std::vector<std::string> kSetup = {
    "BASEBALL", "Tigers", "Dale Wyman", "12 Main St", "", "Springfield", "IL", "", "62701",
    "",         "",       "",           "",           ""};

// A finished contest draft: the user against the computer, 60 rounds.
std::string ContestDraft() {
  // The two literals have no comma between them, so they join into a single heading line. With the
  // 120 picks below (60 rounds of two) the file has 121 lines.
  std::vector<std::string> lines{
      " 2F600111111111111111"
      "10 5 5 5 5 5 520"};
  for (int record = 1; record <= 120; ++record) {
    lines.push_back(FormatPickLine(record, "Player " + std::to_string(record), "SP", "NYY"));
  }
  return CrLf(lines);
}

// The files every scenario starts from. Scenarios add their own on top, so a file put later under
// the same name would replace one of these.
void PutPool(TestMachine& t) {
  t.dir.Put("MYPOOL.CRL", CrLf(kSetup));
  t.dir.Put("BASEBALL.TEM", Teams());
  t.dir.Put("MASTER.S90", Master());
}

void Press(TestMachine& t, Key k, int times = 1) {
  for (int i = 0; i < times; ++i) t.term.Press(k);
}

// Keys of PICKSHOP's draft of `rounds` rounds from the league menu on (both
// leagues, JUNE, each user's turn the first player of the first position
// still short), then Escape and no printout. ZOLP_SEED fixes the computer's
// picks, so the keys are the same every run.
void DraftRounds(TestMachine& t, int rounds) {
  // Goes into the machine's own environment, not the process's; RunPath hands it to PICKSHOP
  // through a lookup function.
  t.env["ZOLP_SEED"] = "1990";
  // With zero rounds only the keys for leaving the draft are typed, which the free agent scenario
  // uses.
  for (int round = 1; round <= rounds; ++round) {
    // Ten starting pitchers first, then five relievers.
    if (round > 10) t.term.Press(kDown);
    t.term.Press({kSpace, kSpace});  // the position, the first player
    t.term.Type("yx");               // confirmed; the computer's pick acknowledged
  }
  t.term.Press(kEsc);
  t.term.Type("yn");  // quit now; no printout
}

// A draft of JUNE with three completed rounds and one pick of the fourth:
// the first seven starting pitchers of the data base.
std::string StoppedDraft() {
  std::vector<std::string> lines{
      " 2F600111111111111111"
      "10 5 5 5 5 5 520"};
  // The heading is one joined line, so stopping at eight lines leaves seven picks: two for each of
  // three rounds and one of the fourth.
  for (int record = 1; lines.size() < 8; ++record) {
    const std::string player =
        Master().substr(static_cast<std::size_t>(record - 1) * kRecordLength, kRecordLength);
    // Offsets count from zero within the record. A skipped record still advances the number, so
    // each pick line carries the player's true record number in the data base.
    if (player[30] != '1' || player[9] == '1') continue;  // a starter, not inactive
    lines.push_back(FormatPickLine(record, player.substr(10, 20), "SP", "NYY"));
  }
  return CrLf(lines);
}

// The first `lines` CR LF lines of `bytes`.
std::string FirstLines(const std::string& bytes, int lines) {
  std::size_t at = 0;
  for (int i = 0; i < lines; ++i) at = bytes.find("\r\n", at) + 2;
  return bytes.substr(0, at);
}

// The lines of a file of CR LF lines; nothing when its last line is cut.
std::optional<std::vector<std::string>> WholeLines(const std::string& bytes) {
  // An empty file gives an empty list, not nothing; callers that need a line must check for that.
  // "ab\r\ncd" gives nothing, because "cd" has no line end, while "ab\r\n" gives the one line
  // "ab".
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) return std::nullopt;
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::vector<WritePath> MakePaths() {
  std::vector<WritePath> paths;
  paths.push_back({
      "PoolfixRecord",
      {"POOLFIX", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        // The first starting pitcher made inactive, the second given a new
        // bid price: two records rewritten, one after the other.
        t.term.Press({kSpace, kSpace});
        t.term.Type("i");
        t.term.Press({kEsc, kDown, kSpace});
        t.term.Type("b25\r");
        t.term.Press({kEsc, kEsc, kEsc});
        t.term.Type("y");
      },
      {{"MASTER.S90", kRecordLength}},
      {},
  });
  paths.push_back({
      "SetupFile",
      {"HOMEBASE", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.term.Press(kSpace);  // ENTER a setup file
        t.term.Type("Lions\r");
        Press(t, kTab, 12);  // past the last field: saved
        t.term.Press(kEsc);  // farewell
      },
      {{"MYPOOL.CRL"}},
      {},
  });
  paths.push_back({
      "ColourFile",
      {"HOMEBASE", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.dir.Put("COLORS.QPM", "01081214070707Y\r\n");
        Press(t, kDown, 6);  // System utilities
        t.term.Press(kSpace);
        Press(t, kDown, 3);  // Box outline color modification
        t.term.Press(kSpace);
        t.term.Type("9\r11\r13\r");
        t.term.Press({kEsc, kEsc, kEsc});  // saved; the utilities; farewell
      },
      {{"COLORS.QPM"}},
      {},
  });
  paths.push_back({
      "ReportFile",
      {"TALLYMAN", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.dir.Put("JUNE.90B", ContestDraft());
        t.dir.Put("BIDS.TXT", "an older report\r\n");
        t.term.Press({kDown, kDown, kSpace});  // both leagues
        t.term.Type("JUNE\r");
        t.term.Press({kDown, kDown, kSpace});  // the bid price list
        t.term.Type("fBIDS.TXT\ry");           // to a file, over the old one
        t.term.Type("x");                      // after REPORT COMPLETE
        t.term.Press(kEsc);
      },
      {{"BIDS.TXT"}},
      {{22, "No draft exists for this league and setup file"},
       {18, "No draft named JUNE.90B exists on this diskette"},
       {24, "Master file not in this directory"}},
  });
  paths.push_back({
      "DisketteCopies",
      {"HOMEBASE", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.dir.Put("SERIALNU.MBR", Delivered("SERIALNU.MBR"));
        t.dir.Put("JUNE.90B", ContestDraft());
        // An earlier submission is on the diskette.
        fs::create_directories(t.dir.path() / "diskB");
        t.env["ZOLP_DRIVE_B"] = (t.dir.path() / "diskB").string();
        for (const char* name : {"SERIALNU.MBR", "MYPOOL.CRL", "MASTER.S90", "JUNE.90B"}) {
          t.dir.Put(std::string("diskB/") + name, std::string("an older ") + name + "\r\n");
        }
        Press(t, kDown, 3);  // PREPARE a diskette
        t.term.Press(kSpace);
        t.term.Type("JUNE\rb ");  // the draft, the drive, the disk is in
        t.term.Press(kSpace);     // the closing screen
        t.term.Press(kEsc);       // farewell
      },
      {{"diskB/SERIALNU.MBR"}, {"diskB/MYPOOL.CRL"}, {"diskB/MASTER.S90"}, {"diskB/JUNE.90B"}},
      {{7, "You may not enter this module until you have completed setup"},
       {21, "NONE FOUND THAT FIT THAT DESCRIPTION"},
       {22, "No draft exists for this league and setup file"},
       {18, "No draft named JUNE.90B exists on this diskette"},
       {24, "Master file not in this directory"},
       {24, "could not be copied - Hit any key to continue"}},
      true,
  });
  paths.push_back({
      "DraftPickLines",
      {"PICKSHOP", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.term.Press({kDown, kDown, kSpace});  // both leagues
        t.term.Type("JUNE\r");                 // a new draft
        DraftRounds(t, 3);
      },
      {{"JUNE.90B", 0, true}},
      {},
      false,
      true,
  });
  paths.push_back({
      "ContinuedDraft",
      {"PICKSHOP", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.dir.Put("JUNE.90B", StoppedDraft());
        t.term.Press({kDown, kDown, kSpace});
        t.term.Type("JUNE\ryx");  // continued, cut back to round 3; its review
        DraftRounds(t, 1);
      },
      {{"JUNE.90B", 0, true}},
      {},
      false,
      true,
  });
  paths.push_back({
      "FreeAgent",
      {"PICKSHOP", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        t.term.Press({kDown, kDown, kSpace});
        t.term.Type("JUNE\r");
        t.term.Press(key::Ext(key::F(3)));
        t.term.Type("Late, Signing\r");
        // A catcher of the third real team, drafted at once.
        t.term.Press({kDown, kDown, kSpace, kDown, kDown, kSpace});
        t.term.Type("yx");
        DraftRounds(t, 0);
      },
      {{"MASTER.S90", kRecordLength}, {"JUNE.90B", 0, true}},
      {},
      false,
      true,
  });
  paths.push_back({
      "TakeBack",
      {"PICKSHOP", "MYPOOL.CRL"},
      [](TestMachine& t) {
        PutPool(t);
        // Three completed rounds, continued: the file stays as it is; "-"
        // takes back round 3, and the file is replaced by the header and
        // rounds 1 and 2.
        t.dir.Put("JUNE.90B", FirstLines(StoppedDraft(), 7));
        t.env["ZOLP_SEED"] = "1990";
        t.term.Press({kDown, kDown, kSpace});
        t.term.Type("JUNE\ryx");  // continued; its review
        t.term.Type("-y");        // the user's pick of round 3 and the computer's answer
        t.term.Press(kEsc);
        t.term.Type("yn");  // quit now; no printout
      },
      {{"JUNE.90B"}},
      {},
      false,
      true,
  });
  return paths;
}

// Drops the keys the run did not use.
void DropKeys(VirtualTerminal& term) {
  while (term.pending() > 0) term.ReadKey(0);
}

}  // namespace

// Built on the first call and kept for the whole process, so references to a scenario stay valid
// and an index always means the same one.
const std::vector<WritePath>& WritePaths() {
  static const std::vector<WritePath> paths = MakePaths();
  return paths;
}

// Goes through the same steps as a start of the draft, without screen or keys: load the data base,
// check the draft file's form, then replay its picks. The first step that fails gives the reason.
std::optional<std::string> NextStartProblem(TestMachine& t) {
  auto state = std::make_unique<DraftState>();
  SetUpDraft(*state, LeagueChoice::kBoth, t.dir.Get("BASEBALL.TEM"), t.dir.Get("MASTER.S90"));
  // A last record cut short makes the product differ from the file's size.
  if (state->pool.records_read * kRecordLength != t.dir.Get("MASTER.S90").size()) {
    return "MASTER.S90 is not whole records";
  }
  // A missing draft is no problem: the run may have been stopped before creating it.
  if (!t.dir.Has("JUNE.90B")) return std::nullopt;
  const std::vector<std::string> lines = ReadDraftLines(t.files, "JUNE.90B");
  const DraftFileCheck check = CheckDraftFile(lines, state->positions);
  if (check.kind == DraftFileCheck::Kind::kRefused) return check.problem;
  if (check.kind == DraftFileCheck::Kind::kNew) return std::nullopt;
  return ReadPriorPicks(*state, lines);
}

// The HOMEBASE entry wraps the real program to tell a scenario's own start from a return.
// SetupFile starts there, so its first call plays the typed script and is not counted;
// PoolfixRecord starts elsewhere, so its first HOMEBASE call is already a return. Nothing is
// caught here: if an exception comes through, the caller gets no result at all.
RunResult RunPath(const WritePath& path, TestMachine& t) {
  RunResult result;
  bool started = false;
  auto homebase = [&](Machine& m, const std::string& setup) {
    if (!started && path.first.program == "HOMEBASE") {
      started = true;
      return RunHomebase(m, setup);
    }
    // Back from a program or from the general error handler: the main
    // menu, and farewell there.
    ++result.homebase_returns;
    if (setup != path.first.setup_file_name) result.setup_kept = false;
    // A run that failed early leaves keys of its script unread; the menu would take them for
    // choices before it reached the Escape.
    DropKeys(t.term);
    t.term.Press(kEsc);
    HandOverRequest next = RunHomebase(m, setup);
    // The farewell has replaced the menu by now, so the check uses the screen as it stood when the
    // last key was read.
    const ScreenImage& menu = t.term.ScreenAtKey(t.term.keys_read() - 1);
    if (testing::RowOf(menu, 3).find("DRAFTING MENU") == std::string::npos) {
      result.menu_on_return = false;
    }
    return next;
  };
  testing::ProgramTable programs{
      {"HOMEBASE", homebase},
      {"POOLFIX", RunPoolfix},
      {"TALLYMAN", RunTallyman},
      {"PICKSHOP", [&t](Machine& m, const std::string& setup) {
         return RunPickshop(m, setup, [&t](const std::string& name) -> std::optional<std::string> {
           auto it = t.env.find(name);
           if (it == t.env.end()) return std::nullopt;
           return it->second;
         });
       }}};
  result.end = testing::FollowHandOvers(t.m, programs, path.first);
  return result;
}

std::map<std::string, std::string> FilesOf(const TestMachine& t) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(t.dir.path())) {
    if (!e.is_regular_file()) continue;
    const std::string name = fs::relative(e.path(), t.dir.path()).string();
    files[name] = t.dir.Get(name);
  }
  return files;
}

// The first pass finds names missing from `b` or with other bytes, the second those only in `b`,
// so no name comes twice. {X:1, Y:2} against {Y:3, Z:4} gives X, Y, Z.
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a) {
    auto it = b.find(name);
    if (it == b.end() || it->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) names.push_back(name);
  }
  return names;
}

// Temporaries are known by file name alone, whatever they contain.
std::vector<std::string> Temporaries(const TestMachine& t) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(t.dir.path())) {
    if (ReplacementTemporaryWriter(e.path().filename().string())) {
      names.push_back(fs::relative(e.path(), t.dir.path()).string());
    }
  }
  return names;
}

// A missing file equals a missing one, so "not yet created" passes as old. For a draft with old
// lines H A B C and new lines H A B D E, three lines are shared: H A B and H A B D pass, H A fails
// for losing a confirmed pick, and H A B X fails for a line the new file lacks. A file with
// neither records nor draft lines has no allowed state in between.
bool OldOrNew(const Watched& file, const std::optional<std::string>& now,
              const std::optional<std::string>& before, const std::optional<std::string>& after) {
  if (now == before || now == after) return true;
  if (file.draft_lines && now && after) {
    const auto lines = WholeLines(*now), last = WholeLines(*after);
    if (!lines || !last || lines->empty() || lines->size() > last->size()) return false;
    // The picks the old file and the new one share are confirmed ones.
    std::size_t kept = 0;
    if (const auto old = before ? WholeLines(*before) : std::nullopt) {
      while (kept < old->size() && kept < last->size() && (*old)[kept] == (*last)[kept]) ++kept;
    }
    return lines->size() >= kept && std::equal(lines->begin(), lines->end(), last->begin());
  }
  if (file.record_length == 0 || !now || !before || !after) return false;
  // Equal sizes keep the record offsets aligned in all three files and the substr calls below
  // within range.
  if (now->size() != before->size() || now->size() != after->size()) return false;
  // Records are judged singly, so a new first record beside an old second one passes, but one
  // record mixing old and new bytes does not.
  for (std::size_t at = 0; at < now->size(); at += file.record_length) {
    const std::string record = now->substr(at, file.record_length);
    if (record != before->substr(at, file.record_length) &&
        record != after->substr(at, file.record_length)) {
      return false;
    }
  }
  return true;
}

// Keeps a missing file apart from an empty one, which the comparisons treat as different states.
std::optional<std::string> ContentOf(const TestMachine& t, const Watched& file) {
  if (!t.dir.Has(file.path)) return std::nullopt;
  return t.dir.Get(file.path);
}

Expected ExpectedContents(const WritePath& path) {
  Expected expected;
  TestMachine t;
  path.prepare(t);
  // Must be read before the run, which overwrites these files; the order of `before` and `after`
  // follows `watched`, and CheckFiles pairs them by index.
  for (const Watched& w : path.watched) expected.before.push_back(ContentOf(t, w));
  RunPath(path, t);
  for (const Watched& w : path.watched) expected.after.push_back(ContentOf(t, w));
  expected.files_after = FilesOf(t);
  return expected;
}

FileCount CheckFiles(const WritePath& path, const Expected& expected, const TestMachine& t,
                     bool temporaries_allowed) {
  FileCount count;
  for (std::size_t i = 0; i < path.watched.size(); ++i) {
    const std::optional<std::string> now = ContentOf(t, path.watched[i]);
    EXPECT_TRUE(OldOrNew(path.watched[i], now, expected.before[i], expected.after[i]))
        << path.watched[i].path;
    // A file in a state between counts as neither, so the two counts may add up to less than the
    // number of watched files.
    count.old_files += now == expected.before[i];
    count.new_files += now == expected.after[i];
  }
  const std::vector<std::string> temporaries = Temporaries(t);
  if (!temporaries_allowed) {
    EXPECT_EQ(temporaries, std::vector<std::string>{});
  }
  // Unwatched files are held against the state after a complete run, even when this run stopped
  // early; that works because a scenario leaves them alone throughout.
  for (const auto& [name, bytes] : FilesOf(t)) {
    const bool watched = std::any_of(path.watched.begin(), path.watched.end(),
                                     [&](const Watched& w) { return w.path == name; });
    if (watched || std::find(temporaries.begin(), temporaries.end(), name) != temporaries.end()) {
      continue;
    }
    auto it = expected.files_after.find(name);
    if (it == expected.files_after.end()) {
      ADD_FAILURE() << "a file that should not be there: " << name;
    } else {
      EXPECT_EQ(bytes, it->second) << name << " was changed";
    }
  }
  return count;
}

}  // namespace zolp::crash
