/*
 * Counts the tiles destroyed towards a character's death and announces the character's changes
 * through static events. A change of active board reaches UpdateState, whose OnEnable or OnDisable
 * makes the matching condition follow or stop following destroyed tiles. Each tile that counts
 * advances the shared tilePair; reaching the required number only asks for death, and the counter
 * is told through the character's UpdateTileCounter, if need be after the tile's flyer has landed.
 * The events are static, so handlers first compare the sender or the board with their own.
 */
#include "game/match3/actors/CharacterBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/Match.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/windows/widgets/ScreenShotForBlur.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterDeathCondition) {}
ENGINE_DESCRIBE(CharacterDestroyTilesCondition) {
  ENGINE_FIELDS(tilePair, waitForAnimation, inmortal, characterBehaviour);
}
ENGINE_DESCRIBE(CharacterBehaviour) {
  ENGINE_FIELDS(voiceAudioEvent, hitVoiceAudioEvent, dieVoiceAudioEvent, charBlocksInput,
                myAnimator, destroyTilesCondition, canDie);
  ENGINE_METHODS(Hit, Die, BecomeImmortal, DoSound, PlayHitVoice);
}
ENGINE_DESCRIBE(WaitForBlurToRender) { ENGINE_FIELDS(renderers); }

void CharacterDeathCondition::TriggerOnCharacterDeathNeeded() {
  OnCharacterDeathNeeded(sceneObject);
}

// The condition.

void CharacterDestroyTilesCondition::Awake() {
  if (!characterBehaviour) characterBehaviour = GetComponent<CharacterBehaviour>();
  if (!tilePair) tilePair = MakeShared<DestroyTilesPair>();
  // The goal is handed over only to a helper added here; one already on the object keeps its own.
  // It comes after tilePair is filled in, as GetObjectiveTiles returns an empty list without one.
  if (!GetComponent<ObjectiveHelper>())
    sceneObject->AddComponent<ObjectiveHelper>()->SetObjetive(GetObjectiveTiles());
  isOperative = true;
  matchesList.clear();
  tilesMatchedList.clear();
  waitingTiles.clear();
  CharacterBehaviour::OnEnable.Add(this, &Self::HandleOnEnable);
  CharacterBehaviour::OnDisable.Add(this, &Self::HandleOnDisable);
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(this, &Self::HandleOnSpecificTileReachedUI);
}

void CharacterDestroyTilesCondition::OnDestroy() {
  RemoveAll(this, CharacterBehaviour::OnEnable, CharacterBehaviour::OnDisable,
            SendSpecificTileToUI::OnSpecificTileReachedUI);
  // The destroyed-tile event is missing from the list above because it is held only while the
  // character is enabled; Disable drops it for a mortal character and also stops the routines
  // waiting for flyers.
  Disable();
}

// Not clamped: with 10 required and 9 counted, a tile worth 3 leaves -2.
int CharacterDestroyTilesCondition::CurrentLife() const {
  return tilePair ? tilePair->numberRequired - tilePair->current : 0;
}

// The share already counted, not the share left: 3 of 12 gives 0.25. An entry that requires
// nothing gives 0 instead of dividing by zero.
float CharacterDestroyTilesCondition::CurrentLifePercentage() const {
  if (!tilePair || tilePair->numberRequired == 0) return 0;
  return static_cast<float>(tilePair->current) / static_cast<float>(tilePair->numberRequired);
}

std::vector<ObjectiveTileData> CharacterDestroyTilesCondition::GetObjectiveTiles() const {
  if (!tilePair) return {};
  return {ObjectiveTileData(tilePair->tileType, tilePair->tileColor, 1)};
}

void CharacterDestroyTilesCondition::HandleOnEnable(Ref<CharacterBehaviour> character) {
  if (character == characterBehaviour) Enable();
}

void CharacterDestroyTilesCondition::HandleOnDisable(Ref<CharacterBehaviour> character) {
  if (character == characterBehaviour) Disable();
}

// The flag keeps a repeated OnEnable from subscribing twice, which would count each tile double.
// An immortal character does not subscribe at all.
void CharacterDestroyTilesCondition::Enable() {
  if (inmortal || _followsDestroyed) return;
  _followsDestroyed = true;
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

void CharacterDestroyTilesCondition::Disable() {
  if (!inmortal && _followsDestroyed) {
    _followsDestroyed = false;
    Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &Self::HandleOnAnyTileDestroyed);
  }
  StopAllRoutines();
}

void CharacterDestroyTilesCondition::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  const auto director =
      Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->match3TurnDirector : nullptr;
  // Without a director there is no turn to queue in, so the tile counts at once.
  if (!director) {
    TileDestroyed(tile);
    return;
  }
  // The director gets the count as a callback, so it need not run inside the event itself;
  // TileDestroyed therefore tests the condition and the tile again.
  director->LockDestroyTurn(this, TurnStates::Basic, 0,
                            Bind(this, [this, tile] { TileDestroyed(tile); }));
}

