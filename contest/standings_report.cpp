/*
 * Writes the standings as a paged text report and as two CSV tables, and supplies the text,
 * number, mark and note forms that the HTML page shares. In the report every line goes through
 * Pages, which counts lines, starts pages and repeats the title and column headings. Names stay in
 * CP437 while columns are laid out and become UTF-8 afterwards. Marks and notes rest on the same
 * two conditions, so the closing notes cover just the entries marked in the table.
 */
#include "contest/standings_report.h"

#include <algorithm>

#include "common/line_template.h"
#include "contest/season.h"
#include "platform/cp437.h"

namespace zolp {
namespace {

constexpr int kPageLength = 66;
// A line is still written when 61 stand on the page, so a page takes up to 62, title and headings
// included.
constexpr int kLastLineOfPage = kPageLength - 5;
constexpr int kWidth = 79;

// A text field of the template: two backslashes with blanks between, so Field(10) has 8 blanks.
// The width must be at least 2, since a negative count would turn into a huge size.
std::string Field(int width) {
  return "\\" + std::string(static_cast<std::size_t>(width - 2), ' ') + "\\";
}

/// RANK SERIAL TEAM OWNER POINTS LAST MARGIN MARKS: 79 columns.
const std::string& EntryTemplate() {
  static const std::string kTemplate = "##### " + Field(16) + " " + Field(10) + " " + Field(20) +
                                       " ###### ###### ####### " + Field(2);
  return kTemplate;
}

// Centres in 80 columns: 20 characters give column 30, so 29 blanks go before them. Text too long
// to centre starts in column 1.
std::string Centred(std::string_view text) {
  const int column = std::max(1, (80 - static_cast<int>(text.size())) / 2);
  return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

/// The report's lines with their pages.
class Pages {
 public:
  Pages(int season, OutputText& text) : season_(season), text_(text) {}

  // The order matters: NewPage sets the count to 0, and that makes the header come before the
  // text. Because the header waits for a line, no page is started with a header alone.
  void Line(std::string_view text) {
    if (counted_ > kLastLineOfPage) NewPage();
    if (counted_ == 0) Header();
    text_ += text;
    text_ += "\r\n";
    ++counted_;
  }
  /// Lines that stay together on one page.
  void Keep(int lines) {
    if (counted_ + lines > kLastLineOfPage + 1) NewPage();
  }
  // The headings are kept so that Header can repeat them on later pages. An empty list ends the
  // repeating.
  void ColumnHeadings(std::vector<std::string> headings) {
    headings_ = std::move(headings);
    if (counted_ > 0) {
      Keep(static_cast<int>(headings_.size()) + 1);
      for (const std::string& heading : headings_) Line(heading);
    }
  }

 private:
  void NewPage() {
    text_ += "\f\r\n";
    counted_ = 0;
  }
  void Header() {
    const std::string lines[] = {
        "", Centred("Grennick Fantasy BASEBALL - American and National Leagues Draft "),
        Centred("Quimbo League Sports, contest standings"),
        Centred("The " + std::to_string(season_) + " season as it was played"), ""};
    for (const std::string& line : lines) {
      text_ += line;
      text_ += "\r\n";
    }
    // The five title lines are counted at once, the headings one by one as they are written.
    counted_ = 5;
    for (const std::string& heading : headings_) {
      text_ += heading;
      text_ += "\r\n";
      ++counted_;
    }
  }

  int season_;
  int counted_ = 0;
  std::vector<std::string> headings_;
  // Held by reference, so the text must outlive this object.
  OutputText& text_;
};

/// Words of `text` in lines of at most `width` characters after `indent`.
std::vector<std::string> Wrapped(std::string_view text, std::size_t indent, std::size_t width) {
  std::vector<std::string> lines;
  std::string line(indent, ' ');
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // A word longer than the line is not cut; it stands on a line of its own and runs over.
    if (line.size() > indent && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.assign(indent, ' ');
    }
    // Two blanks in a row yield an empty word, which adds its own blank here, so the double blank
    // before "(serial" in a rejection's heading is kept.
    if (line.size() > indent) line += ' ';
    line.append(word);
    start = end + 1;
  }
  if (line.size() > indent) lines.push_back(line);
  return lines;
}

// Replaces control bytes by blanks, since a line break or form feed inside a name would upset the
// lines and pages. The length stays the same, so the columns do too.
std::string Plain(std::string_view cp437) {
  std::string text(cp437);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return text;
}

}  // namespace

std::string ShownText(std::string_view cp437) {
  return Cp437ToUtf8(Plain(cp437));
}

// Quotes only where a comma, a quote or a line break demands it, and doubles the quotes inside: 5"
// bat becomes "5"" bat".
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string WithThousands(long n) {
  std::string text = FormatLine("##############,", {n});
  // Cuts the blanks that fill the wide field on the left. The min guards against text of blanks
  // only, where substr would throw on npos.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// At most two letters, which is the width of the template's last field.
std::string EntryMarks(const StandingsEntry& entry) {
  std::string marks;
  if (entry.free_agents > 0) marks += 'F';
  if (entry.base_differs) marks += 'D';
  return marks;
}

// Tests the same conditions as EntryMarks, so an entry has notes exactly when it has marks. A
// change to one must be made in both.
std::vector<std::string> EntryNotes(const StandingsEntry& entry, const std::string& base_name) {
  std::vector<std::string> notes;
  if (entry.free_agents > 0) {
    std::string note = std::to_string(entry.free_agents) +
                       (entry.free_agents == 1 ? " free agent" : " free agents") +
                       " drafted, scored by name in the season's results";
    if (entry.free_agents_unknown > 0) {
      note += "; " + std::to_string(entry.free_agents_unknown) + " not found there, 0 points";
    }
    notes.push_back(note + ".");
  }
  if (entry.base_differs) {
    // Only a leading "its " is capitalised, to open the sentence. Taking the rest from index 3
    // keeps the blank after the word.
    notes.push_back((entry.base_differs->starts_with("its ") ? "Its" + entry.base_differs->substr(3)
                                                             : *entry.base_differs) +
                    "; scored by the delivered " + base_name + ".");
  }
  return notes;
}

void WriteStandingsText(const Standings& standings, OutputText& out) {
  Pages pages(standings.season, out);
  const std::string base_name = SeasonPlayerBaseName(standings.season);
  auto trimmed = [](std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  const std::size_t count = standings.entries.size();
  pages.Line(Centred(std::to_string(count) + (count == 1 ? " entry" : " entries") + " ranked, " +
                     std::to_string(standings.rejected.size()) +
                     (standings.rejected.size() == 1 ? " submission" : " submissions") +
                     " rejected"));
  pages.Line("");
  // Two lines are already written, so the headings appear at once. With title and headings the
  // first page starts its entries after 9 lines and holds 53 of them; later pages start after 7
  // and hold 55.
  pages.ColumnHeadings(
      {trimmed(FormatLine(EntryTemplate(),
                          {"RANK", "SERIAL", "TEAM", "OWNER", "POINTS", "  LAST", " MARGIN", ""})),
       trimmed(FormatLine(EntryTemplate(),
                          {"-----", std::string(16, '-'), std::string(10, '-'),
                           std::string(20, '-'), "------", "------", "-------", ""}))});
  // Gathered while the table is written; it decides whether the legend and the closing notes
  // appear.
  bool any_marks = false;
  for (std::size_t i = 0; i < count; ++i) {
    const StandingsEntry& e = standings.entries[i];
    const std::string marks = EntryMarks(e);
    any_marks = any_marks || !marks.empty();
    const std::string line =
        FormatLine(EntryTemplate(), {standings.ranks[i], Plain(e.serial), Plain(e.team),
                                     Plain(e.owner), e.points, e.last_season, e.margin, marks});
    // Converted only after the layout: in CP437 a character is one byte, but in UTF-8 it may take
    // several, which would shift the columns.
    pages.Line(Cp437ToUtf8(trimmed(line)));
  }
  if (count == 0) pages.Line("      No entry was accepted.");
  // Ends the repeating, so pages after the table do not carry its headings.
  pages.ColumnHeadings({});
  if (any_marks) {
    pages.Line("");
    pages.Keep(3);
    pages.Line("      F  the team drafted a free agent   D  the submission's " + base_name +
               " differs");
    pages.Line("      POINTS the season as it was played, LAST the season before, MARGIN the");
    pages.Line("      points over the entry's own computer opponent");
  }

  if (!standings.rejected.empty()) {
    pages.Line("");
    pages.Keep(3);
    pages.Line("REJECTED SUBMISSIONS");
    pages.Line("");
    for (const Rejection& r : standings.rejected) {
      std::string head = r.folder;
      if (!r.serial.empty()) head += "  (serial " + ShownText(r.serial) + ")";
      std::vector<std::string> lines = Wrapped(head, 0, kWidth);
      for (std::string& line : Wrapped(r.reason, 6, kWidth)) lines.push_back(std::move(line));
      // Measured after wrapping, so that the folder and its reason stay together on one page.
      pages.Keep(static_cast<int>(lines.size()));
      for (const std::string& line : lines) pages.Line(line);
    }
  }

  if (any_marks) {
    pages.Line("");
    pages.Keep(3);
    pages.Line("NOTES ON MARKED ENTRIES");
    pages.Line("");
    for (std::size_t i = 0; i < count; ++i) {
      const StandingsEntry& e = standings.entries[i];
      const std::vector<std::string> notes = EntryNotes(e, base_name);
      if (notes.empty()) continue;
      std::vector<std::string> lines = Wrapped(
          "Rank " + std::to_string(standings.ranks[i]) + ", serial " + ShownText(e.serial) + ":", 0,
          kWidth);
      for (const std::string& note : notes) {
        for (std::string& line : Wrapped(note, 6, kWidth)) lines.push_back(std::move(line));
      }
      pages.Keep(static_cast<int>(lines.size()));
      for (const std::string& line : lines) pages.Line(line);
    }
  }
}

// Numbers go in without thousands separators, whose commas would split them into several fields.
void WriteStandingsCsv(const Standings& standings, OutputText& csv) {
  csv += "Rank,Serial,Team,Owner,Points,Points last season,Margin\r\n";
  for (std::size_t i = 0; i < standings.entries.size(); ++i) {
    const StandingsEntry& e = standings.entries[i];
    csv += std::to_string(standings.ranks[i]) + "," + CsvField(ShownText(e.serial)) + "," +
           CsvField(ShownText(e.team)) + "," + CsvField(ShownText(e.owner)) + "," +
           std::to_string(e.points) + "," + std::to_string(e.last_season) + "," +
           std::to_string(e.margin) + "\r\n";
  }
}

void WriteRejectedCsv(const Standings& standings, OutputText& csv) {
  csv += "Folder,Serial,Reason\r\n";
  for (const Rejection& r : standings.rejected) {
    csv += CsvField(r.folder) + "," + CsvField(ShownText(r.serial)) + "," + CsvField(r.reason) +
           "\r\n";
  }
}

}  // namespace zolp
