#pragma once

#include <deque>

#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"

namespace quillmoor {

class ILogReporter;
class IResourceTracker;
class QuestMetadata;

/// Runs the quest cinematics of the meta scene one at a time, hiding the scene around them, and
/// lends them their characters, sub-timelines and objects, kept loaded between cinematics.
class CinematicManager : public Component, public ICinematicResourcesProvider {
  ENGINE_TYPE(CinematicManager, Component)

 public:
  enum class State { Idle, CreatingCinematic, PlayingCinematic, FinishingCinematic };

  Event<State> OnCinematicManagerStateChanged;

  void Initialize(Ref<RoomProgressionManager> progressionManager);
  /// Queues a cinematic; the callback gets it (or none) once it plays. A configuration already
  /// queued or playing is ignored.
  void SetupCinematic(Shared<CinematicConfiguration> cinematicConfiguration,
                      Action<Ref<Cinematic>> onCinematicSpawnedCallback,
                      Shared<Quest> quest = nullptr);
  void TerminateCinematic();
  void ProgressOnCinematicQueue();
  void ChangeHideableObjectStatus(bool isHidden);
  void ChangeAndroidBackButtonLockStatus(bool isLocked);
  void MarkResourcesDirty();
  void ReleaseCinematicResources(bool releaseAll);

  Task<> AcquireCinematicConfigurationAssets(
      Shared<CinematicConfiguration> configuration,
      std::shared_ptr<CinematicResourceProviderActions> actions) override;
  void ReturnCinematicConfigurationAssets(Shared<CinematicConfiguration> configuration) override;

  bool isExecutingCinematics() const { return !_executingCinematics.empty(); }
  State state() const { return _state; }

  /// The cinematic handed out now; none between cinematics.
  Ref<Cinematic> generatedCinematic;

 protected:
  void OnDestroy() override;

 private:
  struct Request {
    Shared<CinematicConfiguration> configuration;
    Action<Ref<Cinematic>> callback;
  };

  void SetState(State state);
  void ProcessCinematicQueue();
  Task<> SpawnCinematic(Request request);
  Task<Ref<Cinematic>> GetCinematic();
  void OnCinematicCancelled(Ref<Cinematic> cinematic);
  void ShowRoomProgressionMeter();
  void ShowRoomProgressionMeterWhenAvailable(Ref<RoomProgressionMeter> meter);
  void ProcessQuestMetadata(Shared<Quest> quest);
  Shared<IResourceTracker> TrackerFor(const AssetReference& reference, int kind);

  AssetReferenceGameObjectQuillmoor _cinematicPrefab;
  MetaGameObjectGroupsMask _groupsToDisableDuringcinematic;
  Ref<Transform> _inactiveResourcesAnchor;

  std::vector<Shared<CinematicConfiguration>> _executingCinematicCinematicConfigurations;
  std::deque<Request> _executingCinematics;
  Shared<MetaGameObjectGroupManager> _metaGameObjectGroupManager;
  std::shared_ptr<QuestMetadata> _questMetadata;
  Shared<ILogReporter> _logReporter;
  Ref<RoomProgressionManager> _progressionManager;
  std::optional<Task<Ref<SceneObject>>> _cinematicInstantiationOperationHandle;
  Ref<Cinematic> _cachedCinematic;
  State _state = State::Idle;
  OrderedMap<std::string, Shared<IResourceTracker>> _resourceTrackers;
};

}  // namespace quillmoor