void CharacterDestroyTilesCondition::TileDestroyed(Ref<AbstractTile> tile) {
  if (!isOperative || inmortal || !tilePair || !tile) return;
  // The entry compares either colour or type, never both: a goal by colour takes that colour in
  // whatever type.
  if (tilePair->isByColor ? tilePair->tileColor != tile->tileColor
                          : tilePair->tileType != tile->tileType)
    return;
  tilePair->current += tile->TileValue;
  // At least, not exactly, since a tile's value can step over the goal: 9 of 10 plus a tile worth
  // 3 makes 12. Death is asked for here, without waiting for the flyer.
  if (tilePair->current >= tilePair->numberRequired) {
    TriggerOnCharacterDeathNeeded();
    // Tested after the request, because a listener may already have disabled the condition.
    // Clearing the flag keeps Disable from removing the handler again.
    if (_followsDestroyed) {
      _followsDestroyed = false;
      Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &Self::HandleOnAnyTileDestroyed);
    }
  }
  // Only the counter's update waits; the tile is already in the total.
  if (waitForAnimation) {
    StartRoutine(DelayedCheckAndUpdate(tile));
  } else {
    UpdateDestroyTileCondition(tile);
  }
}

// Updates the counter once per match instead of once per tile. In a match of three, the first two
// tiles are only remembered; the third completes the list and sends one update. A tile without a
// valid match, or an empty one, updates the counter at once. The remaining count is read now, so
// after a wait it includes tiles counted in the meantime.
void CharacterDestroyTilesCondition::UpdateDestroyTileCondition(Ref<AbstractTile> tile) {
  const int remaining = CurrentLife();
  const auto match = tile ? tile->GetMyMatch() : nullptr;
  if (match && match->ValidMatch()) {
    tilesMatchedList.push_back(tile);
    // Compares the shared list itself, not its contents, so the tiles of one match register it
    // once.
    if (std::ranges::find(matchesList, match->SharedTiles()) == matchesList.end())
      matchesList.push_back(match->SharedTiles());
    std::optional<std::size_t> lastComplete;
    for (std::size_t i = 0; i < matchesList.size(); ++i) {
      const auto& list = *matchesList[i];
      // all_of is true for an empty list, which would otherwise pass as a completed match.
      if (list.empty()) continue;
      const bool complete = std::ranges::all_of(list, [&](const auto& matched) {
        return std::ranges::find(tilesMatchedList, matched) != tilesMatchedList.end();
      });
      if (!complete) continue;
      if (characterBehaviour) characterBehaviour->UpdateTileCounter(remaining, false, 1);
      lastComplete = i;
    }
    // Erased after the loop, so the indices above stay valid. The tiles go first, because they are
    // read from the list that is then dropped.
    if (lastComplete) {
      for (const auto& matched : *matchesList[*lastComplete]) std::erase(tilesMatchedList, matched);
      matchesList.erase(matchesList.begin() + static_cast<std::ptrdiff_t>(*lastComplete));
    }
  } else if (characterBehaviour) {
    characterBehaviour->UpdateTileCounter(remaining, false, 1);
  }
  // Raised for every tile that gets here, even while the counter still waits for the rest of a
  // match.
  OnConditionTilesDestroyed(tilePair);
}

Routine CharacterDestroyTilesCondition::DelayedCheckAndUpdate(Ref<AbstractTile> tile) {
  // The entry is shared by the list and this routine: the flyer's handler clears its flag and the
  // loop below sees it. The kind is copied so that it can be compared without reading the tile
  // later.
  const auto entry = MakeShared<WaitingTile>();
  entry->tile = tile;
  entry->tileType = tile->tileType;
  entry->tileColor = tile->tileColor;
  waitingTiles.push_back(entry);
  while (entry->waiting) co_await NextFrame();
  std::erase(waitingTiles, entry);
  UpdateDestroyTileCondition(tile);
}

void CharacterDestroyTilesCondition::HandleOnSpecificTileReachedUI(
    Ref<SendSpecificTileToUI> /*sender*/, const ObjectiveTileIdentity& tile) {
  if (!tilePair) return;
  const bool ours = tilePair->isByColor ? tile.tileColor == tilePair->tileColor
                                        : tile.tileType == tilePair->tileType;
  if (!ours) return;
  // A flyer tells only the kind of its tile: it frees the oldest wait for that kind.
  for (const auto& waiting : waitingTiles) {
    // A freed entry stays listed until its routine runs again, hence the test of the flag: when
    // two flyers of one kind land in the same frame, the second skips the first entry and frees
    // the next.
    if (waiting->waiting && waiting->tileType == tile.tileType &&
        waiting->tileColor == tile.tileColor) {
      waiting->waiting = false;
      return;
    }
  }
}

