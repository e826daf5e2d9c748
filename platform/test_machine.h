// A whole machine for tests: the virtual terminal, a fresh directory as the
// current directory, a printer that keeps what it was sent, an instant clock.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/virtual_terminal.h"

namespace zolp::testing {

/// A directory that lives as long as the object.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zolp-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

  /// Writes a file byte for byte.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

/// The bytes of a text file holding these lines, each ended by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

/// Row r of a screen image (as the user saw it), as UTF-8 without trailing blanks.
inline std::string RowOf(const ScreenImage& image, int r) {
  std::string bytes(kCols, ' ');
  for (int c = 0; c < kCols; ++c) bytes[c] = static_cast<char>(image.cells[(r - 1) * kCols + c].ch);
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return Cp437ToUtf8(bytes);
}

class RecordingPrinter : public Printer {
 public:
  int Send(std::string_view bytes) override {
    if (fail_sends > 0) {
      --fail_sends;
      return 25;
    }
    output.append(bytes);
    return 0;
  }
  int EndJob() override {
    ++jobs;
    return 0;
  }
  std::string output;
  int jobs = 0;
  int fail_sends = 0;  ///< the next n sends fail as a printer fault
};

struct TestMachine {
  TestMachine()
      : files(dir.path(),
              [this](const std::string& k) -> std::optional<std::string> {
                auto it = env.find(k);
                if (it == env.end()) return std::nullopt;
                return it->second;
              }),
        m{Screen{}, term, files, printer, [] { return 1000.0; }, [](int) {}} {}

  /// Row r of the screen model as UTF-8, 80 cells.
  std::string Row(int r) const { return Cp437ToUtf8(m.screen.RowBytes(r)); }
  /// The same without trailing blanks.
  std::string Text(int r) const { return RowOf(m.screen.image(), r); }

  TempDir dir;
  std::map<std::string, std::string> env;
  VirtualTerminal term;
  FileSystem files;
  RecordingPrinter printer;
  Machine m;
};

}  // namespace zolp::testing
