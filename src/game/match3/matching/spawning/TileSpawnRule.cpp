/*
 * Picks what comes onto the board next: a rule draws one of its weighted entries, resolves that
 * entry's type and colour, and has the board renderer build the tile. SpawnNewTile drives this
 * path and leaves its choice in spawnedEntry, spawnedType and spawnedColor. An entry's type is
 * settled lazily from its template on first request, so callers go through RuleTileType and not
 * the raw field. A rule with an owner and a positive count takes itself out of the owner's list
 * once the count is used up.
 */
#include "game/match3/matching/spawning/TileSpawnRule.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(RuleEntry) {
  ENGINE_FIELDS(tileToSpawn, _spawnType, spawnWeight, color, randomColor,
                normalTilesSpawnedBeforeSpawnInSameTurn);
}

ENGINE_DESCRIBE(TileSpawnRule) {
  ENGINE_FIELDS(ruleEntries, numberOfExecutions, isTileIgnoredByAntiMatchSystems, isEmptyTile);
}

RuleEntry::RuleEntry(int spawnType, int weight, int color, bool randomColor)
    : spawnWeight(weight), color(color), randomColor(randomColor), _spawnType(spawnType) {}

int RuleEntry::RuleTileType() {
  if (_spawnType == -1) InitRuleEntry();
  return _spawnType;
}

void RuleEntry::InitRuleEntry() {
  _spawnType = tileToSpawn ? tileToSpawn->tileType : TileTypeAsset::NORMAL;
  isTrigger = tileToSpawn && tileToSpawn->isTrigger;
  isNotNormalNorTrigger = tileToSpawn && TileTypeAsset::IsNotNormalNorTrigger(tileToSpawn);
  spawnWeight = DEFAULT_SPAWN_WEIGHT;
}

int RuleEntry::RuleTileColor() const {
  return randomColor ? TileSpawnRule::GetRandomTileColor() : color;
}

bool RuleEntry::Equals(RuleEntry& other) {
  return other.RuleTileType() == RuleTileType() &&
         (randomColor || other.randomColor || color == other.color);
}

Ref<AbstractTile> TileSpawnRule::SpawnNewTile(bool isBoardSetup) {
  if (ruleEntries.empty()) return nullptr;
  // The owner's list may hold the last reference to the rule.
  const auto pin = weak_from_this().lock();
  spawnedEntry = GetRandomWeightedSpawnRule();
  spawnedType = spawnedEntry->RuleTileType();
  spawnedColor = spawnedEntry->RuleTileColor();
  // Without an owner the count is left alone. A count of 1 drops to 0 and removes the rule before
  // the tile exists, so a tile that fails to be made uses up an execution as well.
  if (owner && numberOfExecutions > 0 && --numberOfExecutions == 0) EndSpawnRule();

  Ref<AbstractTile> tile;
  // The supplier fills `tile` through the reference; if it leaves it null, the renderer makes the
  // plain tile.
  if (!isBoardSetup && spawnedType == TileTypeAsset::NORMAL) collectibleSupplier(tile);
  if (!tile) {
    tile = Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTile(spawnedType, spawnedColor,
                                                                         isBoardSetup);
  }
  if (tile) tile->isTileIgnoredByMatchSystems = isTileIgnoredByAntiMatchSystems;
  return tile;
}

Shared<RuleEntry> TileSpawnRule::GetRandomWeightedSpawnRule() const {
  float left = Random::Range(0.f, static_cast<float>(CalculateTotalWeights()));
  for (const auto& entry : ruleEntries) {
    // Walks the weights as stretches of a line. With weights 10 and 30 a draw of 25 leaves 15
    // after the first entry and -15 after the second, so the second is taken. The weight test
    // keeps an entry of weight 0 from winning on a draw of exactly 0.
    left -= entry->spawnWeight;
    if (left <= 0 && entry->spawnWeight > 0) return entry;
  }
  // Falls back to the first entry when, for instance, the weights are all 0.
  return ruleEntries.empty() ? nullptr : ruleEntries.front();
}

void TileSpawnRule::EndSpawnRule() {
  if (!owner) return;
  std::erase_if(owner->tileSpawnRules, [this](const auto& rule) { return rule.get() == this; });
}

bool TileSpawnRule::ShouldSpawnedTileIgnoreAntiMatchSystems() const {
  return ruleEntries.size() == 1 && !ruleEntries.front()->randomColor;
}

int TileSpawnRule::CalculateTotalWeights() const {
  int total = 0;
  for (const auto& entry : ruleEntries) total += entry->spawnWeight;
  return total;
}

RuleEntryList TileSpawnRule::CompareRuleEntries(const RuleEntryList& others) const {
  RuleEntryList common;
  for (const auto& entry : ruleEntries) {
    for (const auto& other : others) {
      if (entry->Equals(*other)) common.push_back(entry);
    }
  }
  return common;
}

int TileSpawnRule::GetRandomTileColor() {
  return Match3Manager::Instance()->probabilisticSpawnController->GetRandomTileColor();
}

int TileSpawnRule::GetRandomTileColorDifferentFrom(const std::vector<int>& ignoreTileColors) {
  auto colors = Match3Manager::Instance()->probabilisticSpawnController->GetAllSpawnableColors();
  // With spawnable colours 1, 2, 3 and ignored colours 1, 3 only 2 is left to pick.
  for (const int ignored : ignoreTileColors) std::erase(colors, ignored);
  return colors.empty() ? 0 : Random::Pick(colors);
}

}  // namespace quillmoor
