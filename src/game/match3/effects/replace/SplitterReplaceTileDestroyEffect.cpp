/*
 * Flies a fake splitter along a curve and applies the result when it lands. One path leads to a
 * pinned board tile, which gives way to a real splitter; the other leads to the goal's icon in the
 * interface and lowers the goal. Both build the fake in MakeFake, listen for the curve's finish
 * and switch the curve object on last. The arrival handlers then destroy this effect's object,
 * while the fake lingers on its own.
 */
#include "game/match3/effects/replace/SplitterReplaceTileDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/projectiles/FakeProjectile.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/obstacles/splitters/SplittersController.h"
#include "game/match3/obstacles/splitters/SplittersTile.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {
namespace {

constexpr float kFakeLingerSeconds = 3;

Ref<ObjectiveInfoView> FindSplitterGoalView() {
  const auto ui = ZRGame::Instance()->UI();
  if (!ui) return nullptr;
  // Empty entries and views of other goals are passed over; a level without a splitter goal yields
  // null.
  for (const auto& object : ui->objectiveInfoViews) {
    const auto view = object ? object->GetComponent<ObjectiveInfoView>() : nullptr;
    const auto goal = view ? view->objectiveWinCondition.As<WinCollectTiles>() : nullptr;
    if (!goal) continue;
    for (const auto& entry : goal->destroyTiles) {
      if (entry->tileType == TileTypeAsset::SPLITTER_TILE_TYPE) return view;
    }
  }
  return nullptr;
}

/// Bows the curve away from the side that the flight starts on; a vertical one runs straight.
void BendCurve(BezierCurveAnimator& curve, float startRightOfTarget) {
  Vec3 first = curve.points().at(1), second = curve.points().at(2);
  // Only the two middle points move. With x values 2 and 3, a start on the left gives 2 and 2, a
  // start on the right gives -2 and -3, and a start straight above or below gives 0 and 0.
  if (startRightOfTarget < 0) {
    second.x = first.x;
  } else {
    const float factor = startRightOfTarget > 0 ? -1 : 0;
    first.x *= factor;
    second.x *= factor;
  }
  curve.ChangeBezierCurvePoints(1, first);
  curve.ChangeBezierCurvePoints(2, second);
}

}  // namespace

ENGINE_DESCRIBE(SplitterReplaceTileDestroyEffect) {
  ENGINE_FIELDS(_fakeSplittersToTargetPrefab, _fakeSplittersToObjectivePrefab,
                _splitterHitHudEffect, _winCollectDelay, _delayTargetTravelTime);
}

void SplitterReplaceTileDestroyEffect::Awake() {
  Base::Awake();
  SpawnAlways(TileTypeAsset::SPLITTER_TILE_TYPE);
}

void SplitterReplaceTileDestroyEffect::SetSplitterLayerAndInit(
    int splitterLayerAtStart, Ref<AbstractTile> target, Vec3 start, bool isDelayed,
    Ref<SplittersController> controller) {
  _splitterLayerAtStart = splitterLayerAtStart;
  AttachTo(target);
  // Pinned before the flight, so that the tile does not fall out of the cell that the fake is
  // aimed at.
  MakeTargetImmune();
  PlayDestroySound();
  StartRoutine(SendSplitterToTarget({start.x, start.y, 0}, isDelayed, controller));
}

Ref<FakeProjectileSplitters> SplitterReplaceTileDestroyEffect::MakeFake(
    Ref<FakeProjectileSplitters> prefab, int layer, Vec3 start, Vec3 end) const {
  const auto fake = Instantiate(prefab, start, kNoRotation, FxPool());
  // The layer picks which particle is shown, and the curve then moves that one. If there is none
  // for the layer, the prefab's own setting stays.
  if (const auto particle = fake->GetSplitterParticle(layer)) {
    particle->sceneObject->SetActive(true);
    fake->CurveAnimator()->ChangeAnimationObjectTransform(BEZIER_TRANSFORM_PROJECTILE_POSITION,
                                                          particle);
  }
  fake->AimAt(end);
  return fake;
}

