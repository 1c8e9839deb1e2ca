#pragma once

#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class TrollCrystalColorSelections;
class TrollCrystalCreatorController;
class TrollCrystalRenderer;

struct TrollCrystalConfiguration : MatchAwareBoardCovererConfiguration {
  int trollCrystalType = 0;  ///< 0 to 3: four to seven colours.
  int hitsToSpawn = 0;
  int startingHits = 0;
};

/// A crystal over two by two cells that wants a match of each of its colours beside it. Once it
/// has them all it bursts, clearing the board with a colour blast, and flies to its goal.
class TrollCrystal : public MatchAwareBoardCoverer {
  ENGINE_TYPE(TrollCrystal, MatchAwareBoardCoverer)

 public:
  static constexpr const char* RENDERER_ADDRESSABLES_PATH =
      "Match3/Tiles/Renderers/NVTileRenderer_TrollCrystal_{}.prefab";
  static constexpr const char* PRE_DESTROY_SPEED = "PreDestroySpeed";
  static constexpr float WIDTH_OFFSET_WORLD_COORDS = 0.5f;
  static constexpr float HEIGHT_OFFSET_WORLD_COORDS = 0.5f;

  /// A crystal's copy has reached the goal panel.
  static inline Event<> OnTrollCrystalDestroyed;

  void InitComponent(const TrollCrystalConfiguration& configuration,
                     Ref<TrollCrystalCreatorController> creator);
  int HitsRemaining() const override { return _hitsRemainingTillExplosion; }
  /// The renderer has lit the facet of a colour.
  void CheckIfAllCrystalsCollected();

  const std::vector<int>& remainingColorsToCollect() const { return _remainingColorsToCollect; }
  Ref<TrollCrystalRenderer> renderer() const { return _trollCrystalRenderer; }
  /// Its colours are all in; it may still be waiting for another crystal to finish.
  bool isExploding() const { return _isExploding; }
  bool isBursting() const { return _isBursting; }

 protected:
  void OnDestroy() override;
  /// Effects and colour bombs leave it be.
  void HitMatchAwareBoardCoverer(TrayHitDirection, Ref<ZRDestroyEffect>) override {}
  void HandleOnNeighborTileMatched(Listener listener, Ref<Match3BoardPiece> piece,
                                   Ref<AbstractTile> tile) override;

 private:
  void MarkCoveredCells();
  void PlayAudio(int index) const;
  Routine SelfDestruct();
  void Explode();
  void PreDestroy();
  Routine PlayPreDestroyAnimation();
  void LaunchBlast();
  Routine SendToObjective();
  void HandleOnArrival();

  Ref<SceneObject> _destroyAllEffectPrefab;
  Ref<SceneObject> _fakeTrollCrystalPrefab;
  Ref<SceneObject> _trollCrystalHitHUDPrefab;
  Shared<TrollCrystalColorSelections> _trollCrystalColorSelections;
  Ref<Animator> _trollCrystalPreDestroyAnimator;
  float _trollCrystalBombDelay = 0.3f;
  float _winCollectDelay = 0.5f;
  float _preDestroySpeedMulitplyer = 1;
  float _destroyNonWinConditionTrollCrystal = 1;
  float _trollCrystalCoolDownTimer = 2;
  std::vector<std::string> _trollCrystalAudioHits;
  int _trollCrystalClearIndex = 0;

  TrollCrystalConfiguration _trollCrystalConfiguration;
  Ref<TrollCrystalCreatorController> _creator;
  Ref<TrollCrystalRenderer> _trollCrystalRenderer;
  Ref<SpriteRenderer> _preDestroySpriteRenderer;
  std::vector<int> _remainingColorsToCollect;
  int _hitsRemainingTillExplosion = 0;
  std::optional<Vec3> _trollCrystalDestinationPosition;
  std::map<int, std::string> _trollCrystalAudioDictionary;
  Ref<AbstractTile> _blastOwner;
  bool _initialized = false;
  bool _isGameWon = false;
  bool _isExploding = false;
  bool _isBursting = false;
  bool _blastLaunched = false;
};

}  // namespace quillmoor
