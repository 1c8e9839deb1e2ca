#include "game/ui/hud/goals/SequenceWinCondUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/special/SequenceWinCondition.h"
#include "game/match3/tiles/ColorsAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(SequenceWinCondUI) { ENGINE_FIELDS(text); }

void SequenceWinCondUI::Awake() { text->SetText("Waiting for Target Match"); }

void SequenceWinCondUI::InitComponent() {
  SequenceWinCondition::OnTargetMatchFinished.Add(this,
                                                  &SequenceWinCondUI::HandleOnTargetMatchFinished);
  SequenceWinCondition::OnNewTargetMatch.Add(this, &SequenceWinCondUI::HandleOnNewTargetMatch);
  SequenceWinCondition::OnAllTargetsFinished.Add(this,
                                                 &SequenceWinCondUI::HandleOnAllTargetsFinished);
  for (const auto& goal : Match3Manager::Instance()->WinConditions()->GetWinConditions()) {
    const auto sequence = goal.As<SequenceWinCondition>();
    if (!sequence) continue;
    if (const auto target = sequence->currentTargetMatch()) HandleOnNewTargetMatch(*target);
    return;
  }
}

void SequenceWinCondUI::HandleOnNewTargetMatch(TargetMatch target) {
  text->SetText(
      fmt::format("{} {} tiles", target.matchSize, ColorsAsset::Current()->GetName(target.color)));
}

void SequenceWinCondUI::HandleOnTargetMatchFinished() {
  text->SetText("Waiting for new Target Match");
}

void SequenceWinCondUI::HandleOnAllTargetsFinished() {
  text->SetText("All Target Matches completed");
}

}  // namespace quillmoor
