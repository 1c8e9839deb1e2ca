// Each cinematic of the story, a few seconds in, played in the village as a player meets it.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/WindowStage.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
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

void ShowCinematic(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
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
