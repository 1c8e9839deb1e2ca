// Each cinematic of the story, a few seconds in, played in its room as a player meets it.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Onlooker.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace harness {
namespace {

using namespace quillmoor;

/// How far into its timeline a cinematic is shown.
constexpr double kShareIn = 0.55;

std::vector<std::string> ListCinematics() {
  std::vector<std::string> names;
  for (const CatalogueEntry* entry : Catalogue::All()) {
    if (entry->type == "CinematicConfiguration") names.push_back(entry->name);
  }
  return names;
}

/// The quest that plays a cinematic, and its chapter.
std::optional<std::pair<Shared<ChapterData>, Shared<QuestData>>> QuestPlaying(
    const MetaGameController& controller, const std::string& cinematic) {
  for (const Shared<ChapterListItem>& item : controller.chapters()) {
    const Shared<ChapterData> chapter = Assets::Get<ChapterData>(item->chapterDataRef.address);
    if (!chapter) continue;
    for (const Shared<ArcData>& arc : chapter->arcs) {
      for (const Shared<QuestData>& quest : arc->quests) {
        if (cinematic == quest->uid() + "_Cinematic" ||
            cinematic == quest->uid() + "_Found_Cinematic")
          return std::pair(chapter, quest);
      }
    }
  }
  return std::nullopt;
}

/// Goes to the room where a player meets the cinematic: the first room of its quest's chapter
/// that holds the quest's bubble.
void GoToTheRoomOf(apps::HeadlessGame& game, const std::string& cinematic) {
  const Ref<MetaGameController> controller = MetaGameController::Find();
  if (!controller) return;
  const auto found = QuestPlaying(*controller, cinematic);
  if (!found) return;
  const auto& [chapter, quest] = *found;
  for (const Shared<ChapterLocation>& location : chapter->locations) {
    const Shared<ChapterLocation> shown = controller->lastVisitedChapterLocation();
    if (controller->lastVisitedChapterId() != chapter->uid() || !shown ||
        shown->uid != location->uid) {
      // As for a player whose story has come this far: this is the room in progress.
      const auto save = Service::Get<MemoryCard>()->metaGame;
      save->SetInProgressChapter(chapter->uid());
      save->SetInProgressLocationId(location->uid);
      controller->inProgressChapterId = chapter->uid();
      controller->inProgressLocationId = location->uid;
      const Task<> load =
          controller->LoadChapterAsync(chapter->uid(), location->uid, false, nullptr);
      if (!game.StepUntil([&] { return load.IsDone(); }, 30)) return;
      // A room met for the first time greets the player, and may hand out its chest.
      for (int tap = 0; tap < 20; ++tap) {
        game.StepSeconds(0.5);
        std::optional<Vec2> point = apps::Onlooker::TapPoint("Tap to continue");
        if (!point) point = apps::Onlooker::TapPoint("Tap to collect");
        if (!point) break;
        game.Tap(*point);
      }
      game.StepSeconds(1);
    }
    if (controller->poiManager && controller->poiManager->GetTrigger(quest->triggerId)) return;
  }
}

void ShowCinematic(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  GoToTheRoomOf(game, item);
  game.OpenDisplay();
  const Ref<SceneObject> holder = SceneObject::Find("Cinematics");
  const Ref<CinematicManager> manager = holder ? holder->GetComponent<CinematicManager>() : nullptr;
  if (!manager) throw std::runtime_error("the village has no cinematic manager");
  // A player comes to a cinematic through a bubble, which has gone by then.
  if (const auto groups = Service::Get<MetaGameObjectGroupManager>()) {
    groups->ExecuteActionOnGroups<IHideable>({{"RoomBubbles"}}, {},
                                             [](Ref<IHideable> bubble) { bubble->Hide(); });
  }
  Ref<Cinematic> cinematic;
  manager->SetupCinematic(Assets::Get<CinematicConfiguration>(item),
                          [&](Ref<Cinematic> spawned) { cinematic = spawned; });
  if (!game.StepUntil([&] { return bool(cinematic); }, 5)) return;
  // Taps through the lines that wait, as a player would.
  const double shownAt = cinematic->director->Duration() * kShareIn;
  game.StepUntil(
      [&] {
        if (cinematic->IsPaused()) cinematic->conversationManager()->DetectedInput();
        return cinematic->director->Time() >= shownAt;
      },
      60);
  game.StepSeconds(0.6);
  // A picture shows a whole line, as a player reads it, rather than one cut off mid-word: a line
  // types itself out and then stands still for a moment.
  const auto lines = [&] {
    std::string said;
    const Ref<ConversationManager> conversation =
        cinematic ? cinematic->conversationManager() : nullptr;
    if (!conversation) return said;
    for (const Ref<Text>& text : conversation->sceneObject->GetComponentsInChildren<Text>())
      said += text->PlainText() + "\n";
    return said;
  };
  std::string said = lines();
  for (int still = 0, step = 0; still < 3 && step < 60; ++step) {
    game.StepSeconds(0.1);
    const std::string now = lines();
    still = now == said ? still + 1 : 0;
    said = now;
  }
}

const Registered<Exhibit> kCinematics({"cinematics", ListCinematics, ShowCinematic});

}  // namespace
}  // namespace harness
