#pragma once

#include "game/match3/effects/replace/ReplaceTileDestroyEffect.h"

namespace quillmoor {

class FakeProjectileSplitters;
class SplittersController;
class SplittersTile;

/// The flight of a piece of a splitter: to a tile, which becomes a new splitter, or to the goal.
class SplitterReplaceTileDestroyEffect : public ReplaceTileDestroyEffect {
  ENGINE_TYPE(SplitterReplaceTileDestroyEffect, ReplaceTileDestroyEffect)

 public:
  static constexpr int BEZIER_TRANSFORM_PROJECTILE_POSITION = 2;
  static constexpr const char* SPLITTER_WIN_CONDITION_TILE_NAME = "Splitter-Final";

  /// Launches the flight to `target`, in place of `InitAndLaunchEffect`.
  void SetSplitterLayerAndInit(int splitterLayerAtStart, Ref<AbstractTile> target, Vec3 start,
                               bool isDelayed, Ref<SplittersController> controller);
  /// Run by the splitter that has split, whose object it destroys.
  Routine SendSplitterToObjective(int layerBeingDestroyed, int layerWorth,
                                  Ref<SplittersTile> splitter);

 protected:
  void Awake() override;

 private:
  Routine SendSplitterToTarget(Vec3 start, bool isDelayed, Ref<SplittersController> controller);
  Ref<FakeProjectileSplitters> MakeFake(Ref<FakeProjectileSplitters> prefab, int layer, Vec3 start,
                                        Vec3 end) const;
  void OnTargetReached(Ref<FakeProjectileSplitters> fake);
  void OnObjectiveReached(Ref<FakeProjectileSplitters> fake, Vec3 icon, int layerWorth,
                          int audioCue);

  Ref<FakeProjectileSplitters> _fakeSplittersToTargetPrefab;
  Ref<FakeProjectileSplitters> _fakeSplittersToObjectivePrefab;
  Ref<SceneObject> _splitterHitHudEffect;
  float _winCollectDelay = 0;
  float _delayTargetTravelTime = 0.75f;
  int _splitterLayerAtStart = 0;
};

}  // namespace quillmoor
