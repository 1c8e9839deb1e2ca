#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Switches named groups of nodes on and off, so that one model serves several looks.
class DecoVariant : public Component {
  ENGINE_TYPE(DecoVariant, Component)

 public:
  struct VariantNode {
    ENGINE_STRUCT(VariantNode)
    Ref<SceneObject> node;
    bool enabled = true;
  };
  struct VariantSet {
    ENGINE_STRUCT(VariantSet)
    std::string name;
    std::vector<VariantNode> parts;
  };

  /// The first set of that name; nodes of other sets are left alone, an unknown name does nothing.
  void ShowSet(std::string_view name);

 protected:
  void Awake() override;

 private:
  std::string _defaultSet;
  std::vector<VariantSet> _variants;
};

}  // namespace quillmoor
