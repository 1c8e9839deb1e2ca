#pragma once

// Components that fit their object to the device's level when they wake.

#include "game/Game.h"
#include "game/presentation/quality/QualityConfig.h"

namespace quillmoor {

/// Takes an object or some components away on devices below a level (or on those that reach it).
class DisableOnDevices final : public Component {
  ENGINE_TYPE(DisableOnDevices, Component)

 public:
  enum class DisableBehaviour {
    None,
    DeActivateGameObject,
    DestroyGameObject,
    DisableComponents,
    DestroyComponents,
    SendAutoMessage,  ///< Unlike the others, acts where the object is wanted.
  };

  DisableBehaviour behaviour = DisableBehaviour::None;
  std::vector<Ref<Component>> componentsToDisable;
  std::string message;
  QualityConfig::DeviceLevel minDeviceLevelAvailable = QualityConfig::DeviceLevel::Low;
  bool enableOnDevices = false;  ///< Wanted below the level instead.
  bool deleteObject = false;     ///< "delete" in content.

  /// Whether the object is wanted on this device.
  bool AccomplishCondition() const;

 protected:
  void Awake() override;
};

/// Chooses a renderer's material by the device's level.
class MaterialScalability final : public Component {
  ENGINE_TYPE(MaterialScalability, Component)

 public:
  std::vector<Shared<Material>> veryLowMaterials;
  std::vector<Shared<Material>> lowMaterials;
  std::vector<Shared<Material>> highMaterials;
  QualityConfig::DeviceLevel minDeviceLevelAvailable = QualityConfig::DeviceLevel::Medium;
  Ref<Renderer> thisRenderer;

 protected:
  void Awake() override;
};

/// Drops the engine to its lowest quality on every device up to `Medium`.
class QualitySettingsConfigurator final : public Component {
  ENGINE_TYPE(QualitySettingsConfigurator, Component)

 protected:
  void Awake() override;
};

}  // namespace quillmoor
