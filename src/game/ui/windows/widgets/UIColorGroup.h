#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Darkens every graphic under it at once.
class UIColorGroup : public Component {
  ENGINE_TYPE(UIColorGroup, Component)

 public:
  void AddChildGraphicsToGroup(Ref<SceneNode> target);
  /// Of the initial colours; opacity is left alone.
  void MultiplyColorPercentage(float percentage);
  void Reset() { MultiplyColorPercentage(1); }

 protected:
  void OnEnable() override;

 private:
  std::vector<std::pair<Ref<Graphic>, Color>> _initialColors;
};

}  // namespace quillmoor
