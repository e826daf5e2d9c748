/*
 * Applies the player menu's edits to the records in memory, and turns keys and typed answers into
 * commands and prices. LoadPlayerTable must run first; after it, players are numbered from 1, and
 * an edit goes through Changeable, so that a number the table does not hold changes nothing.
 * Nothing here writes to the disk: WriteBack later takes the edited values through FieldsOf.
 */
#include "poolfix/player_table.h"

#include "platform/number_text.h"
#include "platform/text_lines.h"

namespace zolp {

namespace {

PlayerRecord* Changeable(PlayerTable& table, int n) {
  return table.Holds(n) ? &table.base.records[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Does not check n: callers pass 1 to kMaxPlayerEntries, or a number Changeable has accepted.
void SetMarker(PlayerTable& table, int n, NameMarker marker) {
  table.marker[static_cast<std::size_t>(n - 1)] = marker;
}

}  // namespace

RecordFields PlayerTable::FieldsOf(int n) const {
  const PlayerRecord& record = Entry(n);
  return RecordFields{record.real_team, record.inactive_mark, Price(n), record.assigned_position};
}

std::string PlayerTable::ListedName(int n) const {
  // A number the table does not hold gets kNone without indexing the marker array.
  NameMarker m = Holds(n) ? marker[static_cast<std::size_t>(n - 1)] : NameMarker::kNone;
  return MarkedName(Entry(n).name, m);
}

void LoadPlayerTable(std::string_view content, PlayerTable& table) {
  ReadPlayerBase(content, table.base);
  // Runs over the whole capacity, not just the records read, so that no marker of an earlier,
  // longer load survives.
  for (int n = 1; n <= kMaxPlayerEntries; ++n) {
    bool inactive = n <= table.base.record_count && table.Entry(n).inactive();
    SetMarker(table, n, inactive ? NameMarker::kInactive : NameMarker::kNone);
  }
  table.first_misaligned = FirstMisalignedRecord(content);
}

ListSource ListSourceOf(const PlayerTable& table, const TeamTable& teams,
                        const PositionTable& positions, DisplayFlags flags) {
  // The span views the table's own markers, so the table must outlive the source; markers past the
  // last record stay out of it.
  const auto count = static_cast<std::size_t>(table.base.record_count);
  return ListSource{table.base, teams, positions,
                    std::span<const NameMarker>(table.marker.data(), count), flags};
}

Command CommandOfKey(Key key, bool inactive) {
  if (key.extended()) return Command::kNone;
  switch (key.ch) {
    case key::kEscape: return Command::kClose;
    case 'R':
    case 'r': return Command::kRealTeam;
    case 'B':
    case 'b': return Command::kBidPrice;
    case 'P':
    case 'p': return Command::kPosition;
    case 'I':
    case 'i': return inactive ? Command::kNone : Command::kMakeInactive;
    case 'A':
    case 'a': return inactive ? Command::kActivate : Command::kNone;
    default: return Command::kNone;
  }
}

void MakeInactive(PlayerTable& table, int player) {
  if (PlayerRecord* record = Changeable(table, player)) {
    record->inactive_mark = 1;
    SetMarker(table, player, NameMarker::kInactive);
  }
}

void Activate(PlayerTable& table, int player) {
  if (PlayerRecord* record = Changeable(table, player)) {
    record->inactive_mark = 0;
    // A fresh load would give an active player kNone; kActivated sets apart one activated since
    // then.
    SetMarker(table, player, NameMarker::kActivated);
  }
}

bool ChangeBidPrice(PlayerTable& table, int player, double price) {
  PlayerRecord* record = Changeable(table, player);
  // AskBidPrice ignores the result, because ReadBidAnswer has already made the same fit test.
  if (record == nullptr || !BidPriceFits(price)) return false;
  record->bid_price = price;
  return true;
}

bool ChangeRealTeam(PlayerTable& table, int player, int team) {
  PlayerRecord* record = Changeable(table, player);
  if (record == nullptr || !RealTeamFits(team)) return false;
  record->real_team = team;
  return true;
}

namespace {

// Blanks, an optional sign, digits with at most one point among or before
// them (at least one digit), and blanks: nothing else.
bool IsPlainNumber(std::string_view text) {
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  auto digits = [&] {
    std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  skip_blanks();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t count = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    count += digits();
  }
  skip_blanks();
  // "-12.5" counts 3 digits and is used up to its end; "1,000" stops at the comma and "." has no
  // digit, so both fail.
  return count > 0 && i == text.size();
}

}  // namespace

BidAnswer ReadBidAnswer(std::string_view answer) {
  if (answer.find_first_not_of(' ') == std::string_view::npos) return BidAnswer{};
  if (!IsPlainNumber(answer)) return BidAnswer{BidAnswer::Kind::kNotANumber, 0};
  double value = ReadDecimal(answer);
  // Zero, typed as "0" or "0.00", gives the same result as a blank answer, so it never comes back
  // as kSet.
  if (value == 0) return BidAnswer{};
  if (!BidPriceFits(value)) return BidAnswer{BidAnswer::Kind::kRefused, value};
  return BidAnswer{BidAnswer::Kind::kSet, value};
}

}  // namespace zolp
