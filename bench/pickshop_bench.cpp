// CPU time of whole PICKSHOP drafts on the virtual terminal: the program
// from its start to the hand-over, played by the draft player (the user
// takes the first player of the first position his team needs, every
// computer pick is acknowledged), against the delivered data base, each
// pick appended to the draft file. Each figure is the median of RUNS runs
// (seeds 1 .. RUNS) with the smallest and largest, measured as the CPU time
// of the process (CLOCK_PROCESS_CPUTIME_ID).
//
//   zolp-pickshop-bench [DATA-FOLDER] [RUNS]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "pickshop/draft_player.h"
#include "pickshop/pickshop.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

using bench::CpuMicros;

std::string ReadFile(const fs::path& path) {
  return bench::ReadFileOrExit(path, "pickshop bench");
}

void PrintMedian(const char* what, std::vector<double> micros, double per, const char* unit) {
  const bench::Spread s = bench::SpreadOf(std::move(micros));
  std::printf("  %-46s median %7.2f ms  (min %.2f, max %.2f)  = %.1f us %s\n", what,
              s.median / 1000, s.min / 1000, s.max / 1000, s.median / per, unit);
}

int Main(int argc, char** argv) {
  const fs::path data = argc > 1 ? fs::path(argv[1]) : fs::path(ZOLP_SOURCE_DIR) / "data";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  const std::string team_file = ReadFile(data / "BASEBALL.TEM");
  const std::string player_base = ReadFile(data / "MASTER.S90");

  std::vector<double> whole, keys;
  for (int run = 1; run <= runs; ++run) {
    testing::BasicTestMachine<testing::DraftPlayer> t;
    t.dir.Put("BENCH.CRL",
              testing::CrLf({"BASEBALL", "Bench", "", "", "", "", "", "", "", "", "", "", "", ""}));
    t.dir.Put("BASEBALL.TEM", team_file);
    t.dir.Put("MASTER.S90", player_base);
    const std::string seed = std::to_string(run);
    const EnvLookup env = [&seed](const std::string& name) -> std::optional<std::string> {
      if (name == "ZOLP_SEED") return seed;
      return std::nullopt;
    };
    const double start = CpuMicros();
    try {
      RunPickshop(t.m, "BENCH.CRL", env);
    } catch (const KeysExhausted&) {
    }
    whole.push_back(CpuMicros() - start);
    keys.push_back(static_cast<double>(t.term.keys_read()));
    const std::string file = t.dir.Get("JUNE.90B");
    if (!t.term.failure().empty() || std::count(file.begin(), file.end(), '\n') != 121) {
      std::fprintf(stderr, "pickshop bench: the draft did not finish\n%s\n",
                   t.term.failure().c_str());
      return 1;
    }
  }
  std::sort(keys.begin(), keys.end());
  std::printf("PICKSHOP on the virtual terminal, delivered data base (%s), %d runs, CPU time\n",
              data.c_str(), runs);
  PrintMedian("a whole 60-round draft against the computer", whole, 120, "per pick");
  std::printf("  (start-up, the draft file, 120 picks appended, %.0f keys read per draft)\n",
              keys[keys.size() / 2]);
  return 0;
}

}  // namespace
}  // namespace zolp

int main(int argc, char** argv) {
  return zolp::Main(argc, argv);
}
