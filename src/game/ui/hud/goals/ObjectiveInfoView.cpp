/*
 * Shows one goal and keeps its remaining count in step with the match. Initialize picks a source
 * of progress: tiles or layer pieces flying to the view, a mirrored step of a sequential goal, or
 * the text a condition sends. Each source ends in Show, which writes the label, and in MarkDone
 * once nothing is left. The flying sources count on the view's own copy of the entry, where
 * numberRequired caps what may be taken so far and totalNumberRequired is what the label counts
 * down from. Static events tell other code about progress and completion.
 */
#include "game/ui/hud/goals/ObjectiveInfoView.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificLayerPieceToUI.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/goals/collect/WinCollectTilesSequential.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/GoalUpdates.h"

namespace quillmoor {

namespace {

constexpr std::string_view kBerryTileName = "LingonBerry";
constexpr std::string_view kBerryBurstAddress =
    "Match3/Tiles/Renderers/Effects/Cherry_ImpactBurstFX.prefab";

}  // namespace

ENGINE_DESCRIBE(ObjectiveInfoView) {
  ENGINE_FIELDS(_objectiveImage, _objectiveText, _checkMark, _sendSpecificTileToUI,
                _sendSpecificLayerPieceToUI, _burstParent, _checkmarkTweenDuration, _punch,
                _tweenTime, _vibrato, _elasticity, _completeAudioKey);
}

// Only stores the text, which Start writes to the label later; FollowCondition may replace it
// before then with the entry's total.
void ObjectiveInfoView::Initialize(Shared<Sprite> sprite, std::string text,
                                   Shared<DestroyTilesPair> tilesPair,
                                   Shared<LayerClearPair> layerPair,
                                   Ref<AbstractWinCondition> winCondition, bool isCounter) {
  _sprite = std::move(sprite);
  _textToDisplay = std::move(text);
  objectiveWinCondition = winCondition;
  _isCounter = isCounter;
  // Others find a goal by its icon, maybe before this view starts.
  if (_objectiveImage) _objectiveImage->sprite = _sprite;
  if (winCondition) FollowCondition(tilesPair, layerPair);
  if (isCounter)
    Match3TurnDirector::OnAnyTileDestroyed.Add(this, &ObjectiveInfoView::HandleOnDestroyMatch);
  // Raised last, so that listeners find the text, the condition and the copied entry already in
  // place.
  OnGoalFrameReady(this);
}

// The sequential case is tested first because it also comes with a tile entry, yet must not count
// by flights. With neither entry, the view relies on the text the condition sends.
void ObjectiveInfoView::FollowCondition(Shared<DestroyTilesPair> tilesPair,
                                        Shared<LayerClearPair> layerPair) {
  if (tilesPair && objectiveWinCondition.Is<WinCollectTilesSequential>()) {
    FollowStep(tilesPair);
  } else if (tilesPair) {
    _destroyTilesPair = MakeShared<DestroyTilesPair>(*tilesPair);
    // Subscribes to the condition's own entry, not to the copy made above, because the change is
    // announced there.
    tilesPair->OnRequirementChanged.Add(this, &ObjectiveInfoView::TileRequirementChanged);
    _textToDisplay = std::to_string(tilesPair->totalNumberRequired);
    InitializeSendSpecificTile();
    Match3Logic::OnNextBoardLoaded.Add(this, [this] { TakeOnNextBoardsShare(); });
  } else if (layerPair) {
    _layerClearPair = MakeShared<LayerClearPair>(*layerPair);
    LayerClearPair::OnRequirementChanged.Add(this, &ObjectiveInfoView::HandleLayerClearGoalUpdate);
    _textToDisplay = std::to_string(layerPair->totalNumberRequired);
    if (layerPair->collectionAnimationType() == CollectionAnimationType::Flyer)
      InitializeSendSpecificBoardPiece();
  } else {
    AbstractWinCondition::OnUpdateGoalInfo.Add(this, &ObjectiveInfoView::HandleOnUpdateGoalInfo);
  }
  Match3Logic::OnWinGame.Add(this, &ObjectiveInfoView::HandleOnWinGame);
}

// A sequential goal counts by itself, so the view mirrors its entry once that step has come.
void ObjectiveInfoView::FollowStep(Shared<DestroyTilesPair> step) {
  _destroyTilesPair = MakeShared<DestroyTilesPair>(*step);
  // Runs on both events below, so it must put up with repeated calls: an unchanged count returns
  // early, and a finished view ignores everything.
  const auto mirror = [this, step] {
    const auto goal = objectiveWinCondition.As<WinCollectTilesSequential>();
    if (!goal || _hasReachedZero) return;
    // The entry at index 2 waits until two sequences are completed. The search needs the goal's
    // own entry, which is why the lambda keeps step and not the copy.
    const auto place = std::ranges::find(goal->destroyTiles, step) - goal->destroyTiles.begin();
    const int pending = std::max(step->Pending(), 0);
    if (place > goal->numberOfSequencesCompleted || std::to_string(pending) == _textToDisplay)
      return;
    _destroyTilesPair->current = step->current;
    ShowAndPunch(pending);
    if (pending > 0) return;
    MarkDone(true);
    OnGoalCompleted(this);
  };
  AbstractWinCondition::OnUpdateGoalInfo.Add(this, mirror);
  WinCollectTilesSequential::OnStepReleased.Add(this, mirror);
}

// The view shows the whole level's number, but takes no more from a board than that board asks
// for: a surplus would be missing from the next board's goal, which counts only what lands here.
void ObjectiveInfoView::TakeOnNextBoardsShare() {
  for (const auto& goal : Match3Manager::Instance()->WinConditions()->GetWinConditions()) {
    const auto collect = goal.As<WinCollectTiles>();
    if (!collect) continue;
    for (const Shared<DestroyTilesPair>& entry : collect->destroyTiles) {
      if (!_destroyTilesPair->Accepts(entry->tileType, entry->tileColor)) continue;
      // If a level wants 30 in shares of 12 and 18, the cap goes from 12 to 30 here, while the
      // label keeps counting down from 30.
      _destroyTilesPair->numberRequired += entry->numberRequired;
      objectiveWinCondition = goal;
      // The launch handler switched the flyer off once the earlier cap was covered, so it has to
      // be switched on again.
      if (_sendSpecificTileToUI) _sendSpecificTileToUI->Enable();
    }
  }
}

void ObjectiveInfoView::Start() {
  Show(_textToDisplay);
  // A goal that starts at 0 gets its check mark with no sound or animation. Text that is not a
  // number falls back to 1 and so counts as unfinished, which keeps a "collected / total" label
  // visible. A counter may rest at 0 without being ticked.
  if (_isCounter || strings::TryParseInt(_textToDisplay).value_or(1) >= 1) return;
  _objectiveText->sceneObject->SetActive(false);
  if (_checkMark) _checkMark->sceneObject->SetActive(true);
}

// Without a flyer nothing is subscribed, so flying tiles do not change the count. The launch and
// arrival events are shared by all flyers, hence the sender test in both handlers.
void ObjectiveInfoView::InitializeSendSpecificTile() {
  if (!_sendSpecificTileToUI) return;
  const DestroyTilesPair& entry = *_destroyTilesPair;
  _sendSpecificTileToUI->specificSenderData = {entry.isByColor, entry.tileType, entry.tileColor};
  _sendSpecificTileToUI->Enable();
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(
      this, &ObjectiveInfoView::HandleOnSpecificTileLaunchedToUI);
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(
      this, &ObjectiveInfoView::HandleOnSpecificTileReachedUI);
}

// The flyer is given its layer and way of counting before it is enabled. The lambdas drop the
// board piece, since the handlers need only the sender.
void ObjectiveInfoView::InitializeSendSpecificBoardPiece() {
  if (!_sendSpecificLayerPieceToUI) return;
  _sendSpecificLayerPieceToUI->layerName = _layerClearPair->layerName;
  _sendSpecificLayerPieceToUI->countBehavior = _layerClearPair->countBehavior;
  _sendSpecificLayerPieceToUI->Enable();
  SendSpecificLayerPieceToUI::OnSpecificBoardPieceLaunchedToUI.Add(
      this, [this](Ref<SendSpecificLayerPieceToUI> sender, Ref<Match3BoardPiece>) {
        HandleBoardPieceLaunchedToUI(sender);
      });
  SendSpecificLayerPieceToUI::OnSpecificBoardPieceReachedUI.Add(
      this, [this](Ref<SendSpecificLayerPieceToUI> sender, Ref<Match3BoardPiece>) {
        HandleBoardPieceReachedUI(sender);
      });
}

void ObjectiveInfoView::HandleOnSpecificTileLaunchedToUI(Ref<SendSpecificTileToUI> sender,
                                                         const ObjectiveTileIdentity& identity) {
  if (sender != _sendSpecificTileToUI || !GoalUpdates::Matches(_destroyTilesPair, identity)) return;
  // Tiles in the air count as good as collected: with 7 of 10 landed and 3 flying, no more are
  // sent.
  if (sender->fakeTilesFlying + _destroyTilesPair->current >= _destroyTilesPair->numberRequired)
    sender->Disable();
}

void ObjectiveInfoView::HandleBoardPieceLaunchedToUI(Ref<SendSpecificLayerPieceToUI> sender) {
  if (sender != _sendSpecificLayerPieceToUI) return;
  // Layers have no share per board, so the limit here is the total for the level.
  if (sender->fakeTilesFlying + _layerClearPair->current >= _layerClearPair->totalNumberRequired)
    sender->Disable();
}

void ObjectiveInfoView::HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                                      const ObjectiveTileIdentity& identity) {
  if (sender != _sendSpecificTileToUI || !GoalUpdates::Matches(_destroyTilesPair, identity)) return;
  DestroyTilesPair& entry = *_destroyTilesPair;
  // The cap is the share asked for so far: at 9 of 10, a tile worth 3 brings the count to 10, not
  // 12. lastCollectedAmount still reports the full 3, and is set before OnGoalUpdated so that
  // listeners can read it.
  entry.current = std::min(entry.current + identity.tileValue, entry.numberRequired);
  lastCollectedAmount = identity.tileValue;
  OnGoalUpdated(this);
  // Compares with the total for the level, so filling one board's share does not finish the goal
  // while later boards have more to ask.
  if (entry.current >= entry.totalNumberRequired) {
    entry.current = entry.totalNumberRequired;
    OnGoalCompleted(this);
    MarkDone(true);
  }
  ShowAndPunch(entry.totalNumberRequired - entry.current);
  SpawnBurstEffectForTile(identity.tileType);
  PlayAudioEvent(identity.pieceCollectedAudio);
}

