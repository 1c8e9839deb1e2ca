#pragma once

#include "game/meta/world/story/MetaSystemManager.h"

namespace quillmoor {

class ChapterManager;
class LocationData;

/// The location's manager in its scenes: owns the location's story blackboard and passes on to it
/// the chapter's events that the location uses.
class LocationManager : public MetaSystemManager {
  ENGINE_TYPE(LocationManager, MetaSystemManager)

 public:
  LocationManager();

  Shared<LocationData> locationData;

  Shared<MetaBlackboard> GetBlackboard() const override { return _blackboard; }
  std::string GetBlackboardLocation() const override;
  std::string GetIdentifier() const override;
  std::vector<std::string> GetSetStrings(const std::string& setName) const override;
  const StringSet* GetSet(const std::string& setName) const override;
  void Initialize(Action<Ref<MetaSystemManager>> onInitialized) override;

  void OnEventPlayed(std::string eventName, std::string contextdata, bool shouldRecord,
                     bool allowsRepeats);
  bool IsEventValid(const std::string& eventName) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Task<> InitializeAsync(Action<Ref<MetaSystemManager>> onInitialized);

  Shared<MetaBlackboard> _blackboard;
  Ref<ChapterManager> _chapterManager;
};

}  // namespace quillmoor
