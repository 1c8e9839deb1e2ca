#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

class FogRenderer;
class NeighbourMatchesListener;

/// Fog locks the tile under it until a match beside it or an effect on it clears the fog.
class FogBoardPieceBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(FogBoardPieceBehavior, BoardPieceBehavior)

 public:
  static constexpr const char* FOG_BEHAVIOR_PREFAB = "FogBehaviorRenderer";

  static inline Event<> OnUnFogBoardPiece;

  Ref<AbstractTile> tile;  ///< The tile that is locked.
  bool isFogDeactivating = false;

  void InitBehavior() override;
  void BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) override;
  void BoardPieceBehaviourHitByPowerUpEffect(Ref<PowerUpEffect> powerUpEffect) override;
  std::string GetBoardPieceBehaviorName() const override { return "Fog"; }

  bool IsFogActive() const { return _isFogActive; }
  void SetFogActive(bool isActive);
  bool HasValidTile() const { return bool(tile); }
  void FogBoardTile(Ref<AbstractTile> target);
  void UnFogBoardTile(Ref<AbstractTile> target);
  /// Clears the fog, away from the tile that caused it, but leaves its tile locked.
  void DeactivateFog(Ref<AbstractTile> cause);
  void ForceRemoveFog();
  void TurnOnFogRenderer();
  void TurnOffFogRenderer(bool vertical);

 private:
  using Listener = Ref<NeighbourMatchesListener>;

  void ReleaseTile();
  void OnTileChange(Ref<Match3BoardPiece>, Ref<AbstractTile> entering, Ref<AbstractTile> leaving);
  void OnNeighborMatched(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile> neighbor);
  void OnNeighborDestroyed(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile> neighbor);
  void OnDestroyEffectFinished(Ref<DestroyEffect> effect);
  void OnBoardComplete();

  bool _isFogActive = true;
  Listener _neighbourListener;
  Ref<FogRenderer> _fogRendererComponent;
  ObjectRef _destroyEffectFogWasHitBy;
};

}  // namespace quillmoor
