// Comma-separated tables as the databank publishes them: a header row of
// column names, then one row per line; a field in double quotes may hold
// commas, and "" inside it stands for one quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolp::databank {

struct CsvTable {
  std::string header_line;                     ///< the first line as it stands
  std::vector<std::string> columns;            ///< column names
  std::vector<std::vector<std::string>> rows;  ///< fields of each later line
  std::vector<std::string> lines;              ///< each later line as it stands

  /// Index of the named column; throws std::runtime_error naming `table`
  /// when there is none.
  std::size_t Column(std::string_view name, std::string_view table) const;
};

std::vector<std::string> SplitCsvLine(std::string_view line);
/// Empty lines are skipped.
CsvTable ParseCsv(std::string_view text);

}  // namespace zolp::databank
