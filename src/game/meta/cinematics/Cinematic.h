#pragma once

#include "engine/timeline/Marker.h"
#include "game/Game.h"

namespace quillmoor {

class CinematicConfiguration;
class ConversationCharacter;
class ConversationCharacterData;
class ConversationManager;
class ICinematicResourcesProvider;
class SkipCinematicManager;
struct CinematicResourceProviderActions;

/// Plays one quest cinematic at a time: a timeline with a conversation stage, dialogue lines and
/// story actions. The cinematic manager reuses the one object for every cinematic.
class Cinematic : public Component, public INotificationReceiver {
  ENGINE_TYPE(Cinematic, Component)

 public:
  static constexpr std::string_view WINDOW_ID = "MetaGameCinematicBase";

  Event<Ref<Cinematic>> OnCinematicComplete, OnCinematicCanceled, OnCinematicSkipped;

  /// Acquires the configuration's resources, binds the timeline, opens the window and plays.
  Task<> Initialize(Shared<CinematicConfiguration> configuration,
                    Ref<ICinematicResourcesProvider> provider);

  void Pause();
  void Resume();
  bool IsPaused() const;
  void Stop();
  void CancelCinematic();
  void Skip();
  void SkipCurrentPlayableClip();
  void DisconnectDirector();
  void OnDirectorStopped(Ref<PlayableDirector> director);
  void CleanCinematicResources();

  Ref<SceneObject> GetDynamicallyLoadedResource(std::string_view name) const;
  template <class T>
  Ref<T> GetDynamicallyLoadedResource(std::string_view name) const {
    const Ref<SceneObject> object = GetDynamicallyLoadedResource(name);
    return object ? object->GetComponent<T>() : Ref<T>();
  }

  Ref<ConversationManager> conversationManager() const { return _conversationManager; }
  const Shared<SkipCinematicManager>& skipCinematicManager() const { return _skipCinematicManager; }
  const Shared<CinematicConfiguration>& cinematicConfiguration() const {
    return _cinematicConfiguration;
  }
  bool skipped() const;

  void OnNotify(Ref<PlayableDirector> director, Ref<Marker> marker) override;

  Ref<PlayableDirector> director;
  bool cancelled = false;
  /// Of the cinematic being played; both start again at 0 with each initialization.
  int linesCompleted = 0;
  int totalDialogueLines = 0;

 protected:
  void OnDestroy() override;

 private:
  void ConfigureTimeline(Shared<TimelineAsset> timeline);
  void SubTimelineAcquiredHandler(Ref<PlayableDirector> subDirector);
  void GenericGameObjectLoaded(Ref<SceneObject> object);
  Task<> CompleteTimelineExecution(Shared<TimelineAsset> timeline);
  void FinishCinematic();

  Ref<ConversationManager> _conversationManager;
  Shared<SkipCinematicManager> _skipCinematicManager;
  Shared<CinematicConfiguration> _cinematicConfiguration;
  Ref<ICinematicResourcesProvider> _cinematicResourcesProvider;
  std::shared_ptr<CinematicResourceProviderActions> _cinematicResourceProviderActions;
  Ref<Transform> _transform;
  bool _isListeningToDirector = false;
  bool _wasSkipped = false;
  OrderedMap<std::string, Ref<SceneObject>> _dynamicallyLoadedGameObjects;
};

}  // namespace quillmoor
