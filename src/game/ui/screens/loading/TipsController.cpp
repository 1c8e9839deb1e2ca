/*
 * Draws a random tip from those still allowed, and allows all of them again when a scene unloads,
 * unless its name is on the configured list. InitComponent has to run first, as it fills the list.
 */
#include "game/ui/screens/loading/TipsController.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Random.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(TipsController) {}

void TipsController::InitComponent() {
  ResetTips();
  Scenes::OnUnloaded.Add(this, &TipsController::OnSceneUnloaded);
}

void TipsController::ResetTips() { validTips = EnumValues<TipsEnum>(); }

Ref<SceneObject> TipsController::GetTip(TipsEnum tip) {
  // The path is built from the enum's name, as in "Game/Tips/Match6", so renaming a value means
  // renaming its asset.
  return Assets::Find<SceneObject>("Game/Tips/" + EnumName(tip));
}

Ref<SceneObject> TipsController::GetValidTip() const {
  if (validTips.empty()) return nullptr;
  return GetTip(validTips[Random::Cosmetic().Range(0, static_cast<int>(validTips.size()))]);
}

void TipsController::OnSceneUnloaded(Ref<Scene> scene) {
  const auto configuration = Service::Get<LegacyConfiguration>();
  // Without the configuration, tips that were ruled out stay so.
  if (!configuration) return;
  if (std::ranges::count(configuration->settings.tipSettings.scenesToIgnoreReset, scene->Name()) ==
      0)
    ResetTips();
}

}  // namespace quillmoor
