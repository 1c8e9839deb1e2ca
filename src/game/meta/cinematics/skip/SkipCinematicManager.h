#pragma once

#include "game/Game.h"

namespace engine {
struct TimelineClip;
}  // namespace engine

namespace quillmoor {

/// Skips a whole cinematic, or the dialogue clip that is playing, without losing the story
/// actions that its not-skippable tracks carry. One lives for each use of a cinematic.
class SkipCinematicManager : public Object {
  ENGINE_TYPE(SkipCinematicManager, Object)

 public:
  SkipCinematicManager() = default;
  SkipCinematicManager(Shared<TimelineAsset> timeline, Ref<PlayableDirector> director,
                       Ref<Cinematic> cinematic);

  /// Starts the skip sequence and returns at its first wait.
  void SkipCinematicSequence();
  /// Moves the director to the end of the skippable clip that is playing.
  void SkipCurrentPlayableClip();

  bool isSkipping = false;

 private:
  Task<> RunSkipSequence();
  bool DoesCinematicHaveSkipNotAllowedClips() const;
  std::vector<const TimelineClip*> GetSkipAllowedClips() const;
  std::vector<const TimelineClip*> GetSkipNotAllowedClips() const;

  Shared<TimelineAsset> _timelineAsset;
  Ref<PlayableDirector> _playableDirector;
  Ref<Cinematic> _cinematic;
};

/// Clip lists as the skip sequence orders them.
struct SkipClipSelection {
  /// Keeps the clips that start at or after `timeStamp`, in their order.
  static std::vector<const TimelineClip*> CullSkipNotAllowedClipsPastTimeStamp(
      std::vector<const TimelineClip*> clips, double timeStamp);
  static std::vector<const TimelineClip*> SortClipsBasedOnStartTime(
      std::vector<const TimelineClip*> clips);
  /// The first clip, by start, with start <= time <= end; null for none.
  static const TimelineClip* GetCurrentPlayingClip(const std::vector<const TimelineClip*>& clips,
                                                   double timeStamp);
};

}  // namespace quillmoor
