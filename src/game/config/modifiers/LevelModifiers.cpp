/*
 * Holds remote changes to levels as a tree: by map, then by kind, then by level key. ReadFrom
 * replaces an object's contents from JSON and WriteJson gives them back under the same keys.
 * Create fills an entry from an existing level, while ApplyModifiersToLevel runs the level's entry
 * of each kind over it. Replacements sit in the same tree, but applying passes over them, since
 * their type is not an ILevelModifier.
 */
#include "game/config/modifiers/LevelModifiers.h"

#include "engine/reflect/Codec.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/collect/CollectSerializers.h"
#include "game/match3/levels/lose/LoseMoves.h"

namespace quillmoor {
namespace {

// Applying and creating both find a board's collect goal by this key.
constexpr char kWinCollect[] = "Pelvar.Quillmoor.MatchGame.WinCollectSerializer";

}  // namespace

// Level 12 gives "Level12", without padding; JSON keys must have this exact form to be found.
std::string ILevelModifierWrapper::GetLevelKeyForIndex(int levelNumber) {
  return "Level" + std::to_string(levelNumber);
}

void LevelReplacementData::ReadFrom(const Json& json) {
  mapName = json["mapName"].StringOr();
  levelIndex = json["levelIndex"].IntOr();
}

Json LevelReplacementData::WriteJson() const {
  return Json::Object({{"mapName", mapName}, {"levelIndex", levelIndex}});
}

void LevelTunningData::ApplyModifiers(LevelInfo& level) const {
  if (const auto moves = level.LoseMovesSerializer()) moves->startMoves = startMoves;
}

// Without a moves serializer the entry keeps its startMoves, which is 0 for a new one.
void LevelTunningData::Create(const LevelInfo& level) {
  if (const auto moves = level.LoseMovesSerializer()) startMoves = moves->startMoves;
}

void LevelTunningData::ReadFrom(const Json& json) { startMoves = json["startMoves"].IntOr(); }

Json LevelTunningData::WriteJson() const { return Json::Object({{"startMoves", startMoves}}); }

void LevelCharacterData::ApplyModifiers(LevelInfo& level) const {
  level.ApplyLevelCharacter(levelCharacters, recommendedLevelCharacterName);
}

// Null characters are skipped. The last argument is the charge, recorded as 0 whatever the level's
// character holds.
void LevelCharacterData::Create(const LevelInfo& level) {
  levelCharacters.clear();
  for (const auto& character : level.levelCharacterInfos) {
    if (character)
      levelCharacters.push_back(
          MakeShared<LevelCharacterInfo>(character->characterName, character->displayName, 0));
  }
  recommendedLevelCharacterName = level.recommendedLevelCharacterName;
}

void LevelCharacterData::ReadFrom(const Json& json) {
  levelCharacters.clear();
  const Json& characters = json["levelCharacterInfos"];
  for (const Json& character : characters.IsArray() ? characters.Items() : Json().Items()) {
    levelCharacters.push_back(MakeShared<LevelCharacterInfo>(character["characterName"].StringOr(),
                                                             character["displayName"].StringOr(),
                                                             character["charge"].IntOr()));
  }
  recommendedLevelCharacterName = json["recommendedLevelCharacterName"].StringOr();
}

Json LevelCharacterData::WriteJson() const {
  Json characters = Json::Array();
  for (const auto& character : levelCharacters) {
    characters.Push(Json::Object({{"characterName", character->characterName},
                                  {"displayName", character->displayName},
                                  {"charge", character->charge}}));
  }
  return Json::Object({{"levelCharacterInfos", characters},
                       {"recommendedLevelCharacterName", recommendedLevelCharacterName}});
}

void WinCollectDestroyTiles::ReadFrom(const Json& json) {
  tileType = json["tileType"].IntOr();
  isRequireAll = json["isRequireAll"].BoolOr();
  isByColor = json["isByColor"].BoolOr();
  tileColor = json["tileColor"].IntOr();
  // This fallback matches the member's initial value, so an entry read without the key equals a
  // fresh one.
  numberRequired = json["numberRequired"].IntOr(5);
  current = json["current"].IntOr();
  totalNumberRequired = json["totalNumberRequired"].IntOr();
}

Json WinCollectDestroyTiles::WriteJson() const {
  return Json::Object({{"tileType", tileType},
                       {"isRequireAll", isRequireAll},
                       {"isByColor", isByColor},
                       {"tileColor", tileColor},
                       {"numberRequired", numberRequired},
                       {"current", current},
                       {"totalNumberRequired", totalNumberRequired}});
}

// Pairs records with boards by index, up to the shorter list. With three boards and two records
// the third board is untouched; with more records than boards the surplus is ignored.
void BoardsModifierWrapper::ApplyModifiers(LevelInfo& level) const {
  const size_t count = std::min(level.boards.size(), boards.size());
  for (size_t index = 0; index < count; ++index) {
    BoardInfo& board = level.boards[index];
    const BoardsModifiersData& changes = boards[index];
    if (changes.spawnRules) board.spawnRules = *changes.spawnRules;
    // From here on only the goal is concerned: the spawn rules have been replaced already, and a
    // board without a collect goal is not given one.
    if (!changes.winCollect) continue;
    const auto* goal = board.WinConditions.Find(kWinCollect);
    const auto collect = goal ? goal->As<WinCollectSerializer>() : nullptr;
    if (!collect) continue;
    // The given entries replace the old ones rather than joining them. An empty list therefore
    // clears the goal's tiles, while an absent list never gets this far.
    collect->destroyTiles.clear();
    for (const WinCollectDestroyTiles& tiles : *changes.winCollect) {
      collect->destroyTiles.push_back(
          MakeShared<DestroyTilesPair>(tiles.tileType, tiles.isRequireAll, tiles.isByColor,
                                       tiles.tileColor, tiles.numberRequired, tiles.current));
      collect->destroyTiles.back()->totalNumberRequired = tiles.totalNumberRequired;
    }
  }
}

void BoardsModifierWrapper::Create(const LevelInfo& level) {
  boards.clear();
  for (const BoardInfo& board : level.boards) {
    BoardsModifiersData& record = boards.emplace_back();
    record.spawnRules = board.spawnRules;
    // Makes the list present even when the board has no collect goal, so a created record holds
    // both parts and is written with an empty array in that case.
    record.winCollect.emplace();
    const auto* goal = board.WinConditions.Find(kWinCollect);
    const auto collect = goal ? goal->As<WinCollectSerializer>() : nullptr;
    for (const auto& pair : collect ? collect->destroyTiles : DestroyTilesList()) {
      // Filled by position, so the values must follow the order in which WinCollectDestroyTiles
      // declares its members.
      record.winCollect->push_back({pair->tileType, pair->isRequireAll, pair->isByColor,
                                    pair->tileColor, pair->numberRequired, pair->current,
                                    pair->totalNumberRequired});
    }
  }
}

void BoardsModifierWrapper::ReadFrom(const Json& json) {
  boards.clear();
  for (const Json& record : json.IsArray() ? json.Items() : Json().Items()) {
    // A record is added even when it has neither part, because its position decides which board it
    // changes. To change only the second board, the array needs an empty object first.
    BoardsModifiersData& board = boards.emplace_back();
    if (record["spawnRules"].IsArray())
      board.spawnRules = FromJson<std::vector<SpawnerRuleInfo>>(record["spawnRules"]);
    if (record["winCollect"].IsArray()) {
      // Present before the loop, so an empty array counts as a given, empty goal and not as no
      // change.
      board.winCollect.emplace();
      for (const Json& tiles : record["winCollect"].Items())
        board.winCollect->emplace_back().ReadFrom(tiles);
    }
  }
}

// An absent part is left out of its record, so reading it back leaves it absent. A record with no
// parts is still pushed, to keep the later ones at their board's index.
Json BoardsModifierWrapper::WriteJson() const {
  Json records = Json::Array();
  for (const BoardsModifiersData& board : boards) {
    Json record = Json::Object();
    if (board.spawnRules) record.Set("spawnRules", ToJson(*board.spawnRules));
    if (board.winCollect) {
      Json tiles = Json::Array();
      for (const auto& entry : *board.winCollect) tiles.Push(entry.WriteJson());
      record.Set("winCollect", tiles);
    }
    records.Push(record);
  }
  return records;
}

// The pointers lead to this object's own members, so they must not outlive it. Their order is the
// order of application.
std::vector<const ILevelModifierWrapper*> LevelModifiersData::AllModifiers() const {
  return {&levelReplacements, &levelTunning, &levelCharacterData, &boards};
}

// Each kind looks up the level's key by itself; one without an entry for that level changes
// nothing.
void LevelModifiersData::ApplyModifiersToLevel(int levelNumber, Shared<LevelInfo> level) const {
  if (!level) return;
  for (const ILevelModifierWrapper* modifier : AllModifiers())
    modifier->ApplyModifiersToLevel(levelNumber, *level);
}

// Meant to run once for each level number: a second call throws at the tuning entry, before
// anything has changed. Replacements are left out because they are not made from levels.
void LevelModifiersData::ParseLevelData(int levelNumber, const LevelInfo& level) {
  levelTunning.Create(levelNumber, level);
  levelCharacterData.Create(levelNumber, level);
  boards.Create(levelNumber, level);
}

// Two of these keys differ from their members' names, "levelReplacement" and "levelCharacters";
// they must stay the same as in WriteJson.
void LevelModifiersData::ReadFrom(const Json& json) {
  levelReplacements.ReadFrom(json["levelReplacement"]);
  levelTunning.ReadFrom(json["levelTunning"]);
  levelCharacterData.ReadFrom(json["levelCharacters"]);
  boards.ReadFrom(json["boards"]);
}

Json LevelModifiersData::WriteJson() const {
  return Json::Object({{"levelReplacement", levelReplacements.WriteJson()},
                       {"levelTunning", levelTunning.WriteJson()},
                       {"levelCharacters", levelCharacterData.WriteJson()},
                       {"boards", boards.WriteJson()}});
}

void LevelModifiersWrapper::ReadFrom(const Json& json) {
  // Cleared before the test, so JSON that is no object leaves no maps instead of the earlier ones.
  maps = {};
  if (!json.IsObject()) return;
  for (const auto& [map, modifiers] : json.Members()) {
    const auto data = MakeShared<LevelModifiersData>();
    data->ReadFrom(modifiers);
    maps[map] = data;
  }
}

Json LevelModifiersWrapper::WriteJson() const {
  Json json = Json::Object();
  // Each map's data is used without a null test, so a null must not be stored in the maps.
  for (const auto& [map, modifiers] : maps) json.Set(map, modifiers->WriteJson());
  return json;
}

}  // namespace quillmoor
