/*
 * Drop items of the "Portion" type are held back from destruction until an animated hand has swept
 * over them. Each such tile gets an action on creation that, when the tile is about to go, queues
 * it and starts Collect. Collect marks the board unstable, plays the pick animation and releases
 * queued items while the hand moves back. The recollecting flag lets one Collect serve the whole
 * queue, including items added while it runs. Launch and win animations are separate and only fire
 * triggers.
 */
#include "game/match3/actors/veltrin/animations/SaelScrapsAnimationsBaseBehaviourActor.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(SaelScrapsAnimationsBaseBehaviourActor) {
  ENGINE_FIELDS(launchTrigger, pickTrigger, winTrigger, dummyCollectPos, pickEffectPrefrab);
  ENGINE_METHODS(OnEndLaunch);
}

namespace {

constexpr std::string_view kGoneBreadcrumb =
    "[Sael Scraps] !ZRGame.IsInstanceValid || myAnimator == null";

// Gives -1 when the game manager or its tile table is missing, instead of failing.
int PortionType() {
  const auto manager = GameManager::Instance();
  if (!manager || !manager->tileTypeAsset) return -1;
  return manager->tileTypeAsset->GetTileByName("Portion");
}

}  // namespace

void SaelScrapsAnimationsBaseBehaviourActor::Awake() {
  AnimationBaseBehaviourActor::Awake();
  Match3TurnDirector::OnTileCreated.Add(
      this, &SaelScrapsAnimationsBaseBehaviourActor::HandleOnTileCreated);
  Match3Logic::OnWinGame.Add(this, &SaelScrapsAnimationsBaseBehaviourActor::HandleOnWinGame);
}

void SaelScrapsAnimationsBaseBehaviourActor::OnDestroy() {
  // Both events live outside this object, so what Awake added has to be removed here.
  RemoveAll(this, Match3TurnDirector::OnTileCreated, Match3Logic::OnWinGame);
  AnimationBaseBehaviourActor::OnDestroy();
}

Routine SaelScrapsAnimationsBaseBehaviourActor::Step() {
  FireTrigger(launchTrigger);
  co_return;
}

void SaelScrapsAnimationsBaseBehaviourActor::HandleOnWinGame() { FireTrigger(winTrigger); }

void SaelScrapsAnimationsBaseBehaviourActor::HandleOnTileCreated(Ref<AbstractTile> tile) {
  if (!tile || tile->tileType != PortionType()) return;
  const auto drop = tile.As<DropTile>();
  if (!drop) {
    Log::Warning("{}: a \"Portion\" tile that is not a drop item is left alone", Name());
    return;
  }
  // Once the scavenger is gone, an item waits for nobody.
  const Ref<SaelScrapsAnimationsBaseBehaviourActor> self = this;
  drop->AddActionBeforeDestroy(
      [self](Ref<AbstractTile> item) { return self ? self->CheckDestroyDropper(item) : true; });
}

bool SaelScrapsAnimationsBaseBehaviourActor::CheckDestroyDropper(Ref<AbstractTile> tile) {
  // The item is queued before Collect starts, since Collect leaves at once on an empty queue. If a
  // collection is already running, the new routine ends and the running one finds the item.
  pendingTilesToDestroy.push_back(tile);
  StartRoutine(Collect());
  // False holds the item back; FinishOneActionBeforeDestroy in Collect completes the action later.
  return false;
}

// Tells whether the hand has moved left since the last call, and stores the new position, so
// calling it changes the next answer. A zero lastPos means there is no earlier sample, and the
// first call gives false. For x values of 2.0, 1.6 and 1.9, the answers are false, true and false.
bool SaelScrapsAnimationsBaseBehaviourActor::isReturningDummyCollectAnimation() {
  if (!dummyCollectPos) return false;
  const Vec3 now = dummyCollectPos->Position();
  const bool returning = lastPos != Vec3{} && lastPos.x > now.x;
  lastPos = now;
  return returning;
}

bool SaelScrapsAnimationsBaseBehaviourActor::SceneGone() const {
  return !ZRGame::IsInstanceValid() || !myAnimator;
}

Routine SaelScrapsAnimationsBaseBehaviourActor::Collect() {
  if (recollecting) co_return;
  if (pendingTilesToDestroy.empty() || !Match3Manager::IsInstanceValid()) co_return;
  // The board counts as unstable from here until TryCheckStableBoard is asked at the end.
  if (const auto logic = Match3Manager::Instance()->logic) logic->SetIsBoardStable(false);
  recollecting = true;
  FireTrigger(pickTrigger);
  co_await Seconds(0.8f);
  if (SceneGone()) {
    CrashlyticsController::SendBreadCrum(kGoneBreadcrumb);
    co_return;
  }
  bool gone = false;
  while (!gone) {
    // Going backwards lets an entry be erased without shifting those still to be visited. Items
    // appended during a frame wait lie above the index and are met on the next pass.
    for (int i = static_cast<int>(pendingTilesToDestroy.size()) - 1; i >= 0; --i) {
      // The queue may have changed during the frame wait, so the index is checked again.
      if (i >= static_cast<int>(pendingTilesToDestroy.size())) continue;
      const auto item = pendingTilesToDestroy[i];
      if (!item) {
        CrashlyticsController::SendBreadCrum(
            fmt::format("[Sael Scraps] pendingTilesToDestroy [{}] == null", i));
        pendingTilesToDestroy.erase(pendingTilesToDestroy.begin() + i);
        continue;
      }
      const auto layout = ZRGame::Instance()->Layout();
      const auto hand = layout ? layout->firstPlaneCamera() : nullptr;
      const auto board = ZRGame::Instance()->ortographicCamera;
      // Hand and item are seen by different cameras, so their x positions are compared in viewport
      // coordinates and not in world units.
      const float a =
          hand && dummyCollectPos ? hand->WorldToViewportPoint(dummyCollectPos->Position()).x : 0.f;
      const float b = board ? board->WorldToViewportPoint(item->transform->Position()).x : 0.f;
      item->SetPendingAction(true);
      // The position is sampled only when the first test holds, because the second is then skipped
      // otherwise.
      if (a <= b + 1.f && isReturningDummyCollectAnimation()) {
        if (pickEffectPrefrab)
          Destroy(Instantiate(pickEffectPrefrab, item->transform->Position()), 2);
        SendSpecificTileToUI::AddTileToExcludeListSendToUI(item);
        item->SetPendingAction(false);
        pendingTilesToDestroy.erase(pendingTilesToDestroy.begin() + i);
        if (const auto drop = item.As<DropTile>()) drop->FinishOneActionBeforeDestroy();
      }
      // One frame passes per item, picked or not, so the hand can move before its position is
      // compared again.
      co_await NextFrame();
      if (pendingTilesToDestroy.empty()) break;
    }
    if (SceneGone()) {
      CrashlyticsController::SendBreadCrum(kGoneBreadcrumb);
      gone = true;
      break;
    }
    if (!pendingTilesToDestroy.empty()) continue;
    // The queue is empty, but the pick animation may still be playing. Items that arrive while it
    // plays send the loop round again.
    while (myAnimator && myAnimator->GetCurrentStateInfo(0).IsName(pickTrigger))
      co_await NextFrame();
    if (pendingTilesToDestroy.empty()) break;
  }
  if (const auto logic = Match3Manager::CurrentLogic()) logic->TryCheckStableBoard();
  recollecting = false;
  // Clearing the sample keeps the next collection from comparing against the hand's old position.
  lastPos = {};
}

}  // namespace quillmoor
