/*
 * Runs a goal of clearing named layers from the board. InitComponent adds up the totals over the
 * remaining boards; once the board is prepared, the entries are recounted and the goal starts to
 * listen for clears. A clear takes one of two paths: entries without an animation are counted at
 * once in CountClear, and those with a flier when the display reports back in HandleOnGoalUpdated.
 * Both paths end in a win check, which depends on this board's numbers, while displays and
 * statistics use the totals.
 */
#include "game/match3/levels/goals/layers/WinClearLayers.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/MultiBoardLevel.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/levels/document/BoardInfo.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinClearLayers) { ENGINE_FIELDS(layerClearPairs); }

void WinClearLayers::InitComponent() {
  Base::InitComponent();
  // A repeated call must not add up the totals or subscribe a second time.
  if (std::exchange(_initialized, true)) return;
  AddUpBoards();
  BoardShuffleController::OnBoardPreparedToWork.Add(this, &Self::HandleOnBoardPreparedToWork);
}

void WinClearLayers::AddUpBoards() {
  for (const Shared<LayerClearPair>& own : layerClearPairs) own->totalNumberRequired = 0;
  const auto level = GetComponentInParent<MultiBoardLevel>(Inactive::Include);
  // The remaining boards begin with this goal's own, so the index starts there and has to advance
  // for every record, including those without a layer goal. If it is 1, the first two records go
  // with boards 1 and 2; at() throws if the level has too few.
  int index = BoardIndex();
  for (const BoardInfo& record : RemainingBoards()) {
    const Board& board = *level->boards.at(index++);
    for (const auto& goal : record.WinConditionsOf<WinLayerClearSerializer>()) {
      for (const Shared<LayerClearPair>& asked : goal->layerClearPairs) {
        // A require-all request gets its real number from its own board, so it has to be recounted
        // before it is added.
        asked->Initialize(board);
        for (const Shared<LayerClearPair>& own : layerClearPairs) {
          // Entries are matched by layer name alone; the count behaviour is not compared.
          if (own->layerName == asked->layerName) own->totalNumberRequired += asked->numberRequired;
        }
      }
    }
  }
}

void WinClearLayers::HandleOnBoardPreparedToWork() {
  // Runs once: a later announcement would recount the entries and add the handlers below again.
  BoardShuffleController::OnBoardPreparedToWork.RemoveAll(this);
  for (const Shared<LayerClearPair>& entry : layerClearPairs)
    entry->Initialize(*GetComponentInParent<Board>(Inactive::Include));
  ObjectiveInfoView::OnGoalUpdated.Add(this, &Self::HandleOnGoalUpdated);
  // Each event passes on its own behaviour, so an Individual entry counts single layers and a
  // Combined one counts stacks cleared to the bottom.
  DynamicLayeredBoardPiece::OnIndividualLayerCleared.Add(
      this, [this](Ref<Match3BoardPiece>, const std::string& name, int) {
        CountClear(name, CountBehavior::Individual);
      });
  DynamicLayeredBoardPiece::OnFullLayerCleared.Add(
      this, [this](Ref<Match3BoardPiece>, const std::string& name) {
        CountClear(name, CountBehavior::Combined);
      });
  CheckWin();  // A board without such layers asks for none.
}

void WinClearLayers::OnDisable() {
  RemoveAll(this, ObjectiveInfoView::OnGoalUpdated,
            DynamicLayeredBoardPiece::OnIndividualLayerCleared,
            DynamicLayeredBoardPiece::OnFullLayerCleared);
}

void WinClearLayers::InitializeGoalInfo() {
  for (const Shared<LayerClearPair>& entry : layerClearPairs) {
    // Shows what is left over all remaining boards: with 4 asked here and 5 on the next, the
    // display starts at 9.
    CreateAndInitializeGoalInfo(std::to_string(entry->totalNumberRequired - entry->current), true,
                                nullptr, entry);
  }
}

void WinClearLayers::CountClear(const std::string& layerName, CountBehavior behavior) {
  const auto entry = std::ranges::find_if(layerClearPairs, [&](const auto& pair) {
    return pair->layerName == layerName && pair->countBehavior == behavior;
  });
  // An entry with an animation is skipped here, because its flier is counted on arrival and it
  // would otherwise count twice.
  if (entry != layerClearPairs.end() &&
      (*entry)->collectionAnimationType() == CollectionAnimationType::None) {
    ++(*entry)->current;
    LayerClearPair::OnRequirementChanged(*entry);
  }
  CheckWin();
}

