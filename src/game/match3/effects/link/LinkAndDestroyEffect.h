#pragma once

#include "engine/animation/Curve.h"
#include "engine/containers/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/render/tiles/effects/ZRGlowEffectsController.h"

namespace quillmoor {

/// The cord between two linked cells, with a marker on the second.
class LinkAndDestroy_Link : public Component {
  ENGINE_TYPE(LinkAndDestroy_Link, Component)

 public:
  Ref<SceneObject> selectedGraphicPrefab;

  void Stretch(Vec3 from, Vec3 to);
};

/// The player draws a chain of neighbouring cells with a finger, and a spark then runs along it and
/// destroys it. A chain that is too short cancels the effect.
class LinkAndDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(LinkAndDestroyEffect, ZRDestroyEffect)

 public:
  static inline Event<Ref<LinkAndDestroyEffect>> OnLinkAndDestroyEffectCreated;
  static inline Event<Ref<LinkAndDestroyEffect>> OnLaunchedDestructionAnimation;
  Event<bool> OnFinishLinkAndDestroy;  ///< Whether the chain was destroyed.

  int minSelectedTiles = 3;
  int maxSelectedTiles = 5;
  Ref<SceneObject> selectedGraphicPrefab;  ///< Marks the first cell.
  Ref<SceneObject> destructorGraphicPrefab;
  float delayBetweenDestructions = 0.25f;
  Ref<LinkAndDestroy_Link> linkPrefab;
  Ref<Transform> linksPool;
  float linkFadeOutDuration = 0.35f;
  float selectScaleModifier = 1.25f;
  float selectScaleDuration = 0.25f;
  Curve selectScaleAnimationCurve;
  float vibrateTime = 0.02f;
  float shakeAmmount = 0.07f;
  bool canLinkThroughBlanks = true;
  std::vector<int> specificTileType;  ///< When not empty, the only kinds that can be linked.
  float raycastDistance = 4096;
  bool isTutorial = false;  ///< Lifts the chain above a tutorial's scrim.

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  virtual bool IsValidTile(Ref<AbstractTile> tile) const;
  /// Starts a drag as if a finger had gone down on the tile.
  void ForceFingerDown(Ref<AbstractTile> fromTile);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct ChainEntry {
    Ref<Match3BoardPiece> piece;
    Ref<AbstractTile> tile;    ///< Empty for a bare cell.
    Ref<SceneObject> graphic;  ///< The link that leads here, or the first cell's marker.
    tween::Tween vibration;
  };
  struct TileTweenAndScale {
    tween::Tween tweener;
    Vec3 originalScale = kOne;
  };

  void OnFingerDown();
  Routine LogicChain();
  Ref<Collider> ColliderUnderFinger();
  void Visit(Ref<Collider> collider);
  void Append(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile);
  void Truncate(std::size_t length);
  void ScaleTile(Ref<AbstractTile> tile, float factor);
  void DeselectAll();
  Routine DestroyChain();
  void LaunchDestructor();
  void DestroyEntry(const ChainEntry& entry);
  void HandleOnBoardPieceWillChange(Ref<AbstractTile> tile);
  void Cancel();
  void Finish(bool wasDestroyed);

  std::vector<ChainEntry> _chain;
  OrderedMap<Ref<AbstractTile>, TileTweenAndScale> tilesTweensAndScales;
  ClosedCells _closedCells;
  HeldTiles _heldTiles;
  RoutineHandle _logic;
  Ref<AbstractTile> forcedTile;
  bool isDragging = false;
  bool isFinished = false;
  bool _isTakingTiles = false;
};

}  // namespace quillmoor