void ObjectiveInfoView::HandleBoardPieceReachedUI(Ref<SendSpecificLayerPieceToUI> sender) {
  if (sender != _sendSpecificLayerPieceToUI) return;
  lastCollectedAmount = 1;
  OnGoalUpdated(this);
  // Passing the view's own entry makes the layer names match, so the arrival counts as one piece.
  HandleLayerClearGoalUpdate(_layerClearPair);
}

// The event is shared by all layer entries, so they are told apart by layer name. Each call counts
// one piece, whatever the entry's own numbers say, and the count stops at the total.
void ObjectiveInfoView::HandleLayerClearGoalUpdate(Shared<LayerClearPair> entry) {
  LayerClearPair& own = *_layerClearPair;
  if (entry->layerName != own.layerName) return;
  if (++own.current >= own.totalNumberRequired) {
    own.current = own.totalNumberRequired;
    MarkDone(false);
    OnGoalCompleted(this);
  }
  ShowAndPunch(own.totalNumberRequired - own.current);
}

// A goal that wants all of a kind has found one more.
void ObjectiveInfoView::TileRequirementChanged() {
  DestroyTilesPair& entry = *_destroyTilesPair;
  // Cap and total rise together: with 4 of 10 collected, the label goes from 6 to 7. The flyer may
  // have stopped at the old cap, so an unfinished view enables it again.
  ++entry.numberRequired;
  ShowAndPunch(++entry.totalNumberRequired - entry.current);
  if (_sendSpecificTileToUI && !_hasReachedZero) _sendSpecificTileToUI->Enable();
}

