/*
 * Declares three families of timeline types, for animations, scale and alpha, each with a
 * behaviour, a clip and a track. The clip constructors create the behaviour template, and the
 * tracks state what they bind to. Scale and alpha add a mixer, which reads the public values of
 * the clip behaviours, so those fields are the contract between the two.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"

namespace quillmoor {

/// Plays a share of a self-contained animation's time over the clip.
class ContainedAnimationsBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(ContainedAnimationsBehaviour, PlayableBehaviour)

 public:
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;

  // Passed to UpdateTime at the clip's start and end. A start above the end runs the animation
  // backwards.
  float _startValue = 0.f;
  float _endValue = 1.f;

 private:
  // Setup runs once for each behaviour, on the first frame with a valid binding.
  bool _setupComplete = false;
};

class ContainedAnimationsClip : public BehaviourClip {
  ENGINE_TYPE(ContainedAnimationsClip, BehaviourClip)

 public:
  ContainedAnimationsClip();
};

class ContainedAnimationsTrack : public TrackOf<ContainedAnimationsClip> {
  ENGINE_TYPE(ContainedAnimationsTrack, TrackAsset)

 public:
  const Type* BindingType() const override;
};

/// Scales a transform from one value to another with an ease.
class TransformScaleBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(TransformScaleBehaviour, PlayableBehaviour)

 public:
  void OnGraphStart(Playable& playable) override;

  Ease easeType = Ease::OutBack;
  Vec3 startScale{0.f};
  Vec3 endScale{1.f};
  // Filled by OnGraphStart. Until then it is 0, and the mixer would evaluate the ease at 0
  // whatever the time.
  float inverseDuration = 0.f;
};

// Keeps no state: it reads the current scale from the target on each frame and restores nothing at
// the end.
class TransformScaleMixerBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(TransformScaleMixerBehaviour, PlayableBehaviour)

 public:
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;
};

class TransformScaleClip : public BehaviourClip {
  ENGINE_TYPE(TransformScaleClip, BehaviourClip)

 public:
  TransformScaleClip();
};

class TransformScaleTrack : public TrackOf<TransformScaleClip> {
  ENGINE_TYPE(TransformScaleTrack, TrackAsset)

 public:
  const Type* BindingType() const override;
  Shared<PlayableBehaviour> CreateTrackMixer(Ref<PlayableDirector> director) override;
};

/// Fades a UI graphic; outside the clips it keeps its own alpha.
class UIAlphaBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(UIAlphaBehaviour, PlayableBehaviour)

 public:
  // The target alpha at full weight; fading comes from the clip's weight rising and falling, not
  // from this value.
  float alpha = 0.f;
};

class UIAlphaMixerBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(UIAlphaMixerBehaviour, PlayableBehaviour)

 public:
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;
  void OnPlayableDestroy(Playable& playable) override;

 private:
  Color _defaultColor{1.f, 1.f, 1.f, 1.f};
  // Kept from the last frame because OnPlayableDestroy receives no binding, yet has to restore the
  // colour.
  Ref<Graphic> _trackBinding;
  // Tells a stored colour from the white placeholder above.
  bool _defaultSet = false;
};

class UIAlphaClip : public BehaviourClip {
  ENGINE_TYPE(UIAlphaClip, BehaviourClip)

 public:
  UIAlphaClip();
};

class UIAlphaTrack : public TrackOf<UIAlphaClip> {
  ENGINE_TYPE(UIAlphaTrack, TrackAsset)

 public:
  const Type* BindingType() const override;
  Shared<PlayableBehaviour> CreateTrackMixer(Ref<PlayableDirector> director) override;
};

}  // namespace quillmoor
