/*
 * Turns the text of a level document into a LevelInfo, and that into a scene object with one Board
 * per entry. The text is parsed, stripped of nulls and read into the described fields.
 * GetRequiredPrefabsAsync then gathers the templates that the boards name, and ToGameObject takes
 * such a map to build from. Loading is asynchronous but building is not, so the map has to be
 * complete before the build starts.
 */
#include "game/match3/levels/document/LevelInfo.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/levels/lose/LoseMoves.h"

namespace quillmoor {
namespace {

/// A null member reads as an absent one, so that it keeps its default.
void DropNulls(Json& json) {
  // Only object members are erased; a null that is an array item stays, so later items keep their
  // index. {"a": null, "b": [null, 1]} becomes {"b": [null, 1]}.
  if (json.IsArray()) {
    for (Json& item : json.MutableItems()) DropNulls(item);
  } else if (json.IsObject()) {
    json.MutableMembers().EraseIf([](const auto& member) { return member.second.IsNull(); });
    for (auto& [name, member] : json.MutableMembers()) DropNulls(member);
  }
}

// The tokens are searched for anywhere in the name, so a name that merely contains one counts as
// having no template.
bool HasTemplate(std::string_view tileName) {
  return std::ranges::none_of(
      std::array{TileInfo::DEFAULT_ID_TOKEN, TileInfo::EMPTY_ID_TOKEN, TileInfo::EXCLUDED_TILE},
      [&](const char* token) { return tileName.find(token) != tileName.npos; });
}

Task<> LoadAndAddPrefabAsync(std::string name, std::string pathPrefix,
                             Shared<TemplateMap> templates) {
  const std::string address = pathPrefix + name + ".prefab";
  // Callers await each load before starting the next, so this check sees all earlier results and a
  // name shared by several boards is loaded once.
  if (name.empty() || templates->contains(name) || !Assets::Exists(address)) co_return;
  if (const Ref<SceneObject> prefab = co_await Assets::Load<SceneObject>(address))
    templates->emplace(name, prefab);
}

}  // namespace

ENGINE_DESCRIBE(LevelCharacterInfo) { ENGINE_FIELDS(characterName, displayName, charge); }

ENGINE_DESCRIBE(LevelInfo) {
  ENGINE_FIELDS(boards, boardTransitionType, layoutPrefab, roundConfig, roundAnimationConfig,
                dontAddColorsEarlyDuringFreeFall, characters, levelCharacterInfos,
                recommendedLevelCharacterName, disableCharacterPowerUp,
                disableScalingCharacterPowerUpCharge, excludeFromPlayerSkillTier,
                internalDifficultyCategory, messagedDifficultyCategory, lockPrelevelBoosts,
                fileAddress);
}

Shared<LevelInfo> LevelInfo::CreateLevelFromString(std::string_view text) {
  Json document = Json::Parse(text, "level document");
  if (!document.IsObject()) throw JsonError("a level document is an object");
  // Must come before ReadJson, which would otherwise meet the nulls.
  DropNulls(document);
  const auto level = MakeShared<LevelInfo>();
  ReadJson(document, *level);
  return level;
}

Shared<LoseMovesSerializer> LevelInfo::LoseMovesSerializer() const {
  if (boards.empty()) return nullptr;
  // Lose conditions are keyed by full type name. The namespace is spelled out because inside the
  // class the plain name means this method.
  const std::string& key = quillmoor::LoseMovesSerializer::StaticType().FullName();
  return boards.front().LoseConditions.GetOr(key).As<quillmoor::LoseMovesSerializer>();
}

void LevelInfo::ApplyLevelCharacter(std::vector<Shared<LevelCharacterInfo>> offered,
                                    std::string recommended) {
  levelCharacterInfos = std::move(offered);
  recommendedLevelCharacterName = std::move(recommended);
}

// One map keyed by bare name serves all the folders, so if a board piece and a tile share a name,
// the first one loaded is kept and the other skipped.
Task<TemplateMap> LevelInfo::GetRequiredPrefabsAsync() {
  const auto templates = MakeShared<TemplateMap>();
  for (const BoardInfo& board : boards) {
    for (const std::string& name : board.BoardPiecePrefabNames) {
      co_await LoadAndAddPrefabAsync(name, "Match3/BoardPieces/", templates);
    }
    for (const std::string& name : board.TilePrefabNames) {
      if (HasTemplate(name)) co_await LoadAndAddPrefabAsync(name, "Match3/Tiles/", templates);
    }
    for (const ControllerInfo& controller : board.Controllers) {
      co_await LoadAndAddPrefabAsync(controller.Id, "Match3/Controllers/", templates);
    }
  }
  co_await LoadAndAddPrefabAsync(BoardInfo::BOARD_PREFAB_TOKEN, "Match3/", templates);
  co_return *templates;
}

Ref<SceneObject> LevelInfo::ToGameObject(std::string levelName, const TemplateMap& templates) {
  const Ref<SceneObject> object = SceneObject::Create(levelName);
  const auto level = object->AddComponent<MultiBoardLevel>();
  // Set before the boards are built, and left in place even if one of them fails.
  ValidPrefabs = templates;
  for (BoardInfo& board : boards) {
    // Counts the boards built so far, so the first gets 0; the log adds one and calls it board 1.
    const int index = static_cast<int>(level->boards.size());
    // One failing board discards the whole level, including the boards already built.
    try {
      level->boards.push_back(
          board.ToGameObject(index, object->transform, templates)->GetComponent<Board>());
    } catch (const std::exception& error) {
      Log::Error("Board {} of level {} cannot be built: {}", index + 1, levelName, error.what());
      DestroyImmediate(object);  // Before any half-built cell starts.
      return nullptr;
    }
  }
  level->characters = characters;
  level->levelCharacterInfos = levelCharacterInfos;
  level->boardTransitionType = boardTransitionType;
  // With several boards the root takes the first one's layer; a single board leaves the root's
  // layer as it was.
  if (level->boards.size() > 1) object->SetLayer(level->boards.front()->sceneObject->Layer());
  return object;
}

}  // namespace quillmoor
