/*
 * Shows one goal of a win condition as an icon with a count, and swaps the count for a tick when
 * the goal is done. InitComponent picks one of two ways to count. With a flyer, the frame counts
 * pieces as they reach the UI, on its own copy of the tile pair; otherwise it takes its text from
 * the condition's OnUpdateGoalInfo. Both ways write through SetLabelText, which plays the effects,
 * and end in Complete.
 */
#include "game/ui/hud/legacy/GoalFrame.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/match3/board/score/ScoreSpawner.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/WinCollectTilesSequential.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/GoalUpdates.h"
#include "game/ui/hud/labels/ZRFloatingLabelManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(GoalFrame) {
  ENGINE_FIELDS(label, image, tickComplete, sendSpecificTileToUI, goalUpdatedParticlesPrefab, punch,
                tweenTime, vibrato, elasticity);
}

void GoalFrame::InitComponent(Ref<AbstractWinCondition> condition, Shared<Sprite> sprite,
                              const std::string& text, bool usesFlyer,
                              Shared<DestroyTilesPair> tilePair, int goalOrder) {
  winCondition = condition;
  order = goalOrder;
  SetImage(std::move(sprite));
  SetLabelText(text, false);
  _tilePair = tilePair;
  if (usesFlyer && tilePair) {
    // The frame raises `current` itself as pieces land, so it works on a clone and leaves the
    // condition's own pair untouched.
    _tilePair = tilePair->Clone();
    _tilePair->Initialize();
    InitializeSendSpecificTile(_tilePair);
  } else {
    DesubscribeAndShutDownSpecificTileSender();
  }
  AbstractWinCondition::OnUpdateGoalInfo.Add(this, &Self::HandleOnUpdateGoalInfo);
  Match3Logic::OnWinGame.Add(this, &Self::HandleOnWinGame);
  if (_tilePair && _tilePair->isRequireAll)
    _tilePair->OnRequirementChanged.Add(this, &Self::OnTileRequirementChanged);
  OnGoalFrameReady(this);
}

void GoalFrame::SetImage(Shared<Sprite> sprite) {
  if (sprite) image->sprite = std::move(sprite);
}

void GoalFrame::SetLabelText(const std::string& text, bool showEffect,
                             const std::string& decrementText) {
  // The comparison needs the old text, so it comes before SetText. Going from "5" to "4" with no
  // decrement text floats "-1"; setting "5" again plays nothing.
  if (showEffect && label->GetText() != text && ZRGame::IsInstanceValid()) {
    SpawnDecrement(decrementText.empty() ? "-1" : decrementText);
    SpawnParticlesUiEffect();
    ScaleFrame();
  }
  label->SetText(text);
}

void GoalFrame::InitializeSendSpecificTile(const Shared<DestroyTilesPair>& entry) {
  _usesSendSpecificTileToUi = true;
  sendSpecificTileToUI->specificSenderData = {entry->isByColor, entry->tileType, entry->tileColor};
  sendSpecificTileToUI->Enable();
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(this,
                                                       &Self::HandleOnSpecificTileLaunchedToUI);
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(this, &Self::HandleOnSpecificTileReachedUI);
}

void GoalFrame::DesubscribeAndShutDownSpecificTileSender() {
  RemoveAll(this, SendSpecificTileToUI::OnSpecificTileLaunchedToUI,
            SendSpecificTileToUI::OnSpecificTileReachedUI);
  sendSpecificTileToUI->Disable();
}

void GoalFrame::HandleOnSpecificTileLaunchedToUI(Ref<SendSpecificTileToUI> sender,
                                                 const ObjectiveTileIdentity& tile) {
  // Once the pieces in flight cover what is pending, say 3 flying for 3 pending, the sender is
  // disabled. The subscriptions stay, because those pieces must still be counted when they land.
  if (sender == sendSpecificTileToUI && GoalUpdates::Matches(_tilePair, tile) &&
      sender->fakeTilesFlying >= _tilePair->Pending())
    sender->Disable();
}

void GoalFrame::HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                              const ObjectiveTileIdentity& tile) {
  if (sender != sendSpecificTileToUI || !GoalUpdates::Matches(_tilePair, tile)) return;
  // Capped at the requirement: with 9 of 10 counted, a piece worth 3 gives 10, not 12.
  _tilePair->current = std::min(_tilePair->current + tile.tileValue, _tilePair->numberRequired);
  OnGoalUpdated(this);
  if (_tilePair->Pending() == 0) {
    Complete();
    DesubscribeAndShutDownSpecificTileSender();
  }
  SetLabelText(std::to_string(_tilePair->Pending()), true, fmt::format("-{0}", tile.tileValue));
}

void GoalFrame::HandleOnUpdateGoalInfo(Ref<AbstractWinCondition> condition, const std::string& text,
                                       const std::string& decrementText, Ref<AbstractTile> tile) {
  // Ignores other conditions, and any update after the frame has completed.
  if (condition != winCondition || _hasReachedZero) return;
  // Raised before the checks below, so listeners also hear of updates that leave this frame's
  // label alone.
  OnGoalUpdated(this);
  if (_usesSendSpecificTileToUi) return;
  // Frames of a sequential condition take turns: with two sequences completed, only the frame
  // whose order is 2 goes on. Other conditions are matched by tile pair and piece.
  const auto sequential = condition.As<WinCollectTilesSequential>();
  if (sequential ? sequential->numberOfSequencesCompleted != order
                 : !GoalUpdates::Applies(condition, _tilePair, tile))
    return;
  SetLabelText(GoalUpdates::TextToShow(text), true, decrementText);
  // Must follow SetLabelText, since an ordinary goal counts as done when the label reads "0". A
  // symbol-finding condition can also finish through its own Check. A sequential goal asks its
  // tile pair, which must be set by then.
  const bool isDone = sequential ? _tilePair->Pending() == 0
                                 : label->GetText() == "0" ||
                                       (GoalUpdates::FindsSymbols(condition) && condition->Check());
  if (isDone) Complete();
}

// Listeners hear of the completion before the win hold is released. The flag set at the end makes
// HandleOnUpdateGoalInfo ignore later updates.
void GoalFrame::Complete() {
  label->sceneObject->SetActive(false);
  tickComplete->SetActive(true);
  OnGoalCompleted(this);
  GoalUpdates::ReleaseWinHold(this);
  _hasReachedZero = true;
}

// Drops only the condition's updates; pieces already flying can still land and be counted.
void GoalFrame::HandleOnWinGame() { AbstractWinCondition::OnUpdateGoalInfo.RemoveAll(this); }

void GoalFrame::OnTileRequirementChanged() {
  SetLabelText(std::to_string(_tilePair->Pending()), true, "+1");
}

void GoalFrame::SpawnDecrement(const std::string& text) {
  ZRGame::Instance()->UI()->scoreSpawner->floatingLabelManager->ManageDecrementLabel(
      text, transform, 1, nullptr, ZRFloatingLabelManager::kDecrementLabel);
}

void GoalFrame::SpawnParticlesUiEffect() {
  constexpr float kLifetime = 5;
  if (goalUpdatedParticlesPrefab)
    Destroy(Instantiate(goalUpdatedParticlesPrefab, transform->Position(), transform->Rotation(),
                        Match3Manager::Instance()->fxPool),
            kLifetime);
}

void GoalFrame::ScaleFrame() {
  // A punch still playing is left to finish, so quick successive changes don't stack their
  // scaling.
  if (!tweener.IsPlaying())
    tweener = tween::PunchScale(image, punch, tweenTime, vibrato, elasticity);
}

}  // namespace quillmoor
