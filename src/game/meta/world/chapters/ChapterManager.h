#pragma once

#include "game/meta/world/story/MetaSystemManager.h"

namespace quillmoor {

/// The chapter's manager in its scene: owns the chapter's story blackboard, loads it from the
/// save, and registers as the chapter's meta system manager.
class ChapterManager : public MetaSystemManager {
  ENGINE_TYPE(ChapterManager, MetaSystemManager)

 public:
  ChapterManager();

  /// The chapter's manager in the story world's systems; none outside the story world.
  static Ref<ChapterManager> Find();

  Shared<ChapterData> chapterData;
  Shared<Object> chatterData;  ///< The chapter's chatter; authored, not read here.

  Shared<MetaBlackboard> GetBlackboard() const override { return _metaBlackboard; }
  std::string GetBlackboardLocation() const override;
  std::string GetIdentifier() const override;
  std::vector<std::string> GetSetStrings(const std::string& setName) const override;
  const StringSet* GetSet(const std::string& setName) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  /// Registers and loads the blackboard.
  virtual Task<> OnCreated();
  virtual void OnDestroyed();

 private:
  Shared<MetaBlackboard> _metaBlackboard;
};

}  // namespace quillmoor