void ObjectiveInfoView::HandleOnUpdateGoalInfo(Ref<AbstractWinCondition> condition,
                                               const std::string& text, const std::string&,
                                               Ref<AbstractTile> tile) {
  // The same goal on the level's next board.
  if (objectiveWinCondition.IsReadable() && objectiveWinCondition->isConditionAchieved &&
      !condition->isConditionAchieved && &condition->GetType() == &objectiveWinCondition->GetType())
    objectiveWinCondition = condition;
  // Once finished, the view ignores further updates, so a late one cannot bring the count back or
  // complete the goal twice.
  if (condition != objectiveWinCondition || _hasReachedZero) return;
  // Raised for each update of this condition, even one about a tile that belongs to another entry;
  // only the label is limited to matching tiles.
  OnGoalUpdated(this);
  if (!GoalUpdates::Applies(condition, _destroyTilesPair, tile)) return;
  Show(GoalUpdates::TextToShow(text));
  ScaleFrame();
  if (_textToDisplay != "0") return;
  MarkDone(true);
  OnGoalCompleted(this);
}

void ObjectiveInfoView::HandleOnWinGame() {
  // The flyer subscriptions stay, so tiles already on their way can still land and be counted
  // after the win.
  RemoveAll(this, AbstractWinCondition::OnUpdateGoalInfo, Match3Logic::OnWinGame);
}

