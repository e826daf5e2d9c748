// The command menu of one player and the rewrite of his record when it
// closes.
#include "common/messages.h"
#include "platform/screen.h"
#include "poolfix/poolfix.h"
#include "poolfix/record_update.h"

namespace zolp {
namespace {

/// The note is written over the end of row 1, where a list title may reach
/// column 80: all of it is blanked first.
constexpr int kNewPriceRow = 1, kNewPriceColumn = 59, kNewPriceClear = kCols - kNewPriceColumn + 1;
/// Enough for any price that fits; "New Price: " and the answer then stay
/// within the 20 columns from column 59.
constexpr int kBidAnswerLength = 9;

// A notice on the message row, and the key prompt under it.
void Notice(Ui& ui, std::string_view text) {
  ui.m.Beep();
  ShowPrompt(ui, text);
  PromptAt(ui, 25, ui.key_prompt);
  WaitKey(ui);
}

// Writes the player's four fields into his record, on the disk before the
// screen goes on.
void WriteBack(Poolfix& pf, int player) {
  if (!pf.open) return;
  // A price that does not fit never reaches the table (AskBidPrice refuses
  // it), so only a record changed on the disk meanwhile is left unwritten.
  const std::string base_name = pf.season.PlayerBaseName();
  switch (RewritePlayerRecord(pf.ui.m.files, player, pf.table.Entry(player).name,
                              pf.table.FieldsOf(player), base_name)) {
    case Rewrite::kNotWhole: Notice(pf.ui, NotWrittenText(base_name, player)); break;
    case Rewrite::kOtherPlayer: Notice(pf.ui, OtherPlayerText(base_name, player)); break;
    case Rewrite::kWritten:
    case Rewrite::kPriceTooWide: break;
  }
}

void AskBidPrice(Poolfix& pf, int player) {
  Ui& ui = pf.ui;
  Screen& s = ui.m.screen;
  const double old_price = pf.table.Price(player);
  const std::string question = BidQuestionText(old_price);
  ClearRow(ui);
  ShowAtLeft(ui, question);
  s.Locate(ui.message_row, static_cast<int>(question.size()) + 1);
  const std::string answer = ReadTypedLine(ui, kBidAnswerLength, /*new_line=*/false);
  const BidAnswer bid = ReadBidAnswer(answer);
  if (bid.kind == BidAnswer::Kind::kRefused) {
    Notice(ui, PriceRefusedText(old_price));
  } else if (bid.kind == BidAnswer::Kind::kNotANumber) {
    Notice(ui, PriceNotANumberText(old_price));
  } else if (bid.kind == BidAnswer::Kind::kSet) {
    ChangeBidPrice(pf.table, player, bid.price);
    s.PutText(kNewPriceRow, kNewPriceColumn, std::string(kNewPriceClear, ' '), kNormal);
    s.PutText(kNewPriceRow, kNewPriceColumn, NewPriceText(answer), kNormal);
  }
}

}  // namespace

void CommandMenu(Poolfix& pf, int player) {
  Ui& ui = pf.ui;
  for (;;) {
    // The key bar or a paging message may still be on row 25.
    ClearScreenRow(ui, 25);
    MessageAt(ui, 25, kCommandHelp);
    const bool inactive = pf.table.Entry(player).inactive();
    ShowPrompt(ui, CommandLineText(inactive));
    switch (CommandOfKey(WaitKey(ui), inactive)) {
      case Command::kClose: WriteBack(pf, player); return;
      case Command::kRealTeam: {
        const int team = ChosenSlot(
            ChooseRealTeam(ui, pf.form, pf.teams, NewTeamQuestion(pf.table.ListedName(player))));
        if (team == 0) break;
        ChangeRealTeam(pf.table, player, team);
        pf.browser.shown = true;
        WriteBack(pf, player);
        return;
      }
      case Command::kBidPrice: AskBidPrice(pf, player); break;
      case Command::kPosition:
        ShowPrompt(ui, std::string(kNoPositionChanges) + ui.key_prompt);
        WaitKey(ui);
        ClearRow(ui);
        break;
      case Command::kMakeInactive: MakeInactive(pf.table, player); break;
      case Command::kActivate: Activate(pf.table, player); break;
      case Command::kNone: break;
    }
  }
}

}  // namespace zolp
