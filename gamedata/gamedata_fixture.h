// Tests only: game data files built in a test, and the files delivered in
// data/. The tests of every library that reads the game data use them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zolp::testing_gamedata {

/// One line of a team file: a real team's long name and short code.
struct TeamLine {
  std::string name;
  std::string code;
};

/// A team file: one line "name","code" a team, each ended by CR LF.
inline std::string TeamFileText(const std::vector<TeamLine>& teams) {
  std::string content;
  for (const TeamLine& team : teams) content += "\"" + team.name + "\",\"" + team.code + "\"\r\n";
  return content;
}

/// `count` teams "Team 1" .. with codes "T1" ..; with `digits` 2 the numbers
/// below 10 are written with a leading 0 ("Team 01", "T01").
inline std::vector<TeamLine> NumberedTeams(int count, int digits = 1) {
  std::vector<TeamLine> teams;
  for (int k = 1; k <= count; ++k) {
    const std::string n = (digits == 2 && k < 10 ? "0" : "") + std::to_string(k);
    teams.push_back({"Team " + n, "T" + n});
  }
  return teams;
}

/// The 26 teams of both leagues: "American 1" .. "American 14" (codes A1 ..),
/// then "National 1" .. "National 12" (codes N1 ..).
inline std::vector<TeamLine> LeagueTeams() {
  std::vector<TeamLine> teams;
  for (int k = 1; k <= 14; ++k)
    teams.push_back({"American " + std::to_string(k), "A" + std::to_string(k)});
  for (int k = 1; k <= 12; ++k)
    teams.push_back({"National " + std::to_string(k), "N" + std::to_string(k)});
  return teams;
}

/// The 14 lines of a setup file of the team file BASEBALL and the team
/// "Tigers", the other lines empty.
inline const std::vector<std::string> kTigersSetup = {"BASEBALL", "Tigers", "", "", "", "", "",
                                                      "",         "",       "", "", "", "", ""};

#ifdef ZOLP_SOURCE_DIR
/// The bytes of a file delivered in data/ (empty when it is not there).
inline std::string Delivered(const std::string& name) {
  std::ifstream in(std::string(ZOLP_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
#endif

}  // namespace zolp::testing_gamedata
