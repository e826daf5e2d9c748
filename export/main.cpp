/*
 * Starts the export command: turns argv into its arguments, hands it the process's streams, folder
 * and environment, and returns its status as the exit status.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "export/export_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  if (ec) {
    std::cerr << "zolp-export: cannot tell the current folder: " << ec.message() << "\n";
    return zolp::kExportFailed;
  }
  try {
    // argv + 1 leaves out the program's name: zolp-export --dir pool JUNE passes three arguments.
    return zolp::RunExportCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                  std::cerr, current, zolp::ProcessEnvironment());
  } catch (const std::exception& e) {
    // A failure no step foresaw: told in one line, never as a crash.
    std::cerr << "zolp-export: " << e.what() << "\n";
    return zolp::kExportFailed;
  }
}
