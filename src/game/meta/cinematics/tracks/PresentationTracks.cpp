/*
 * Turns clip time into the state of a bound object: an animation's time, a transform's scale or a
 * graphic's alpha. The animation behaviour writes to its binding itself. For scale and alpha the
 * clip behaviours just hold values, and a mixer made by the track sums them by input weight and
 * writes once a frame. Weight that the clips leave over goes to the current scale or to the
 * graphic's stored colour.
 */
#include "game/meta/cinematics/tracks/PresentationTracks.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"

namespace quillmoor {

ENGINE_DESCRIBE(ContainedAnimationsBehaviour) { ENGINE_FIELDS(_startValue, _endValue); }
ENGINE_DESCRIBE(ContainedAnimationsClip) {}
ENGINE_DESCRIBE(ContainedAnimationsTrack) {}
ENGINE_DESCRIBE(TransformScaleBehaviour) { ENGINE_FIELDS(easeType, startScale, endScale); }
ENGINE_DESCRIBE(TransformScaleMixerBehaviour) {}
ENGINE_DESCRIBE(TransformScaleClip) {}
ENGINE_DESCRIBE(TransformScaleTrack) {}
ENGINE_DESCRIBE(UIAlphaBehaviour) { ENGINE_FIELDS(alpha); }
ENGINE_DESCRIBE(UIAlphaMixerBehaviour) {}
ENGINE_DESCRIBE(UIAlphaClip) {}
ENGINE_DESCRIBE(UIAlphaTrack) {}

ContainedAnimationsClip::ContainedAnimationsClip() {
  behaviourTemplate = MakeShared<ContainedAnimationsBehaviour>();
}
TransformScaleClip::TransformScaleClip() {
  behaviourTemplate = MakeShared<TransformScaleBehaviour>();
}
UIAlphaClip::UIAlphaClip() { behaviourTemplate = MakeShared<UIAlphaBehaviour>(); }

// ProcessFrame casts the binding to this same type and does nothing if the cast fails, so the two
// must change together. The same holds for the other tracks and their mixers.
const Type* ContainedAnimationsTrack::BindingType() const {
  return &SelfContainedAnimation::StaticType();
}
const Type* TransformScaleTrack::BindingType() const { return &Transform::StaticType(); }
Shared<PlayableBehaviour> TransformScaleTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  return MakeShared<TransformScaleMixerBehaviour>();
}
const Type* UIAlphaTrack::BindingType() const { return &Graphic::StaticType(); }
Shared<PlayableBehaviour> UIAlphaTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  return MakeShared<UIAlphaMixerBehaviour>();
}

void ContainedAnimationsBehaviour::ProcessFrame(Playable& playable, const FrameData&,
                                                Ref<Object> binding) {
  const auto animation = binding.As<SelfContainedAnimation>();
  if (!animation) return;
  if (!_setupComplete) {
    animation->Setup();
    _setupComplete = true;
  }
  const auto time = float(playable.time);
  const auto duration = float(playable.duration);
  // Starting over from the first frame clears what an earlier pass left behind.
  if (time == 0.f) {
    animation->Stop();
    animation->Reset();
  }
  // A clip with no length goes straight to _endValue. Otherwise, with values 0.25 to 0.75, 0.5 s
  // into a 2 s clip gives 0.25 + 0.25 * 0.5 = 0.375.
  const float share = duration > 0.f ? std::clamp(time / duration, 0.f, 1.f) : 1.f;
  animation->UpdateTime(_startValue + share * (_endValue - _startValue));
}

void TransformScaleBehaviour::OnGraphStart(Playable& playable) {
  // The mixer multiplies by the inverse on each frame, so a zero length is refused here, before
  // the division.
  if (std::abs(playable.duration) < 1e-6)
    throw std::runtime_error("A TransformTween cannot have a duration of zero.");
  inverseDuration = float(1.0 / playable.duration);
}

void TransformScaleMixerBehaviour::ProcessFrame(Playable& playable, const FrameData&,
                                                Ref<Object> binding) {
  const auto target = binding.As<Transform>();
  if (!target) return;
  const Vec3 current = target->LocalScale();
  Vec3 sum{0.f};
  float totalWeight = 0.f;
  for (size_t i = 0; i < playable.inputs.size(); ++i) {
    const Playable& input = *playable.inputs[i];
    const auto behaviour = input.behaviour.As<TransformScaleBehaviour>();
    if (!behaviour || input.weight <= 0.f) continue;
    // The clamp cuts off eases that overshoot, such as OutBack, so the scale stays between
    // startScale and endScale.
    const float eased = std::clamp(
        engine::Evaluate(behaviour->easeType, float(input.time) * behaviour->inverseDuration), 0.f,
        1.f);
    sum += input.weight *
           (behaviour->startScale + (behaviour->endScale - behaviour->startScale) * eased);
    totalWeight += input.weight;
  }
  // With no weighted clip the sum is zero and the scale stays as it was, so a finished clip's last
  // scale remains. At weight 0.25, a clip scale of 2 over a current 1 gives 0.5 + 0.75 = 1.25.
  target->SetLocalScale(sum + current * (1.f - totalWeight));
}

void UIAlphaMixerBehaviour::ProcessFrame(Playable& playable, const FrameData&,
                                         Ref<Object> binding) {
  _trackBinding = binding.As<Graphic>();
  if (!_trackBinding) return;
  // Taken before the first write, or the stored colour would already hold a blended alpha.
  if (!_defaultSet) {
    _defaultColor = _trackBinding->color;
    _defaultSet = true;
  }
  float alpha = 0.f, totalWeight = 0.f;
  for (const Shared<Playable>& input : playable.inputs) {
    const auto behaviour = input->behaviour.As<UIAlphaBehaviour>();
    if (!behaviour) continue;
    alpha += input->weight * behaviour->alpha;
    totalWeight += input->weight;
  }
  // A clip alpha of 0 at weight 0.25 over a stored alpha of 1 gives 0.75. Red, green and blue come
  // from the stored colour, so changes made to them elsewhere are overwritten while the track
  // runs.
  _trackBinding->color = Color{_defaultColor.r, _defaultColor.g, _defaultColor.b,
                               alpha + (1.f - totalWeight) * _defaultColor.a};
}

void UIAlphaMixerBehaviour::OnPlayableDestroy(Playable&) {
  if (!_trackBinding) return;
  _trackBinding->color = _defaultColor;
  // Lets a later run store the graphic's colour afresh.
  _defaultSet = false;
}

}  // namespace quillmoor
