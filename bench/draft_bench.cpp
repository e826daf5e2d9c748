// CPU time of PICKSHOP's draft logic on the delivered data base: loading the
// pool, the computer's picks of whole drafts, and reading a finished draft
// back. Each figure is the median of RUNS runs (seeds 1 .. RUNS) with the
// smallest and largest, measured as the CPU time of the process
// (CLOCK_PROCESS_CPUTIME_ID).
//
//   zolp-draft-bench [DATA-FOLDER] [RUNS]
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "pickshop/computer_drafter.h"
#include "pickshop/prior_picks.h"
#include "platform/files.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

using bench::CpuMicros;

std::string ReadFile(const fs::path& path) {
  return bench::ReadFileOrExit(path, "draft bench");
}

// CPU times of one measured task, in microseconds, one entry per run.
struct Figures {
  std::vector<double> micros;

  // Shows the times in milliseconds. When `per` is above 1 it also divides the median, still in
  // microseconds, by it: a median of 2400 with `per` 120 prints 2.400 ms and 20.0 us.
  void Print(const char* what, double per = 1, const char* unit = "") const {
    const bench::Spread s = bench::SpreadOf(micros);
    std::printf("  %-52s median %8.3f ms  (min %.3f, max %.3f)", what, s.median / 1000,
                s.min / 1000, s.max / 1000);
    if (per > 1) std::printf("  = %.1f us %s", s.median / per, unit);
    std::printf("\n");
  }
};

int Main(int argc, char** argv) {
  const fs::path data = argc > 1 ? fs::path(argv[1]) : fs::path(ZOLP_SOURCE_DIR) / "data";
  // atoi gives 0 for text that is not a number, so such an argument, like zero or a negative one,
  // becomes one run. At least one run keeps every set of figures from being empty.
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  const std::string team_file = ReadFile(data / "BASEBALL.TEM");
  const std::string player_base = ReadFile(data / "MASTER.S90");

  // The process id in the name keeps benchmarks running at the same time out of each other's
  // folder.
  fs::path folder = fs::temp_directory_path() / ("zolp-draft-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  FileSystem files(folder, [](const std::string&) { return std::nullopt; });

  const std::string two_teams =
      " 2F601111111111111111"
      "10 5 5 5 5 5 520";
  const std::string eight_teams =
      " 8S601111111111111111"
      "10 5 5 5 5 5 520";
  Figures load, draft, draft_to_file, eight, read_back;
  auto state = std::make_unique<DraftState>();
  // Plays one draft from a fresh state and returns its CPU time. Set-up, seeding and the header
  // check come before the clock starts, so the time covers only the picks and whatever `write`
  // does with each line.
  auto play = [&](const std::string& header, std::uint32_t seed,
                  const std::function<void(std::string_view)>& write) {
    *state = DraftState{};
    SetUpDraft(*state, LeagueChoice::kBoth, team_file, player_base);
    state->random = DraftRandom(seed);
    BeginDraft(*state, CheckDraftFile({header}, state->positions).header);
    const double start = CpuMicros();
    const DrafterStop stop = PlayComputerDraft(*state, write);
    const double used = CpuMicros() - start;
    // A draft that stopped early would give a time that is too short, so it ends the benchmark
    // instead of entering the figures.
    if (stop.end != DrafterEnd::kNone || !DraftComplete(*state)) {
      std::fprintf(stderr, "draft bench: the draft ended early: %s\n",
                   DrafterEndMessage(stop).c_str());
      std::exit(1);
    }
    return used;
  };

  // The run number seeds all three drafts of a run, so a later benchmark run repeats the same
  // seeds.
  for (int run = 1; run <= runs; ++run) {
    const auto seed = static_cast<std::uint32_t>(run);
    *state = DraftState{};
    double start = CpuMicros();
    SetUpDraft(*state, LeagueChoice::kBoth, team_file, player_base);
    load.micros.push_back(CpuMicros() - start);

    std::string lines;
    draft.micros.push_back(play(two_teams, seed, [&lines](std::string_view line) {
      lines.append(line);
      lines += "\r\n";
    }));

    // The header line is written outside the timed part; the draft then appends its picks after
    // it.
    files.WriteAll("BENCH.90B", two_teams + "\r\n");
    // Same header and seed as the draft in memory, so the two figures differ mainly by the cost of
    // appending to the file.
    draft_to_file.micros.push_back(play(
        two_teams, seed, [&files](std::string_view line) { files.AppendLine("BENCH.90B", line); }));

    eight.micros.push_back(play(eight_teams, seed, [](std::string_view) {}));

    *state = DraftState{};
    // The state still holds the finished eight-team draft, so it is cleared and set up again,
    // untimed, before the file is read into it.
    SetUpDraft(*state, LeagueChoice::kBoth, team_file, player_base);
    start = CpuMicros();
    const std::vector<std::string> file = ReadDraftLines(files, "BENCH.90B");
    const std::optional<std::string> problem = ReadPriorPicks(*state, file);
    read_back.micros.push_back(CpuMicros() - start);
    // The picks must also complete the draft; if they do not and no problem was reported, the
    // message ends without a reason.
    if (problem || !DraftComplete(*state)) {
      std::fprintf(stderr, "draft bench: the draft did not read back: %s\n",
                   problem.value_or("").c_str());
      std::exit(1);
    }
  }
  fs::remove_all(folder);

  std::printf("PICKSHOP draft logic, delivered data base (%s), %d runs, CPU time\n", data.c_str(),
              runs);
  load.Print("load team file and data base (561 players)");
  // 60 rounds of 2 teams make 120 picks; with 8 teams they make 480.
  draft.Print("60 rounds, 2 computer teams, in memory", 120, "per pick");
  draft_to_file.Print("60 rounds, 2 computer teams, each pick appended", 120, "per pick");
  eight.Print("60 rounds, 8 computer teams, serpentine", 480, "per pick");
  // The 121 lines are the header and the 120 picks.
  read_back.Print("read back a finished 2-team draft (121 lines)");
  return 0;
}

}  // namespace
}  // namespace zolp

int main(int argc, char** argv) {
  return zolp::Main(argc, argv);
}
