#include "game/meta/cinematics/skip/SkipCinematicManager.h"

#include <algorithm>

#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/cinematics/skip/SkipContracts.h"

namespace quillmoor {

ENGINE_DESCRIBE(SkipCinematicManager) {}

SkipCinematicManager::SkipCinematicManager(Shared<TimelineAsset> timeline,
                                           Ref<PlayableDirector> director, Ref<Cinematic> cinematic)
    : _timelineAsset(std::move(timeline)), _playableDirector(director), _cinematic(cinematic) {}

void SkipCinematicManager::SkipCinematicSequence() {
  if (isSkipping) return;
  RunSkipSequence();
}

Task<> SkipCinematicManager::RunSkipSequence() {
  isSkipping = true;
  const double skipTime = _playableDirector ? _playableDirector->Time() : 0.0;
  const Shared<TimelineAsset> timeline =
      _playableDirector ? _playableDirector->Timeline() : Shared<TimelineAsset>();
  if (_cinematic) _cinematic->DisconnectDirector();

  std::optional<std::vector<const TimelineClip*>> actions;
  if (DoesCinematicHaveSkipNotAllowedClips()) {
    actions = SkipClipSelection::SortClipsBasedOnStartTime(
        SkipClipSelection::CullSkipNotAllowedClipsPastTimeStamp(GetSkipNotAllowedClips(),
                                                                skipTime));
  }
  // A failed exit or story action would leave the cinematic hanging; it is cancelled instead, so
  // its quest can be tried again.
  std::exception_ptr failure;
  try {
    if (_cinematic && _cinematic->conversationManager())
      co_await _cinematic->conversationManager()->ExecuteExitAnimation();
    // A game that quits stops the exit's director; the skipped scene's story waits for the next
    // start, as the scene itself would.
    if (Application::IsQuitting()) co_return;
    if (actions) {
      for (const TimelineClip* clip : *actions) {
        const auto provider = clip->asset.As<ISkipClipBehaviourProvider>();
        if (!provider) continue;
        if (const auto behaviour = provider->GetTemplate()) co_await behaviour->ImmediateExecute();
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Log::Error("Skipping the cinematic failed: {}", MessageOf(failure));
    isSkipping = false;
    if (_cinematic) _cinematic->CancelCinematic();
    co_return;
  }

  if (_playableDirector) {
    _playableDirector->Stop();
    _playableDirector->SetTimeline(timeline);
  }
  if (_cinematic) _cinematic->OnDirectorStopped(_playableDirector);
  isSkipping = false;
}

void SkipCinematicManager::SkipCurrentPlayableClip() {
  if (!_playableDirector) return;
  const TimelineClip* playing = SkipClipSelection::GetCurrentPlayingClip(
      SkipClipSelection::SortClipsBasedOnStartTime(GetSkipAllowedClips()),
      _playableDirector->Time());
  if (!playing || playing->asset.As<ISkipClipBehaviourProvider>()) return;
  _playableDirector->SetTime(playing->End());
}

bool SkipCinematicManager::DoesCinematicHaveSkipNotAllowedClips() const {
  if (!_timelineAsset) return false;
  return std::ranges::any_of(_timelineAsset->tracks, [](const Shared<TrackAsset>& track) {
    return track.As<ISkipNotAllowed>() != nullptr;
  });
}

std::vector<const TimelineClip*> SkipCinematicManager::GetSkipAllowedClips() const {
  std::vector<const TimelineClip*> clips;
  if (!_timelineAsset) return clips;
  for (const Shared<TrackAsset>& track : _timelineAsset->tracks) {
    if (track.As<ISkipNotAllowed>()) continue;
    for (const TimelineClip& clip : track->clips) clips.push_back(&clip);
  }
  return clips;
}

std::vector<const TimelineClip*> SkipCinematicManager::GetSkipNotAllowedClips() const {
  std::vector<const TimelineClip*> clips;
  if (!_timelineAsset) return clips;
  for (const Shared<TrackAsset>& track : _timelineAsset->tracks) {
    if (!track.As<ISkipNotAllowed>()) continue;
    for (const TimelineClip& clip : track->clips) clips.push_back(&clip);
  }
  return clips;
}

std::vector<const TimelineClip*> SkipClipSelection::CullSkipNotAllowedClipsPastTimeStamp(
    std::vector<const TimelineClip*> clips, double timeStamp) {
  std::erase_if(clips, [&](const TimelineClip* clip) { return clip->start < timeStamp; });
  return clips;
}

std::vector<const TimelineClip*> SkipClipSelection::SortClipsBasedOnStartTime(
    std::vector<const TimelineClip*> clips) {
  std::stable_sort(clips.begin(), clips.end(), [](const TimelineClip* a, const TimelineClip* b) {
    return a->start < b->start;
  });
  return clips;
}

const TimelineClip* SkipClipSelection::GetCurrentPlayingClip(
    const std::vector<const TimelineClip*>& clips, double timeStamp) {
  for (const TimelineClip* clip : clips) {
    if (clip->start <= timeStamp && timeStamp <= clip->End()) return clip;
  }
  return nullptr;
}

}  // namespace quillmoor
