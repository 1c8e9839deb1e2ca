/*
 * Describes a board record to the reflection system and converts its win and lose conditions to
 * and from text. Each condition map is written as one JSON object, keyed by class name, and dumped
 * into a string; reading reverses this and asks LevelDataController for a serializer for each
 * name. Building the board is handed to a BoardBuilder made for that one call.
 */
#include "game/match3/levels/document/BoardInfo.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/building/BoardBuilder.h"

namespace quillmoor {
namespace {

// A map with serializers A and B becomes the text of {"A": {...}, "B": {...}}; an empty map
// becomes an empty object.
template <class Conditions>
std::string WriteContainer(const Conditions& conditions) {
  Json container = Json::Object();
  for (const auto& [className, serializer] : conditions)
    container.Set(className, ToJson(*serializer));
  return container.Dump();
}

template <class Conditions, class Reader>
void ReadContainer(const std::string& text, Conditions& conditions, Reader read) {
  // Clearing first makes a read replace the old conditions, not add to them, and empty text then
  // means that there are none.
  conditions.clear();
  if (text.empty()) return;
  const Json container = Json::Parse(text, "conditions");
  for (const auto& [className, payload] : container.Members())
    conditions[className] = read(className, payload);
}

}  // namespace

ENGINE_DESCRIBE(Prize) { ENGINE_FIELDS(percentageToGrant); }

ENGINE_DESCRIBE(BoardInfo) {
  ENGINE_FIELDS(prizes);
  ENGINE_FIELDS(NumRows, NumCols, Cells, spawnRules, Controllers, BoardPiecePrefabNames,
                TilePrefabNames, hasWallPieces);
  // The maps go through string properties because the document stores them as text, under key
  // names that differ from the accessors' names.
  type.Property("WinConditions", &Self::winConditionsJson, &Self::SetWinConditionsJson);
  type.Property("LoseConditions", &Self::loseConditionsJson, &Self::SetLoseConditionsJson);
}

std::string BoardInfo::winConditionsJson() const { return WriteContainer(WinConditions); }
std::string BoardInfo::loseConditionsJson() const { return WriteContainer(LoseConditions); }

void BoardInfo::SetWinConditionsJson(const std::string& text) {
  ReadContainer(text, WinConditions, &LevelDataController::GetWinCondition);
}

void BoardInfo::SetLoseConditionsJson(const std::string& text) {
  ReadContainer(text, LoseConditions, &LevelDataController::GetLoseCondition);
}

// The builder holds references to this record and to the templates, so both must stay alive until
// Build returns.
Ref<SceneObject> BoardInfo::ToGameObject(int index, Ref<Transform> parent,
                                         const TemplateMap& templates) {
  return BoardBuilder(*this, templates).Build(index, parent);
}

}  // namespace quillmoor
