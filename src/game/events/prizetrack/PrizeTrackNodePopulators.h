#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Puts the prizes of a track's nodes in a popup, one copy of a prize's template at a time.
class IPrizeTrackNodePopupator {
 public:
  virtual ~IPrizeTrackNodePopupator() = default;
  /// The copy of `obj` that now stands in the popup; none when there is no room for it.
  virtual Ref<SceneObject> AddPrize(Ref<SceneObject> obj) = 0;
};

/// Lines the prizes up under one parent, whose layout places them.
class LayoutPrizeTrackNodePopulator : public Component, public IPrizeTrackNodePopupator {
  ENGINE_TYPE(LayoutPrizeTrackNodePopulator, Component)

 public:
  Ref<SceneObject> AddPrize(Ref<SceneObject> obj) override;

  Ref<Transform> layoutParent;
};

/// Puts each prize in the next of a row of places, keeping the copy's own placement there. It
/// serves as many prizes as it has places.
class ParentPrizeTrackNodePopulator : public Component, public IPrizeTrackNodePopupator {
  ENGINE_TYPE(ParentPrizeTrackNodePopulator, Component)

 public:
  Ref<SceneObject> AddPrize(Ref<SceneObject> obj) override;

  std::vector<Ref<Transform>> parentPrizes;
  int index = 0;
};

}  // namespace quillmoor
