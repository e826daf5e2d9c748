// The file-reading ends of the data base and team file readers: each reads
// the whole file through the file layer and hands the bytes to the parser.
#include "gamedata/player_base.h"
#include "gamedata/player_record.h"
#include "gamedata/team_file.h"
#include "platform/files.h"

namespace zolp {

std::uint64_t CountPlayerRecords(FileSystem& files, std::string_view name) {
  return CountPlayerRecords(files.Length(name));
}

void ReadPlayerBase(FileSystem& files, PlayerBase& base, std::string_view name) {
  ReadPlayerBase(files.ReadAll(name), base);
}

void ReadTeamFile(FileSystem& files, LeagueChoice choice, TeamTable& table, std::string_view name) {
  ReadTeamFile(files.ReadAll(name), choice, table);
}

}  // namespace zolp
