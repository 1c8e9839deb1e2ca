// Each cinematic of the story, a few seconds in, on a stage of its own.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/commands/Stage.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"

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
  Stage{.background = {0.29f, 0.22f, 0.33f}}.Show(game, {"CinematicExhibitBackdrop"});
  const Ref<SceneObject> stage = Instantiate(Assets::Get<SceneObject>("CinematicExhibitManager"));
  const Ref<CinematicManager> manager = stage->GetComponent<CinematicManager>();
  manager->Initialize(nullptr);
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
}

const Registered<Exhibit> kCinematics(
    {.name = "cinematics", .list = ListCinematics, .show = ShowCinematic, .startsGame = false});

}  // namespace
}  // namespace harness
