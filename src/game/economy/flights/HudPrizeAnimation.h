#pragma once

#include "game/Game.h"

namespace quillmoor {

class RewardFXRoot;

/// One flight of a reward's pictures to where it is counted; a subclass says where that is. Set it
/// up, subscribe, then launch it. It destroys its object when it completes.
class HudPrizeAnimation : public Component {
  ENGINE_TYPE(HudPrizeAnimation, Component)

 public:
  void SetNumberOfItemsToSpawn(int count);
  /// The pictures start at the image's size.
  void OverrideParametersBasedOnImage(Ref<Image> image);
  void OverrideParticleImage(Shared<Sprite> sprite) { _overrideParticleSprite = std::move(sprite); }

  void PrepareAndLaunchAnimation(Ref<RectTransform> rectangle);
  /// From a point in the world: it starts silently, and with its template's own picture.
  void PrepareAndLaunchAnimation(Vec3 position);

  /// Each is called once.
  void AddOnAnimationFirstHitListener(Action<> action);
  void AddOnAnimationCompleteListener(Action<> action);

  Event<Ref<HudPrizeAnimation>> OnAnimationFirstHit;
  Event<Ref<HudPrizeAnimation>> OnAnimationComplete;
  Shared<Sprite> _overrideParticleSprite;

 protected:
  virtual void PreAnimationRun();
  virtual void AnimationEnd() {}
  virtual Ref<Transform> GetDestinationTransform() = 0;

  Ref<RewardFXRoot> _hudAnimation;

 private:
  void Launch();
  void OnArrival();
  void OnLastArrival();

  std::string _collectedAudioKey;
};

/// Declares and describes the flight `Name`; its file then defines only
/// `Ref<Transform> Name::GetDestinationTransform()`, where it lands. A flight with more of its own
/// is written out. Used in a `.cpp` inside `namespace quillmoor`.
#define QUILLMOOR_HUD_DESTINATION(Name)                \
  class Name : public HudPrizeAnimation {              \
    ENGINE_TYPE(Name, HudPrizeAnimation)               \
    Ref<Transform> GetDestinationTransform() override; \
  };                                                   \
  ENGINE_DESCRIBE(Name) {}

/// Flies to wherever its template or its caller says.
class ConfigurableHudAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(ConfigurableHudAnimation, HudPrizeAnimation)

 public:
  void SetupDestinationTransform(Ref<Transform> destination) {
    _destinationTransform = destination;
  }
  void SetFlyerSprite(Shared<Sprite> sprite);

 protected:
  Ref<Transform> GetDestinationTransform() override { return _destinationTransform; }

 private:
  Ref<Transform> _destinationTransform;
  Ref<Image> _flyerImage;
};

}  // namespace quillmoor
