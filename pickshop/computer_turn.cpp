// The computer's turn on the screen: its pick announced with the player's
// last season box and acknowledged with a key, or, with the drafter's aid,
// three suggestions the user takes one of or turns down. The pick is written
// as soon as it is settled, before any key acknowledges it. The three
// situations in which the computer drafter cannot go on end the draft with
// their messages and lead back to HOMEBASE.
#include "common/messages.h"
#include "pickshop/pickshop.h"

namespace zolp {
namespace {

constexpr std::string_view kAcknowledge = "Hit a key to acknowledge this pick and proceed ....";
constexpr std::string_view kAcknowledgeChoice =
    "Hit a key to acknowledge this pick and proceed ...";
constexpr std::string_view kAidKeys =
    "Select 1, 2, or 3 to pick a suggestion or ESCape to override";
constexpr std::string_view kPickingOn =
    "The computer picks on without a key - press + at your turn to wait again";
constexpr std::string_view kNoLongerCompeting = "We are no longer competing for any positions";
constexpr std::string_view kTakeYourTime = "So wipe your brow, sit back, and take your time";

std::string TrimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? "" : std::string(text.substr(0, end + 1));
}

std::string Announcement(const Pickshop& ps, const Suggestion& pick) {
  const DraftState& draft = ps.draft;
  const PlayerRecord& player = draft.pool.Entry(pick.entry);
  return "I picked " + TrimRight(player.name) + " - " +
         std::string(draft.positions.LongName(pick.position)) + " - " +
         TrimRight(draft.teams.Name(player.real_team));
}

// The three suggestions by their 20-character names.
std::string Suggestions(const Pickshop& ps, const ComputerChoice& choice) {
  std::string text = "I suggest";
  for (int k = 1; k <= 3; ++k) {
    std::string name;
    if (k <= choice.count) name = ps.draft.pool.Entry(choice.suggestion[k - 1].entry).name;
    name.resize(kNameWidth, ' ');
    text += " " + std::to_string(k) + "-" + name;
  }
  return text;
}

void ShowNoLongerCompeting(Pickshop& ps) {
  Ui& ui = ps.ui;
  ui.m.screen.Clear();
  PromptAt(ui, 12, kNoLongerCompeting);
  PromptAt(ui, 14, kTakeYourTime);
  PromptAt(ui, 24, ui.key_prompt);
  WaitKey(ui);
  ui.m.screen.Clear();
}

}  // namespace

ComputerTurn ComputerPick(Pickshop& ps) {
  Ui& ui = ps.ui;
  DraftState& draft = ps.draft;
  const ComputerChoice choice = ChooseComputerPick(draft);
  if (choice.stop.end != DrafterEnd::kNone) return {false, choice.stop};
  const bool keyboard = !AllComputerDraft(draft.header);
  const bool aid = draft.drafters_aid;
  Suggestion pick = choice.suggestion[0];
  // With "+" the pick is shown for a moment after it is written, in place
  // of the key that acknowledges it; the drafter's aid still asks.
  bool pause = false;
  bool written = false;

  ShowLastSeasonBox(ui, draft, pick.entry);
  if (keyboard) {
    const bool picking_on = ps.computer_picks_on && !aid;
    ClearScreenRow(ui, 25);
    MessageAt(ui, 25, aid ? kAidKeys : picking_on ? kPickingOn : kAcknowledge);
    ps.picks_on_shown = picking_on;
    ShowPrompt(ui, aid ? Suggestions(ps, choice) : Announcement(ps, pick));
    // The announced pick is on the disk before its key is waited for: a
    // draft stopped at the announcement keeps it.
    if (!aid) {
      WritePick(ps, pick.entry);
      written = true;
    }
    const Key k = picking_on ? Key{} : WaitKey(ui);
    pause = picking_on;
    // "+" acknowledges the pick and lets the computer pick on from now.
    if (!aid && k.ch == '+') ps.computer_picks_on = true;
    if (aid && k.ch == key::kEscape) {
      ClearScreenRow(ui, 25);
      return {true, {}};
    }
    const int chosen = k.ch - '0';
    if (aid && chosen >= 1 && chosen <= choice.count) {
      pick = choice.suggestion[static_cast<std::size_t>(chosen - 1)];
      ShowLastSeasonBox(ui, draft, pick.entry);
      ClearScreenRow(ui, 25);
      ps.picks_on_shown = ps.computer_picks_on;
      if (ps.computer_picks_on) {
        MessageAt(ui, 25, kPickingOn);
      } else {
        PrintAt(ui, 25, 15, kAcknowledgeChoice);
      }
      ShowPrompt(ui, Announcement(ps, pick));
      WritePick(ps, pick.entry);
      written = true;
      if (ps.computer_picks_on) {
        pause = true;
      } else {
        WaitKey(ui);
      }
    }
  }
  if (!written) WritePick(ps, pick.entry);
  if (pause) {
    ui.m.Present();
    ui.m.sleep(kComputerPickPauseMs);
  }
  if (TakeCompetingNote(draft)) ShowNoLongerCompeting(ps);
  return {};
}

HandOverRequest EndByDrafter(Pickshop& ps, const DrafterStop& stop) {
  Ui& ui = ps.ui;
  std::string message = DrafterEndMessage(stop);
  // The key prompt follows the message after a dash.
  if (!message.ends_with("- ")) message += " - ";
  message += ui.key_prompt;
  ui.m.Beep();
  if (stop.end == DrafterEnd::kRanOutOfPlayers) {
    ClearScreenRow(ui, 25);
    MessageAt(ui, 25, message);
    WaitKey(ui);
    PrintoutMenu(ui, ps.draft, ps.display, ps.user_team_name, RoundShown(ps.draft));
  } else {
    ShowPrompt(ui, message);
    WaitKey(ui);
  }
  return BackToHomebase(ps);
}

}  // namespace zolp
