/*
 * Ties a chapter's data and story blackboard to the meta systems. Awake and OnDestroy only forward
 * to the virtual OnCreated and OnDestroyed, which register with the controller and load, then
 * unregister and clear. The getters read chapterData and answer empty or null while it is not set.
 */
#include "game/meta/world/chapters/ChapterManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterManager) {
  type.Priority(-40);
  ENGINE_FIELDS(chapterData, chatterData);
}

// Made here, not in OnCreated, so GetBlackboard has an object to return even before Awake.
ChapterManager::ChapterManager() : _metaBlackboard(MakeShared<MetaBlackboard>()) {}

Ref<ChapterManager> ChapterManager::Find() {
  const Ref<MetaSystemController> systems = MetaSystemController::Find();
  return systems ? systems->GetManager(MetaSystemControllerSource::Chapter).As<ChapterManager>()
                 : nullptr;
}

void ChapterManager::Awake() { OnCreated(); }
void ChapterManager::OnDestroy() { OnDestroyed(); }

Task<> ChapterManager::OnCreated() {
  // Registers before the load is awaited, so Find can return this manager while its blackboard is
  // still loading.
  if (const auto controller = MetaSystemController::Find())
    controller->RegisterManager(MetaSystemControllerSource::Chapter, this);
  co_await _metaBlackboard->Load(Ref<IEventSetProvider>(chapterData.get()), chapterData,
                                 Service::Get<MemoryCard>());
}

void ChapterManager::OnDestroyed() {
  if (const auto controller = MetaSystemController::Find()) controller->RemoveManager(this);
  // Calls the blackboard's own Reset; the shared pointer itself stays set.
  _metaBlackboard->Reset();
}

std::string ChapterManager::GetBlackboardLocation() const {
  return chapterData ? chapterData->mainLocationIdentifier : "";
}

std::string ChapterManager::GetIdentifier() const { return chapterData ? chapterData->uid() : ""; }

std::vector<std::string> ChapterManager::GetSetStrings(const std::string& setName) const {
  return chapterData ? chapterData->GetSetStrings(setName) : std::vector<std::string>{};
}

const StringSet* ChapterManager::GetSet(const std::string& setName) const {
  return chapterData ? chapterData->GetSet(setName) : nullptr;
}

}  // namespace quillmoor
