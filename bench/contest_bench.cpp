// Generates a contest of N submissions and times zolp-contest on it.
//
//   zolp-contest-bench --command PATH [--entries N] [--runs R] [--data DIR]
//                      [--work DIR] [--keep yes]
//
// Each submission is a folder as the submission diskette writes it: a
// serial, a synthetic entry form, a draft the computer made for both teams
// (seed = the entry's number) and a hard link to a copy of the delivered
// MASTER.S90 (the disk would not hold N real copies; one copy serves 50,000
// folders, below the file system's limit of links to a file). The season's results
// are the delivered PLAYED.S90, or a stand-in made from MASTER.S90 when the
// data folder has none. The folders are written by all cores, then the
// command is run R times over them; each run's wall time, CPU time and
// largest resident size (from wait4) are printed, and the median. The
// contest and its standings are removed afterwards unless --keep yes.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "contest/contest_fixture.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using testing_contest::ReadBytes;
using testing_contest::WriteBytes;

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct RunFigures {
  double wall = 0, cpu = 0;
  long max_rss_kb = 0;
};

RunFigures RunCommand(const std::vector<std::string>& argv) {
  const double start = Now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    std::perror("exec");
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  RunFigures f;
  f.wall = Now() - start;
  f.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  f.max_rss_kb = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "contest bench: the command failed (status %d)\n", status);
    std::exit(1);
  }
  return f;
}

int Main(int argc, char** argv) {
  std::string command;
  long entries = 100000;
  int runs = 3;
  bool keep = false;
  fs::path data = fs::path(ZOLP_SOURCE_DIR) / "data";
  fs::path work = fs::temp_directory_path() / ("zolp-contest-bench-" + std::to_string(::getpid()));
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--command")
      command = value;
    else if (option == "--entries")
      entries = std::atol(value.c_str());
    else if (option == "--runs")
      runs = std::max(1, std::atoi(value.c_str()));
    else if (option == "--data")
      data = value;
    else if (option == "--work")
      work = value;
    else if (option == "--keep")
      keep = value == "yes";
    else {
      std::fprintf(stderr, "contest bench: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (command.empty() || entries < 1) {
    std::fprintf(stderr, "usage: zolp-contest-bench --command PATH [--entries N] [--runs R]\n");
    return 2;
  }
  fs::remove_all(work);
  fs::create_directories(work / "data");
  fs::create_directories(work / "out");
  const std::string base = ReadBytes(data / "MASTER.S90");
  const bool real_results = fs::exists(data / "PLAYED.S90");
  WriteBytes(work / "data" / "MASTER.S90", base);
  WriteBytes(work / "data" / "PLAYED.S90",
             real_results ? ReadBytes(data / "PLAYED.S90") : testing_contest::StandInResults(base));
  // One copy of the data base per 50,000 folders, each folder a link to it.
  constexpr long kLinksPerCopy = 50000;
  for (long copy = 0; copy <= entries / kLinksPerCopy; ++copy) {
    fs::create_directories(work / "bases" / std::to_string(copy));
    WriteBytes(work / "bases" / std::to_string(copy) / "MASTER.S90", base);
  }
  const std::string team_file = ReadBytes(data / "BASEBALL.TEM");

  const double start = Now();
  std::atomic<long> next{1};
  std::vector<std::thread> threads;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < cores; ++t) {
    threads.emplace_back([&] {
      testing_contest::ContestDrafter drafter(team_file, base);
      for (long i = next++; i <= entries; i = next++) {
        char folder[32], serial[32];
        std::snprintf(folder, sizeof folder, "e%07ld", i);
        std::snprintf(serial, sizeof serial, "ZOLP-90-%07ld", i);
        testing_contest::WriteSubmission(
            work / "subs" / folder, serial,
            testing_contest::SetupFile("Team " + std::to_string(i % 100000),
                                       "Owner " + std::to_string(i)),
            work / "bases" / std::to_string(i / kLinksPerCopy) / "MASTER.S90",
            drafter.Draft(static_cast<std::uint32_t>(i)));
      }
    });
  }
  for (std::thread& t : threads) t.join();
  std::printf("%ld submissions written in %.1f s (%s results)\n", entries, Now() - start,
              real_results ? "delivered" : "stand-in");
  std::fflush(stdout);

  std::vector<RunFigures> figures;
  for (int r = 0; r < runs; ++r) {
    figures.push_back(RunCommand({command, "--data", (work / "data").string(), "-o",
                                  (work / "out").string(), (work / "subs").string()}));
    std::printf("  run %d: wall %.2f s, CPU %.2f s, largest resident %.1f MB\n", r + 1,
                figures.back().wall, figures.back().cpu, figures.back().max_rss_kb / 1024.0);
    std::fflush(stdout);
  }
  std::sort(figures.begin(), figures.end(),
            [](const RunFigures& a, const RunFigures& b) { return a.wall < b.wall; });
  const RunFigures& median = figures[figures.size() / 2];
  std::printf(
      "median: %ld entries checked and ranked in %.2f s (CPU %.2f s, %.1f MB) on %u cores\n",
      entries, median.wall, median.cpu, median.max_rss_kb / 1024.0, cores);
  std::printf("RESULT %ld %.3f %.3f %ld\n", entries, median.wall, median.cpu, median.max_rss_kb);
  if (!keep) fs::remove_all(work);
  return 0;
}

}  // namespace
}  // namespace zolp

int main(int argc, char** argv) {
  return zolp::Main(argc, argv);
}