// Takes several at once without any flight, and no more than the cap allows. MarkDone comes before
// both events, so their listeners already see hasReachedZero() as true.
void ObjectiveInfoView::DecreaseObjectiveCountMultipleTimes(int amount) {
  DestroyTilesPair& entry = *_destroyTilesPair;
  entry.current = std::min(entry.current + amount, entry.numberRequired);
  ShowAndPunch(entry.totalNumberRequired - entry.current);
  if (entry.current == entry.totalNumberRequired && !_hasReachedZero) MarkDone(true);
  OnGoalDecreasedMultipleTimes(this, amount);
  if (_hasReachedZero) OnGoalCompleted(this);
}

void ObjectiveInfoView::IncreaseObjectiveCount(int amount) {
  DestroyTilesPair& entry = *_destroyTilesPair;
  entry.numberRequired += amount;
  // Raising only one of the two would leave either the cap or the label behind: with 4 of 10
  // collected, adding 5 shows 11 and lets 11 more tiles in, if the cap was also 10.
  entry.totalNumberRequired += amount;
  Show(std::to_string(entry.totalNumberRequired - entry.current));
  // The flyer stops once enough copies are on their way, which no longer holds.
  if (_sendSpecificTileToUI && !_hasReachedZero) _sendSpecificTileToUI->Enable();
  OnGoalRaised(entry.tileType, amount);
}

// Only a counter listens to this. Tiles whose type has no coin flyer are ignored, and the number
// itself changes through Increment, not here.
void ObjectiveInfoView::HandleOnDestroyMatch(Ref<AbstractTile> tile) {
  if (const auto kind = CoinFlyerTypeOf(tile->tileType))
    ZRGame::Instance()->UI()->SendCoinFlyer(*kind, tile->transform->Position());
}

void ObjectiveInfoView::Increment(int amount) {
  if (!_isCounter) return;
  // Adds up from 0 and not from the text given to Initialize.
  _counter += amount;
  ShowAndPunch(_counter);
}

void ObjectiveInfoView::Show(std::string text) {
  // The text is state as well as display: the sequential mirror compares it to spot a change, and
  // the condition handler compares it with "0" to detect the end.
  _textToDisplay = std::move(text);
  _objectiveText->SetText(_textToDisplay);
}

void ObjectiveInfoView::ShowAndPunch(int count) {
  Show(std::to_string(count));
  ScaleFrame();
}

void ObjectiveInfoView::MarkDone(bool popCheckMark) {
  GoalUpdates::ReleaseWinHold(this);
  _objectiveText->sceneObject->SetActive(false);
  // Must come before the check mark is activated, because punchCheckmark does nothing for one that
  // is already active.
  if (popCheckMark) punchCheckmark();
  if (_checkMark) _checkMark->sceneObject->SetActive(true);
  // The flag is set and its old value tested in one step, so repeated calls play the sound once.
  if (!std::exchange(_hasReachedZero, true)) PlayAudioEvent(_completeAudioKey);
}

void ObjectiveInfoView::ScaleFrame() {
  // A punch that is still playing is left to finish, so tiles landing in quick succession do not
  // stack their animations.
  if (!_tweener.IsPlaying())
    _tweener = tween::PunchScale(_objectiveImage, _punch, _tweenTime, _vibrato, _elasticity);
}

void ObjectiveInfoView::punchCheckmark() {
  if (!_checkMark || _checkMark->sceneObject->ActiveSelf()) return;
  _checkMark->transform->SetLocalScale(kZero);
  tween::Scale(_checkMark, 1.f, _checkmarkTweenDuration).SetEase(Ease::OutElastic);
}

// The arrival handler does not await this task, so the sound does not wait for the prefab to load.
Task<> ObjectiveInfoView::SpawnBurstEffectForTile(int tileType) {
  if (tileType == TileTypeAsset::Current()->GetTileByName(kBerryTileName))
    co_await Assets::InstantiateAsync(std::string(kBerryBurstAddress), _burstParent);
}

void ObjectiveInfoView::PlayAudioEvent(const std::string& key) const {
  if (!Match3Manager::IsInstanceValid()) return;
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  // After the game is over goals stay silent, except while boosts are still spawning.
  if (!match3->gameOver || match3->logic->areBoostsSpawning) AudioManager::Play(key);
}

}  // namespace quillmoor
