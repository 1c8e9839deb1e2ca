#pragma once

#include <vector>

#include "game/meta/world/MetaGameDataContainer.h"
#include "game/meta/world/story/IEventSetProvider.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// A place of the story world: its name, its base scene, its picture, and the story events and
/// bubble triggers it knows.
class LocationData : public MetaGameDataContainer, public IEventSetProvider {
  ENGINE_TYPE(LocationData, MetaGameDataContainer)

 public:
  LocationData();

  std::string nameLocalizationKey;
  AssetReferenceQuillmoor sceneReference;
  AssetReferenceQuillmoorSprite locationSprite;
  /// "eventList" and "triggerList".
  std::vector<StringSet> triggers;

  std::string GetBlackboardLocation() const override { return uid(); }
  std::string GetIdentifier() const override { return uid(); }
  std::vector<std::string> GetSetStrings(const std::string& setName) const override;
  const StringSet* GetSet(const std::string& setName) const override;
  bool IsTargetEventUsed(const std::string& eventName) const;
};

}  // namespace quillmoor
