/*
 * Carries out three acts on the board as coroutines: breaking blockers row by row, recolouring
 * tiles, and flying out to remove a single tile. Each LogicChain holds turns while it changes the
 * board and goes back to idle at its end. The earthquake and the splash read the board directly
 * through Match3Manager, while the pecker works on currentTile, filled by SeekTarget. The pecker
 * also keeps a count of remaining targets, taken when the board is shown, which decides whether it
 * stays after an act.
 */
#include "game/match3/actors/board/BoardBehaviours.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/targets/AssetActionForWinCondition.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/effects/screen/FxManager.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/presentation/cameras/CameraShake.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(EarthquakeBehaviour) {
  ENGINE_FIELDS(quakeStrength, delayBetweenRows, myParticle);
  ENGINE_METHODS(PlayParticle);
}
ENGINE_DESCRIBE(WaterSplashBehaviour) {
  ENGINE_FIELDS(destroyTilePairSerializeIndex, colorToChange, changeToColor,
                afterConversionWaitTime);
}
ENGINE_DESCRIBE(KlarbillBehaviour) {
  ENGINE_FIELDS(graphicTransform, flightDuration, peckingDuration);
}

// The earthquake.

void EarthquakeBehaviour::InitComponent(Shared<AbstractCharacterSerializer> jsonData,
                                        int boardNumber) {
  AbstractBaseBehaviour::InitComponent(jsonData, boardNumber);
  if (const auto fx = FxManager::Current()) cameraShake = fx->cameraShake;
}

void EarthquakeBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                         int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  ApplyCollectRecord(jsonData);
}

void EarthquakeBehaviour::Die() { DieForReal(); }

void EarthquakeBehaviour::PlayParticle() {
  if (myParticle) myParticle->Play(ParticleSystem::Children::Include);
}

// After a second of animation the sweeps run one after another. On a board of 9 rows with a delay
// of 0.1, a strength of 2 takes about 1 + 2 × 0.9 = 2.8 seconds, during which turns are held. A
// strength of zero plays the animation and breaks nothing.
Routine EarthquakeBehaviour::LogicChain() {
  HoldTurns(true);
  DoAnimation();
  co_await Seconds(1);
  for (int sweep = 0; sweep < quakeStrength; ++sweep) co_await HitAllBlockers();
  HoldTurns(false);
  ChangeStateToIdle();
}

// The board is read afresh in each sweep, so a blocker still standing after one is hit again by
// the next. The wait follows the last row as well, which keeps the same gap between two sweeps as
// between two rows.
Routine EarthquakeBehaviour::HitAllBlockers() {
  const auto board = Match3Manager::CurrentBoard();
  if (!board) co_return;
  for (int row = 0; row < board->numRows; ++row) {
    // The effects manager may not have existed at InitComponent, so the shake is looked up again
    // until it is found. Rows are broken even without it.
    if (!cameraShake && FxManager::Current()) cameraShake = FxManager::Current()->cameraShake;
    // The default delay of 0.1 passes 0.08, a little less than the wait before the next row asks
    // for its own shake.
    if (cameraShake) cameraShake->Shake(delayBetweenRows - 0.02f, true);
    for (int column = 0; column < board->numColumns; ++column) {
      const auto piece = board->Item(row, column);
      const auto tile = piece ? piece->Tile() : nullptr;
      // A cell can be absent or empty, and a blocker already being destroyed is passed over so
      // that it isn't destroyed twice.
      if (tile && tile.Is<BlockerTile>() && !tile->isDestroying)
        tile->Destroy(true, true, true, true);
    }
    co_await Seconds(delayBetweenRows);
  }
}

// The water splash.

void WaterSplashBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                          int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  // Goal entries exist only in the multiple-collect record; with another kind the base update
  // stands and no entry is applied.
  const auto multiple = std::dynamic_pointer_cast<CharacterMultipleCollectSerializer>(jsonData);
  if (!multiple) return;
  // A negative index turns into a huge unsigned number here, so the one comparison below rejects
  // it along with indices past the end.
  const auto index = static_cast<std::size_t>(destroyTilePairSerializeIndex);
  if (index >= multiple->destroyTilePairs.size()) {
    Log::Warning("The water splash {} has no goal entry {}", sceneObject->Name(), index);
    return;
  }
  // The offsets may be fewer than the goal entries: with 3 pairs and 2 offsets, index 2 is valid
  // and gets a default offset.
  const CharactersRecipesOffset offset = index < multiple->recipeOffsets.size()
                                             ? multiple->recipeOffsets[index]
                                             : CharactersRecipesOffset{};
  ApplyCollectEntry(*multiple, multiple->destroyTilePairs[index], offset);
}

void WaterSplashBehaviour::Die() { DieForReal(); }

Routine WaterSplashBehaviour::LogicChain() {
  HoldTurns(true);
  DoAnimation();
  co_await NextFrame();
  co_await ChangeColorToSpecifiedTiles(GetAllTilesWithTheSpecifiedColor());
  // The stability check comes after the recolouring, since the new colours can bring equal tiles
  // together, and before turns are released.
  if (const auto logic = Match3Manager::CurrentLogic()) logic->TryCheckStableBoard();
  HoldTurns(false);
  ChangeStateToIdle();
}

std::vector<Ref<AbstractTile>> WaterSplashBehaviour::GetAllTilesWithTheSpecifiedColor() const {
  std::vector<Ref<AbstractTile>> found;
  const auto board = Match3Manager::CurrentBoard();
  if (!board) return found;
  for (int row = 0; row < board->numRows; ++row) {
    for (int column = 0; column < board->numColumns; ++column) {
      const auto piece = board->Item(row, column);
      const auto tile = piece ? piece->Tile() : nullptr;
      // Without the canHaveColor test, a tile that takes no colour would be picked whenever its
      // tileColor happened to hold the same number.
      if (tile && tile->canHaveColor && tile->tileColor == colorToChange) found.push_back(tile);
    }
  }
  return found;
}

// The list was gathered before the first change, so tiles just recoloured can't be picked again.
// An empty list still costs the closing wait.
Routine WaterSplashBehaviour::ChangeColorToSpecifiedTiles(std::vector<Ref<AbstractTile>> targets) {
  for (const auto& tile : targets) {
    if (!tile) continue;
    // The colour that the game logic reads is set whether or not the tile is drawn yet; the
    // graphics are updated only where a renderer exists.
    tile->tileColor = changeToColor;
    const auto graphics = tile->tileGraphicController;
    if (graphics && graphics->IsTileRendererInstantiated()) {
      graphics->ForceUpdateGraphics(changeToColor);
    } else if (const auto ice = tile.As<IceBlockerTile>()) {
      // The held tile keeps its own colour and is drawn in the new one.
      const auto held = ice->GetInnerTileInCage();
      if (held && held->tileGraphicController)
        held->tileGraphicController->ForceUpdateGraphics(changeToColor);
    }
  }
  co_await Seconds(afterConversionWaitTime);
}

// The pecker.

void KlarbillBehaviour::InitComponent(Shared<AbstractCharacterSerializer> jsonData,
                                      int boardNumber) {
  AbstractBaseBehaviour::InitComponent(jsonData, boardNumber);
  inmortalBlockersCount = 0;
  Match3Logic::OnShowBoard.Add(this, &KlarbillBehaviour::HandleOnShowBoard);
}

void KlarbillBehaviour::OnDestroy() {
  AbstractBaseBehaviour::OnDestroy();
  Match3Logic::OnShowBoard.RemoveAll(this);
}

// GetActionFromWinCondition returns an action's name and fills in the condition that its targets
// are then looked up with. Only the first list is counted, so {a, b, c}, {d} gives 3. On failure
// the count stays at the zero set in InitComponent, and the pecker leaves after its first act.
void KlarbillBehaviour::HandleOnShowBoard(float /*delay*/, float /*duration*/) {
  Value condition;
  const std::string actionName = GetActionFromWinCondition(condition);
  const auto action =
      actionName.empty() ? nullptr : CreateByName<AbstractActionForWinCondition>(actionName);
  if (!action) {
    Log::Error("The pecker {}: There are not Actions for these Win Conditions",
               sceneObject->Name());
    return;
  }
  const TargetLists lists = action->GetTargets(condition);
  inmortalBlockersCount = lists.empty() ? 0 : static_cast<int>(lists.front().size());
}

