#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

class AISearchController;
class MovesListener;
class ZRMurkelRenderer;

/// A creature that lives in a cell. After the moves, at a stable board, it dives, comes up in a
/// target's cell and swallows the tile there. Hits only make it submerge until its next attack; it
/// leaves the board once the turning board has shrunk as far as it goes.
class MurkelTile : public SpecialTile {
  ENGINE_TYPE(MurkelTile, SpecialTile)

 public:
  int movesToAttack = 1;
  int layers = 1;
  int lives = 1;
  std::vector<std::string> validAIPriorities{"Pipe"};
  Ref<AISearchController> aiController;
  Ref<ZRMurkelRenderer> murkelRenderer;
  Ref<MovesListener> movesListener;
  bool isAttacking = false;
  bool hasLives = false;
  int initialLayers = 1;
  bool forceDestruction = false;

  void InitAfterAttachedToBoard() override;
  void InitComponent() override;
  void HandleAction(Action<> onFinish);
  void HandleOnFullTurnModificator();
  void HandleOnNearMatchReceived(Ref<AbstractTile> tile);
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void DestroyGameObject() override;
  /// An effect only makes it submerge: it never breaks.
  bool BreakGem(bool isForceBreak = false) override;

  void DoTentacleAnim(Ref<AbstractTile> tile, Vec3 endScale, float time);
  void DoDownAnim();
  void DoUpAnim();
  void EnableBody(bool on);
  void EnableTentacles(bool on);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine GetRenderer();
  Routine FindTargetAndAttack(Action<> onFinish);
  Routine AttackPiece(Ref<Match3BoardPiece> piece, Action<> onEnd);
  static bool BoardBusy();
};

/// Draws the creature in a camera layer of its own, over its cell: its body dives and comes up,
/// and its tentacle grows and shrinks with the tile it swallows.
class ZRMurkelRenderer : public Component {
  ENGINE_TYPE(ZRMurkelRenderer, Component)

 public:
  float distanceToCamera = 20;
  Ref<SpriteRenderer> body, tentacle;
  Ref<SceneObject> murkelOutEffectPrefab, murkelInEffectPrefab, tentacleEffectPrefab;
  Ref<Animator> bodyAnimator;
  std::string downAnimTrigger = "Down";
  std::string upAnimTrigger = "Up";
  Ref<Animator> tentacleAnimator;
  std::string tentacleAnimTrigger = "Show";
  Ref<Camera> myCamera;
  Ref<MurkelTile> myTile;
  Vec3 screenPos{};
  std::string diveAudio, gulpAudio;  ///< As it dives, and as it swallows a tile.

  void SetParent(Ref<MurkelTile> owner);
  void EnableBody(bool on);
  void EnableTentacles(bool on);
  void DoTentacleAnim(Ref<AbstractTile> tile, Vec3 endScale, float time);
  void DoDownAnim();
  void DoUpAnim();
  virtual void SpawnEffect(Ref<SceneObject> prefab, float seconds);
  void SetBoardPosition(Vec3 position);
  Vec3 GetWorldPositionFromBoardPosition(Vec3 position);
  static void ScaleAnimation(Ref<Transform> target, Vec3 endScale, float time, Ease ease);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine PlaceWhenOnBoard();
};

}  // namespace quillmoor
