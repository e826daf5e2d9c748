// The draft file dialog: the user names the draft; a draft of that name with
// completed rounds is continued or started anew, and a file that cannot be
// played is told about and left as it is.
#include <string>
#include <vector>

#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "pickshop/pickshop.h"
#include "pickshop/prior_picks.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr std::string_view kNamePrompt = "Enter a filename for this draft";
constexpr std::string_view kNoPriorDrafts =
    "(There are no prior drafts on this disk for your league choice.)";
constexpr std::string_view kPriorDrafts =
    "Prior drafts are shown at top with remaining space - 15000 Bytes needed!";
constexpr std::string_view kContinueQuestion =
    "Do you want to continue or get a printout of this draft (Y/N) ";
constexpr std::string_view kPleaseWait = "Please wait while I read in the prior selections";
constexpr std::string_view kAidQuestion = "Do you want the special drafter's aid option (Y/N) ";

bool IsNo(Key k) {
  return k.ch == 'N' || k.ch == 'n';
}

// The name screen with the prior drafts listed; returns the trimmed name
// typed, or nothing on Escape.
std::optional<std::string> AskDraftName(Pickshop& ps) {
  Ui& ui = ps.ui;
  Screen& s = ui.m.screen;
  const std::string extension = ps.draft.season.DraftExtension(ps.draft.league);
  s.Clear();
  MessageAt(ui, 16,
            "You and I will each draft 60 players, filling up 8 positions in any order that");
  MessageAt(ui, 17, "you want. You may stop at any time by pressing ESCape and continue later.");
  MessageAt(ui, 19, "You may choose to draft many times. By assigning a specific name to each");
  MessageAt(ui, 20, "draft, you and ZOLP can keep track of and recall incomplete attempts.");
  s.Locate(1, 1);
  std::string prompt(kNamePrompt);
  if (PrintListing(ui, "*" + extension) == Listing::kListed) {
    MessageAt(ui, 22, kPriorDrafts);
    prompt += " - do not include the " + extension;
  } else {
    MessageAt(ui, 22, kNoPriorDrafts);
    prompt += " of 8 characters or less";
  }
  PromptAt(ui, 24, prompt);
  std::string buffer(8, ' ');
  if (EditBoxedField(ui, {.row = 12, .column = 36}, 7, buffer).escaped()) return std::nullopt;
  return TrimField(buffer).first;
}

// A draft file that cannot be played: why, in plain words, and a key. The
// file is not touched.
void TellRefused(Pickshop& ps, const std::string& problem) {
  Ui& ui = ps.ui;
  ui.m.Beep();
  for (int row = 18; row <= 22; ++row) ClearScreenRow(ui, row);
  MessageAt(ui, 18, ps.draft_file + " cannot be played, so it is left as it is:");
  MessageAt(ui, 19, problem);
  MessageAt(ui, 21, "Give this draft another name, or put back a good copy of the file.");
  PromptAt(ui, 24, ui.key_prompt);
  WaitKey(ui);
}

enum class Opened { kPlaying, kRefused };

// Continues the draft of `lines` with its completed rounds: the picks read
// back, the file cut back to them in one replacement, the picks shown, and
// the drafter's aid offered where it can be had.
Opened ContinueDraft(Pickshop& ps, const std::vector<std::string>& lines,
                     const DraftFileCheck& check) {
  Ui& ui = ps.ui;
  MessageAt(ui, 20, kPleaseWait);
  ui.m.Present();
  if (std::optional<std::string> problem = ReadPriorPicks(ps.draft, lines)) {
    TellRefused(ps, *problem);
    return Opened::kRefused;
  }
  ui.m.files.WriteAll(ps.draft_file,
                      ContinuationContent(lines, check.rounds_completed, check.header.teams));
  ui.m.screen.Clear();
  ReviewByRound(ui, ps.draft, ps.user_team_name, OutputTarget::Screen(), check.rounds_completed);
  if (OffersDraftersAid(ps.draft.header)) {
    PromptAt(ui, 22, kAidQuestion);
    ps.draft.drafters_aid = !IsNo(WaitKey(ui));
  }
  return Opened::kPlaying;
}

// Opens the draft file of the name for play. kRefused: it cannot be played,
// and the name is asked again.
Opened OpenDraft(Pickshop& ps) {
  Ui& ui = ps.ui;
  FileSystem& files = ui.m.files;
  std::vector<std::string> lines;
  if (files.Exists(ps.draft_file)) lines = ReadDraftLines(files, ps.draft_file);
  const DraftFileCheck check = CheckDraftFile(lines, ps.draft.positions);
  switch (check.kind) {
    case DraftFileCheck::Kind::kRefused: TellRefused(ps, check.problem); return Opened::kRefused;
    case DraftFileCheck::Kind::kContinuable: {
      MessageAt(ui, 18,
                "A" + NumberText(check.header.teams) + " owner draft with this name exists with" +
                    NumberText(check.rounds_completed) + " rounds completed.");
      ClearScreenRow(ui, 19);
      PromptAt(ui, 20, kContinueQuestion);
      if (!IsNo(WaitKey(ui))) return ContinueDraft(ps, lines, check);
      // Started anew: the completed rounds are kept, byte for byte, under
      // the backup name before the fresh header replaces them. Both steps
      // replace a whole file, so the draft is always in one of the two.
      files.WriteAll(DraftBackupName(ps.draft_file, ps.draft.season), files.ReadAll(ps.draft_file));
      break;
    }
    case DraftFileCheck::Kind::kNew: break;
  }
  // A new draft, or one started anew: the header the name plays, and no
  // picks. An existing file of the name is replaced.
  BeginDraft(ps.draft, check.header);
  files.WriteAll(ps.draft_file, NewDraftContent(check.header));
  return Opened::kPlaying;
}

}  // namespace

std::optional<HandOverRequest> NameDraft(Pickshop& ps) {
  for (;;) {
    std::optional<std::string> name = AskDraftName(ps);
    if (!name) return BackToHomebase(ps);
    if (!IsDraftName(*name)) {
      ps.ui.m.Beep();
      continue;
    }
    ps.draft_file = DraftFileName(*name, ps.draft.season, ps.draft.league);
    if (OpenDraft(ps) == Opened::kPlaying) return std::nullopt;
  }
}

}  // namespace zolp
