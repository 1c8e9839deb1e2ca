/*
 * Declares two cooperating components: the element that represents a chest in the popup, and a
 * helper that sits on the chest model. The helper turns calls made at the end of a clip into
 * events, the element listens to those, and the popup listens to the element. A chest is set up
 * with Init, switched by the animation state methods and given up with Terminate.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

class PrizeTrackNode;

/// One chest of the end-of-content popup: a model over the canvas, with a header of its keys.
class EndOfContentPrizeChestContentElementUI : public Component {
  ENGINE_TYPE(EndOfContentPrizeChestContentElementUI, Component)

 public:
  // These strings are passed to the animators as they are, so each must match a state name there;
  // a rename has to be made on both sides.
  static constexpr char INTRO_OPEN[] = "Intro_open";
  static constexpr char INTRO_CLOSED[] = "Intro_closed";
  static constexpr char OPEN[] = "Open";
  static constexpr char CLOSED[] = "Closed";
  static constexpr char HEADER_ANIMATE_SHOW[] = "HeaderAnimateShow";
  static constexpr char PRIZE_GRANTED_HEADER_ANIMATION[] = "PrizeGrantedHeaderAnimation";
  // Length of the shrinking tween in seconds.
  static constexpr float TIME_TO_SCALE_TO_ZERO = 0.5f;

  // Both pass the element that raised them, so one handler can serve several chests and still tell
  // which one is meant.
  Event<Ref<EndOfContentPrizeChestContentElementUI>> ElementInitialized, ElementGranted;

  Task<> Init(Shared<PrizeTrackNode> prizeTrackNode, bool isChestOpen);
  Task<> LoadAndPlacePrizeChestModel();
  void PlayOpenIntroAnimationState();
  void PlayClosedIntroAnimationState();
  void SetOpenAnimationState();
  void SetCloseAnimationState();
  // Reflects the last state that ShowChest applied, not what Init was asked for: it stays false as
  // long as no model has been loaded.
  bool IsOpen() const { return _isOpen; }
  void PlayAnimation(const std::string& animation);
  void OnIntroAnimationComplete();
  void OnGrantAnimationComplete();
  void PlayPrizeGrantedHeaderAnimation();
  void PlayPrizeGrantedHeaderAnimationFX();
  void ScaleToZero();
  void SetVisible(bool isVisible);
  void Terminate();

 protected:
  /// Opens or closes the chest with the animator's `state`; a closed chest shows its header.
  void ShowChest(bool open, const std::string& sound, std::string_view state);

  Ref<Text> _numberOfKeysToUnlockTextComponent;
  Ref<RectTransform> _chestModelScreenPosition;
  Vec3 _rotationVectorForChestInLocalSpace{};
  Ref<SceneObject> _header;
  Ref<ParticleSystem> _particleSystem;
  std::string _chestOpenIntro, _chestClosedIntro, _chestOpen;

  Shared<PrizeTrackNode> _prizeTrackNode;
  // Both refer to the same loaded model; they are set together after the load and cleared together
  // in Terminate.
  Ref<SceneObject> _node, _chest;
  // _hasBeenPlaced is true from the moment the model sits in its slot until Terminate.
  bool _isOpen = false, _hasBeenPlaced = false;
  Ref<class EndOfContentChest> _endOfContentChest;
  Ref<Animator> _endOfContentChestAnimator, _headerAnimator;
};

/// On a chest model: relays the ends of its clips.
class EndOfContentChest : public Component {
  ENGINE_TYPE(EndOfContentChest, Component)

 public:
  Event<> OnEndOfContentChestIntroAnimationComplete, OnEndOfContentChestGrantAnimationComplete;

  void EndOfContentChestIntroAnimationComplete() { OnEndOfContentChestIntroAnimationComplete(); }
  void EndOfContentChestGrantAnimationComplete() { OnEndOfContentChestGrantAnimationComplete(); }
  void SetVisible(bool isVisible);

 protected:
  // The renderers that SetVisible switches; filled through the field description, not by code in
  // this class.
  std::vector<Ref<Renderer>> _renderers;
};

}  // namespace quillmoor
