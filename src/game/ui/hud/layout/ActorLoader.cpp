/*
 * Instantiates a character template under the loader, adjusts the copy's name, layer and scale,
 * configures it and then announces it. The instance and the loaded flag are set before the
 * configuration and the events, so listeners can already query the loader.
 */
#include "game/ui/hud/layout/ActorLoader.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"

namespace quillmoor {

ENGINE_DESCRIBE(ActorLoader) {
  ENGINE_FIELDS(prefabName, overwriteScale, overwriteLayer, actorConfiguration);
}

void ActorLoader::Start() { StartRoutine(Load()); }

Routine ActorLoader::Load() {
  const auto actorTemplate = Assets::Find<SceneObject>(prefabName);
  if (!actorTemplate) {
    Log::Warning("The layout's actor {} has no template", prefabName);
    co_return;
  }
  const auto actor =
      Instantiate(actorTemplate, transform->Position(), transform->Rotation(), transform);
  std::string name = actor->Name();
  // The suffix is seven characters long: "Bear(Clone)" becomes "Bear".
  if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
  actor->SetName(name);
  if (overwriteLayer) actor->SetLayerRecursively(sceneObject->Layer());
  if (overwriteScale) actor->transform->SetLocalScale(Vec3(1));
  actorInstance = actor;
  loaded = true;
  if (!actorConfiguration.empty()) {
    // The search includes inactive objects, so a controller that is still switched off gets its
    // configuration too.
    if (const auto controller =
            actor->GetComponentInChildren<AbstractIdleActorController>(Inactive::Include))
      controller->Configure(actorConfiguration);
  }
  OnLoadedActor(actor);
  OnLoadedActorStatic(actor, this);
}

}  // namespace quillmoor
