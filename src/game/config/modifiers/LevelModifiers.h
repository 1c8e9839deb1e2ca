#pragma once

#include <optional>

#include "engine/containers/OrderedMap.h"
#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/match3/levels/document/SpawnerRuleInfo.h"

namespace quillmoor {

/// An entry that changes a level as it launches, and that can be made from a level by authoring.
class ILevelModifier {
 public:
  virtual ~ILevelModifier() = default;

  virtual void ApplyModifiers(LevelInfo& level) const = 0;
  /// Fills the entry from the level.
  virtual void Create(const LevelInfo& level) = 0;
};

/// Names the level that is played in place of another. The launch reads it.
class LevelReplacementData {
 public:
  void ReadFrom(const Json& json);
  Json WriteJson() const;

  std::string mapName;
  int levelIndex = 0;  ///< A level number, from 1.
};

/// The starting moves of a level's first board.
class LevelTunningData : public ILevelModifier {
 public:
  void ApplyModifiers(LevelInfo& level) const override;
  void Create(const LevelInfo& level) override;
  void ReadFrom(const Json& json);
  Json WriteJson() const;

  int startMoves = 0;
};

/// The characters offered for a level, and the one recommended.
class LevelCharacterData : public ILevelModifier {
 public:
  void ApplyModifiers(LevelInfo& level) const override;
  void Create(const LevelInfo& level) override;
  void ReadFrom(const Json& json);
  Json WriteJson() const;

  std::vector<Shared<LevelCharacterInfo>> levelCharacters;
  std::string recommendedLevelCharacterName;
};

/// One entry of a collect goal, as the remote document writes it.
struct WinCollectDestroyTiles {
  void ReadFrom(const Json& json);
  Json WriteJson() const;

  int tileType = 0;
  bool isRequireAll = false;
  bool isByColor = false;
  int tileColor = 0;
  int numberRequired = 5;
  int current = 0;
  int totalNumberRequired = 0;
};

/// What changes on one board: its spawn rules and its collect goal, each only when given.
struct BoardsModifiersData {
  std::optional<std::vector<SpawnerRuleInfo>> spawnRules;
  std::optional<std::vector<WinCollectDestroyTiles>> winCollect;
};

/// The boards of a level, in order; a level with more boards keeps the rest as they are.
class BoardsModifierWrapper : public ILevelModifier {
 public:
  void ApplyModifiers(LevelInfo& level) const override;
  void Create(const LevelInfo& level) override;
  void ReadFrom(const Json& json);
  Json WriteJson() const;

  std::vector<BoardsModifiersData> boards;
};

/// The modifiers of one kind for the levels of a map, by "Level" and the level's number.
class ILevelModifierWrapper {
 public:
  virtual ~ILevelModifierWrapper() = default;

  virtual void Create(int levelNumber, const LevelInfo& level) = 0;
  virtual void ApplyModifiersToLevel(int levelNumber, LevelInfo& level) const = 0;
  virtual bool ContainsModifier(int levelNumber) const = 0;

  static std::string GetLevelKeyForIndex(int levelNumber);
};

template <class Entry>
class LevelModifier : public ILevelModifierWrapper {
 public:
  /// None when the level has no entry of this kind.
  Shared<Entry> GetModifier(int levelNumber) const {
    return entries.GetOr(GetLevelKeyForIndex(levelNumber));
  }
  bool ContainsModifier(int levelNumber) const override {
    return entries.contains(GetLevelKeyForIndex(levelNumber));
  }
  void ApplyModifiersToLevel(int levelNumber, LevelInfo& level) const override {
    if constexpr (std::is_base_of_v<ILevelModifier, Entry>) {
      if (const auto entry = GetModifier(levelNumber)) entry->ApplyModifiers(level);
    }
  }
  /// Throws when the level has an entry already; replacements are not made from levels.
  void Create(int levelNumber, const LevelInfo& level) override {
    if constexpr (std::is_base_of_v<ILevelModifier, Entry>) {
      const std::string key = GetLevelKeyForIndex(levelNumber);
      if (entries.contains(key)) throw std::logic_error(key + " has modifiers already");
      const auto entry = MakeShared<Entry>();
      entry->Create(level);
      entries[key] = entry;
    }
  }
  void ReadFrom(const Json& json) {
    entries = {};
    if (!json.IsObject()) return;
    for (const auto& [key, value] : json.Members()) {
      const auto entry = MakeShared<Entry>();
      entry->ReadFrom(value);
      entries[key] = entry;
    }
  }
  Json WriteJson() const {
    Json json = Json::Object();
    for (const auto& [key, entry] : entries) json.Set(key, entry->WriteJson());
    return json;
  }

  OrderedMap<std::string, Shared<Entry>> entries;
};

/// The remote changes to the levels of one map.
class LevelModifiersData {
 public:
  LevelModifier<LevelReplacementData> levelReplacements;
  LevelModifier<LevelTunningData> levelTunning;
  LevelModifier<LevelCharacterData> levelCharacterData;
  LevelModifier<BoardsModifierWrapper> boards;

  /// Replacement, tuning, characters, boards.
  std::vector<const ILevelModifierWrapper*> AllModifiers() const;
  template <class Entry>
  Shared<Entry> GetModifier(int levelNumber) const {
    if constexpr (std::is_same_v<Entry, LevelReplacementData>) {
      return levelReplacements.GetModifier(levelNumber);
    } else if constexpr (std::is_same_v<Entry, LevelTunningData>) {
      return levelTunning.GetModifier(levelNumber);
    } else if constexpr (std::is_same_v<Entry, LevelCharacterData>) {
      return levelCharacterData.GetModifier(levelNumber);
    } else {
      return boards.GetModifier(levelNumber);
    }
  }
  void ApplyModifiersToLevel(int levelNumber, Shared<LevelInfo> level) const;
  /// For authoring: makes the entries of one level from its document.
  void ParseLevelData(int levelNumber, const LevelInfo& level);

  void ReadFrom(const Json& json);
  Json WriteJson() const;
};

/// The level modifiers by map name.
class LevelModifiersWrapper {
 public:
  Shared<LevelModifiersData> GetModifiersForMap(std::string_view mapName) const {
    return maps.GetOr(mapName);
  }

  void ReadFrom(const Json& json);
  Json WriteJson() const;

  OrderedMap<std::string, Shared<LevelModifiersData>> maps;
};

/// The same map under its other name; the global configuration does not use it.
using LevelModifiersDictionary = LevelModifiersWrapper;

}  // namespace quillmoor
