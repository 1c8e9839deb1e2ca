// A level's board characters as the level loader places them: a character entry, with an actor's
// level-data record or a script from a list of character templates, put onto a built board and
// played for a second.

#include "engine/assets/Catalogue.h"
#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "fuzz/support/CatalogueInput.h"
#include "fuzz/support/Fuzzing.h"
#include "game/match3/board/Board.h"
#include "game/match3/characters/placement/BoardCharacterEntry.h"
#include "game/match3/characters/placement/BoardCharacterPlacement.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "platform/storage/Files.h"

namespace quillmoor {
namespace {

constexpr char kEntry[] = "Characters/Fuzzed";
constexpr char kTemplates[] = "FuzzedCharacterTemplates";
enum class Route { Entry, Templates };

/// A level of one board, built once as the level loader builds it.
const std::vector<Ref<Board>>& Boards() {
  static const std::vector<Ref<Board>> kBoards = [] {
    // A sound level of the level documents' corpus, whose first board is eight by eight.
    const Shared<LevelInfo> level = LevelInfo::CreateLevelFromString(
        platform::files::Read("tests/fuzz/corpus/LevelDocument/first-ripples.json"));
    const Task<TemplateMap> templates = level->GetRequiredPrefabsAsync();
    for (int frame = 0; frame < 600 && !templates.IsDone(); ++frame) FrameLoop::Step();
    const Ref<SceneObject> built = level->ToGameObject("Level", templates.Result());
    fuzz::Require(bool(built), "The level of the board characters could not be built");
    std::vector<Ref<Board>> boards;
    for (const auto& child : built->transform->Children())
      if (const auto board = child->GetComponent<Board>()) boards.push_back(board);
    fuzz::Require(!boards.empty(), "The level of the board characters has no board");
    return boards;
  }();
  return kBoards;
}

/// The first byte picks the route. An entry arrives as it is; a list of templates arrives as the
/// text of the resource, after a first line that names the script to place from it.
void PlaceCharacter(std::string_view input) {
  if (input.empty()) return;
  const auto route = static_cast<Route>(static_cast<unsigned char>(input.front()) % 2);
  input.remove_prefix(1);
  // A script may name a template or effect that the content lacks; the loader says which.
  const fuzz::LogWatch watch({kEntry, kTemplates, "Nothing has the address"});
  const std::vector<Ref<Board>>& boards = Boards();

  Json entryJson;
  if (route == Route::Entry) {
    const std::optional<Json> parsed = Json::TryParse(input);
    if (!parsed || !parsed->IsObject()) return;
    entryJson = *parsed;
  } else {
    const std::string script(fuzz::TakeUntil(input, "\n"));
    entryJson = Json::Object({{"script", script}, {"templates", kTemplates}});
    Catalogue::Add(Json::Object({{"text", kTemplates}, {"body", std::string(input)}}).Dump(),
                   "characters.json");
  }
  // The entry's members, under the target's own name.
  const auto entry = fuzz::LoadCatalogueEntry<BoardCharacterEntry>(
      fuzz::AsCatalogueEntry(entryJson, kEntry, "BoardCharacterEntry"), "level.json",
      "The character entry");
  if (!entry) return;

  const std::size_t before = boards.front()->transform->Children().size();
  try {
    BoardCharacterPlacement::Place(*entry, boards);
  } catch (const std::exception& error) {
    fuzz::RequireClear(error, "The board character");
    fuzz::Require(boards.front()->transform->Children().size() == before,
                  "A board character that could not be placed left something on the board");
    return;
  }
  for (int frame = 0; frame < 60; ++frame) FrameLoop::Step();
  // The next input starts from the same board.
  const auto children = boards.front()->transform->Children();
  for (std::size_t child = before; child < children.size(); ++child)
    DestroyImmediate(children[child]->sceneObject);
  FrameLoop::Step();
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(BoardCharacter, quillmoor::PlaceCharacter)
