#include "game/meta/world/MetaGameController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameController) {
  type.Priority(-45);
  ENGINE_FIELDS(chapterListRef, _metagameCamera);
}

Ref<MetaGameController> MetaGameController::Find() {
  const auto service = Service::Get<MetaGameService>();
  return service ? service->GetController<MetaGameController>() : nullptr;
}

void MetaGameController::Awake() {
  if (const auto service = Service::Get<MetaGameService>())
    service->RegisterController<MetaGameController>(this);
}

void MetaGameController::OnDestroy() {
  if (const auto service = Service::Get<MetaGameService>())
    service->UnRegisterController<MetaGameController>(this);
}

void MetaGameController::Initialize() { NotBuiltYet("world"); }
void MetaGameController::Release() { NotBuiltYet("world"); }

const std::vector<Shared<ChapterListItem>>& MetaGameController::chapters() const {
  static const std::vector<Shared<ChapterListItem>> none;
  return _chapterList ? _chapterList->chapters : none;
}

Shared<ChapterData> MetaGameController::lastVisitedChapter() const {
  return _lastVisitedChapterListItem ? _lastVisitedChapterListItem->chapterData() : nullptr;
}

std::string MetaGameController::lastVisitedChapterId() const {
  NotBuiltYet("world");
  return "";
}

std::string MetaGameController::lastCompletedChapterId() const {
  NotBuiltYet("world");
  return "";
}

void MetaGameController::SetLastCompletedChapterId(const std::string& id) { NotBuiltYet("world"); }

void MetaGameController::SetLoadingStage(ChapterLoadingStage stage) { _loadingStage = stage; }

Task<> MetaGameController::LoadChapterAsync(std::string chapterId, std::string locationId,
                                            bool saveExploredLocation,
                                            Action<> onTransitionComplete) {
  NotBuiltYet("world");
  if (onTransitionComplete) onTransitionComplete();
  co_return;
}

bool MetaGameController::MoveInProgressChapterToNext() {
  NotBuiltYet("world");
  return false;
}

void MetaGameController::UpdateChapterAndLocation() { NotBuiltYet("world"); }
void MetaGameController::SaveBlackboardEvents() { NotBuiltYet("world"); }
void MetaGameController::RefreshInProgressChapterAndLocation() { NotBuiltYet("world"); }

std::string MetaGameController::GetInProgressChapterId() const {
  NotBuiltYet("world");
  return std::string(DEFAULT_CHAPTER_ID);
}

bool MetaGameController::CanAdvanceToNextChapter() const {
  NotBuiltYet("world");
  return false;
}

bool MetaGameController::HasPendingQuests() const {
  NotBuiltYet("world");
  return false;
}

Task<> MetaGameController::LoadChapterLocationsAsync(Shared<ChapterData> chapter,
                                                     Shared<ChapterLocation> locationToLoad,
                                                     Shared<ChapterLocation> locationToUnload,
                                                     bool saveExploredLocation,
                                                     Ref<LoadingScreenTransition> screenTransition,
                                                     bool releaseLoadingScreen, bool autoSaveGame) {
  NotBuiltYet("world");
  co_return;
}

void MetaGameController::RegisterInitializableAsset(Ref<IAsyncAssetLoader> loader) {
  if (!loader) return;
  if (_loadingScreenTransition) {
    _initializableAssets.push_back(loader);
  } else {
    loader->LoadAsset();
  }
}

}  // namespace quillmoor
