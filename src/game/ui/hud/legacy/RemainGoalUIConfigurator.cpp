/*
 * Builds the goal summaries shown apart from the HUD, reading the HUD's goal frames for icons.
 * RemainGoalUIConfigurator creates one entry for each frame and pairs it with a target quantity
 * from the level data, so the order of frames and quantities matters. FailedObjectiveUi creates
 * nothing: it fills a ready-made group chosen by the number of goals, with counts from the first
 * win condition.
 */
#include "game/ui/hud/legacy/RemainGoalUIConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/match3/board/Board.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/AbstractCollectGoal.h"
#include "game/match3/levels/queries/GoalSummaries.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/legacy/GoalFrame.h"
#include "game/ui/hud/legacy/GoalUIItem.h"

namespace quillmoor {

ENGINE_DESCRIBE(RemainGoalPrefabByGoalNumConfig) { ENGINE_FIELDS(goalNum, goalPrefab); }

ENGINE_DESCRIBE(RemainGoalUIConfigurator) {
  ENGINE_FIELDS(goalPrefabConfig, separatorPrefab, goalText, goalsContent);
  ENGINE_METHODS(InitComponent);
}

void RemainGoalUIConfigurator::InitComponent() {
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  // Starting afresh keeps a repeated call from pairing entries with old quantities.
  targetQuantities.clear();
  targetQuantityIndex = 0;
  // Flattens the quantities of all goals at this level position into one list, which
  // GetNextTargetQuantity then hands out in order.
  for (const GoalWinConditionData& goal :
       BlackBoard::Instance()->goals.at(match3->ActiveBoard()->levelPosition)) {
    for (const QuantitySprite& item : goal.goals) targetQuantities.push_back(item.quantity);
  }
  if (goalText && match3->WinConditions()->CalculateObjectiveProgress() < 0.5f)
    goalText->SetActive(false);

  const auto& goals = ZRGame::Instance()->UI()->objectiveInfoViews;
  // The prefab depends on how many goals there are, so it is chosen before any entry is made.
  appliedGoalPrefab = GetGoalPrefabByGoalNum(std::ssize(goals));
  for (const Ref<SceneObject>& goal : goals) {
    if (goal != goals.front()) AddSeparator();
    AddGoal(goal);
  }
}

Ref<SceneObject> RemainGoalUIConfigurator::GetGoalPrefabByGoalNum(int count) const {
  const auto found =
      std::ranges::find(goalPrefabConfig, count, &RemainGoalPrefabByGoalNumConfig::goalNum);
  // With no entry for this count the result is null, and AddGoal then creates nothing.
  return found != goalPrefabConfig.end() ? found->goalPrefab : nullptr;
}

void RemainGoalUIConfigurator::AddGoal(Ref<SceneObject> goal) {
  const Ref<GoalUIItem> item = goal ? GoalUIItem::Create(appliedGoalPrefab, goalsContent) : nullptr;
  if (const auto frame = item ? goal->GetComponent<GoalFrame>() : nullptr)
    ConfigureUIItemFromFrame(*frame, *item);
}

void RemainGoalUIConfigurator::AddSeparator() {
  if (separatorPrefab && goalsContent) Instantiate(separatorPrefab, goalsContent);
}

void RemainGoalUIConfigurator::ConfigureUIItemFromFrame(const GoalFrame& frame, GoalUIItem& item) {
  const int target = GetNextTargetQuantity();
  // The label holds either what is left ("4") or progress ("6/10"). Both become what is left: with
  // a target of 10, "4" stays 4 and "6/10" gives 10 - 6 = 4, so each entry reads "6/10". Text that
  // is not a number counts as 0.
  const auto parts = strings::Split(frame.label->GetText(), '/');
  const int number = strings::TryParseInt(parts.front()).value_or(0);
  const int current = parts.size() > 1 ? target - number : number;
  // A remainder above the target is treated as 0, which shows the entry as complete.
  item.Configure(frame.image->sprite, current > target ? 0 : current, target, true);
}

int RemainGoalUIConfigurator::GetNextTargetQuantity() {
  // Each call uses up one quantity. Past the end it leaves a breadcrumb and returns 0.
  if (targetQuantityIndex < targetQuantities.size()) return targetQuantities[targetQuantityIndex++];
  CrashlyticsController::SendBreadCrum(
      fmt::format("GetNextTargetQuantity Out of range {}", targetQuantityIndex));
  return 0;
}

ENGINE_DESCRIBE(FailedObjectiveUi::Group) { ENGINE_FIELDS(object, counts, images); }

ENGINE_DESCRIBE(FailedObjectiveUi) {
  ENGINE_FIELDS(autoInit, goalsGroups, goalScoreGroup);
  ENGINE_METHODS(InitComponent, ShowRemainingGoals, ShowGoalFrame);
}

void FailedObjectiveUi::Awake() {
  // Everything starts hidden, so when ShowGoalFrame returns early no group appears.
  for (const Group& group : goalsGroups) group.object->SetActive(false);
  if (goalScoreGroup) goalScoreGroup->SetActive(false);
}

void FailedObjectiveUi::Start() {
  if (autoInit && ZRGame::IsInstanceValid()) ShowGoalFrame();
}

void FailedObjectiveUi::ShowGoalFrame() {
  const Ref<GameUiController> hud = ZRGame::Instance()->UI();
  const auto& goals = hud->objectiveInfoViews;
  if (goals.empty() || goals.size() > goalsGroups.size() ||
      std::ranges::any_of(goals, [](Ref<SceneObject> goal) { return !goal; }))
    return;
  // Groups are ordered by size: two goals use the group at index 1. The check above keeps this
  // index in range.
  const Group& group = goalsGroups[goals.size() - 1];
  const auto collect = hud->currentWinConditions.at(0).As<AbstractCollectGoal>();
  for (size_t i = 0; i < goals.size(); ++i) {
    // -1 marks a goal with no count, either because the condition collects nothing or because it
    // has fewer tile pairs. Its text is then left as it was.
    const int missing =
        collect && i < collect->destroyTiles.size() ? collect->destroyTiles[i]->Pending() : -1;
    if (missing >= 0) group.counts.at(i)->SetText(std::to_string(missing));
    if (const auto frame = goals[i]->GetComponent<GoalFrame>())
      group.images.at(i)->sprite = frame->image->sprite;
  }
  group.object->SetActive(true);
}

}  // namespace quillmoor
