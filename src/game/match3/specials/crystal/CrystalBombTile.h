#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/match3/specials/pieces/PowerPiece.h"
#include "game/match3/specials/targeting/AISearchResult.h"

namespace quillmoor {

class AISearchController;
class AssetActionForCrystalBomb;

/// The power piece whose effect flies off to the targets that the piece finds for it. It answers
/// even after it has left the board.
class CrystalBombTile : public PowerPiece {
  ENGINE_TYPE(CrystalBombTile, PowerPiece)

 public:
  using PieceSet = OrderedSet<Ref<Match3BoardPiece>>;
  using CrystalEvent = Event<Ref<CrystalBombTile>>;

  static inline CrystalEvent OnCrystalBombTileCreated;
  static inline CrystalEvent OnCrystalBombTileDestroyed;
  /// Handlers add to `manualTargetsForCrystalBomb`.
  static inline CrystalEvent OnCrystalBombSeeksManualTargets;
  static inline Event<Ref<CrystalBombTile>, Ref<AbstractTile>> OnCrystalBombChooseManualTarget;
  static inline Event<const PieceList&, Ref<AbstractTile>> OnTargettingPiecesAndNotTiles;

  Shared<AssetActionForCrystalBomb> winConditionAction;
  TileList manualTargetsForCrystalBomb;
  Ref<AISearchController> aiSearchController;

  void InitComponent() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;
  void TriggerTileAbility() override;

  void SelectAndStartDestroySequence();
  void SpawnEffect() { LaunchEffect(); }
  /// Any colour that is on the board, each as likely.
  int ChooseDestroyColor();

  /// A manual target, else the targeting service's; asks once more if that one is already chosen.
  AISearchTarget GetBestTarget(const PieceSet& alreadyChosen = {});
  std::vector<AISearchTarget> GetBestTargets(int quantity);
  AISearchTarget CheckManualTargets();

  /// Appends, for each goal that has a strategy, what the goal wants and the strategy's class name.
  void GetActionFromWinCondition(ValueList& condition, std::vector<std::string>& action) const;
  static void FilterAndCleanCandidates(std::vector<TileList>& candidates);
  static void TriggerOnTargettingPiecesAndNotTiles(const PieceList& layeredPieces,
                                                   Ref<AbstractTile> ownerTile) {
    OnTargettingPiecesAndNotTiles(layeredPieces, ownerTile);
  }
};

}  // namespace quillmoor
