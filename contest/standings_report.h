// The standings as files: the report in the suite's 80-column style
// (standings.txt), the same as comma-separated text (standings.csv), the
// rejected submissions (rejected.csv) and the standings page
// (standings.html, standings_page.h).
//
// Names from the submissions are code page 437, as the suite writes them;
// every output is UTF-8, with control characters written as blanks. Lines
// end with CR LF.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "contest/standings.h"

namespace zolp {

/// The text of an output, handed on in pieces of about a megabyte when it
/// has somewhere to go, so that a big contest's outputs are never held whole.
class OutputText {
 public:
  OutputText() = default;
  explicit OutputText(std::function<void(std::string_view)> flush) : flush_(std::move(flush)) {}
  OutputText& operator+=(std::string_view text) {
    text_.append(text);
    if (flush_ && text_.size() >= kPiece) Flush();
    return *this;
  }
  /// Hands on what is kept (with a place to go).
  void Flush() {
    if (flush_ && !text_.empty()) flush_(text_);
    text_.clear();
  }
  /// The text kept (without a place to go: all of it).
  std::string Take() { return std::move(text_); }

 private:
  static constexpr std::size_t kPiece = 1 << 20;
  std::function<void(std::string_view)> flush_;
  std::string text_;
};

/// standings.txt: pages of 66 lines cut by form feeds, each opened by the
/// suite's page header; the ranked entries, then the rejected submissions
/// and the notes on marked entries.
void WriteStandingsText(const Standings& standings, OutputText& out);
/// standings.csv: Rank,Serial,Team,Owner,Points,Points last season,Margin.
void WriteStandingsCsv(const Standings& standings, OutputText& out);
/// rejected.csv: Folder,Serial,Reason.
void WriteRejectedCsv(const Standings& standings, OutputText& out);

/// A name of a submission as the outputs show it: code page 437 to UTF-8,
/// control characters as blanks.
std::string ShownText(std::string_view cp437);
/// A CSV field, in quotes when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);
/// "1,234".
std::string WithThousands(long n);

/// The letters after an entry in the report: F when its team drafted a free
/// agent, D when its data base differs from the delivered one.
std::string EntryMarks(const StandingsEntry& entry);
/// The notes on a marked entry, one sentence each.
std::vector<std::string> EntryNotes(const StandingsEntry& entry, const std::string& base_name);

}  // namespace zolp
