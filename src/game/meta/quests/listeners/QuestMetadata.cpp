/*
 * Makes quest metadata processors through a factory keyed by their attribute, and holds the one
 * that shows the item tracking bar at cinematic set-up.
 */
#include "game/meta/quests/listeners/QuestMetadata.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuestMetadataProcessor) {}
ENGINE_DESCRIBE(QuestMetadataTurnOnCollectItemUIProcessor) {
  type.Attribute(QuestMetadataAttribute::NAME, "TurnOnCollectItemUI");
}

QuestMetadata::QuestMetadata()
    : _factory(MakeShared<
               AttributeBasedFactory<Type, QuestMetadataAttribute, IQuestMetadataProcessor>>()) {
  // Done once here, so that the const lookup below only has to create items.
  _factory->Initialize();
}

Shared<IQuestMetadataProcessor> QuestMetadata::GetQuestMetadataTypeProcessor(Type type) const {
  if (type == Type::None) return nullptr;
  return _factory->CreateItemFor(type);
}

void QuestMetadataTurnOnCollectItemUIProcessor::ProcessMetadataForCinematicSetup() {
  const auto groups = Service::Get<MetaGameObjectGroupManager>();
  // Without the group manager the bar is left as it is and the cinematic's set-up goes on.
  if (!groups) return;
  for (const Ref<IHideable>& hideable :
       groups->GetItemsInGroups<IHideable>(false, {}, {ITEM_TRACKING_BAR_GROUP})) {
    hideable->Show();
  }
}

}  // namespace quillmoor
