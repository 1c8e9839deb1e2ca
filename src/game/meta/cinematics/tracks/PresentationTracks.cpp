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

const Type* ContainedAnimationsTrack::ClipType() const {
  return &ContainedAnimationsClip::StaticType();
}
const Type* ContainedAnimationsTrack::BindingType() const {
  return &SelfContainedAnimation::StaticType();
}
const Type* TransformScaleTrack::ClipType() const { return &TransformScaleClip::StaticType(); }
const Type* TransformScaleTrack::BindingType() const { return &Transform::StaticType(); }
Shared<PlayableBehaviour> TransformScaleTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  return MakeShared<TransformScaleMixerBehaviour>();
}
const Type* UIAlphaTrack::ClipType() const { return &UIAlphaClip::StaticType(); }
const Type* UIAlphaTrack::BindingType() const { return &Graphic::StaticType(); }
Shared<PlayableBehaviour> UIAlphaTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  return MakeShared<UIAlphaMixerBehaviour>();
}

void ContainedAnimationsBehaviour::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {
  NotBuiltYet("cinematics");
}
void TransformScaleBehaviour::OnGraphStart(Playable&) { NotBuiltYet("cinematics"); }
void TransformScaleMixerBehaviour::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {
  NotBuiltYet("cinematics");
}
void UIAlphaMixerBehaviour::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {
  NotBuiltYet("cinematics");
}
void UIAlphaMixerBehaviour::OnPlayableDestroy(Playable&) {}

}  // namespace quillmoor
