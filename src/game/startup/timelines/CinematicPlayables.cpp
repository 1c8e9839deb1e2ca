/*
 * Passes a cinematic to those clips of a track whose asset implements `ICinematicPlayableClip`,
 * and skips the others.
 */
#include "game/startup/timelines/CinematicPlayables.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CinematicPlayableTrack) {}

void CinematicPlayableTrack::SetCinematic(Ref<Cinematic> cinematic) {
  for (const TimelineClip& clip : clips) {
    if (const auto taker = clip.asset.As<ICinematicPlayableClip>()) taker->SetCinematic(cinematic);
  }
}

}  // namespace quillmoor
