/*
 * Starts the contest command: gathers the arguments after the program's name, the current folder
 * and a default data folder, runs the command on standard output and standard error, and makes its
 * result the exit code.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "contest/contest_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  if (ec) {
    std::cerr << "zolp-contest: cannot tell the current folder: " << ec.message() << "\n";
    return zolp::kContestFailed;
  }
  // With ec passed, a failed read throws nothing and leaves an empty path.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  try {
    return zolp::RunContestCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr, current,
                                   zolp::DefaultDataFolder(executable, ZOLP_DATA_FOLDER));
  } catch (const std::exception& e) {
    // A failure no step foresaw: told in one line, never as a crash.
    std::cerr << "zolp-contest: " << e.what() << "\n";
    return zolp::kContestFailed;
  }
}
