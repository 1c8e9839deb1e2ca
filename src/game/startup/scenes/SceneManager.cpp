/*
 * Follows the engine's scene events and turns scene names into the two kinds that the queries in
 * the header read. The active scene and the one loaded beside it are tracked separately.
 */
#include "game/startup/scenes/SceneManager.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"

namespace quillmoor {

ENGINE_DESCRIBE(SceneManager) { type.FullName("ZIRozori.SceneManagement.SceneManager"); }

void SceneManager::InitComponent() {
  // Read directly, because the handler added next hears only of later changes.
  UpdateActiveScene(Scenes::Active()->Name());
  Scenes::OnActiveChanged.Add(
      this, [this](Ref<Scene>, Ref<Scene> active) { UpdateActiveScene(active->Name()); });
  Scenes::OnLoaded.Add(this, [this](Ref<Scene> scene, SceneMode mode) {
    // A scene that is not loaded additively is left to the active-scene handler.
    if (mode == SceneMode::Additive) UpdateSecondScene(scene->Name(), false);
  });
  // The handler does not look at which scene was unloaded.
  Scenes::OnUnloaded.Add(this, [this] { UpdateSecondScene("", true); });
}

void SceneManager::UpdateActiveScene(std::string_view name) {
  static const OrderedMap<std::string, SceneEnum> kKinds = {{"0_splash", SceneEnum::Splash},
                                                            {"1_main", SceneEnum::Main},
                                                            {"2_metagame", SceneEnum::Meta},
                                                            {"3_game", SceneEnum::Game},
                                                            {"9_empty", SceneEnum::Empty}};
  // The keys are lower case to match the lowered name: "1_Main" gives Main, and "level_7" gives
  // Map.
  ActiveScene = kKinds.GetOr(strings::ToLower(name), SceneEnum::Map);
}

void SceneManager::UpdateSecondScene(std::string_view name, bool unload) {
  if (unload) {
    SecondScene = SceneEnum::None;
  } else {
    SecondScene = strings::EqualsIgnoreCase(name, "game ui") ? SceneEnum::GameUi : SceneEnum::Map;
  }
}

}  // namespace quillmoor
