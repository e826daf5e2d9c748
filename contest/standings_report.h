// The standings as files: the report in the suite's 80-column style
// (standings.txt), the same as comma-separated text (standings.csv), the
// rejected submissions (rejected.csv) and the standings page
// (standings.html, standings_page.h).
//
// Names from the submissions are code page 437, as the suite writes them;
// every output is UTF-8, with control characters written as blanks. Lines
// end with CR LF.
#pragma once

#include <string>

#include "contest/standings.h"

namespace zolp {

/// standings.txt: pages of 66 lines cut by form feeds, each opened by the
/// suite's page header; the ranked entries, then the rejected submissions
/// and the notes on marked entries.
std::string StandingsText(const Standings& standings);
/// standings.csv: Rank,Serial,Team,Owner,Points,Points last season,Margin.
std::string StandingsCsv(const Standings& standings);
/// rejected.csv: Folder,Serial,Reason.
std::string RejectedCsv(const Standings& standings);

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
