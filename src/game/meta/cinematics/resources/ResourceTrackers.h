#pragma once

#include <optional>

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class ConversationCharacter;
class ConversationCharacterData;

/// A character as a cinematic receives it: its data and its instance.
struct ConversationCharacterPair {
  Shared<ConversationCharacterData> data;
  Ref<ConversationCharacter> character;
};

/// Holds one loaded resource of cinematics, counts its uses and prepares it again when marked
/// dirty. Instances given back wait under the inactive anchor for the next cinematic.
class IResourceTracker : public Object {
  ENGINE_TYPE(IResourceTracker, Object)

 public:
  /// What a caller asks a tracker to deliver.
  enum class Kind { Character, Director, Object };

  virtual const std::string& resourceKey() const = 0;
  virtual int resourceUsage() const = 0;
  virtual bool isDirty() const = 0;
  virtual void SetIsDirty(bool dirty) = 0;
  virtual Task<ConversationCharacterPair> AcquireCharacter();
  virtual Task<Ref<PlayableDirector>> AcquireDirector();
  virtual Task<Ref<SceneObject>> AcquireObject();
  /// True when no use is left.
  virtual bool ReturnResource() = 0;
  virtual void ReleaseResource() = 0;
  /// Starts the one load; the manager calls it as soon as it has made the tracker.
  virtual void StartLoad() = 0;
};

/// The load, count and refresh that every kind of tracker shares.
class BasicCinematicResourceTracker : public IResourceTracker {
  ENGINE_TYPE(BasicCinematicResourceTracker, IResourceTracker)

 public:
  const std::string& resourceKey() const override { return _resourceKey; }
  int resourceUsage() const override { return _resourceUsage; }
  bool isDirty() const override { return _isDirty; }
  void SetIsDirty(bool dirty) override { _isDirty = dirty; }
  bool ReturnResource() override;
  void ReleaseResource() override;
  void StartLoad() override;

  Task<> RefreshResourceIfNecessary();

 protected:
  /// Keeps what to load; call from the derived constructor.
  void Construct(AssetReferenceQuillmoor reference, Ref<Transform> inactiveObjectsAnchor);
  /// Counts a use and waits for the load and the preparation. False without a load.
  Task<bool> AcquireBase();
  virtual Task<> GenerateAsyncOperationHandle() = 0;
  virtual Task<> InitializeResource() = 0;
  virtual void ReleaseResourceAssetReference() = 0;
  Task<> ReleaseRoutine();

  AssetReferenceQuillmoor resourceAssetReference;
  Ref<Transform> _inactiveObjectsAnchor;
  /// The one load; empty when the reference is.
  std::optional<Task<>> _resourceTrackerOperationHandle;
  bool _loadSucceeded = false;
  std::string _resourceKey;
  int _resourceUsage = 0;
  bool _isDirty = true;
};

class ConversationCharacterResourceTracker : public BasicCinematicResourceTracker {
  ENGINE_TYPE(ConversationCharacterResourceTracker, BasicCinematicResourceTracker)

 public:
  ConversationCharacterResourceTracker() = default;
  ConversationCharacterResourceTracker(AssetReferenceConversationCharacterData reference,
                                       Ref<Transform> inactiveObjectsAnchor);

  Task<ConversationCharacterPair> AcquireCharacter() override;
  bool ReturnResource() override;

 protected:
  Task<> GenerateAsyncOperationHandle() override;
  Task<> InitializeResource() override;
  void ReleaseResourceAssetReference() override;

 private:
  Shared<ConversationCharacterData> _data;
  Ref<ConversationCharacter> _conversationCharacter;
  std::optional<ConversationCharacterPair> _acquiredOutput;
};

class GameObjectResourceTracker : public BasicCinematicResourceTracker {
  ENGINE_TYPE(GameObjectResourceTracker, BasicCinematicResourceTracker)

 public:
  GameObjectResourceTracker() = default;
  GameObjectResourceTracker(AssetReferenceGameObjectQuillmoor reference,
                            Ref<Transform> inactiveObjectsAnchor);

  Task<Ref<SceneObject>> AcquireObject() override;
  bool ReturnResource() override;

  /// Removes every "(Clone)" from a name.
  static std::string CleanName(std::string name);

 protected:
  Task<> GenerateAsyncOperationHandle() override;
  Task<> InitializeResource() override;
  void ReleaseResourceAssetReference() override;

  Ref<SceneObject> _loadedInstance;
  Ref<SceneObject> _objectInstance;
};

/// A scene object carrying a sub-timeline's director.
class ResourceTrackerPlayableDirector : public GameObjectResourceTracker {
  ENGINE_TYPE(ResourceTrackerPlayableDirector, GameObjectResourceTracker)

 public:
  using GameObjectResourceTracker::GameObjectResourceTracker;

  Task<Ref<PlayableDirector>> AcquireDirector() override;
  Ref<SceneObject> playableDirectorGameObject() const { return _objectInstance; }

 protected:
  Task<> InitializeResource() override;
};

}  // namespace quillmoor
