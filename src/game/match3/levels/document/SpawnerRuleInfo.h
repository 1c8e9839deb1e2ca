#pragma once

#include "engine/json/Json.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/document/TemplateMap.h"

namespace quillmoor {

/// A tile as level documents write it: "template;colour;editing".
struct TileData {
  std::string name;
  int color = -1;  ///< -1 for none or random.
  bool editing = false;

  static TileData Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const TileData& other) const {
    return name == other.name && color == other.color;
  }

  void ReadFrom(const Json& json, ReadContext&) { *this = Parse(json.ToString()); }
  Json WriteJson() const { return ToString(); }
};

/// One weighted choice of a spawn rule.
struct RuleInfo {
  ENGINE_STRUCT(RuleInfo)

  std::string tileToSpawn;  ///< A `TileData` text; empty for a plain tile of any colour.
  int spawnWeight = 0;

  /// Nothing when the tile is not among the templates.
  Shared<RuleEntry> ToGameObject(const TemplateMap& tileTemplates) const;
};

/// A weighted spawn rule as the document has it.
struct SpawnerRuleInfo {
  ENGINE_STRUCT(SpawnerRuleInfo)

  std::vector<RuleInfo> ruleEntries;
  int numberOfExecutions = -1;  ///< -1 for no limit.

  int CalculateTotalWeights() const;
  Shared<TileSpawnRule> ToGameObject(const TemplateMap& tileTemplates) const;
};

}  // namespace quillmoor
