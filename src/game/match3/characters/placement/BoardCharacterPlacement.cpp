/*
 * Puts the characters that a level names onto its boards. The loader calls PlaceAll through a
 * hook; it looks up an entry for each name, and Place checks the entry and sends it down one of
 * three routes: script, actor or component. Errors travel as exceptions back to PlaceAll, which
 * logs them and goes on, so a bad entry costs the level that character and not the rest. For this
 * to hold, a route that fails after making an object must destroy it before it passes the error
 * on.
 */
#include "game/match3/characters/placement/BoardCharacterPlacement.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/placement/ActorSpot.h"
#include "game/match3/characters/placement/BoardCharacterEntry.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/characters/templates/CharacterTemplate.h"
#include "game/match3/characters/templates/DataStore.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

// The constant exists for its initialiser: the comma expression sets the loader's hook while
// statics are initialised, then yields true. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kPlacesTheLevelsCharacters =
    (AbstractMatch3Loader::placeCharacters = BoardCharacterPlacement::PlaceAll, true);

}  // namespace

ENGINE_DESCRIBE(BoardCharacterEntry) {
  ENGINE_FIELDS(board, script, templates, actor, actorType, description, component, layer);
}

void BoardCharacterPlacement::PlaceAll(const std::vector<std::string>& names,
                                       const std::vector<Ref<Board>>& boards) {
  for (const std::string& name : names) {
    try {
      // A name is only the last part of the address: \"owl\" is looked up as \"Characters/owl\".
      const auto entry = Assets::Find<BoardCharacterEntry>(
          std::string(BoardCharacterEntry::kAddressPrefix) + name);
      // Thrown inside the try, so an unknown name ends in the same warning as an entry that cannot
      // be placed.
      if (!entry) throw std::runtime_error("there is no such character");
      Place(*entry, boards);
    } catch (const std::exception& error) {
      Log::Warning("The board character \"{}\" is left out: {}", name, error.what());
    }
  }
}

void BoardCharacterPlacement::Place(const BoardCharacterEntry& entry,
                                    const std::vector<Ref<Board>>& boards) {
  // The range is tested before the list is indexed. With two boards, 0 and 1 pass and 2 is
  // refused, as is a place in the list that holds no board.
  if (entry.board < 0 || entry.board >= static_cast<int>(boards.size()) || !boards[entry.board])
    throw std::runtime_error(fmt::format("the level has no board {}", entry.board));
  // Each test adds 0 or 1, so an entry with both a script and a component gives 2, an empty one 0,
  // and both are refused. templates and actorType have defaults, so they say nothing about the
  // route.
  const int routes = !entry.script.empty() + !entry.actor.IsNull() + !entry.component.empty();
  if (routes != 1)
    throw std::runtime_error("it must give one of a script, an actor or a component");
  const Ref<Board> board = boards[entry.board];
  if (!entry.script.empty()) {
    PlaceScript(entry, board);
  } else if (!entry.actor.IsNull()) {
    PlaceActor(entry, board);
  } else {
    PlaceComponent(entry, board);
  }
}

Ref<Character> BoardCharacterPlacement::PlaceScript(const BoardCharacterEntry& entry,
                                                    Ref<Board> board) {
  const std::string path = std::string(DataStore::resourcesPath) + "/" + entry.templates + ".json";
  const std::optional<CharacterTemplateList> list = DataStore::Load<CharacterTemplateList>(path);
  if (!list) throw std::runtime_error(fmt::format("there are no templates {}", entry.templates));
  // Points into list, which must outlive it. The list is const, so DeserializeContent works on a
  // copy of the template.
  const CharacterTemplate* found = list->Find(entry.script);
  if (!found) throw std::runtime_error(fmt::format("there is no template {}", entry.script));
  // Read the script first, so that a broken one places nothing.
  CharacterTemplate characterTemplate = *found;
  characterTemplate.DeserializeContent();

  const auto object = SceneObject::Create(entry.script);
  object->SetLayer(entry.layer);
  object->transform->SetParent(board->transform, false);
  const auto character = object->AddComponent<Character>();
  // The name and the model are set first, so that they are in place when InitComponent runs.
  character->characterName = entry.script;
  character->animatorPrefabName = characterTemplate.model;
  try {
    character->InitComponent(characterTemplate);
  } catch (...) {
    // Destroyed at once, before the error leaves, so that no half-built character stays under the
    // board.
    DestroyImmediate(object);
    throw;
  }
  return character;
}

void BoardCharacterPlacement::PlaceActor(const BoardCharacterEntry& entry, Ref<Board> board) {
  CharacterInfo description = entry.description;
  // Read learns the record's kind through the description alone, so actorType is written into a
  // copy; the entry itself is const.
  description.actionType = entry.actorType;
  const Shared<AbstractCharacterSerializer> record =
      AbstractCharacterSerializer::Read(description, entry.actor);
  const auto actorTemplate = Assets::Find<SceneObject>(record->prefab);
  // Checked before anything is instantiated, so this failure leaves nothing to clean up.
  if (!actorTemplate) throw std::runtime_error(fmt::format("there is no actor {}", record->prefab));
  // The level's layout may have a spot of the record's position beside the board. Without one a
  // template that places itself keeps its place, and any other stands at the record's position, a
  // cell of the board counted along the rows from the top left, which the level leaves as a hole.
  const Ref<ActorSpot> spot = ActorSpot::Find(record->position);
  const auto actor = Instantiate(actorTemplate, spot ? spot->transform : board->transform);
  const auto renderer = board->boardRenderer();
  const auto grid = renderer ? renderer->gameBoard() : nullptr;
  // A spot settles the place by being the parent, and Hold ties the actor to its board, so the
  // cell below is not worked out.
  if (spot) {
    spot->Hold(actor, board);
  } else if (grid && grid->numColumns > 0 && record->position >= 0 &&
             actorTemplate->transform->LocalPosition() == Vec3(0)) {
    // The checks above keep the division from a zero column count and the cell from going
    // negative. With 9 columns, position 21 gives row 2, column 3.
    const BoardCoord cell{record->position / grid->numColumns, record->position % grid->numColumns};
    // CellPosition is in the renderer's own space while the actor hangs under the board, so the
    // point is turned into a world position first.
    actor->transform->SetPosition(
        renderer->transform->TransformPoint(renderer->CellPosition(cell)));
  }
  // Every character gets its board before any behaviour is initialised, so a behaviour's
  // InitComponent can already rely on it. Inactive children are included here and below, or hidden
  // parts of the actor would be left without a board or record.
  for (const auto& character :
       actor->GetComponentsInChildren<CharacterBehaviour>(Inactive::Include))
    character->SetBoard(board);
  try {
    for (const auto& behaviour :
         actor->GetComponentsInChildren<AbstractBaseBehaviour>(Inactive::Include)) {
      // All behaviours of the actor share the one record, not a copy each.
      behaviour->InitComponent(record, board->levelPosition);
    }
  } catch (...) {
    // A half set-up actor would still follow the board's events.
    DestroyImmediate(actor);
    // Passed on to PlaceAll, which logs it under the character's name.
    throw;
  }
}

void BoardCharacterPlacement::PlaceComponent(const BoardCharacterEntry& entry, Ref<Board> board) {
  const auto componentTemplate = Assets::Find<SceneObject>(entry.component);
  if (!componentTemplate)
    throw std::runtime_error(fmt::format("there is no template {}", entry.component));
  // The template is placed as it is: the entry's layer, record and description are not applied on
  // this route, and no spot is looked for.
  Instantiate(componentTemplate, board->transform);
}

}  // namespace quillmoor
