#pragma once

#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/levels/document/ControllerInfo.h"
#include "game/match3/levels/goals/ConditionSerializers.h"

namespace quillmoor {

/// A mark on the bar of a timed level.
struct Prize {
  ENGINE_STRUCT(Prize)

  int percentageToGrant = 0;
};

/// One board of a level.
struct BoardInfo {
  ENGINE_STRUCT(BoardInfo)

  static constexpr const char* BOARD_PREFAB_TOKEN = "BoardTemplate";

  int NumRows = 0;
  int NumCols = 0;
  std::vector<CellInfo> Cells;              ///< Row by row from the top.
  std::vector<SpawnerRuleInfo> spawnRules;  ///< By `BoardSpawnRuleType`.
  std::vector<ControllerInfo> Controllers;
  std::vector<std::string> BoardPiecePrefabNames;
  std::vector<std::string> TilePrefabNames;
  bool hasWallPieces = false;
  std::vector<Prize> prizes;
  /// By the serializer's full class name. Only the first board's lose conditions are used.
  OrderedMap<std::string, Shared<AbstractWinConditionSerializer>> WinConditions;
  OrderedMap<std::string, Shared<AbstractLoseConditionSerializer>> LoseConditions;
  std::set<std::string, std::less<>> _controllersOnBoard;

  /// Throws std::out_of_range when the document has too few cells.
  const CellInfo& CellAt(int row, int col) const { return Cells.at(row * NumCols + col); }

  /// The board's goals of one kind.
  template <class Serializer>
  std::vector<Shared<Serializer>> WinConditionsOf() const {
    std::vector<Shared<Serializer>> found;
    for (const auto& [name, condition] : WinConditions) {
      if (auto serializer = condition.template As<Serializer>()) found.push_back(serializer);
    }
    return found;
  }

  // The document holds the conditions as JSON inside a string.
  std::string winConditionsJson() const;
  std::string loseConditionsJson() const;
  void SetWinConditionsJson(const std::string& text);
  void SetLoseConditionsJson(const std::string& text);

  /// Known once the board has been built.
  bool IsControllerOnBoard(std::string_view id) const { return _controllersOnBoard.contains(id); }
  void AddControllerReferenceToBoard(const ControllerInfo& controller) {
    _controllersOnBoard.insert(controller.Id);
  }
  void DelTilePrefabName(std::string_view name) { std::erase(TilePrefabNames, name); }

  /// Builds the level's board number `index`. Throws when a template or a cell is missing.
  Ref<SceneObject> ToGameObject(int index, Ref<Transform> parent, const TemplateMap& templates);
};

}  // namespace quillmoor
