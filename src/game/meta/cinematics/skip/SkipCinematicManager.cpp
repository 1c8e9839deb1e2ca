#include "game/meta/cinematics/skip/SkipCinematicManager.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/Cinematic.h"

namespace quillmoor {

ENGINE_DESCRIBE(SkipCinematicManager) {}

SkipCinematicManager::SkipCinematicManager(Shared<TimelineAsset> timeline,
                                           Ref<PlayableDirector> director, Ref<Cinematic> cinematic)
    : _timelineAsset(std::move(timeline)), _playableDirector(director), _cinematic(cinematic) {}

void SkipCinematicManager::SkipCinematicSequence() { NotBuiltYet("cinematics"); }
void SkipCinematicManager::SkipCurrentPlayableClip() { NotBuiltYet("cinematics"); }

}  // namespace quillmoor
