#pragma once

#include <climits>

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class DynamicLayeredBoardPiece;
class TreeMechanicRenderer;

struct TreeMechanicConfiguration : MatchAwareBoardCovererConfiguration {
  int startingHits = 0;
  int leaveSpawnsPerHit = 0;
  PieceList spawnerBoardPieces;  ///< Where its leaves land first.
};

/// A tree over several cells that is never worn down: a match beside it or an effect that reaches
/// it makes it blow, once between two stable boards, and scatter leaves over the board.
class TreeMechanic : public MatchAwareBoardCoverer {
  ENGINE_TYPE(TreeMechanic, MatchAwareBoardCoverer)

 public:
  static constexpr int HITS_TO_SPAWN = INT_MAX;
  static constexpr int LEAVES_NUMBER_OF_LAYERS = 2;
  static constexpr float SPAWN_LEAF_DELAY = 1;
  static constexpr const char* RENDERER_ADDRESS =
      "Match3/Tiles/Renderers/NVTileRenderer_TreeMechanicRenderer.prefab";

  bool IsButterflyTarget = false;

  void InitComponent(const TreeMechanicConfiguration& configuration);
  int HitsRemaining() const override { return _hitsRemainingToSpawn; }
  bool Triggered() const { return _triggered; }
  void Trigger();

 protected:
  void OnDestroy() override;
  void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                 Ref<ZRDestroyEffect> effect) override;
  void HandleOnNeighborTileMatched(Listener listener, Ref<Match3BoardPiece> piece,
                                   Ref<AbstractTile> tile) override;
  /// A tree is never worn down, so being emptied of its hits, as by a sled, is a single blow.
  Routine RemoveAllRemainingHits() override;

 private:
  Routine Blow();
  Routine Wind();
  void SpreadLeaves();
  bool IsEligible(Ref<Match3BoardPiece> piece) const;
  bool TryAddLeaves(Ref<DynamicLayeredBoardPiece> piece, bool& hasLeaves, bool overwriteLeaves);
  Routine Leaf(Ref<DynamicLayeredBoardPiece> piece, float delay);
  void HandleOnStableBoard();

  Ref<SceneObject> _windEffectPrefab;
  Ref<SceneObject> _leafEffectPrefab;
  std::string _windBlowsAudioKey, _windHitsTreeAudioKey, _leavesAudioKey;

  TreeMechanicConfiguration _configuration;
  Ref<TreeMechanicRenderer> _renderer;
  int _hitsRemainingToSpawn = HITS_TO_SPAWN;
  int _leavesRemainingToSpawn = 0;
  int _effectsRemainingToSpawn = 0;
  bool _triggered = false;
  bool _isInit = false;
  std::vector<Ref<SceneObject>> _leafEffects;
};

/// Pops a tree as it blows, and lets it settle when the board is still again.
class TreeMechanicRenderer : public Component {
  ENGINE_TYPE(TreeMechanicRenderer, Component)

 public:
  void Init(const TreeMechanicConfiguration&) {}
  void TreeMechanicHit();
  void OnBoardStabilized();
  void UpdateTreeMechanicSprite(Shared<Sprite> sprite);

 protected:
  void Awake() override;

 private:
  Ref<SpriteRenderer> _renderer;
  std::vector<Ref<ParticleSystem>> _popEffects;
  Ref<Animator> _animator;
};

/// Plants a level's trees on its board.
class TreeMechanicCreatorController : public AbstractBoardController {
  ENGINE_TYPE(TreeMechanicCreatorController, AbstractBoardController)

 public:
  Ref<TreeMechanic> treeMechanicPrefab;
  std::vector<TreeMechanicConfiguration> treeMechanicConfigurations;

  void InitComponent() override;

 private:
  std::vector<Ref<TreeMechanic>> _treeMechanicInstances;
};

}  // namespace quillmoor
