/*
 * Finds the current folder, hands it to RunScoreCommand with the arguments, standard streams and
 * environment, and makes the returned status the exit status.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "export/draft_command.h"
#include "score/score_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::error_code ec;
  // With ec passed, a failure is reported there instead of thrown, which matters because this call
  // stands outside the try block.
  const std::filesystem::path current = std::filesystem::current_path(ec);
  if (ec) {
    std::cerr << "zolp-score: cannot tell the current folder: " << ec.message() << "\n";
    return zolp::kCommandFailed;
  }
  try {
    return zolp::RunScoreCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                 std::cerr, current, zolp::ProcessEnvironment());
  } catch (const std::exception& e) {
    // A failure no step foresaw: told in one line, never as a crash.
    std::cerr << "zolp-score: " << e.what() << "\n";
    return zolp::kCommandFailed;
  }
}
