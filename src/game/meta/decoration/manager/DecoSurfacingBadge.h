#pragma once

#include "game/Game.h"

namespace quillmoor {

class PremiumDecoRewardData;

/// Shows a premium decoration prize's picture on a live event's popup.
class DecoSurfacingBadge : public Component {
  ENGINE_TYPE(DecoSurfacingBadge, Component)

 public:
  /// Returns at once; the picture arrives later, and then the animator starts.
  void Init(Shared<PremiumDecoRewardData> reward);

 private:
  Task<> LoadThumbnail(Shared<PremiumDecoRewardData> reward);

  Ref<Image> _thumbnailImage;
  Ref<Animator> _animator;
};

}  // namespace quillmoor