void WinClearLayers::HandleOnGoalUpdated(Ref<ObjectiveInfoView> display) {
  if (const Shared<LayerClearPair>& shown = display->layerClearPair()) {
    const auto entry =
        std::ranges::find(layerClearPairs, shown->layerName, &LayerClearPair::layerName);
    // Each report adds one, to the first entry with that layer name, and only if its layers have
    // fliers.
    if (entry != layerClearPairs.end() &&
        (*entry)->collectionAnimationType() == CollectionAnimationType::Flyer)
      ++(*entry)->current;
  }
  CheckWin();
}

// Check runs after every clear, so finished entries are remembered and OnLayerObjectiveComplete is
// raised once for each, even while others are still open. The result itself depends on the pending
// numbers alone and is true for an empty list.
bool WinClearLayers::Check() {
  for (const Shared<LayerClearPair>& entry : layerClearPairs) {
    if (entry->Pending() > 0 || std::ranges::count(_completedPairs, entry) > 0) continue;
    _completedPairs.push_back(entry);
    OnLayerObjectiveComplete(entry);
  }
  return std::ranges::all_of(layerClearPairs,
                             [](const auto& entry) { return entry->Pending() <= 0; });
}

int WinClearLayers::GetTotalObjectiveCount(std::string_view) const {
  int total = 0;
  for (const auto& entry : layerClearPairs) total += entry->totalNumberRequired;
  return total;
}

// Each entry is capped at its total, so 7 cleared of 6 adds 6 and a surplus cannot make up for
// another entry.
int WinClearLayers::GetCollectedCount(std::string_view) const {
  int collected = 0;
  for (const auto& entry : layerClearPairs)
    collected += Clamp(entry->current, 0, entry->totalNumberRequired);
  return collected;
}

Shared<Sprite> WinClearLayers::GetThumbnail(int index) const {
  // An index outside the list gives no picture.
  return index >= 0 && index < std::ssize(layerClearPairs) ? layerClearPairs[index]->uiSprite()
                                                           : nullptr;
}

AbstractWinCondition::Status WinClearLayers::winConditionStatus() const {
  Status status;
  for (const auto& entry : layerClearPairs)
    status.emplace(entry->layerName, Fraction(entry->current, entry->totalNumberRequired));
  return status;
}

WinConditionStatusData WinClearLayers::GetWinConditionStatus() const {
  WinConditionStatusData status(layerClearPairs.size());
  std::ranges::transform(layerClearPairs, status.remaining.begin(), [](const auto& entry) {
    // Measured against the total, so it can stay above 0 after this board is done: 4 cleared of 9
    // leaves 5.
    return entry->totalNumberRequired - entry->current;
  });
  return status;
}

bool WinClearLayers::CheckErrors() {
  return CheckTargets(layerClearPairs, "Destroy Layers: Target can not be 0",
                      "Destroy Layers: Current can not be more than Target");
}

ENGINE_DESCRIBE(WinLayerClearSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.WinLayerClearSerializer");
  ENGINE_FIELDS(layerClearPairs);
}

WinConditionData WinLayerClearSerializer::GetData() const {
  WinConditionData data(layerClearPairs.size());
  data.title = COLLECT_WIN_CONDITION_TITLE;
  data.text = "Clear All";
  data.icon = "Collect";
  data.showQuantity = true;
  for (std::size_t i = 0; i < layerClearPairs.size(); ++i) {
    // This is the number as the entry holds it; a require-all entry is not recounted for the
    // preview.
    data.quantity[i] = layerClearPairs[i]->numberRequired;
    data.thumbnails[i] = layerClearPairs[i]->uiSprite();
  }
  return data;
}

void WinLayerClearSerializer::Deserialize(const Json& payload) {
  const Json& entries = RequiredMember(payload, "layerClearPairs");
  // A payload of any other shape leaves the present entries in place, while an empty array clears
  // them.
  if (entries.IsArray() && std::ranges::all_of(entries.Items(), &Json::IsObject))
    layerClearPairs = FromJson<LayerClearList>(entries);
}

void WinLayerClearSerializer::UpdateWinCondition(MultipleWinConditions& root) const {
  const auto goal = root.AddGoal<WinClearLayers>();
  // The goal recounts and advances its entries, so it gets clones and the stored ones keep their
  // own progress.
  for (const Shared<LayerClearPair>& entry : layerClearPairs)
    goal->layerClearPairs.push_back(entry->Clone());
}

}  // namespace quillmoor
