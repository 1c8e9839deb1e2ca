/*
 * Plays animation clips on a bound node and sends their events. Each clip has its own sender for
 * events, while one mixer per track builds the pose from all inputs and applies it once a frame.
 * Assets may name a clip or hold its keys in place, which is sorted out while reading.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/animation/Pose.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

const AnimationPlayableAsset* AnimationOf(const Playable& input) {
  // Gives null for another type of asset and for one without a clip, so callers need a single
  // check.
  const auto* asset = dynamic_cast<const AnimationPlayableAsset*>(input.clip->asset.get());
  return asset && asset->clip ? asset : nullptr;
}

/// Makes the calls of one clip's events.
class ClipEventSender : public PlayableBehaviour {
 public:
  void OnBehaviourPlay(Playable&, const FrameData&) override { _fresh = true; }

  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override {
    // Cleared before the early return, so the flag covers exactly one processed frame.
    const bool fresh = std::exchange(_fresh, false);
    const AnimationPlayableAsset* animation = AnimationOf(playable);
    const Ref<SceneNode> node = binding.As<SceneNode>();
    if (!animation || !node) return;
    // The first frame can land some way into the clip. Starting at clipIn covers the events in
    // between, which previousTime could miss.
    double from = fresh ? playable.clip->clipIn : playable.previousTime;
    // After a seek the interval shrinks to the current time, so the events that were jumped over
    // are not sent.
    if (frame.seekOccurred) from = playable.time;
    animation->clip->VisitEvents(from, playable.time, fresh, [node](const AnimationEvent& event) {
      Dispatch(event, node->sceneObject);
    });
  }

 private:
  bool _fresh = true;
};

class AnimationMixer : public PlayableBehaviour {
 public:
  void ProcessFrame(Playable& track, const FrameData&, Ref<Object> binding) override {
    const Ref<SceneNode> node = binding.As<SceneNode>();
    if (!node) return;
    // The pose is kept between frames and rebuilt only when the bound object changes.
    if (!_pose || _pose->GetRoot() != node->sceneObject) _pose.emplace(node->sceneObject);

    // Held poses lie under the playing clips: the nearest to come, then the latest past on top.
    for (auto input = track.inputs.rbegin(); input != track.inputs.rend(); ++input) {
      if (track.time < (*input)->clip->start) AddHeld(**input);
    }
    for (const Shared<Playable>& input : track.inputs) {
      if (track.time >= input->clip->start) AddHeld(*input);
    }
    // The weighted clips share one layer, closed once after the loop, whereas each held pose
    // closes its own.
    for (const Shared<Playable>& input : track.inputs) Add(*input, input->weight);
    _pose->EndLayer();
    _pose->Apply();
  }

 private:
  void AddHeld(const Playable& input) {
    const AnimationPlayableAsset* animation = AnimationOf(input);
    if (input.playing || !animation || !animation->hold) return;
    Add(input, 1.f);
    _pose->EndLayer();
  }

  void Add(const Playable& input, float weight) {
    const AnimationPlayableAsset* animation = AnimationOf(input);
    if (animation) _pose->Add(animation->clip, animation->clip->TimeAfter(input.time), weight);
  }

  std::optional<Pose> _pose;
};

}  // namespace

ENGINE_DESCRIBE(AnimationPlayableAsset) { ENGINE_FIELDS(clip, hold); }

Shared<PlayableBehaviour> AnimationPlayableAsset::CreatePlayable(Ref<PlayableDirector>) {
  return MakeShared<ClipEventSender>();
}

double AnimationPlayableAsset::DefaultDuration() const {
  return clip ? clip->length : Base::DefaultDuration();
}

void AnimationPlayableAsset::ReadFrom(const Json& json, ReadContext& context) {
  Json own = Json::Object();
  Json inPlace = Json::Object();
  // Keys that match a field of this type stay here; the others, except "type", are gathered as the
  // clip's own data. So "hold" remains a setting while an unknown key moves under "clip".
  for (const auto& [key, value] : json.Members()) {
    if (key != "type") (GetType().FindField(key) ? own : inPlace).Set(key, value);
  }
  if (inPlace.Size() > 0) {
    if (own.Contains("clip")) context.Report("a timeline clip names a clip or has keys, not both");
    own.Set("clip", inPlace);
  }
  Base::ReadFrom(own, context);
}

ENGINE_DESCRIBE(AnimationTrack) {}

Shared<PlayableBehaviour> AnimationTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  return MakeShared<AnimationMixer>();
}

}  // namespace engine
