/*
 * Converts spawn rules from their document form to the objects used in play. Each entry names its
 * tile as a short text, which is parsed and looked up among the loaded templates. Entries whose
 * tile cannot be found are dropped from the finished rule.
 */
#include "game/match3/levels/document/SpawnerRuleInfo.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

TileData TileData::Parse(std::string_view text) {
  std::vector<std::string> parts = strings::Split(text, ';');
  // Pads missing parts with empty text and drops extra ones, so the indexing below stays in range.
  // "Box;2" gives colour 2 with editing false, and "Box" alone gives colour -1.
  parts.resize(3);
  return {parts[0], strings::TryParseInt(parts[1]).value_or(-1),
          strings::TryParseInt(parts[2]) == 1};
}

std::string TileData::ToString() const {
  return fmt::format("{};{};{}", name, color, editing ? 1 : 0);
}

ENGINE_DESCRIBE(RuleInfo) { ENGINE_FIELDS(tileToSpawn, spawnWeight); }

Shared<RuleEntry> RuleInfo::ToGameObject(const TemplateMap& tileTemplates) const {
  // A default TileData is written as ";-1;0", so that text means a plain tile just as an empty one
  // does.
  if (tileToSpawn.empty() || tileToSpawn == TileData().ToString()) {
    return MakeShared<RuleEntry>(TileTypeAsset::NORMAL, spawnWeight);
  }
  const TileData wanted = TileData::Parse(tileToSpawn);
  const Ref<SceneObject> prefab = tileTemplates.GetOr(wanted.name);
  const Ref<AbstractTile> tile = prefab ? prefab->GetComponent<AbstractTile>() : nullptr;
  // Covers both an unknown name and a template without an AbstractTile.
  if (!tile) return nullptr;
  const auto entry = MakeShared<RuleEntry>(tile->tileType, spawnWeight, wanted.color, false);
  entry->tileToSpawn = tile;
  return entry;
}

ENGINE_DESCRIBE(SpawnerRuleInfo) { ENGINE_FIELDS(ruleEntries, numberOfExecutions); }

// Sums all entries as written, including those that ToGameObject drops, so it can exceed the total
// of the built rule.
int SpawnerRuleInfo::CalculateTotalWeights() const {
  int total = 0;
  for (const RuleInfo& entry : ruleEntries) total += entry.spawnWeight;
  return total;
}

Shared<TileSpawnRule> SpawnerRuleInfo::ToGameObject(const TemplateMap& tileTemplates) const {
  const auto rule = MakeShared<TileSpawnRule>();
  for (const RuleInfo& info : ruleEntries) {
    if (const Shared<RuleEntry> entry = info.ToGameObject(tileTemplates))
      rule->ruleEntries.push_back(entry);
  }
  rule->numberOfExecutions = numberOfExecutions;
  return rule;
}

}  // namespace quillmoor
