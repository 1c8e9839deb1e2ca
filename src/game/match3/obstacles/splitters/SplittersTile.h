#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class SplitterReplaceTileDestroyEffect;
class SplittersController;
class SplittersTileRenderer;

/// A splitter of one to three layers. A hit splits it into two pieces a layer smaller, which fly
/// to tiles and turn them into splitters; a one-layer splitter flies to the goal instead. The goal
/// counts 1 for a small splitter, 2 for a middle one and 4 for a large one.
class SplittersTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SplittersTile, MatchAwareBlockerTile)

 public:
  static constexpr int LARGE_LAYER_WORTH = 4;
  static constexpr int MEDIUM_LAYER_WORTH = 2;
  static constexpr int SMALL_LAYER_WORTH = 1;
  static constexpr int SPLITTER_DEFAULT_LAYER_AMOUNT = 3;

  Ref<SplittersController> splittersController() const { return _splittersController; }
  bool isSplitting() const { return _splitterTileIsDestroying; }

  void InitComponent() override;
  /// The goal counts their flights, not their tiles.
  bool CanCountForWinCondition() const override { return false; }
  void ForceToggleHit(bool hit) override;
  void HitSplitterWithInGameBoosts() { ForceToggleHit(true); }
  /// Turns a splitter that a piece has just made into one of `splitterLayerAtStart` + 1 layers.
  void DynamicallyInstantiateSplitterTile(int splitterLayerAtStart);
  void SendSplitterToTarget(int nextLayer, Ref<AbstractTile> target, Vec3 start,
                            bool isDelayedTravel);
  void SendSplitterToObjective(int layerBeingDestroyed, int worth);

 protected:
  void OnDestroy() override;
  void InitRenderer() override;
  void HittingTile() override;

 private:
  Routine Split();
  void SendNonLastLayerSplitterToObjective(int layer);
  void DestroySplitter();
  Ref<SplitterReplaceTileDestroyEffect> MakeEffect() const;

  Ref<SceneObject> _splitterReplaceTileDestroyEffect;
  int _splitterSpawnAmount = 2;
  float _dynamicSplitterIgniteDelay = 0.1f;
  float _targetSearchTime = 2;

  Ref<SplittersController> _splittersController;
  Ref<SplittersTileRenderer> _splittersTileRenderer;
  bool _splitterTileIsDynamic = false;
  bool _splitterTileIsDestroying = false;
  bool _isCounted = false;
  int _currentSplitterLayer = 0;
};

}  // namespace quillmoor
