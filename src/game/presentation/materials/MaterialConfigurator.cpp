/*
 * Adjusts materials when a scene object starts, either by writing the numbers of a named context
 * or by picking one material at random. Configure can also be called later with another context.
 */
#include "game/presentation/materials/MaterialConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/system/Random.h"

namespace quillmoor {

ENGINE_DESCRIBE(MaterialConfigurator::MaterialProperty) { ENGINE_FIELDS(context, property, value); }

ENGINE_DESCRIBE(MaterialConfigurator) {
  ENGINE_FIELDS(materialProperties, autoConfigure, autoConfigureContext);
  ENGINE_METHODS(Configure);
}

void MaterialConfigurator::Start() {
  if (autoConfigure) Configure(autoConfigureContext);
}

void MaterialConfigurator::Configure(const std::string& context) {
  // Entries apply in list order, so of two with the same context and property the later one wins
  // on each renderer found.
  for (const MaterialProperty& entry : materialProperties) {
    if (entry.context != context) continue;
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
      renderer->OwnMaterial()->SetFloat(entry.property, entry.value);
    }
  }
}

ENGINE_DESCRIBE(RandomMaterialChooser) { ENGINE_FIELDS(materials); }

void RandomMaterialChooser::Start() {
  const Ref<Renderer> myRenderer = GetComponent<Renderer>();
  // Leaves the material as it is when there is no renderer or nothing to pick from.
  if (!myRenderer || materials.empty()) return;
  myRenderer->sharedMaterial = Random::Cosmetic().Pick(materials);
}

}  // namespace quillmoor
