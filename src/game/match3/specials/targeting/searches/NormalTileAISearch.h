#pragma once

#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/specials/targeting/searches/AbstractAISearch.h"

namespace quillmoor {

/// Finds the tiles of a description: plain ones, unless it is given another.
class NormalTileAISearch : public AbstractAISearch {
  ENGINE_TYPE(NormalTileAISearch, AbstractAISearch)

 public:
  std::optional<TileSpawnInfo> tileInfo;

  NormalTileAISearch() = default;
  explicit NormalTileAISearch(TileSpawnInfo description) : tileInfo(std::move(description)) {}
  /// Every tile of the family "Basic", super chargers included.
  static NormalTileAISearch ForBasicFamily();

  using Base::Init;
  void Init(TileSpawnInfo description, Ref<AISearchController> owner);
  TileSpawnInfo GetTileInfo() const { return tileInfo.value_or(GetDefaultTileInfo()); }
  virtual TileSpawnInfo GetDefaultTileInfo() const;
  virtual TileList GetCandidatesByTileInfo() const;

  bool IsValidTarget(Ref<Match3BoardPiece> piece) const override;
  AISearchResult GetCandidates() override { return Shuffled(ValidTiles()); }
  AISearchResult GetCandidatesWithoutFog() const;
  /// For projectiles, which also land on fogged, dark and covered cells.
  AISearchResult GetCandidatesWithFogAndDarkness() const;
  /// All candidates when none has a power piece beside it.
  AISearchResult GetCandidatesNextToPowerupTiles();
  bool IsValidTriggerTileNeighbor(Ref<Match3BoardPiece> piece, LinkType linkType) const;
  /// It has been hit, and has no layer to spare.
  static bool WillTileBeDestroyed(Ref<AbstractTile> tile);

 protected:
  TileList ValidTiles() const;
  /// A kind by its name, on any cell.
  static TileSpawnInfo DescribeKind(std::string_view kindName);
};

/// Given a description, it keeps to that description's kind.
class BlockerTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(BlockerTileAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override;
  TileList GetCandidatesByTileInfo() const override;
};

class TriggerTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(TriggerTileAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override { return TileSpawnInfo("Trigger"); }
};

/// The pieces whose clearing would let a coin fall against another.
class CoinTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(CoinTileAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override { return TileSpawnInfo("Coins"); }
  AISearchResult GetCandidates() override;
};

class PipeSpawnerTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(PipeSpawnerTileAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override { return DescribeKind("PipeSpawner"); }
};

class PipeTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(PipeTileAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override;
};

class QuickSandAISearch : public NormalTileAISearch {
  ENGINE_TYPE(QuickSandAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override { return DescribeKind("QuickSand"); }
};

/// The tiles beside those that a power-up has already taken.
class PowerUpAdjacentTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(PowerUpAdjacentTileAISearch, NormalTileAISearch)

 public:
  std::vector<AISearchTarget> spawnedTiles;

  AISearchResult GetCandidates() override;
};

}  // namespace quillmoor
