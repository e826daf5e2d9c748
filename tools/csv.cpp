/*
 * Splits comma-separated text into a CsvTable. Each data line is stored twice under the same
 * index, as fields and as raw text, so that a caller can judge a row by its fields and copy the
 * line unchanged.
 */
#include "tools/csv.h"

#include <stdexcept>

#include "platform/text_lines.h"

namespace zolp::databank {

std::size_t CsvTable::Column(std::string_view name, std::string_view table) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return i;
  }
  throw std::runtime_error(std::string(table) + " has no column " + std::string(name));
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  // Starting with one field makes "a," give two fields, the second empty.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

CsvTable ParseCsv(std::string_view text) {
  CsvTable table;
  bool first = true;
  ForEachLine(text, [&](std::string_view line) {
    if (line.empty()) return;
    if (first) {
      table.header_line = std::string(line);
      table.columns = SplitCsvLine(line);
      first = false;
      return;
    }
    table.rows.push_back(SplitCsvLine(line));
    table.lines.emplace_back(line);
  });
  return table;
}

}  // namespace zolp::databank
