/*
 * Takes a timeline from loading to completion. Initialize resets the state of the last run, loads
 * resources through the provider, binds the tracks, opens the window and starts the director. When
 * the director stops, the actions that still need to run are executed in order of time, then the
 * window is closed and completion is announced. The object is reused, so the provider callbacks
 * and the director subscription outlast a single run.
 */
#include "game/meta/cinematics/Cinematic.h"

#include <algorithm>

#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/ControlTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/ICinematicExecutable.h"
#include "game/meta/cinematics/MetaGameCinematicBaseWindowLogic.h"
#include "game/meta/cinematics/TimelineTracker.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/cinematics/skip/SkipCinematicManager.h"
#include "game/meta/cinematics/tracks/DialogueTracks.h"
#include "game/meta/cinematics/tracks/QuillmoorMarker.h"
#include "game/ui/windows/manager/WindowManager.h"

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
  // Cleared before the first wait, because the object still carries the values of the cinematic
  // before it.
  cancelled = false;
  _wasSkipped = false;
  linesCompleted = 0;
  totalDialogueLines = 0;
  _cinematicConfiguration = configuration;
  _cinematicResourcesProvider = provider;
  if (!_transform) _transform = transform;
  if (!director) director = GetOrAddComponent<PlayableDirector>();
  // Playback must wait for the explicit Play below, after the resources are loaded and the tracks
  // bound.
  director->playOnAwake = false;
  // The callbacks look up the conversation manager and the director when they run, so one set
  // serves later cinematics too.
  if (!_cinematicResourceProviderActions) {
    _cinematicResourceProviderActions = std::make_shared<CinematicResourceProviderActions>();
    _cinematicResourceProviderActions->OnConversationCharacterLoaded = Bind(
        this, [this](Shared<ConversationCharacterData> data, Ref<ConversationCharacter> character) {
          if (_conversationManager) _conversationManager->AddCharacter(data, character);
        });
    _cinematicResourceProviderActions->OnSubTimelineLoaded =
        Bind(this, [this](Ref<PlayableDirector> sub) { SubTimelineAcquiredHandler(sub); });
    _cinematicResourceProviderActions->OnGenericGameObjectLoaded =
        Bind(this, [this](Ref<SceneObject> object) { GenericGameObjectLoaded(object); });
  }

  const Shared<TimelineAsset> timeline = configuration ? configuration->timelineAsset : nullptr;
  director->SetTimeline(timeline);
  director->SetTime(0);
  if (_conversationManager) _conversationManager->Init(this);
  _skipCinematicManager = MakeShared<SkipCinematicManager>(timeline, director, this);
  // These references have to be in place before ConfigureTimeline resolves the control clips
  // through the director.
  if (_conversationManager && _conversationManager->GetTimelineTracker()) {
    for (const auto& link : _conversationManager->GetTimelineTracker()->TraverseLinks())
      director->SetReferenceValue(link.timelinePropertyName, link.timelineDirector->sceneObject);
  }

  // Sub-timelines that arrive during this wait register themselves with the director through the
  // callbacks. ConfigureTimeline must therefore come afterwards, or their control clips would be
  // resolved too early.
  if (provider)
    co_await provider->AcquireCinematicConfigurationAssets(configuration,
                                                           _cinematicResourceProviderActions);
  ConfigureTimeline(director->Timeline());

  // Before the window manager has started (a stage on its own) the cinematic plays without its
  // window.
  if (const auto windows = WindowManager::Instance(); windows && windows->Initialized) {
    const Ref<Window> window =
        windows->NavigateTo(WINDOW_ID, nullptr, WindowManager::Priority::ExecuteWhenReady);
    // Thrown before Play, so the timeline does not start without its window once the window
    // manager is running.
    if (!window) throw std::runtime_error("The window \"MetaGameCinematicBase\" is missing");
    if (const auto logic = window->windowLogic.As<MetaGameCinematicBaseWindowLogic>())
      logic->SetCinemtatic(this);
  }

  director->Play();
  // Guards against adding the handler again on reuse, which would complete one cinematic twice.
  // DisconnectDirector clears the flag, so the next Initialize subscribes anew.
  if (!_isListeningToDirector) {
    director->stopped.Add(this, &Cinematic::OnDirectorStopped);
    _isListeningToDirector = true;
  }
}

// Adds to totalDialogueLines and relies on Initialize having set it to 0: two dialogue tracks with
// 3 and 4 clips give 7.
void Cinematic::ConfigureTimeline(Shared<TimelineAsset> timeline) {
  if (!timeline) return;
  for (const Shared<TrackAsset>& track : timeline->tracks) {
    if (track.As<ControlTrack>()) {
      for (TimelineClip& clip : track->clips) {
        // The object found through this director is stored in the clip itself, so the timeline
        // asset is changed in place.
        if (const auto control = clip.asset.As<ControlPlayableAsset>())
          control->source.defaultValue = control->source.Resolve(director);
      }
    }
    if (const auto cinematicTrack = track.As<CinematicPlayableTrack>())
      cinematicTrack->SetCinematic(this);
    if (track.As<DialogueLineTrack>()) totalDialogueLines += int(track->clips.size());
    if (track.As<MarkerTrack>()) director->SetGenericBinding(track, Ref<Cinematic>(this));
  }
}

void Cinematic::SubTimelineAcquiredHandler(Ref<PlayableDirector> subDirector) {
  if (!subDirector) return;
  subDirector->transform->SetParent(_transform, false);
  // Registered under the sub-director's own name, so the main timeline has to refer to it by that
  // name.
  director->SetReferenceValue(subDirector->Name(), subDirector->sceneObject);
}

