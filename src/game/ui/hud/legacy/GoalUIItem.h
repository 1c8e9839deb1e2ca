#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One goal in a summary.
class GoalUIItem : public Component {
  ENGINE_TYPE(GoalUIItem, Component)

 public:
  /// A copy of the template under `parent`; nothing when either is missing or it is no goal item.
  static Ref<GoalUIItem> Create(Ref<SceneObject> itemTemplate, Ref<Transform> parent);

  /// "3/10"
  void Configure(Shared<Sprite> sprite, int current, int target, bool showRemaining);
  void Configure(Shared<Sprite> sprite, const std::string& text, bool completed);

 private:
  Ref<Image> image;
  Ref<Text> countRichText;
  Ref<SceneObject> completedImage, notCompletedImage;
};

}  // namespace quillmoor
