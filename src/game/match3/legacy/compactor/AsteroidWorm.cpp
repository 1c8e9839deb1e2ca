/*
 * Drives a worm's lower jaw in step with a board that loses rows from the bottom. When a reduction
 * starts, the destroyer finds the world position of the row to be bitten and starts the jaw
 * routine on the animations controller. The routine converts row heights from the board camera's
 * view to the view of the camera that shows the worm, then raises the jaw's parent frame by frame.
 * It needs the jaw to have been handed over through the static asset event first; until then a
 * bite ends at once.
 */
#include "game/match3/legacy/compactor/AsteroidWorm.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/ui/hud/layout/WorldReactions.h"

namespace quillmoor {

ENGINE_DESCRIBE(AsteroidWormDestroyerController) { ENGINE_FIELDS(biteTime, animationsController); }

ENGINE_DESCRIBE(AsteroidWormAnimationsController) {
  ENGINE_FIELDS(delayTimeForLosePanel, botJaw, currentBites);
  ENGINE_METHODS(LaunchBite);
}

ENGINE_DESCRIBE(SpawnerController) {
  ENGINE_FIELDS(ammountTilesToSpawn, maxTilesOnBoard, spawnRule);
}

// The destroyer.

void AsteroidWormDestroyerController::InitComponent() {
  DynamicBoardController::InitComponent();
  // Set after the base has initialised, so the base's pause between reductions takes the length of
  // the bite whatever the base put there.
  reduceDuration = biteTime;
  if (!animationsController)
    animationsController = GetComponent<AsteroidWormAnimationsController>();
}

void AsteroidWormDestroyerController::StartAction(int actionsToLaunch) {
  DynamicBoardController::StartAction(actionsToLaunch);
  // The jaw only knows how to rise from below, so a board with several reductions, or one from
  // another side, shrinks without a bite.
  if (reductions.size() != 1 || reductions.front().reduction != ReduceKind::BottomToTop) return;
  if (animationsController) {
    // The routine is started on the animations controller, not on this object, so it is that
    // controller's StopAllRoutines on destruction that ends it.
    animationsController->StartRoutine(animationsController->RotateLowerJawToSimulateBite(
        GetTargetBoardPiecePosition(), actionsQueued, biteTime));
  }
}

Vec3 AsteroidWormDestroyerController::GetTargetBoardPiecePosition() const {
  const auto manager = Match3Manager::Current();
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!board) return {};
  // Queued actions count up from the bottom: with 9 rows and 2 queued this is row 7, the upper of
  // the two rows to go. With none queued it is one past the last row, where no piece can be found.
  const int row = board->numRows - actionsQueued;
  for (int col = 0; col < board->numColumns; ++col) {
    if (!board->IsValidPos(row, col)) continue;
    if (const auto piece = board->Item(row, col)) return piece->transform->Position();
  }
  return {};
}

// The jaw.

void AsteroidWormAnimationsController::Awake() {
  AssetToBePickedUpByController::OnSendAssetForController.Add(
      this, &AsteroidWormAnimationsController::HandleOnSendAssetForController);
}

void AsteroidWormAnimationsController::Start() {
  const auto manager = Match3Manager::Current();
  if (const auto limit = manager ? manager->LoseCondition() : nullptr)
    limit->OnLoseChecked.Add(this, &AsteroidWormAnimationsController::HandleOnLoseChecked);
}

void AsteroidWormAnimationsController::OnDestroy() {
  // The event belongs to the class and outlives this component, so the handler has to be taken off
  // here or it would be called on a destroyed object.
  AssetToBePickedUpByController::OnSendAssetForController.RemoveAll(this);
  const auto manager = Match3Manager::Current();
  if (const auto limit = manager ? manager->LoseCondition() : nullptr)
    limit->OnLoseChecked.RemoveAll(this);
  StopAllRoutines();
}

void AsteroidWormAnimationsController::HandleOnSendAssetForController(Ref<SceneObject> asset) {
  if (asset) botJaw = asset->transform;
}

void AsteroidWormAnimationsController::HandleOnLoseChecked() {
  // The animator sits two levels above the jaw, on the parent of the pivot that the bite moves. If
  // any link of that chain is absent, nothing is enabled.
  const auto pivot = botJaw ? botJaw->Parent() : nullptr;
  const auto holder = pivot ? pivot->Parent() : nullptr;
  if (const auto animator = holder ? holder->GetComponent<Animator>() : nullptr)
    animator->SetEnabled(true);
}

