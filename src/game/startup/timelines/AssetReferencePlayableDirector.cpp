/*
 * Fills a director with a timeline that is loaded on demand. `Awake` starts `SetupDirector` if a
 * timeline is referenced; it loads the timeline, lets `LoadClips` put the animation clips into it,
 * and only then hands it to the director and binds its tracks. The component can be destroyed
 * during any of the waits, so each one is followed by a check.
 */
#include "game/startup/timelines/AssetReferencePlayableDirector.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/CustomAnimationClip.h"
#include "game/meta/cinematics/DynamicTimelineBinding.h"

namespace quillmoor {

ENGINE_DESCRIBE(AssetReferencePlayableDirector) {
  type.Requires<PlayableDirector>();
  ENGINE_FIELDS(_director, _dynamicTimelineBinding, _timelineAssetReference,
                _animationRequeRequirements);
}

void AssetReferencePlayableDirector::Awake() {
  if (!_director) _director = GetComponent<PlayableDirector>();
  if (_timelineAssetReference) SetupDirector();
}

Task<Ref<PlayableDirector>> AssetReferencePlayableDirector::SetupDirector() {
  // The flag is set before the first wait, so a call that comes during loading cannot start a
  // second load.
  if (std::exchange(isSetupInProgressOrComplete, true)) co_return _director;
  const Shared<TimelineAsset> timeline = co_await _timelineAssetReference.LoadAssetAsync();
  if (!IsDestroyed()) co_await LoadClips(timeline);
  // Its loads were released when it was destroyed.
  if (IsDestroyed()) co_return nullptr;
  _director->SetTimeline(timeline);
  _director->SetEnabled(true);
  if (_dynamicTimelineBinding) _dynamicTimelineBinding->BindTimelineTracks();
  co_return _director;
}

Task<> AssetReferencePlayableDirector::LoadClips(Shared<TimelineAsset> timeline) {
  for (const Shared<TrackAsset>& track : timeline->tracks) {
    if (!track.Is<AnimationTrack>()) continue;
    for (const TimelineClip& clip : track->clips) {
      const auto asset = clip.asset.As<AnimationPlayableAsset>();
      if (!asset) continue;
      const auto custom = asset.As<CustomAnimationClip>();
      const std::string& clipName = asset->name.empty() ? clip.displayName : asset->name;
      // For a track "Hero" and a clip "Wave" the key is "Hero_Wave". A clip without an entry keeps
      // the animation it has.
      const auto* reference =
          _animationRequeRequirements.Find(track->name + "_" + (custom ? custom->guid : clipName));
      if (reference) asset->clip = co_await reference->Load<AnimationClip>();
      if (IsDestroyed()) co_return;
    }
  }
}

void AssetReferencePlayableDirector::OnDestroy() {
  // The director lets go of the timeline before its asset is released.
  if (_director) _director->SetTimeline(nullptr);
  _timelineAssetReference.ReleaseAsset();
  for (const auto& [name, reference] : _animationRequeRequirements) reference.ReleaseAsset();
}

}  // namespace quillmoor