// If no list holds a tile, currentTile stays null, and LogicChain then spends one frame without
// flying.
void KlarbillBehaviour::SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) {
  for (const auto& list : candidates) {
    if (list.empty()) continue;
    currentTile = list[Random::Range(0, static_cast<int>(list.size()))];
    return;
  }
}

// The farewell is spelled out here instead of going through DieForReal as in the other two: the
// character, the controller and the counter panel are closed before the dead state is entered.
void KlarbillBehaviour::Die() {
  AbstractBaseBehaviour::Die();
  if (characterBehaviour) characterBehaviour->Die();
  if (actionController) actionController->Disable();
  if (uiCounterPanel) uiCounterPanel->FinishPanelUI();
  ChangeStateToDead();
}

Routine KlarbillBehaviour::LogicChain() {
  currentTile = nullptr;
  try {
    SelectCandidateTile();
  } catch (const std::exception& error) {
    Log::Error("The pecker {} finds nothing to peck: {}", sceneObject->Name(), error.what());
  }
  HoldTurns(true);
  if (const auto tile = currentTile) {
    co_await FlyToTarget(tile->transform->Position(), true);
    co_await Seconds(peckingDuration);
    // Flight and pecking take several frames, in which something else may have destroyed the tile,
    // so it is tested again. The count drops in both cases, as that target is gone either way.
    if (tile) {
      if (tile->BoardPiece()) tile->BoardPiece()->RemoveTile();
      engine::Destroy(tile->sceneObject);
    }
    --inmortalBlockersCount;
    const Vec3 home =
        characterBehaviour ? characterBehaviour->transform->Position() : transform->Position();
    co_await FlyToTarget(home, false);
  } else {
    co_await NextFrame();
  }
  currentTile = nullptr;
  // With two targets, the first act leaves 1 and the bird goes idle for another turn; the second
  // leaves 0 and it dies. An act that found no tile doesn't change the count.
  if (inmortalBlockersCount > 0) {
    HoldTurns(false);
    ChangeStateToIdle();
  } else {
    // Nothing is left to peck: it finishes its act and leaves.
    ChangeStateToIdle();
    Die();
  }
}

Routine KlarbillBehaviour::FlyToTarget(Vec3 destination, bool convert) {
  const auto graphic = graphicTransform ? graphicTransform : transform;
  const Vec3 start = graphic->Position();
  Vec3 target = destination;
  const auto manager = Match3Manager::Current();
  const auto layout = ZRGame::CurrentWorldCamera();
  // A tile lies in the world of the board's camera, while the bird is drawn by another. The
  // position therefore goes through screen coordinates, with the bird's distance from its own
  // camera as z so that the result lies about as far away as the bird. The flight home needs no
  // conversion, and if a camera is missing the destination is used as given.
  if (convert && manager && manager->gameCamera && layout) {
    Vec3 screen = manager->gameCamera->WorldToScreenPoint(destination);
    screen.z = glm::distance(layout->transform->Position(), start);
    target = layout->ScreenToWorldPoint(screen);
  }
  float t = 0;
  // The position is set before t is tested, so the exact target is reached before the loop ends.
  // With a duration of 2 and frames of 0.5 seconds, t runs 0, 0.25, 0.5, 0.75, 1. The lower bound
  // on the duration prevents a division by zero.
  while (true) {
    if (!graphic) co_return;
    graphic->SetPosition(glm::mix(start, target, t));
    if (t >= 1) break;
    t = std::clamp(t + Time::DeltaTime() / std::max(flightDuration, 0.001f), 0.f, 1.f);
    co_await NextFrame();
  }
}

}  // namespace quillmoor
