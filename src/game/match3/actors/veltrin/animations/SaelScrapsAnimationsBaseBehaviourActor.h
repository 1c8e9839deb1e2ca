#pragma once

#include "game/match3/actors/veltrin/animations/AnimationBaseBehaviourActor.h"

namespace quillmoor {

/// A scavenger that picks up the drop items reaching their exit with its animated hand, one a
/// frame while the hand sweeps back across them; the board waits for it.
class SaelScrapsAnimationsBaseBehaviourActor : public AnimationBaseBehaviourActor {
  ENGINE_TYPE(SaelScrapsAnimationsBaseBehaviourActor, AnimationBaseBehaviourActor)

 public:
  std::string launchTrigger = "Launch";
  std::string pickTrigger = "Pick";
  std::string winTrigger = "Out";
  Ref<Transform> dummyCollectPos;
  Ref<SceneObject> pickEffectPrefrab;
  std::vector<Ref<AbstractTile>> pendingTilesToDestroy;
  bool recollecting = false;
  Vec3 lastPos{};

  void OnEndLaunch() { FinishAction(); }
  /// Asked by a drop item before it goes: it waits until picked up.
  bool CheckDestroyDropper(Ref<AbstractTile> tile);
  bool isReturningDummyCollectAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;
  Routine Step() override;

 private:
  void HandleOnTileCreated(Ref<AbstractTile> tile);
  void HandleOnWinGame();
  Routine Collect();
  bool SceneGone() const;
};

}  // namespace quillmoor
