/*
 * Takes one tile off the board and flies a sprite copy of it to the actor. EnterActionState does
 * the work in one go: it selects a tile, closes its cell to falling tiles, makes the copy, starts
 * the flight and removes the real tile. The flight's end leads through HandleOnCopyArrived to
 * idle, and ExitActionState undoes whatever the act left behind. The cell is reopened by a timer
 * or by the exit, whichever comes first.
 */
#include "game/match3/actors/behaviours/StealerBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/render/tiles/TileDisplay.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(StealerBehaviour) {
  ENGINE_FIELDS(targetTileParticlePrefab, stealSpeed, waitUntilGravityEnabled);
}

void StealerBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                      int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  ApplyCollectRecord(jsonData);
}

// The lists are read in order and the first that isn't empty decides: from {}, {a, b, c}, {d} one
// of a, b or c is drawn and d is not considered. If all are empty, currentTile keeps its value,
// which is why EnterActionState clears it beforehand.
void StealerBehaviour::SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) {
  for (const auto& list : candidates) {
    if (list.empty()) continue;
    currentTile = list[Random::Range(0, static_cast<int>(list.size()))];
    return;
  }
}

void StealerBehaviour::DoAction() { ChangeStateToAction(); }

void StealerBehaviour::Die() { DieForReal(); }

void StealerBehaviour::EnterActionState(const ValueMap& /*parameters*/) {
  currentTile = nullptr;
  try {
    SelectCandidateTile();
  } catch (const std::exception& error) {
    // A level whose goals no target serves: the act is logged, and ends without a tile.
    Log::Error("The stealer {} finds nothing to take: {}", sceneObject->Name(), error.what());
  }
  StopHints();
  const auto tile = currentTile;
  // A tile that sits in no cell counts as no tile. The return to idle waits a frame, so the state
  // isn't left while it is still being entered.
  if (!tile || !tile->BoardPiece()) {
    CallAfter(this, NextFrame(), [this] { ChangeStateToIdle(); });
    return;
  }
  currentBoardPiece = tile->BoardPiece();
  currentBoardPiece->allowTileFalling = false;
  // At the default speed of 6, a flight of 12 units takes 2 seconds and the timer opens the cell
  // after 0.5; a flight of 1.5 units lands after 0.25 and the exit opens it.
  waitForGravity = StartRoutine(ReopenCellLater(currentBoardPiece));
  if (targetTileParticlePrefab)
    targetTileParticle =
        Instantiate(targetTileParticlePrefab, currentBoardPiece->transform->Position(),
                    currentBoardPiece->transform->Rotation());
  if (characterBehaviour) {
    characterBehaviour->DoSound();
    if (characterBehaviour->myAnimator) characterBehaviour->myAnimator->SetTrigger("DoAction");
  }
  auto source = tile->GetComponentInChildren<SpriteRenderer>();
  if (!source) source = tile->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
  // The copy has to be made while the tile still exists, as its sprite is the source; the tile is
  // destroyed at the end of this method.
  copy = source ? SpriteUtils::CopyTile(source, tile->transform) : nullptr;
  // Where the actor stands, in the board's world.
  const Vec3 target = ToBoardWorld(characterBehaviour ? characterBehaviour->transform : transform);
  targetPosition = target;
  if (copy) {
    tween::Move(copy, target, stealSpeed)
        .SpeedBased()
        .SetEase(Ease::InQuad)
        .OnComplete(this, &StealerBehaviour::HandleOnCopyArrived);
  } else {
    // With no sprite to fly, the same arrival handler runs a frame later, so the act still ends.
    CallAfter(this, NextFrame(), [this] { HandleOnCopyArrived(); });
  }
  tile->BoardPiece()->RemoveTile();
  engine::Destroy(tile->sceneObject);
}

void StealerBehaviour::HandleOnCopyArrived() {
  if (copy) engine::Destroy(copy->sceneObject);
  copy = nullptr;
  ChangeStateToIdle();
}

Routine StealerBehaviour::ReopenCellLater(Ref<Match3BoardPiece> piece) {
  co_await Seconds(waitUntilGravityEnabled);
  // The cell may have been destroyed during the wait, so it is tested again.
  if (piece) piece->allowTileFalling = true;
}

// This also covers an act cut short in flight, when the copy still exists. Stopping the timer
// matters if the next act closes the same cell: a leftover wait would open it too early.
void StealerBehaviour::ExitActionState(Shared<FSMState> /*nextState*/) {
  if (currentBoardPiece) currentBoardPiece->allowTileFalling = true;
  currentBoardPiece = nullptr;
  if (targetTileParticle) engine::Destroy(targetTileParticle);
  waitForGravity.Stop();
  if (copy) {
    engine::Destroy(copy->sceneObject);
    copy = nullptr;
  }
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

}  // namespace quillmoor
