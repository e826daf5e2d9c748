// Free agents typed in on the user's turn, and their records at the end of
// the player data base.
//
// The record of a free agent (80 characters, then CR LF):
//
//   columns  content
//    1- 7    blanks
//    8- 9    "62"   (bid price 62)
//   10       blank  (active)
//   11-30    the name as typed, 20 characters
//   31       the position number
//   32-33    the real team's line in the team file, right-aligned (a National
//            League team: its number in play + 14)
//   34-36    "235"  (23 home runs, draft tier 5)
//   37-80    blanks
//
// Record n of the data base is the player of entry n, so a record is appended
// in one write and only onto a file of whole 82-byte records: a file cut in
// the middle of a record would put the new player, and every later one, at
// the wrong number.
#include "pickshop/free_agent.h"

#include <string_view>
#include <vector>

#include "browser/browser.h"
#include "common/colours.h"
#include "common/field.h"
#include "common/menu.h"
#include "common/messages.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr std::string_view kNameQuestion = "Enter the player's name, last name first ";
constexpr std::string_view kNoSlotLeft =
    "Sorry - Maximum number of free agents have been added to the master pool.";
constexpr int kQuestionRow = 24;

// The position box beside the draft: "SP: 3/10" for each position, the
// counts of the team being picked for, as the draft screen shows them.
int ChoosePosition(Ui& ui, const DraftState& draft, int team) {
  PointerList menu = PointerList::Of(PositionBoxLines(draft, team), {3, 2, 9, kPositionCount});
  DrawBox(ui.m.screen, menu.box.top, menu.box.left, menu.box.width, menu.box.lines, ui.colours[1]);
  ListItems(ui, menu);
  const MenuResult end = PointerSelect(ui, menu);
  if (end.escaped()) return 0;
  return end.marked;
}

std::string FreeAgentRecord(LeagueChoice league, const FreeAgentForm& agent) {
  std::string name = agent.name.substr(0, kNameWidth);
  name.resize(kNameWidth, ' ');
  const int line =
      league == LeagueChoice::kNational ? agent.real_team + kAmericanLeagueTeams : agent.real_team;
  std::string record = "       62 " + name + static_cast<char>('0' + agent.position % 10) +
                       RightAligned(std::to_string(line), 2) + "235";
  record.resize(kRecordTextLength, ' ');
  return record;
}

// What keeps a record from being appended to the data base, in words; empty
// when nothing does.
std::string DataBaseProblem(FileSystem& files, const std::string& name) {
  if (!files.Exists(name)) return name + " is missing: there is no data base to add him to";
  const std::uint64_t length = files.Length(name);
  if (length % kRecordLength != 0) {
    return name + " is not whole 82-byte records: it ends in part of a record";
  }
  if (length == 0) return {};
  const std::string last = files.ReadRecord(name, length / kRecordLength, kRecordLength);
  if (last.size() != kRecordLength || last.substr(kRecordLength - 2) != "\r\n") {
    return name + " is damaged: its last record does not end with CR LF";
  }
  return {};
}

// A notice on row 24 and the key prompt below it.
void Notice(Ui& ui, std::string_view text, std::string_view prompt) {
  PromptAt(ui, kQuestionRow, text);
  PromptAt(ui, 25, prompt);
  WaitKey(ui);
}

}  // namespace

std::optional<FreeAgentForm> AskFreeAgent(Ui& ui, DraftState& draft, const BrowserForm& form,
                                          int team) {
  PlayerPool& pool = draft.pool;
  if (++pool.free_agent_attempts > pool.FreeAgentSlots()) {
    Notice(ui, kNoSlotLeft, ui.key_prompt);
    return std::nullopt;
  }

  ClearScreenRow(ui, kQuestionRow);
  PrintAt(ui, kQuestionRow, 1, kNameQuestion);
  FreeAgentForm agent;
  agent.name.assign(kNameWidth, ' ');
  const FieldSettings name_field{.row = kQuestionRow,
                                 .column = static_cast<int>(kNameQuestion.size()) + 1};
  // A player needs a name: a blank one is refused with a beep and asked
  // again, as an empty draft name is.
  bool escaped = false;
  for (;;) {
    escaped = EditField(ui, name_field, agent.name).escaped();
    if (escaped || TrimField(agent.name).second > 0) break;
    ui.m.Beep();
    agent.name.assign(kNameWidth, ' ');
  }
  if (escaped) return std::nullopt;

  PromptAt(ui, kQuestionRow, "Select the POSITION by moving the arrow and pressing the space bar.");
  agent.position = ChoosePosition(ui, draft, team);
  if (agent.position == 0) return std::nullopt;

  agent.real_team = ChosenSlot(ChooseRealTeam(ui, form, draft.teams));
  if (agent.real_team == 0) return std::nullopt;
  return agent;
}

int EnterFreeAgent(Ui& ui, DraftState& draft, const FreeAgentForm& agent) {
  if (draft.pool.entries() >= kMaxPlayerEntries) {
    Notice(ui, kNoSlotLeft, ui.key_prompt);
    return 0;
  }
  const std::string player_base = draft.season.PlayerBaseName();
  if (const std::string problem = DataBaseProblem(ui.m.files, player_base); !problem.empty()) {
    ui.m.Beep();
    Notice(ui, problem, "No free agent was added - " + ui.key_prompt);
    return 0;
  }
  ui.m.files.AppendLine(player_base, FreeAgentRecord(draft.league, agent));
  return AddFreeAgentEntry(draft.pool, agent.name, agent.position, agent.real_team);
}

}  // namespace zolp
