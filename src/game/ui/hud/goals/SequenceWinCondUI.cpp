/*
 * Tells the player which match a sequence goal wants next. Awake puts up a waiting text, and after
 * InitComponent the goal's events replace it with the current target, a prompt between targets, or
 * the closing text.
 */
#include "game/ui/hud/goals/SequenceWinCondUI.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/special/SequenceWinCondition.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(SequenceWinCondUI) { ENGINE_FIELDS(text); }

void SequenceWinCondUI::Awake() { text->SetText(Localized("hud_sequence_waiting")); }

// Needs a running match, because it goes through that match's win conditions without checking for
// one.
void SequenceWinCondUI::InitComponent() {
  SequenceWinCondition::OnTargetMatchFinished.Add(this,
                                                  &SequenceWinCondUI::HandleOnTargetMatchFinished);
  SequenceWinCondition::OnNewTargetMatch.Add(this, &SequenceWinCondUI::HandleOnNewTargetMatch);
  SequenceWinCondition::OnAllTargetsFinished.Add(this,
                                                 &SequenceWinCondUI::HandleOnAllTargetsFinished);
  for (const auto& goal : Match3Manager::Instance()->WinConditions()->GetWinConditions()) {
    const auto sequence = goal.As<SequenceWinCondition>();
    if (!sequence) continue;
    // A target chosen before this subscription was not heard, so it is fetched here. With none
    // chosen yet, the waiting text stays until the event comes. Only the first sequence goal is
    // looked at.
    if (const auto target = sequence->currentTargetMatch()) HandleOnNewTargetMatch(*target);
    return;
  }
}

void SequenceWinCondUI::HandleOnNewTargetMatch(TargetMatch target) {
  // The colour table names its colours in English; the texts name them in every language.
  const std::string colour =
      Localized("color_" + strings::ToLower(ColorsAsset::Current()->GetName(target.color)));
  text->SetText(Localized("hud_sequence_target", target.matchSize, colour));
}

void SequenceWinCondUI::HandleOnTargetMatchFinished() {
  text->SetText(Localized("hud_sequence_next"));
}

void SequenceWinCondUI::HandleOnAllTargetsFinished() {
  text->SetText(Localized("hud_sequence_done"));
}

}  // namespace quillmoor