// The character.

void CharacterBehaviour::Awake() {
  if (!myAnimator) myAnimator = GetComponentInChildren<Animator>(Inactive::Include);
  if (!destroyTilesCondition)
    destroyTilesCondition = GetComponent<CharacterDestroyTilesCondition>();
  // An added condition finds this character by itself in its Awake.
  if (!destroyTilesCondition)
    destroyTilesCondition = sceneObject->AddComponent<CharacterDestroyTilesCondition>();
  behaviour = GetComponentInChildren<AbstractBaseBehaviour>(Inactive::Include);
  // Both events clear canDie only; the condition's inmortal is untouched, so tiles go on being
  // counted.
  Match3Logic::OnLoseGame.Add(this, &Self::BecomeImmortal);
  Match3Logic::OnFreeFallStarted.Add(this, &Self::BecomeImmortal);
  AbstractMatch3Loader::OnActiveBoardChange.Add(this, &Self::HandleOnActiveBoardChange);
  GameUiController::OnGameUiLoaded.Add(this, &Self::HandleOnGameUiLoaded);
}

void CharacterBehaviour::OnDestroy() {
  RemoveAll(this, Match3Logic::OnLoseGame, Match3Logic::OnFreeFallStarted,
            AbstractMatch3Loader::OnActiveBoardChange, GameUiController::OnGameUiLoaded);
}

void CharacterBehaviour::HandleOnActiveBoardChange(Ref<Board> board) {
  // The null test matters: without it, no active board would equal an unset myBoard and enable the
  // character.
  const bool enable = board && board == myBoard;
  if (ZRGame::IsInstanceValid() && ZRGame::Instance()->UI()) return UpdateState(enable);
  // A character hidden with a board that is not played cannot run the wait; it hears of the
  // change when the interface has loaded.
  if (!sceneObject->ActiveInHierarchy()) {
    // A later change overwrites this one, so only the last state is announced.
    _stateOnceUiExists = enable;
    return;
  }
  StartRoutine(UpdateStateWhenUiExists(enable));
}

Routine CharacterBehaviour::UpdateStateWhenUiExists(bool enable) {
  while (!ZRGame::IsInstanceValid() || !ZRGame::Instance()->UI()) co_await NextFrame();
  UpdateState(enable);
}

void CharacterBehaviour::HandleOnGameUiLoaded() {
  // The exchange empties the pending state, so another load of the interface does not replay it.
  if (const auto pending = std::exchange(_stateOnceUiExists, std::nullopt)) UpdateState(*pending);
  const auto condition = destroyTilesCondition;
  if (!condition || condition->inmortal || !condition->tilePair) {
    OnDestroyConditionInitialized(this, 0, 0);
  } else {
    OnDestroyConditionInitialized(this, condition->CurrentLife(), condition->tilePair->tileColor);
  }
  // At once and with no tiles counted: this is the counter's starting value, not a loss.
  UpdateTileCounter(condition ? condition->CurrentLife() : 0, true, 0);
}

void CharacterBehaviour::UpdateState(bool enable) {
  // Set before the events, so a listener that asks IsEnabled gets the new state. An unchanged
  // state is announced again.
  isEnabled = enable;
  if (enable) {
    OnEnable(this);
  } else {
    OnDisable(this);
  }
}

void CharacterBehaviour::RaiseOnCharacterDone() { OnCharacterDone(this); }

void CharacterBehaviour::Hit() {
  if (myAnimator) myAnimator->SetTrigger("Hit");
}

// Does not look at canDie; that test is left to the caller. OnDead is raised right away, without
// waiting for the clip.
void CharacterBehaviour::Die() {
  if (myAnimator) myAnimator->SetTrigger("Die");
  OnDead(this);
}

void CharacterBehaviour::UpdateTileCounter(int count, bool immediate, int tilesCount) {
  OnUpdateTileCounter(this, count, immediate, tilesCount);
}

// Hidden until the blur.

void WaitForBlurToRender::Awake() {
  ScreenShotForBlur::OnBlurScreenshotTaken.Add(this, &Self::HandleOnBlurScreenshotTaken);
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(false);
  }
  rendering = false;
}

void WaitForBlurToRender::OnDestroy() { ScreenShotForBlur::OnBlurScreenshotTaken.RemoveAll(this); }

// Turns on every renderer listed, even one that was off before Awake, since the earlier state is
// not kept.
void WaitForBlurToRender::HandleOnBlurScreenshotTaken() {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(true);
  }
  rendering = true;
}

}  // namespace quillmoor
