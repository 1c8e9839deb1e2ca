#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/match3/board/CellRange.h"
#include "game/match3/characters/actions/tiles/CollectTileAction.h"
#include "game/match3/config/legacy/LegacyConfigurationData.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"

namespace quillmoor {

/// A rectangle of cells that a character's action keeps to.
struct FilterInZone : CellRange {
  ENGINE_STRUCT(FilterInZone)
};

/// A cell, with an offset within it of -0.5 to 0.5.
struct PieceCoords {
  ENGINE_STRUCT(PieceCoords)

  PieceCoords() = default;
  PieceCoords(int row, int col) : row(row), col(col) {}

  int row = 0;
  int col = 0;
  float horizontalOffset = 0;
  float verticalOffset = 0;
};

/// A point of the screen in percent of its width and height, from the bottom left.
struct ScreenCoords {
  ENGINE_STRUCT(ScreenCoords)

  float widthPercentage = 0;
  float heightPercentage = 0;
};

struct CharactersSelectTargetSerializer {
  ENGINE_STRUCT(CharactersSelectTargetSerializer)

  int ammountOfTarget = 0;
  bool useAllBoard = true;
  bool priorizeTilesInPossibleMatch = false;
  bool targetNormalTilesWhenNoTarget = false;
  std::vector<SpecificSenderData> seekTargetsData;
  std::vector<FilterInZone> zoneFilters;
  bool showTarget = false;
  bool showZone = false;

  static CharactersSelectTargetSerializer Deserialize(const Json& value);
};

struct CharactersMoveCharactersAroundSerializer {
  ENGINE_STRUCT(CharactersMoveCharactersAroundSerializer)

  std::vector<PieceCoords> moveCharacterToCoords;
  bool isRandomOrder = false;
  ScreenCoords exitScreenCoords;

  static CharactersMoveCharactersAroundSerializer Deserialize(const Json& value);
};

struct CharactersExpandBoardSerializer {
  ENGINE_STRUCT(CharactersExpandBoardSerializer)

  std::vector<FilterInZone> zonesToExpand;
  bool showZones = false;

  static CharactersExpandBoardSerializer Deserialize(const Json& value);
};

/// An offset a graphic thrown at a character is given.
struct ThrowGraphicParameter {
  ENGINE_STRUCT(ThrowGraphicParameter)

  float vector_x = 0;
  float vector_y = 0;
  float vector_z = 0;
};

enum class ThrowGraphicAction { SetOffset };

struct ThrowGraphicAtCharacterSerializer {
  ENGINE_STRUCT(ThrowGraphicAtCharacterSerializer)

  std::vector<ThrowGraphicAction> actions;
  std::vector<int> turns;
  std::vector<ThrowGraphicParameter> parameters;

  static ThrowGraphicAtCharacterSerializer Deserialize(const Json& value);
};

/// A board actor's record in a level: which template to place, how it is hit and how it takes its
/// turns, with the sub-records of the abilities its description names. Each kind adds its fields.
class AbstractCharacterSerializer : public Object {
  ENGINE_TYPE(AbstractCharacterSerializer, Object)

 public:
  std::string prefab;
  int position = 0;
  bool isInmortal = false;
  int hits = 0;
  int tileColor = 0;
  int maxActionsExecutions = -1;  ///< -1 for no limit.
  bool invokeOnStableBoard = true;
  bool actsAlone = false;
  int priority = 0;
  bool selectTargetIsActive = false;
  bool moveCharactersAroundIsActive = false;
  bool throwGraphicAtCharacterIsActive = false;
  bool expandBoardIsActive = false;
  CharactersSelectTargetSerializer characterSelectTarget;
  CharactersMoveCharactersAroundSerializer charactersMoveCharactersAround;
  CharactersExpandBoardSerializer characterExpandBoardSerializer;
  ThrowGraphicAtCharacterSerializer throwGraphicAtCharacterSerializer;

  /// A record of the kind that the description names (collect when none), read from the level.
  /// Throws, naming the key, when a required one is missing or of the wrong type.
  static Shared<AbstractCharacterSerializer> Read(const CharacterInfo& characterInfo,
                                                  const Json& dictionary);
  /// The same with a kind named by its class.
  static Shared<AbstractCharacterSerializer> Read(std::string_view kind, const Json& dictionary);

  virtual Shared<AbstractCharacterSerializer> Deserialize(const Json& dictionary,
                                                          const CharacterInfo& characterInfo);
  void LoadCharacterInfo(const CharacterInfo& characterInfo);
  Shared<AbstractCharacterSerializer> Clone() const;

 protected:
  void DeserializeGenericInfo(const Json& dictionary, const CharacterInfo& characterInfo);
  /// The kind's own fields.
  virtual void DeserializeOwn(const Json& /*dictionary*/) {}

  Shared<AbstractCharacterSerializer> newCharacter;
  Json characterDictionary;
};

/// An actor that collects the tiles of one goal.
class CharacterCollectSerializer : public AbstractCharacterSerializer {
  ENGINE_TYPE(CharacterCollectSerializer, AbstractCharacterSerializer)

 public:
  Shared<DestroyTilesPair> destroyTilePair;
  CharactersRecipesOffset recipeOffset;

  /// The number required at the level's difficulty (0 normal, 1 expert, 2 master): expert adds the
  /// medium offset, except on a restart or where the record gives none.
  static int NumberRequired(int number, const CharactersRecipesOffset& offset, int difficulty,
                            bool isRestart);

 protected:
  void DeserializeOwn(const Json& dictionary) override;
};

/// An actor that collects the tiles of several goals.
class CharacterMultipleCollectSerializer : public AbstractCharacterSerializer {
  ENGINE_TYPE(CharacterMultipleCollectSerializer, AbstractCharacterSerializer)

 public:
  std::vector<Shared<DestroyTilesPair>> destroyTilePairs;
  std::vector<CharactersRecipesOffset> recipeOffsets;

 protected:
  void DeserializeOwn(const Json& dictionary) override;
};

/// An actor that acts every so many turns.
class CharacterTurnSerializer : public AbstractCharacterSerializer {
  ENGINE_TYPE(CharacterTurnSerializer, AbstractCharacterSerializer)

 public:
  int repeatActionInvokeMaxTimes = 0;
  int waitNturnsBeforeFirstActionInvocation = 0;
  int doActionAfterTurns = 0;

 protected:
  void DeserializeOwn(const Json& dictionary) override;
};

}  // namespace quillmoor
