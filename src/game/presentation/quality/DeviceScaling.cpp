/*
 * Compares the stored device level with thresholds once, in Awake, and adapts the object, its
 * material or the global graphics quality. A later change of the level does not reach components
 * that are already awake.
 */
#include "game/presentation/quality/DeviceScaling.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace quillmoor {

using DeviceLevel = QualityConfig::DeviceLevel;

ENGINE_DESCRIBE(DisableOnDevices) {
  ENGINE_FIELDS(behaviour, componentsToDisable, message, minDeviceLevelAvailable, enableOnDevices);
  // The content key is a C++ keyword and cannot name a member, so this field is registered by
  // hand.
  type.Field("delete", &DisableOnDevices::deleteObject);
}

bool DisableOnDevices::AccomplishCondition() const {
  // The inequality flips the test when enableOnDevices is set: with a minimum of Low, a Low device
  // yields true normally and false when flipped.
  return (QualityConfig::GetDeviceLevel() >= minDeviceLevelAvailable) != enableOnDevices;
}

void DisableOnDevices::Awake() {
  using enum DisableBehaviour;
  if (AccomplishCondition()) {
    if (behaviour == SendAutoMessage) SendMessage(message);
    return;
  }
  // None still deactivates the object, and deleteObject then destroys it as well.
  if (behaviour == None || behaviour == DeActivateGameObject) sceneObject->SetActive(false);
  if (behaviour == DestroyGameObject || (behaviour == None && deleteObject)) Destroy(sceneObject);
  for (const Ref<Component>& component : componentsToDisable) {
    if (behaviour == DisableComponents && component) component->SetEnabled(false);
    if (behaviour == DestroyComponents) Destroy(component);
  }
}

ENGINE_DESCRIBE(MaterialScalability) {
  ENGINE_FIELDS(veryLowMaterials, lowMaterials, highMaterials, minDeviceLevelAvailable,
                thisRenderer);
}

void MaterialScalability::Awake() {
  if (!thisRenderer) thisRenderer = GetComponent<Renderer>();
  const DeviceLevel level = QualityConfig::GetDeviceLevel();
  // VeryLow is tested first and uses its own list whatever the minimum. With the default minimum,
  // Low takes lowMaterials and Medium takes highMaterials. An empty list keeps the current
  // material.
  const auto& materials = level == DeviceLevel::VeryLow     ? veryLowMaterials
                          : level < minDeviceLevelAvailable ? lowMaterials
                                                            : highMaterials;
  if (!materials.empty()) thisRenderer->sharedMaterial = materials.front();
}

ENGINE_DESCRIBE(QualitySettingsConfigurator) {}

void QualitySettingsConfigurator::Awake() {
  // Levels compare by their numbers, so the default of Low (20) falls under Medium (30) and gets
  // quality 0.
  if (QualityConfig::GetDeviceLevel() <= DeviceLevel::Medium) Graphics::qualityLevel = 0;
}

}  // namespace quillmoor
