// Whole drafts by the computer alone against the delivered data base, the
// picks written to a draft file as they are made and read back.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "pickshop/computer_drafter.h"
#include "pickshop/draft_fixture.h"
#include "pickshop/prior_picks.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing_pool::Delivered;
using Kind = DraftFileCheck::Kind;

std::unique_ptr<DraftState> DeliveredDraft(LeagueChoice league, std::uint32_t seed) {
  auto state = std::make_unique<DraftState>();
  SetUpDraft(*state, league, Delivered("BASEBALL.TEM"), Delivered("MASTER.S90"));
  state->random = DraftRandom(seed);
  return state;
}

class WholeDraftTest : public ::testing::Test {
 protected:
  // Starts the draft of `header` in a new draft file, plays it by the
  // computer alone, and returns how it ended and the file's lines.
  DrafterStop Play(DraftState& state, const std::string& header, std::vector<std::string>& lines) {
    DraftFileCheck check = CheckDraftFile({header}, state.positions);
    EXPECT_EQ(check.kind, Kind::kNew) << check.problem;
    BeginDraft(state, check.header);
    files_.WriteAll("AUTO.90B", NewDraftContent(check.header));
    DrafterStop stop = PlayComputerDraft(
        state, [this](std::string_view line) { files_.AppendLine("AUTO.90B", line); });
    lines = ReadDraftLines(files_, "AUTO.90B");
    return stop;
  }

  // Every pick line names a player of the league once, column by column as
  // the draft file has it; returns the players per position of each team.
  std::array<std::array<int, kPositionCount + 1>, kMaxTeams + 1> CheckPickLines(
      const DraftState& state, const std::vector<std::string>& lines) {
    std::array<std::array<int, kPositionCount + 1>, kMaxTeams + 1> count{};
    std::set<int> seen;
    for (std::size_t k = 1; k < lines.size(); ++k) {
      SCOPED_TRACE(lines[k]);
      const PickLine pick = ParsePickLine(lines[k]);
      const bool in_base = pick.entry >= 1 && pick.entry <= state.pool.records_read;
      EXPECT_TRUE(in_base) << "no player of the data base";
      if (!in_base) continue;
      EXPECT_TRUE(seen.insert(pick.entry).second) << "picked twice";
      const PlayerRecord& record = state.pool.Entry(pick.entry);
      EXPECT_EQ(lines[k],
                FormatPickLine(pick.entry, record.name, state.positions.Code(record.position),
                               state.teams.Code(record.real_team)));
      EXPECT_EQ(pick.name, record.name);
      EXPECT_GE(record.draft_tier, kFirstTier);
      const PlayerRecord& as_filed = original_->Entry(pick.entry);
      if (state.league == LeagueChoice::kNational) {
        EXPECT_GT(as_filed.real_team, kAmericanLeagueTeams);
      } else if (state.league == LeagueChoice::kAmerican) {
        EXPECT_LE(as_filed.real_team, kAmericanLeagueTeams);
      }
      const int team =
          PlaceOfPick(static_cast<int>(k), state.header.teams, state.header.order_code).team;
      ++count[team][record.position];
    }
    return count;
  }

  WholeDraftTest() : files_(dir_.path(), [](const std::string&) { return std::nullopt; }) {
    ReadPlayerBase(Delivered("MASTER.S90"), *original_);
  }

  testing::TempDir dir_;
  FileSystem files_;
  std::unique_ptr<PlayerBase> original_ = std::make_unique<PlayerBase>();
};

TEST_F(WholeDraftTest, TwoComputerTeamsDraftSixtyRoundsToTheirQuotas) {
  const std::string header =
      " 2F601111111111111111"
      "10 5 5 5 5 5 520";
  for (LeagueChoice league :
       {LeagueChoice::kBoth, LeagueChoice::kAmerican, LeagueChoice::kNational}) {
    for (std::uint32_t seed : {1u, 2u, 1990u, 4294967295u}) {
      SCOPED_TRACE(Season::Default().DraftExtension(league) + " seed " + std::to_string(seed));
      auto state = DeliveredDraft(league, seed);
      std::vector<std::string> lines;
      const DrafterStop stop = Play(*state, header, lines);
      ASSERT_EQ(stop.end, DrafterEnd::kNone) << DrafterEndMessage(stop);
      EXPECT_TRUE(DraftComplete(*state));
      ASSERT_EQ(lines.size(), 121u);
      EXPECT_EQ(lines[0], header);
      auto count = CheckPickLines(*state, lines);
      EXPECT_EQ(count[1], state->header.per_position);
      EXPECT_EQ(count[2], state->header.per_position);
      EXPECT_EQ(state->count[1], state->header.per_position);

      // Continued, the file is a finished draft with the same picks.
      auto again = DeliveredDraft(league, seed);
      ASSERT_EQ(CheckDraftFile(lines, again->positions).rounds_completed, 60);
      ASSERT_EQ(ReadPriorPicks(*again, lines), std::nullopt);
      EXPECT_TRUE(DraftComplete(*again));
      EXPECT_EQ(again->pick, state->pick);
      EXPECT_EQ(again->pool.mark, state->pool.mark);
    }
  }
}

TEST_F(WholeDraftTest, TheSameSeedDraftsTheSameTeams) {
  const std::string header =
      " 2F601111111111111111"
      "10 5 5 5 5 5 520";
  std::vector<std::string> first, second, other;
  auto state = DeliveredDraft(LeagueChoice::kBoth, 77);
  Play(*state, header, first);
  state = DeliveredDraft(LeagueChoice::kBoth, 77);
  Play(*state, header, second);
  state = DeliveredDraft(LeagueChoice::kBoth, 78);
  Play(*state, header, other);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST_F(WholeDraftTest, EightTeamsInSerpentineOrder) {
  const std::string header =
      " 8S601111111111111111"
      "10 5 5 5 5 5 520";
  auto state = DeliveredDraft(LeagueChoice::kBoth, 5);
  std::vector<std::string> lines;
  const DrafterStop stop = Play(*state, header, lines);
  ASSERT_EQ(stop.end, DrafterEnd::kNone) << DrafterEndMessage(stop);
  ASSERT_EQ(lines.size(), 481u);
  auto count = CheckPickLines(*state, lines);
  for (int team = 1; team <= 8; ++team) {
    SCOPED_TRACE(team);
    EXPECT_EQ(count[team], state->header.per_position);
  }

  // The National League alone has too few players for eight teams: the draft
  // ends with the position that ran out, and the file keeps every pick made
  // and continues from its last whole round.
  state = DeliveredDraft(LeagueChoice::kNational, 5);
  const DrafterStop short_of_players = Play(*state, header, lines);
  EXPECT_EQ(short_of_players.end, DrafterEnd::kRanOutOfPlayers);
  EXPECT_EQ(DrafterEndMessage(short_of_players),
            "ran out of players at position=" + NumberText(short_of_players.position));
  EXPECT_EQ(static_cast<int>(lines.size()), 1 + state->picks_made);
  CheckPickLines(*state, lines);
  auto again = DeliveredDraft(LeagueChoice::kNational, 5);
  ASSERT_EQ(ReadPriorPicks(*again, lines), std::nullopt);
  EXPECT_EQ(again->picks_made, state->picks_made / 8 * 8);
}

}  // namespace
}  // namespace zolp