Routine SplitterReplaceTileDestroyEffect::SendSplitterToTarget(
    Vec3 start, bool isDelayed, Ref<SplittersController> controller) {
  co_await NextFrame();
  // The aim is the cell and not the tile, so the flight still has its end if the tile is lost on
  // the way.
  const Vec3 end = ownerBoardPiece()->transform->Position();
  // The fake's particles are numbered one above the starting layer: a start of 2 shows particle 3,
  // while the real splitter is later set up with 2.
  const auto fake = MakeFake(_fakeSplittersToTargetPrefab, _splitterLayerAtStart + 1, start, end);
  const auto curve = fake->CurveAnimator();
  BendCurve(*curve, start.x - end.x);
  if (isDelayed) curve->SetAnimationTime(_delayTargetTravelTime);
  if (controller) fake->SetProperAudioCue(controller->GetCurrentAudioTargetCue());
  curve->OnBezierAnimatorFinished.Add(this, [this, fake] { OnTargetReached(fake); });
  // Switched on last, once the aim, bend, time, sound and listener are all in place.
  fake->curveObject->SetActive(true);
}

void SplitterReplaceTileDestroyEffect::OnTargetReached(Ref<FakeProjectileSplitters> fake) {
  fake->PlaySplitterImpactAudio();
  fake->Land(kFakeLingerSeconds);
  // A target that has gone meanwhile only skips this clean-up; the splitter is still spawned in
  // the cell.
  if (const auto tile = ownerTile()) {
    tile->SetIsDestructible(true);
    // Clears the tile from the search's targeted set before it is destroyed, so that no dead entry
    // stays there.
    AISearchController::RemoveTileFromCurrentlyTargetedSet(tile);
    tile->Destroy();
    tile->SetBoardPiece(nullptr);
  }
  if (const auto splitter = SpawnReplacement().As<SplittersTile>())
    splitter->DynamicallyInstantiateSplitterTile(_splitterLayerAtStart);
  Shake();
  Destroy(sceneObject);
}

Routine SplitterReplaceTileDestroyEffect::SendSplitterToObjective(int layerBeingDestroyed,
                                                                  int layerWorth,
                                                                  Ref<SplittersTile> splitter) {
  co_await Seconds(_winCollectDelay);
  // The real splitter goes first and the fake takes over; the start is read from this effect's
  // transform, so it does not depend on the splitter.
  Destroy(splitter->sceneObject);
  const auto view = FindSplitterGoalView();
  // Without a goal to collect for, the effect ends here: nothing flies and nothing is lowered.
  if (!view) co_return Destroy(sceneObject);
  const Vec3 icon = view->objectiveImage()->transform->Position();
  // The start is converted to interface space, where the icon is. The layer is passed as it is
  // here, without the extra one of the flight to a tile.
  const auto fake = MakeFake(_fakeSplittersToObjectivePrefab, layerBeingDestroyed,
                             EffectVisuals::BoardToInterface(transform->Position()), icon);
  const auto controller = FindComponent<SplittersController>();
  // The cue is read at launch and carried to the arrival, so later changes in the controller do
  // not alter this flight's sound.
  const int cue = controller ? controller->GetCurrentAudioCollectCue() : 0;
  fake->CurveAnimator()->OnBezierAnimatorFinished.Add(
      this, [=, this] { OnObjectiveReached(fake, icon, layerWorth, cue); });
  fake->PlayFakeSplitterObjectiveLaunch();
  fake->curveObject->SetActive(true);
}

void SplitterReplaceTileDestroyEffect::OnObjectiveReached(Ref<FakeProjectileSplitters> fake,
                                                          Vec3 icon, int layerWorth, int audioCue) {
  EffectVisuals::Burst(_splitterHitHudEffect, icon);
  fake->SetProperAudioCue(audioCue);
  // The goal drops on arrival and not when the splitter breaks, so the count changes as the fake
  // meets the icon.
  FakeProjectile::LowerGoal(SPLITTER_WIN_CONDITION_TILE_NAME, layerWorth);
  fake->Land(kFakeLingerSeconds);
  Destroy(sceneObject);
}

}  // namespace quillmoor
