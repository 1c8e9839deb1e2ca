#pragma once

#include "game/Game.h"
#include "game/meta/world/factory/AttributeBasedFactory.h"

namespace quillmoor {

/// A side effect that a quest asks for when its cinematic is set up.
class IQuestMetadataProcessor {
 public:
  virtual ~IQuestMetadataProcessor() = default;
  virtual void ProcessMetadataForCinematicSetup() = 0;
  virtual void Dispose() = 0;
};

class QuestMetadataAttribute;

/// Makes the processor of each kind of quest metadata. A processor class joins by its mark:
/// `type.Attribute(QuestMetadataAttribute::NAME, "TurnOnCollectItemUI")`.
class QuestMetadata {
 public:
  enum class Type { None = 0, TurnOnCollectItemUI = 1 };

  QuestMetadata();

  /// A new processor each call; none for `None` and for a kind without a class.
  Shared<IQuestMetadataProcessor> GetQuestMetadataTypeProcessor(Type type) const;

 private:
  Shared<AttributeBasedFactory<Type, QuestMetadataAttribute, IQuestMetadataProcessor>> _factory;
};

/// The mark of a metadata processor class: the kind it serves.
class QuestMetadataAttribute : public IFactoryAttributeDefinition<QuestMetadata::Type> {
 public:
  static constexpr char NAME[] = "QuestMetadata";

  explicit QuestMetadataAttribute(QuestMetadata::Type questMetadataType)
      : _questMetadataType(questMetadataType) {}
  QuestMetadata::Type targetValue() const override { return _questMetadataType; }

 private:
  QuestMetadata::Type _questMetadataType;
};

/// The base of metadata processors: each does nothing unless it overrides.
class QuestMetadataProcessor : public Object, public IQuestMetadataProcessor {
  ENGINE_TYPE(QuestMetadataProcessor, Object)

 public:
  void ProcessMetadataForCinematicSetup() override {}
  void Dispose() override { OnProcessorDestruction(); }

 protected:
  virtual void OnProcessorDestruction() {}
};

/// Shows the collectible item tracker: every hideable of the group "ItemTrackingBar".
class QuestMetadataTurnOnCollectItemUIProcessor : public QuestMetadataProcessor {
  ENGINE_TYPE(QuestMetadataTurnOnCollectItemUIProcessor, QuestMetadataProcessor)

 public:
  static constexpr char ITEM_TRACKING_BAR_GROUP[] = "ItemTrackingBar";

  void ProcessMetadataForCinematicSetup() override;
};

}  // namespace quillmoor
