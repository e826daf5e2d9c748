#include "common/file_prompts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/colours.h"
#include "common/field.h"
#include "common/messages.h"

namespace zolp {
namespace {

/// The suite's own files by name, which no report may replace: the team
/// file, the help files, the colour file and the serial number file of the
/// submission diskette. Setup files go by their extension, and the player
/// data base of every season by its name, MASTER.S and the season's two
/// digits (gamedata/season.h), and so the season as played, PLAYED.Syy.
constexpr std::array<std::string_view, 5> kSuiteFiles = {"BASEBALL.TEM", "KVX.HLP", "KVXDRAFT.HLP",
                                                         kColourFile, "SERIALNU.MBR"};
constexpr std::string_view kSetupFileExtension = ".CRL";
constexpr std::array<std::string_view, 2> kSeasonFileStems = {"MASTER.S", "PLAYED.S"};

/// A bare name in capitals that is a season's player data base, or the
/// figures of the season as it was played (PLAYED.S and the same digits).
bool IsPlayerBaseName(std::string_view bare) {
  return std::any_of(kSeasonFileStems.begin(), kSeasonFileStems.end(), [&](std::string_view stem) {
    const std::size_t n = stem.size();
    return bare.size() == n + 2 && bare.starts_with(stem) &&
           std::isdigit(static_cast<unsigned char>(bare[n])) &&
           std::isdigit(static_cast<unsigned char>(bare[n + 1]));
  });
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

/// The file's own name in capitals, without a drive ("X:", "X:\") or any
/// folder before it ("./BASEBALL.TEM", which is no DOS name, is still the
/// team file), and without the point that ends "NAME.", which is NAME.
std::string BareName(std::string_view name) {
  if (const std::size_t cut = name.find_last_of(":\\/"); cut != std::string_view::npos) {
    name.remove_prefix(cut + 1);
  }
  if (name.ends_with('.')) name.remove_suffix(1);
  return Upper(name);
}

std::string ListedName(const std::string& name) {
  std::string upper = Upper(name);
  std::size_t dot = upper.rfind('.');
  if (dot == std::string::npos || dot == 0) return upper;
  std::string base = upper.substr(0, dot);
  if (base.size() < 8) base.resize(8, ' ');
  return base + upper.substr(dot);
}

}  // namespace

bool ProbeFile(Ui& ui, const std::string& name, bool quiet) {
  try {
    // The first item is what a probe reads; an empty file has none. Only
    // that much is read, whatever the size of the file.
    if (!ui.m.files.FirstLine(name)) throw DosError(dos::kInputPastEnd, kWhereFirstLine, name);
    return true;
  } catch (const DosError& e) {
    // Quiet comes before the sorting by number, so even a read error gives false here instead of
    // being thrown.
    if (quiet) return false;
    if (e.number == dos::kNotAFile) {
      ui.m.Beep();
      PrintAt(ui, 22, 1, "*****" + name + " IS A FOLDER OR A DEVICE, NOT A FILE");
      return false;
    }
    if (e.number != dos::kFileNotFound && e.number != dos::kInputPastEnd) throw;
    // An empty file is there, so it is not called missing; it has nothing
    // to read all the same.
    ui.m.Beep();
    const bool empty = e.number == dos::kInputPastEnd;
    PrintAt(ui, 22, 1, "*****FILE " + name + (empty ? " IS EMPTY" : " IS NOT ON DISK"));
    return false;
  }
}

bool IsSuiteFile(const Ui& ui, std::string_view name) {
  const std::string bare = BareName(name);
  if (bare.ends_with(kSetupFileExtension) || IsPlayerBaseName(bare)) return true;
  auto is = [&](std::string_view own) { return bare == BareName(own); };
  return std::any_of(kSuiteFiles.begin(), kSuiteFiles.end(), is) ||
         std::any_of(ui.output.own_files.begin(), ui.output.own_files.end(), is);
}

std::optional<std::string> ConfirmOverwrite(Ui& ui, std::string name) {
  for (;;) {
    // Set when nothing may be written under this name: the notice tells why,
    // and the user is asked for another name straight away.
    std::string refusal;
    if (IsSuiteFile(ui, name)) {
      refusal = "*****" + name + " IS ONE OF THE SUITE'S OWN FILES";
    } else {
      try {
        if (!ui.m.files.FirstLine(name)) return name;
      } catch (const DosError& e) {
        if (e.number == dos::kFileNotFound) return name;
        if (e.number != dos::kNotAFile) throw;
        refusal = "*****" + name + " IS A FOLDER OR A DEVICE, NOT A FILE";
      }
    }
    ui.m.Beep();
    if (ui.message_row < 1 || ui.message_row > kRows) ui.message_row = 24;
    if (!refusal.empty()) {
      PrintAt(ui, 22, 1, refusal);
    } else {
      ShowPrompt(ui, "FILE " + name + " ALREADY EXISTS - OK TO OVERWRITE (Y/N)?");
      Key k = WaitKey(ui);
      // Escape backs out: the file is kept and no other name is asked for.
      if (IsEscape(k)) return std::nullopt;
      if (k.ch != 'N' && k.ch != 'n') return name;
    }
    const std::string ask = "Please enter the new filename ";
    int col = ShowPrompt(ui, ask);
    std::string buffer(20, ' ');
    const FieldResult field = EditField(
        ui, {.row = ui.message_row, .column = col + static_cast<int>(ask.size())}, buffer);
    auto [typed, length] = TrimField(buffer);
    if (!refusal.empty()) ClearScreenRow(ui, 22);
    if (field.escaped() || length == 0) return std::nullopt;
    name = typed;
  }
}

Listing PrintListing(Ui& ui, const std::string& pattern) {
  DirListing listing;
  try {
    listing = ui.m.files.List(pattern);
  } catch (const DosError&) {
    return Listing::kFailed;
  }
  if (listing.names.empty()) return Listing::kNoMatch;
  Screen& s = ui.m.screen;
  s.SetAttr(kNormal);
  for (std::size_t i = 0; i < listing.names.size(); ++i) {
    std::string cell = ListedName(listing.names[i]);
    bool last_in_row = i % 5 == 4 || i + 1 == listing.names.size();
    // Cells are 16 wide, so five fill 80 columns; a longer name still gets one blank after it. The
    // last cell in a row is left unpadded.
    if (!last_in_row) cell.resize(std::max<std::size_t>(cell.size() + 1, 16), ' ');
    // Long names can push a cell past the edge, so it moves down whole. At column 1 it stays, as a
    // new row would give it no more room.
    if (s.cursor_col() > 1 && s.cursor_col() + static_cast<int>(cell.size()) - 1 > kCols) {
      s.NewLine();
    }
    s.Print(cell);
    if (last_in_row) s.NewLine();
  }
  s.PrintLine(" " + std::to_string(listing.free_bytes) + " Bytes free");
  return Listing::kListed;
}

bool ListDirectory(Ui& ui, bool asking) {
  Screen& s = ui.m.screen;
  if (!asking) {
    if (PrintListing(ui, ui.listing.pattern) != Listing::kListed) return false;
    s.PrintLine("Press any key to continue ....");
    WaitKey(ui);
    return true;
  }
  ClearScreenRow(ui, 21);
  s.Locate(21, 1);
  return AskAndList(ui, /*after_no_match=*/false);
}

bool AskAndList(Ui& ui, bool after_no_match) {
  Screen& s = ui.m.screen;
  for (;;) {
    if (after_no_match) {
      ui.m.Beep();
      s.PutText(21, 1, std::string(78, ' '), kNormal);
      s.PutText(21, 1, "NONE FOUND THAT FIT THAT DESCRIPTION", kNormal);
      s.Locate(22, 1);
    }
    s.Print("Which files - use DOS conventions (A:*.* / *.CTL / etc.) ");
    std::string answer = ReadTypedLine(ui, 80);
    // Giving up counts as failure only if the last thing shown was the notice that nothing was
    // found.
    if (answer.empty() || answer == "Q") return !after_no_match;
    ui.listing.pattern = answer;
    // Cleared only once there is a pattern, so an empty answer leaves the screen as it was.
    s.Clear();
    const Listing listed = PrintListing(ui, answer);
    // A listing that failed ends quietly: there is no other pattern to ask for.
    if (listed != Listing::kNoMatch) return listed == Listing::kListed;
    after_no_match = true;
  }
}

}  // namespace zolp
