/*
 * Turns the JSON of a level's board actor into a typed record. Both `Read` overloads create an
 * object of the wanted kind by its class name and use it as a prototype. Its `Deserialize` then
 * makes a second object of the same kind, fills the shared part first and lets the kind read its
 * own fields last. A missing required key throws and so ends the whole read, while optional keys
 * carry a default. Ability sub-records are read just where the character's description asks for
 * them.
 */
#include "game/match3/characters/records/AbstractCharacterSerializer.h"

#include "engine/reflect/Describe.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"

namespace quillmoor {
namespace {

constexpr int kNoOffset = -999;

// A value that is no object counts as having no keys, so callers get the same missing-key error
// for it. The reference points into `dictionary`, which has to outlive it.
const Json& Required(const Json& dictionary, std::string_view key) {
  const Json* value = dictionary.IsObject() ? dictionary.Find(key) : nullptr;
  if (!value) throw std::runtime_error(fmt::format("the key \"{}\" is missing", key));
  return *value;
}

// There is no default and no conversion: the text "3" throws rather than being read as 3.
int RequiredInt(const Json& dictionary, std::string_view key) {
  const Json& value = Required(dictionary, key);
  if (!value.IsInt()) throw std::runtime_error(fmt::format("\"{}\" is no whole number", key));
  return value.AsInt();
}

bool RequiredBool(const Json& dictionary, std::string_view key) {
  const Json& value = Required(dictionary, key);
  if (!value.IsBool()) throw std::runtime_error(fmt::format("\"{}\" is no truth value", key));
  return value.AsBool();
}

/// Each object of a required list; any other value leaves the list empty.
template <class Read>
void ForEachObject(const Json& dictionary, std::string_view key, Read read) {
  // The key itself has to be there even when the list is empty: a missing one throws, while null
  // or a number just returns without calling `read`.
  const Json& list = Required(dictionary, key);
  if (!list.IsArray()) return;
  for (const Json& item : list.Items()) {
    // Items are skipped one by one, so of an object, a 7 and another object both objects are read,
    // and the second of them moves up a place.
    if (item.IsObject()) read(item);
  }
}

// Values are matched to the fields by position, so their order has to follow the range's own. Each
// bound falls back to 0 separately: an item with just "rangeEndRow": 3 gives origin 0,0 and end
// 3,0.
FilterInZone ZoneOf(const Json& item) {
  return {TypedReads::TryGetValue(item, "rangeOriginRow", 0),
          TypedReads::TryGetValue(item, "rangeOriginCol", 0),
          TypedReads::TryGetValue(item, "rangeEndRow", 0),
          TypedReads::TryGetValue(item, "rangeEndCol", 0)};
}

Shared<DestroyTilesPair> GoalEntry(const Json& item) {
  // `numberRequired` takes precedence: with numberRequired 8 and number 3 the goal asks for 8.
  // `number` is looked at only where the first key is absent, and with neither key the goal asks
  // for 5.
  const int number = item.Contains("numberRequired")
                         ? TypedReads::TryGetValue(item, "numberRequired", 5)
                         : TypedReads::TryGetValue(item, "number", 5);
  // The arguments are plain ints and bools told apart by position alone, so two swapped ones would
  // still compile.
  return MakeShared<DestroyTilesPair>(TypedReads::TryGetValue(item, "tileType", 0),
                                      TypedReads::TryGetValue(item, "isRequireAll", false),
                                      TypedReads::TryGetValue(item, "isByColor", false),
                                      TypedReads::TryGetValue(item, "tileColor", 0), number,
                                      TypedReads::TryGetValue(item, "current", 0));
}

}  // namespace

// All four fields are inherited from CellRange; FilterInZone declares none of its own.
ENGINE_DESCRIBE(FilterInZone) {
  ENGINE_FIELDS(rangeOriginRow, rangeOriginCol, rangeEndRow, rangeEndCol);
}
ENGINE_DESCRIBE(PieceCoords) { ENGINE_FIELDS(row, col, horizontalOffset, verticalOffset); }
ENGINE_DESCRIBE(ScreenCoords) { ENGINE_FIELDS(widthPercentage, heightPercentage); }
ENGINE_DESCRIBE(CharactersSelectTargetSerializer) {
  ENGINE_FIELDS(ammountOfTarget, useAllBoard, priorizeTilesInPossibleMatch,
                targetNormalTilesWhenNoTarget, zoneFilters);
}
ENGINE_DESCRIBE(CharactersMoveCharactersAroundSerializer) {
  ENGINE_FIELDS(moveCharacterToCoords, isRandomOrder, exitScreenCoords);
}
ENGINE_DESCRIBE(CharactersExpandBoardSerializer) { ENGINE_FIELDS(zonesToExpand); }
ENGINE_DESCRIBE(ThrowGraphicParameter) { ENGINE_FIELDS(vector_x, vector_y, vector_z); }
ENGINE_DESCRIBE(ThrowGraphicAtCharacterSerializer) { ENGINE_FIELDS(actions, turns, parameters); }
ENGINE_DESCRIBE(AbstractCharacterSerializer) {
  ENGINE_FIELDS(prefab, position, isInmortal, hits, tileColor, maxActionsExecutions,
                invokeOnStableBoard, actsAlone, priority, selectTargetIsActive,
                moveCharactersAroundIsActive, throwGraphicAtCharacterIsActive, expandBoardIsActive,
                characterSelectTarget, charactersMoveCharactersAround,
                characterExpandBoardSerializer, throwGraphicAtCharacterSerializer);
}
ENGINE_DESCRIBE(CharacterCollectSerializer) { ENGINE_FIELDS(destroyTilePair, recipeOffset); }
ENGINE_DESCRIBE(CharacterMultipleCollectSerializer) {
  ENGINE_FIELDS(destroyTilePairs, recipeOffsets);
}
ENGINE_DESCRIBE(CharacterTurnSerializer) {
  ENGINE_FIELDS(repeatActionInvokeMaxTimes, waitNturnsBeforeFirstActionInvocation,
                doActionAfterTurns);
}

// The sub-records.

CharactersSelectTargetSerializer CharactersSelectTargetSerializer::Deserialize(const Json& value) {
  CharactersSelectTargetSerializer record;
  // A value that is no object gives the defaults without looking for any key. Once it is an
  // object, both `seekTargetsData` and `zoneFilters` have to be present, or the read throws.
  if (!value.IsObject()) return record;
  // These fallbacks equal the initialisers in the struct, so an absent key and an absent record
  // mean the same: no targets, the whole board. Change both places together.
  record.ammountOfTarget = TypedReads::TryGetValue(value, "ammountOfTarget", 0);
  record.useAllBoard = TypedReads::TryGetValue(value, "useAllBoard", true);
  record.priorizeTilesInPossibleMatch =
      TypedReads::TryGetValue(value, "priorizeTilesInPossibleMatch", false);
  record.targetNormalTilesWhenNoTarget =
      TypedReads::TryGetValue(value, "targetNormalTilesWhenNoTarget", false);
  ForEachObject(value, "seekTargetsData", [&](const Json& item) {
    SpecificSenderData filter;
    filter.ifByColorOnlyNormals = TypedReads::TryGetValue(item, "ifByColorOnlyNormals", false);
    filter.isByColor = TypedReads::TryGetValue(item, "isByColor", false);
    filter.tileType = TypedReads::TryGetValue(item, "tileType", 0);
    filter.specificColor = TypedReads::TryGetValue(item, "specificColor", 0);
    record.seekTargetsData.push_back(filter);
  });
  ForEachObject(value, "zoneFilters",
                [&](const Json& item) { record.zoneFilters.push_back(ZoneOf(item)); });
  return record;
}

CharactersMoveCharactersAroundSerializer CharactersMoveCharactersAroundSerializer::Deserialize(
    const Json& value) {
  CharactersMoveCharactersAroundSerializer record;
  if (!value.IsObject()) return record;
  const Json& coords = Required(value, "moveCharacterToCoords");
  // Any value other than a list ends the read here, before `isRandomOrder` is looked at, which
  // then stays false.
  if (!coords.IsArray()) return record;
  for (const Json& item : coords.Items()) {
    if (!item.IsObject()) continue;
    PieceCoords cell(TypedReads::TryGetValue(item, "row", 0),
                     TypedReads::TryGetValue(item, "col", 0));
    cell.horizontalOffset = TypedReads::TryGetValue(item, "horizontalOffset", 0.f);
    cell.verticalOffset = TypedReads::TryGetValue(item, "verticalOffset", 0.f);
    record.moveCharacterToCoords.push_back(cell);
  }
  record.isRandomOrder = TypedReads::TryGetValue(value, "isRandomOrder", false);
  return record;
}

CharactersExpandBoardSerializer CharactersExpandBoardSerializer::Deserialize(const Json& value) {
  CharactersExpandBoardSerializer record;
  if (!value.IsObject()) return record;
  ForEachObject(value, "zonesToExpand",
                [&](const Json& item) { record.zonesToExpand.push_back(ZoneOf(item)); });
  return record;
}

// All three keys are required once the value is an object, yet each list is filled on its own. A
// skipped entry leaves no gap: turns of 2, "x" and 5 become 2 and 5, so an index in one list need
// not match the same index in the JSON.
ThrowGraphicAtCharacterSerializer ThrowGraphicAtCharacterSerializer::Deserialize(
    const Json& value) {
  ThrowGraphicAtCharacterSerializer record;
  if (!value.IsObject()) return record;
  if (const Json& actions = Required(value, "actions"); actions.IsArray()) {
    for (const Json& item : actions.Items()) {
      const std::string name = item.StringOr();
      // Entries without text are passed over, but an unknown name throws and rejects the whole
      // record. A new ThrowGraphicAction value needs its name handled here.
      if (name.empty()) continue;
      if (name != "SetOffset")
        throw std::runtime_error(fmt::format("there is no throw action {}", name));
      record.actions.push_back(ThrowGraphicAction::SetOffset);
    }
  }
  if (const Json& turns = Required(value, "turns"); turns.IsArray()) {
    for (const Json& item : turns.Items()) {
      if (item.IsInt()) record.turns.push_back(item.AsInt());
    }
  }
  ForEachObject(value, "parameters", [&](const Json& item) {
    record.parameters.push_back({TypedReads::TryGetValue(item, "vector_x", 0.f),
                                 TypedReads::TryGetValue(item, "vector_y", 0.f),
                                 TypedReads::TryGetValue(item, "vector_z", 0.f)});
  });
  return record;
}

// The records.

Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Read(
    const CharacterInfo& characterInfo, const Json& dictionary) {
  // An action type that names no known kind is not reported; it is read as collect. Such an entry
  // still has to carry `destroyTilePair`, because the collect kind requires it.
  const auto reader = CreateByName<AbstractCharacterSerializer>(characterInfo.actionType);
  const auto kind = reader ? reader : MakeShared<CharacterCollectSerializer>();
  return kind->Deserialize(dictionary, characterInfo);
}

Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Read(std::string_view kind,
                                                                      const Json& dictionary) {
  const auto reader = CreateByName<AbstractCharacterSerializer>(kind);
  if (!reader) throw std::runtime_error(fmt::format("there is no record kind {}", kind));
  // Just the action type is filled in. The need flags keep CharacterInfo's own defaults, and those
  // decide whether ability sub-records are read on this path.
  CharacterInfo description;
  description.actionType = std::string(kind);
  return reader->Deserialize(dictionary, description);
}

// The object this runs on is a prototype, and its own data fields are not filled. `GetType` gives
// the kind at run time, so a CharacterTurnSerializer makes another one without overriding this
// method; a new kind only has to supply `DeserializeOwn`.
Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Deserialize(
    const Json& dictionary, const CharacterInfo& characterInfo) {
  newCharacter = GetType().Create().As<AbstractCharacterSerializer>();
  // The member is emptied before any reading starts, so a throw further down leaves no half-read
  // record in the prototype.
  const auto made = std::exchange(newCharacter, nullptr);
  // The shared part has to go first: its required keys prove that the dictionary is an object, and
  // the kinds then call `Contains` and `Find` on it without asking again.
  made->DeserializeGenericInfo(dictionary, characterInfo);
  made->DeserializeOwn(dictionary);
  return made;
}

// Uses the description alone. During a level read the `isInmortal` taken here is provisional,
// since `DeserializeGenericInfo` replaces it with the level's value.
void AbstractCharacterSerializer::LoadCharacterInfo(const CharacterInfo& characterInfo) {
  isInmortal = characterInfo.isInmortal;
  selectTargetIsActive = characterInfo.needSelectTarget;
  moveCharactersAroundIsActive = characterInfo.needMoveAroundCharacters;
  expandBoardIsActive = characterInfo.needExpandBoard;
  throwGraphicAtCharacterIsActive = characterInfo.needThrowGraphicAtCharacter;
}

void AbstractCharacterSerializer::DeserializeGenericInfo(const Json& dictionary,
                                                         const CharacterInfo& characterInfo) {
  LoadCharacterInfo(characterInfo);
  characterDictionary = dictionary.IsObject() ? dictionary : Json();
  // Checks for an object itself, because no required key has been read yet that would have
  // rejected another value.
  const auto has = [&](const char* key) {
    return dictionary.IsObject() && dictionary.Contains(key);
  };
  // Each ability needs both the key and the description's flag. A sub-record the description does
  // not ask for is ignored even if it is malformed, and one that is asked for but absent stays at
  // its defaults while its active flag remains true.
  if (has("characterSelectTarget") && characterInfo.needSelectTarget)
    characterSelectTarget =
        CharactersSelectTargetSerializer::Deserialize(dictionary.Get("characterSelectTarget"));
  if (has("charactersMoveCharactersAround") && characterInfo.needMoveAroundCharacters) {
    charactersMoveCharactersAround = CharactersMoveCharactersAroundSerializer::Deserialize(
        dictionary.Get("charactersMoveCharactersAround"));
  }
  if (has("characterExpandBoardSerializer") && characterInfo.needExpandBoard) {
    characterExpandBoardSerializer = CharactersExpandBoardSerializer::Deserialize(
        dictionary.Get("characterExpandBoardSerializer"));
  }
  if (has("throwGraphicAtCharacterSerializer") && characterInfo.needThrowGraphicAtCharacter) {
    throwGraphicAtCharacterSerializer = ThrowGraphicAtCharacterSerializer::Deserialize(
        dictionary.Get("throwGraphicAtCharacterSerializer"));
  }
  const Json& name = Required(dictionary, "prefab");
  // The key has to exist, but null is let through as well as text; a number or a list throws.
  if (!name.IsString() && !name.IsNull()) throw std::runtime_error("\"prefab\" is no text");
  prefab = name.StringOr();
  hits = RequiredInt(dictionary, "hits");
  // Has to come after `LoadCharacterInfo`: with true in the description and false in the level,
  // the record ends up false.
  isInmortal = RequiredBool(dictionary, "isInmortal");
  position = RequiredInt(dictionary, "position");
  tileColor = RequiredInt(dictionary, "tileColor");
  maxActionsExecutions = TypedReads::TryGetValue(dictionary, "maxActionsExecutions", -1);
  invokeOnStableBoard = TypedReads::TryGetValue(dictionary, "invokeOnStableBoard", true);
  priority = TypedReads::TryGetValue(dictionary, "priority", 0);
  // The fallback is true although a newly made record starts with false, so a record read without
  // this key differs from one built in code.
  actsAlone = TypedReads::TryGetValue(dictionary, "actsAlone", true);
}

Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Clone() const {
  return CloneObject(*this).As<AbstractCharacterSerializer>();
}

// The kinds.

void CharacterCollectSerializer::DeserializeOwn(const Json& dictionary) {
  const Json& entry = Required(dictionary, "destroyTilePair");
  // This kind has exactly one goal, so a value that is no object throws instead of being skipped.
  if (!entry.IsObject()) throw std::runtime_error("\"destroyTilePair\" is no goal entry");
  destroyTilePair = GoalEntry(entry);
  recipeOffset = dictionary.Contains("recipeOffset")
                     ? CharactersRecipesOffset::Deserialize(dictionary.Get("recipeOffset"))
                     : CharactersRecipesOffset{};
}

// With number 20 and a medium offset of 5, difficulty 1 gives 25 on a first try; difficulty 0 or
// 2, or a restart, gives 20. A negative offset lowers the number: 20 with -4 gives 16.
int CharacterCollectSerializer::NumberRequired(int number, const CharactersRecipesOffset& offset,
                                               int difficulty, bool isRestart) {
  // A record without offsets carries -999, which is no offset to add.
  if (difficulty != 1 || isRestart || offset.mediumOffset == kNoOffset) return number;
  return number + offset.mediumOffset;
}

void CharacterMultipleCollectSerializer::DeserializeOwn(const Json& dictionary) {
  const Json& entries = Required(dictionary, "destroyTilePairs");
  if (entries.IsArray()) {
    for (const Json& item : entries.Items()) {
      if (!item.IsObject()) {
        // One item that is no object also discards the goals read before it: two good entries
        // followed by a 7 leave none, not two.
        destroyTilePairs.clear();
        break;
      }
      destroyTilePairs.push_back(GoalEntry(item));
    }
  }
  // `Find` needs no check for an object, since `Required` above has already thrown for anything
  // else.
  const Json* offsets = dictionary.Find("recipeOffsets");
  if (!offsets) {
    // Has to follow the goal loop, whose result sets the length: three goals get three default
    // offsets, and discarded goals get none.
    recipeOffsets.assign(destroyTilePairs.size(), CharactersRecipesOffset{});
    return;
  }
  if (!offsets->IsArray()) return;
  for (const Json& item : offsets->Items()) {
    if (!item.IsObject()) {
      // The same all-or-nothing rule as for the goals. A list that is given keeps its own length,
      // which need not equal the number of goals.
      recipeOffsets.clear();
      return;
    }
    recipeOffsets.push_back(CharactersRecipesOffset::Deserialize(item));
  }
}

// The zeros in the class are no fallbacks here: all three keys have to be present as whole
// numbers.
void CharacterTurnSerializer::DeserializeOwn(const Json& dictionary) {
  repeatActionInvokeMaxTimes = RequiredInt(dictionary, "repeatActionInvokeMaxTimes");
  waitNturnsBeforeFirstActionInvocation =
      RequiredInt(dictionary, "waitNturnsBeforeFirstActionInvocation");
  doActionAfterTurns = RequiredInt(dictionary, "doActionAfterTurns");
}

}  // namespace quillmoor
