/*
 * Collects the goals to list and turns them into rows in the next LateUpdate. Both initializers
 * clear the old rows and every queue first, so queued custom rows must be added after them.
 * AddCustomObjective skips the queue, so a row it adds before that LateUpdate comes ahead of the
 * level's goals. Every row goes through AddRow, which records it for Clear to destroy.
 */
#include "game/ui/hud/goals/ObjectivesViewer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(ObjectivesViewer) {
  ENGINE_FIELDS(_objectiveInfoViewParent, _objectiveInfoViewPrefab, _detailedCountColor,
                _useDetailedObjectives);
}

std::string ObjectivesViewer::DetailedObjectiveQuantitySprite::ToString(bool useDetails) const {
  // With 4 of 10 collected, details give a coloured 4 followed by " / 10". A total below 1 falls
  // back to the plain quantity.
  if (!useDetails || totalObjectiveCount < 1) return std::to_string(quantity);
  return fmt::format("<color=#{0}>{1}</color> / {2}", detailsColor, collectedObjectiveCount,
                     totalObjectiveCount);
}

void ObjectivesViewer::Clear() {
  for (const Ref<SceneObject>& row : std::exchange(_rows, {})) DestroyImmediate(row);
  _quantitySprites.clear();
  _customQuantitySprites.clear();
  _customObjectiveInfoViewPrefabs.clear();
}

void ObjectivesViewer::Initialize(const Shared<LevelInfo>& levelInfo) {
  Clear();
  // Only the sprite and quantity are filled in; the total stays 0, so these rows print plainly
  // even if an earlier showing left details switched on.
  for (const QuantitySprite& goal : GoalSummaries::GetLevelGoalQuantitySprites(levelInfo))
    _quantitySprites.push_back({goal});
}

void ObjectivesViewer::InitializeRemainingObjectives(bool useDetailedObjectives,
                                                     bool showRemainingObjectives) {
  Clear();
  _useDetailedObjectives = useDetailedObjectives;
  if (!ZRGame::IsInstanceValid()) return;
  for (const Ref<SceneObject>& goal : ZRGame::Instance()->UI()->objectiveInfoViews) {
    const auto view = goal ? goal->GetComponent<ObjectiveInfoView>() : nullptr;
    if (view) _quantitySprites.push_back(RemainingOf(*view, showRemainingObjectives));
  }
}

ObjectivesViewer::DetailedObjectiveQuantitySprite ObjectivesViewer::RemainingOf(
    const ObjectiveInfoView& view, bool showRemaining) const {
  DetailedObjectiveQuantitySprite row{{0, view.sprite()}, 0, 0, _detailedCountColor.ToHex()};
  // A finished goal keeps quantity and total at 0, so it prints "0" and the new row's Start turns
  // that into a check mark.
  if (view.hasReachedZero()) return row;

  if (const Ref<AbstractWinCondition> goal = view.objectiveWinCondition) {
    // The condition is asked by the icon's name, so that name must be the one it knows the goal
    // by.
    const std::string identifier = row.sprite ? row.sprite->name : "";
    const Shared<LayerClearPair>& layers = view.layerClearPair();
    row.quantity = layers ? layers->Pending() : goal->GetObjectivesLeft(identifier);
    row.collectedObjectiveCount = layers ? row.quantity : goal->GetCollectedCount(identifier);
    row.totalObjectiveCount = goal->GetTotalObjectiveCount(identifier);
  } else {
    // Without a condition the number is read back from the view's label, and text that is not a
    // number counts as 0.
    row.quantity = strings::TryParseInt(view.objectiveText()).value_or(0);
  }
  // The first number then tells what is left: with 4 of 10 collected, the row reads "6 / 10"
  // instead of "4 / 10".
  if (showRemaining) row.collectedObjectiveCount = row.quantity;
  return row;
}

void ObjectivesViewer::AddCustomObjectiveInfoView(Ref<ObjectiveInfoView> viewTemplate,
                                                  QuantitySprite quantitySprite) {
  // The two lists run in parallel and are paired by index in LateUpdate, so they must always grow
  // together; an empty template is stored too.
  _customQuantitySprites.push_back(std::move(quantitySprite));
  _customObjectiveInfoViewPrefabs.push_back(viewTemplate);
}

Ref<ObjectiveInfoView> ObjectivesViewer::AddCustomObjective(Shared<Sprite> sprite, std::string text,
                                                            Ref<ObjectiveInfoView> viewTemplate) {
  const Ref<ObjectiveInfoView> view = AddRow(viewTemplate);
  view->Initialize(std::move(sprite), std::move(text));
  return view;
}

Ref<ObjectiveInfoView> ObjectivesViewer::AddRow(Ref<ObjectiveInfoView> viewTemplate) {
  const auto view =
      Instantiate(viewTemplate ? viewTemplate : _objectiveInfoViewPrefab, _objectiveInfoViewParent);
  _rows.push_back(view->sceneObject);
  return view;
}

void ObjectivesViewer::LateUpdate() {
  // Each queue is emptied as it is taken, so a goal becomes a row once and later frames find
  // nothing to do.
  for (const auto& goal : std::exchange(_quantitySprites, {}))
    AddCustomObjective(goal.sprite, goal.ToString(_useDetailedObjectives));

  const auto templates = std::exchange(_customObjectiveInfoViewPrefabs, {});
  const auto customs = std::exchange(_customQuantitySprites, {});
  for (size_t i = 0; i < customs.size(); ++i) {
    // As a counter, so that a quantity below 1 is shown and not ticked off.
    AddRow(templates[i])
        ->Initialize(customs[i].sprite, std::to_string(customs[i].quantity), nullptr, nullptr,
                     nullptr, true);
  }
}

}  // namespace quillmoor
