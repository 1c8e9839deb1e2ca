#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Sets named groups of numbers on the materials of its object and its children.
class MaterialConfigurator final : public Component {
  ENGINE_TYPE(MaterialConfigurator, Component)

 public:
  struct MaterialProperty {
    ENGINE_STRUCT(MaterialProperty)

    std::string context;
    std::string property;
    float value = 0;
  };

  std::vector<MaterialProperty> materialProperties;
  bool autoConfigure = false;
  std::string autoConfigureContext;

  void Configure(const std::string& context);

 protected:
  void Start() override;
};

/// Gives the renderer beside it one of several materials.
class RandomMaterialChooser final : public Component {
  ENGINE_TYPE(RandomMaterialChooser, Component)

 public:
  std::vector<Shared<Material>> materials;

 protected:
  void Start() override;
};

}  // namespace quillmoor
