#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class CrystalBombTile;

/// Draws crystal bombs to its tile, or to the tile on its piece, before any other target.
class ManualTargetForMagnet : public Component {
  ENGINE_TYPE(ManualTargetForMagnet, Component)

 public:
  /// The target is used up by its own layers rather than by its coverer's hits.
  bool UseTileLayer = false;

  void InitializeManualTargetForMagnet();
  /// Acts as if the tile had been destroyed.
  void DestroyManualTargetForMagnet();
  void LoadOwnerTile();

 protected:
  void Start() override { InitializeManualTargetForMagnet(); }

 private:
  void Offer(Ref<CrystalBombTile> crystalBomb);
  void HandleOnChosen(Ref<CrystalBombTile> crystalBomb, Ref<AbstractTile> chosen);
  bool SurvivesAHit() const;
  void LetGoOfOwner();

  Ref<AbstractTile> _ownerTile;
  bool _listensToCrystalBombs = false;
};

}  // namespace quillmoor
