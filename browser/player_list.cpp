/*
 * Builds the player browser's lists and the text of their lines. A builder first empties and
 * titles the list, then appends the matching players in file order. Both builders share the same
 * two helpers, so the 200-line cap and the count of dropped players follow one rule. A line starts
 * as the padded name with its marker, and the tags are then written over it, later ones covering
 * what was there, so it stays 20 characters long.
 */
#include "browser/player_list.h"

#include <algorithm>

#include "platform/number_text.h"

namespace zolp {

namespace {

// Writes `text` over the line from character `first` on, at most `space`
// characters of it.
void Overwrite(std::string& line, int first, std::string_view text, int space) {
  text = text.substr(0, static_cast<std::size_t>(space));
  // The removed and inserted counts are equal, so the line keeps its length as long as the tag
  // ends within it. Characters count from 1 here, hence the - 1.
  line.replace(static_cast<std::size_t>(first - 1), text.size(), text);
}

// The price tag: "-" and the number right-aligned in five characters (the
// number's text with its sign place, three blanks in front, last five kept).
std::string PriceTag(double price) {
  // The blanks ensure that even a one-digit number, two characters with its sign place, fills
  // five: 5 gives "    5". Without them the subtraction below would wrap.
  std::string padded = "   " + DecimalText(price);
  return "-" + padded.substr(padded.size() - 5);
}

void Start(PlayerList& list, std::string title) {
  // Lines of an earlier build stay in the arrays; count alone tells which are valid.
  list.count = 0;
  list.dropped = 0;
  list.title = std::move(title);
}

void Append(const ListSource& source, ListKind kind, int player, PlayerList& list) {
  if (list.count == kMaxListLines) {
    ++list.dropped;
    return;
  }
  std::size_t i = static_cast<std::size_t>(list.count++);
  list.line[i] = FormatPlayerLine(source, kind, player);
  list.player[i] = player;
}

}  // namespace

std::string MarkedName(std::string_view name_field, NameMarker marker) {
  std::string name(name_field.substr(0, kListLineWidth));
  name.resize(kListLineWidth, ' ');
  switch (marker) {
    case NameMarker::kInactive: name.replace(13, 3, "-NA"); break;
    case NameMarker::kActivated: name.replace(13, 3, "-OK"); break;
    case NameMarker::kNone: break;
  }
  return name;
}

int PlayerList::PlayerOfLine(int n) const {
  return n >= 1 && n <= count ? player[static_cast<std::size_t>(n - 1)] : 0;
}

std::string FormatPlayerLine(const ListSource& source, ListKind kind, int player) {
  const PlayerRecord& record = source.players.Entry(player);
  std::size_t index = static_cast<std::size_t>(player - 1);
  NameMarker marker =
      player >= 1 && index < source.markers.size() ? source.markers[index] : NameMarker::kNone;
  std::string line = MarkedName(record.name, marker);
  bool position_list = kind == ListKind::kPosition;
  if (position_list) {
    Overwrite(line, 17, "-" + std::string(source.teams.Code(record.real_team)), 4);
  } else {
    Overwrite(line, 18, "-" + std::string(source.positions.Code(record.position)), 3);
  }
  if (source.flags.new_position) {
    // In a position list this covers the marker at 14-16 exactly. In a team list it starts one
    // character later, so the marker's dash at 14 stays unless the price covers it.
    Overwrite(line, position_list ? 14 : 15,
              "-" + std::string(source.positions.Code(record.assigned_position)), 3);
  }
  if (source.flags.bid_price) {
    // With the position tag on, the price moves three to the left and ends just before it: 11 - 3
    // = 8, so it fills 8-13 and the tag begins at 14.
    int first = (position_list ? 11 : 12) - (source.flags.new_position ? 3 : 0);
    Overwrite(line, first, PriceTag(record.bid_price), 6);
  }
  return line;
}

std::string PositionListTitle(const PositionTable& positions, int position) {
  std::string title(positions.LongName(position));
  // An unknown position has an empty name and must not become a lone "s".
  if (title.empty() || position == 4 || position == 5 || position == 6) return title;
  return title + "s";
}

void BuildPositionList(const ListSource& source, int position, PlayerList& list) {
  Start(list, PositionListTitle(source.positions, position));
  // The title is already set here, so a position outside the range leaves a valid empty list, and
  // the arrays below are not indexed with it.
  if (position < 1 || position > kPositionCount) return;
  const PlayerBase& players = source.players;
  for (int i = 0; i < players.position_count[position]; ++i) {
    Append(source, ListKind::kPosition,
           players.position_list[position][static_cast<std::size_t>(i)], list);
  }
}

void BuildTeamList(const ListSource& source, int team, PlayerList& list) {
  Start(list, std::string(source.teams.Name(team)));
  // The scan goes on after the list is full, so that dropped ends up as the full number of players
  // left out.
  for (int n = 1; n <= source.players.record_count; ++n) {
    if (source.players.Entry(n).real_team == team) Append(source, ListKind::kTeam, n, list);
  }
}

}  // namespace zolp