void Cinematic::GenericGameObjectLoaded(Ref<SceneObject> object) {
  // The first object with a given name wins; later ones are ignored until CleanCinematicResources
  // empties the map.
  if (!object || _dynamicallyLoadedGameObjects.contains(object->Name())) return;
  _dynamicallyLoadedGameObjects[object->Name()] = object;
}

// Setting the speed to 0 keeps the director from stopping, since its stopped event would begin the
// completion. IsPaused tests for exactly this value.
void Cinematic::Pause() {
  if (director) director->speed = 0.f;
}

void Cinematic::Resume() {
  // Returns to normal speed, whatever the speed was before the pause.
  if (director) director->speed = 1.f;
}

bool Cinematic::IsPaused() const { return director && director->speed == 0.f; }

void Cinematic::Stop() {
  if (director) director->Stop();
}

// Does not stop the director itself. With the flag set, a later stop goes straight to
// FinishCinematic and leaves the remaining actions unexecuted.
void Cinematic::CancelCinematic() {
  cancelled = true;
  if (const auto windows = WindowManager::Instance(); windows && windows->Initialized)
    windows->ClosePopup(WINDOW_ID, WindowManager::Priority::ExecuteWhenReady);
  OnCinematicCanceled(this);
}

void Cinematic::Skip() {
  // A second request during a running skip is ignored, so OnCinematicSkipped is not raised again
  // for it.
  if (!_skipCinematicManager || _skipCinematicManager->isSkipping) return;
  // Set before the sequence starts, so that code run by the sequence already sees skipped() as
  // true.
  _wasSkipped = true;
  _skipCinematicManager->SkipCinematicSequence();
  OnCinematicSkipped(this);
}

void Cinematic::SkipCurrentPlayableClip() {
  if (_skipCinematicManager) _skipCinematicManager->SkipCurrentPlayableClip();
}

void Cinematic::DisconnectDirector() {
  _isListeningToDirector = false;
  if (director) director->stopped.Remove(this, &Cinematic::OnDirectorStopped);
}

void Cinematic::OnDirectorStopped(Ref<PlayableDirector> stoppedDirector) {
  // A game that quits stops every director; that neither finishes the scene nor its quest.
  if (Application::IsQuitting()) return;
  // Without a director there is no timeline, and the completion then only finishes the cinematic.
  CompleteTimelineExecution(director ? director->Timeline() : nullptr);
}

// Catches up on the actions that playback did not execute, as after a skip, and finishes only when
// the last of them is done.
Task<> Cinematic::CompleteTimelineExecution(Shared<TimelineAsset> timeline) {
  if (!timeline || cancelled) {
    FinishCinematic();
    co_return;
  }
  struct Pending {
    Shared<ICinematicExecutableClip> clip;
    double start;
  };
  std::vector<Pending> pending;
  for (const Shared<TrackAsset>& track : timeline->tracks) {
    for (const TimelineClip& clip : track->clips) {
      const auto executable = clip.asset.As<ICinematicExecutableClip>();
      if (!executable) continue;
      const auto behaviour = executable->GetExecutableBehavior();
      // An action that ran during playback must not run a second time.
      if (!behaviour || behaviour->HasExecuted() || !behaviour->NeedsToExecute()) continue;
      pending.push_back({executable, clip.start});
    }
  }
  // Tracks are collected one after another, so their clips are not yet in order of time: starts of
  // 2 and 8 on one track and 5 on the next become 2, 5, 8. The stable sort keeps track order for
  // equal starts.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) { return a.start < b.start; });
  for (const Pending& entry : pending) {
    // Fetched again because earlier actions may have taken a while; a behaviour that is gone by
    // now is passed over.
    if (const auto behaviour = entry.clip->GetExecutableBehavior()) co_await behaviour->Execute();
  }
  FinishCinematic();
}

void Cinematic::FinishCinematic() {
  if (const auto windows = WindowManager::Instance(); windows && windows->Initialized)
    windows->ClosePopup(WINDOW_ID, WindowManager::Priority::ExecuteWhenReady);
  // Also raised when the director of a cancelled cinematic stops while still subscribed, so
  // listeners have to read the cancelled flag to tell the two apart.
  OnCinematicComplete(this);
}

void Cinematic::CleanCinematicResources() {
  // The references are dropped before the provider takes the assets back, so that a lookup by name
  // cannot hand out a returned object.
  _dynamicallyLoadedGameObjects.clear();
  if (_conversationManager) {
    _conversationManager->ClearCharacters();
    if (_conversationManager->conversationExamineController)
      _conversationManager->conversationExamineController->SetObjectToExplore(nullptr);
  }
  if (_cinematicResourcesProvider)
    _cinematicResourcesProvider->ReturnCinematicConfigurationAssets(_cinematicConfiguration);
}

// An empty or unknown name gives an empty reference, which the typed overload passes on as an
// empty one of its own type.
Ref<SceneObject> Cinematic::GetDynamicallyLoadedResource(std::string_view name) const {
  if (name.empty()) return {};
  const auto found = _dynamicallyLoadedGameObjects.find(std::string(name));
  return found != _dynamicallyLoadedGameObjects.end() ? found->second : Ref<SceneObject>();
}

// The skip manager's flag drops when its sequence hands over to the completion, which may still
// wait for the player (a decoration pick); the cinematic counts as skipped until its next use.
bool Cinematic::skipped() const {
  return _wasSkipped || (_skipCinematicManager && _skipCinematicManager->isSkipping);
}

void Cinematic::OnNotify(Ref<PlayableDirector>, Ref<Marker> marker) {
  // Markers of other kinds are ignored.
  if (const auto quillmoorMarker = marker.As<QuillmoorMarker>()) quillmoorMarker->Process(this);
}

void Cinematic::OnDestroy() { CleanCinematicResources(); }

}  // namespace quillmoor
