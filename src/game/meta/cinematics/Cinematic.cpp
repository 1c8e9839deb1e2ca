#include "game/meta/cinematics/Cinematic.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/cinematics/skip/SkipCinematicManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(CinematicConfiguration) {
  ENGINE_FIELDS(timelineAsset, dynamicPlayableDirectors, charactersReferences, genericGameObjects);
}

ENGINE_DESCRIBE(Cinematic) {
  ENGINE_FIELDS(_conversationManager);
  ENGINE_METHODS(Skip, SkipCurrentPlayableClip);
}

Task<> Cinematic::Initialize(Shared<CinematicConfiguration> configuration,
                             Ref<ICinematicResourcesProvider> provider) {
  NotBuiltYet("cinematics");
  co_return;
}

void Cinematic::Pause() { NotBuiltYet("cinematics"); }
void Cinematic::Resume() { NotBuiltYet("cinematics"); }
bool Cinematic::IsPaused() const { return false; }
void Cinematic::Stop() { NotBuiltYet("cinematics"); }
void Cinematic::CancelCinematic() { NotBuiltYet("cinematics"); }
void Cinematic::Skip() { NotBuiltYet("cinematics"); }
void Cinematic::SkipCurrentPlayableClip() { NotBuiltYet("cinematics"); }
void Cinematic::DisconnectDirector() { NotBuiltYet("cinematics"); }
void Cinematic::OnDirectorStopped(Ref<PlayableDirector>) { NotBuiltYet("cinematics"); }
void Cinematic::CleanCinematicResources() { NotBuiltYet("cinematics"); }
Ref<SceneObject> Cinematic::GetDynamicallyLoadedResource(std::string_view) const { return {}; }
bool Cinematic::skipped() const {
  return _skipCinematicManager && _skipCinematicManager->isSkipping;
}
void Cinematic::OnNotify(Ref<PlayableDirector>, Ref<Marker>) { NotBuiltYet("cinematics"); }
void Cinematic::OnDestroy() {}

}  // namespace quillmoor
