#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class GizmetReward { KT5, Q7T7 };

/// Shows the first of a list of robot rewards.
class GizmetIcon : public Component {
  ENGINE_TYPE(GizmetIcon, Component)

 public:
  struct RewardIcon {
    ENGINE_STRUCT(RewardIcon)
    GizmetReward gizmet = GizmetReward::KT5;
    Shared<Sprite> spriteIcon;
  };

  static bool IsGizmetUnLocked(GizmetReward) { return true; }

 protected:
  void Start() override;

 private:
  Ref<SpriteRenderer> icon;
  Ref<Image> image;
  std::vector<RewardIcon> gizmetsByPriority;
  bool autoSet = false;
};

}  // namespace quillmoor