void AsteroidWormAnimationsController::LaunchBite(Vec3 target, int actionsQueued, float duration) {
  StartRoutine(RotateLowerJawToSimulateBite(target, actionsQueued, duration));
}

Vec3 AsteroidWormAnimationsController::GetWorldPositionOnPlane(const Camera& camera,
                                                               Vec2 screenPoint, float distance) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  // A ray with almost no z component never reaches the plane, and the division below would blow
  // up. Otherwise the parameter is the z gap over the z direction: from z -10 with direction 0.5
  // to a plane at 5 it is 30.
  if (std::abs(ray.direction.z) < 1e-6f) return ray.origin;
  return ray.PointAt((distance - ray.origin.z) / ray.direction.z);
}

Routine AsteroidWormAnimationsController::RotateLowerJawToSimulateBite(Vec3 target,
                                                                       int actionsQueued,
                                                                       float duration) {
  // The pivot's second child is the tooth whose height on screen ends the bite, so a pivot with
  // fewer than two children can't be animated.
  const auto pivot = botJaw ? botJaw->Parent() : nullptr;
  if (!pivot || pivot->ChildCount() < 2) co_return;
  const auto tooth = pivot->Child(1);
  const auto manager = Match3Manager::Current();
  const auto game = ZRGame::IsInstanceValid() ? ZRGame::Instance() : nullptr;
  const auto gameCamera = manager ? manager->gameCamera : nullptr;
  // The worm stands in the layout's middle ground; one that stands under the board itself is seen
  // by the board's camera, and is measured through that.
  Ref<Camera> middle = game ? game->worldMiddleGroundCamera : nullptr;
  if (!middle || !middle->cullingMask.Contains(tooth->sceneObject->Layer())) middle = gameCamera;
  const auto board = manager ? manager->gameBoard() : nullptr;
  if (!gameCamera || !middle || !board) co_return;

  // The target is the centre of a piece; half a tile is added so that the tooth is measured
  // against the row's upper edge. Screen points are the common ground between the two cameras.
  const Vec3 origin = gameCamera->WorldToScreenPoint(
      target + Vec3(0, Match3BoardRenderer::halfVertTileDistance, 0));
  const float depth = Distance(middle->transform->Position(), pivot->Position());
  float rowStep = 0;
  const auto first = board->IsValidPos(0, 0) ? board->Item(0, 0) : nullptr;
  const auto second = board->IsValidPos(1, 0) ? board->Item(1, 0) : nullptr;
  // One row's height in the worm's space comes from the top two cells of column 0, projected to
  // the screen by the board's camera and back onto one plane by the worm's. If either piece is
  // absent the step stays 0 and the jaw keeps its height.
  if (first && second) {
    const Vec3 a = gameCamera->WorldToScreenPoint(first->transform->Position());
    const Vec3 b = gameCamera->WorldToScreenPoint(second->transform->Position());
    rowStep = Distance(GetWorldPositionOnPlane(*middle, Vec2(a), depth),
                       GetWorldPositionOnPlane(*middle, Vec2(b), depth));
  }
  const float start = pivot->LocalPosition().y;
  // The rise is one step for each queued action: from 1 with a step of 0.5 and 2 queued, the end
  // is 2, and halfway through the bite the pivot is at 1.5.
  const float end = start + rowStep * static_cast<float>(actionsQueued);
  float t = 0, elapsed = 0;
  while (true) {
    // The position is read afresh each frame and only y is replaced, so movement along x or z by
    // something else is kept.
    Vec3 local = pivot->LocalPosition();
    local.y = start + std::clamp(t, 0.f, 1.f) * (end - start);
    pivot->SetLocalPosition(local);
    elapsed += Time::DeltaTime();
    t = duration > 0 ? elapsed / duration : 1;
    // The bite stops as soon as the tooth is level with the row's edge on screen, even with time
    // left; the duration is only the upper limit.
    if (middle->WorldToScreenPoint(tooth->Position()).y >= origin.y || t >= 1) break;
    co_await NextFrame();
  }
}

}  // namespace quillmoor
