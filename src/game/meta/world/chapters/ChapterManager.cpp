#include "game/meta/world/chapters/ChapterManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterManager) { type.Priority(-40); }

ChapterManager::ChapterManager() : _metaBlackboard(MakeShared<MetaBlackboard>()) {}

void ChapterManager::Awake() { OnCreated(); }
void ChapterManager::OnDestroy() { OnDestroyed(); }

Task<> ChapterManager::OnCreated() {
  if (const auto controller = MetaSystemController::Find())
    controller->RegisterManager(MetaSystemControllerSource::Chapter, this);
  NotBuiltYet("world");
  co_return;
}

void ChapterManager::OnDestroyed() {
  if (const auto controller = MetaSystemController::Find()) controller->RemoveManager(this);
  _metaBlackboard->Reset();
}

std::string ChapterManager::GetBlackboardLocation() const {
  NotBuiltYet("world");
  return "";
}

std::string ChapterManager::GetIdentifier() const {
  NotBuiltYet("world");
  return "";
}

std::vector<std::string> ChapterManager::GetSetStrings(const std::string& setName) const {
  NotBuiltYet("world");
  return {};
}

const StringSet* ChapterManager::GetSet(const std::string& setName) const {
  NotBuiltYet("world");
  return nullptr;
}

}  // namespace quillmoor
