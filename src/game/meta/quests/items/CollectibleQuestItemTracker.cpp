#include "game/meta/quests/items/CollectibleQuestItemTracker.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleQuestItemTracker) {
  ENGINE_FIELDS(_trackerButton, _trackerUI, _sourceObjectTransform,
                _configurableHudAnimationAssetReference, _genericConstructSFX);
  ENGINE_METHODS(OpenItemDetailsPopup);
}

void CollectibleQuestItemTracker::Start() {
  Base::Start();
  MetaGameController::MetaGameControllerPreInitialize.Add(
      this, &CollectibleQuestItemTracker::OnMetaSceneStarted);
  // A task, not a routine: hiding switches the tracker's object off, which would end a routine.
  WaitForController();
}

// The meta screen outlives the meta scene. When the scene starts again, as it does after every
// level, the tracker lets go of the old scene's controller and item manager and starts over with
// the new ones; with a dead controller it could no longer tell the first room of a chapter.
void CollectibleQuestItemTracker::OnMetaSceneStarted() {
  Detach();
  ReattachNextFrame();
}

Task<> CollectibleQuestItemTracker::ReattachNextFrame() {
  // The scene's other controllers register as it wakes, after the meta-game controller.
  co_await NextFrame();
  co_await WaitForController();
}

Task<> CollectibleQuestItemTracker::WaitForController() {
  Hide();
  Ref<MetaGameController> controller;
  while (!(controller = MetaGameController::Find())) co_await NextFrame();
  Attach(controller);
}

void CollectibleQuestItemTracker::Attach(Ref<MetaGameController> controller) {
  // A scene that starts while an earlier wait is still under way must not attach twice.
  Detach();
  _metaGameController = controller;
  _questItemManager = MetaGameService::Controller<QuestItemManager>();
  if (_questItemManager) {
    _questItemManager->OnItemChanged.Add(this, &CollectibleQuestItemTracker::OnItemSetup);
  }
  _metaGameController->OnChapterLocationLoaded.Add(
      this, &CollectibleQuestItemTracker::OnMetaGameControllerOnChapterLocationLoaded);
}

void CollectibleQuestItemTracker::OnDestroy() {
  MetaGameController::MetaGameControllerPreInitialize.Remove(
      this, &CollectibleQuestItemTracker::OnMetaSceneStarted);
  Detach();
  Base::OnDestroy();
}

void CollectibleQuestItemTracker::Detach() {
  if (_questItemManager) {
    _questItemManager->OnItemChanged.Remove(this, &CollectibleQuestItemTracker::OnItemSetup);
  }
  if (_metaGameController) {
    _metaGameController->OnChapterLocationLoaded.Remove(
        this, &CollectibleQuestItemTracker::OnMetaGameControllerOnChapterLocationLoaded);
  }
  _questItemManager = nullptr;
  _metaGameController = nullptr;
}

void CollectibleQuestItemTracker::OnItemSetup(Shared<CollectibleQuestItem> item) {
  _collectibleQuestItem = std::move(item);
}

void CollectibleQuestItemTracker::OnMetaGameControllerOnChapterLocationLoaded(
    Shared<ChapterData> /*chapter*/, Shared<ChapterLocation> /*location*/) {
  Show();
}

void CollectibleQuestItemTracker::Show() {
  // Between two meta scenes there is no room to tell the first of a chapter by: the tracker waits
  // for the next scene's controller, which shows it when its room has loaded.
  if (!_metaGameController) {
    Hide();
    return;
  }
  const Shared<ChapterData> chapter = _metaGameController->lastVisitedChapter();
  const Shared<ChapterLocation> location = _metaGameController->lastVisitedChapterLocation();
  const bool inFirstLocation =
      chapter && location && !chapter->locations.empty() && chapter->locations.front() == location;
  SetCollectorButtonInteractable(!inFirstLocation);
  if (inFirstLocation) {
    Hide();
    return;
  }
  Base::Show();
  if (_trackerUI) _trackerUI->SetActive(true);
}

void CollectibleQuestItemTracker::Hide() {
  Base::Hide();
  if (_trackerUI) _trackerUI->SetActive(false);
}

void CollectibleQuestItemTracker::SetCollectorButtonInteractable(bool isInteractable) {
  if (_trackerButton) _trackerButton->interactable = isInteractable;
}

void CollectibleQuestItemTracker::OpenItemDetailsPopup() {
  WindowManager::Instance()->NavigateTo(
      ITEM_DETAILS_POPUP, WindowViewConfiguration::WithList({Value(_collectibleQuestItem)}),
      NavigationActionPriority::ExecuteWhenReady);
}

void CollectibleQuestItemTracker::ExecuteCompleteCallback() {
  const Event<> callbacks = OnProcessItemComplete;
  OnProcessItemComplete.Clear();
  callbacks();
}

void CollectibleQuestItemTracker::ProcessItem(Shared<CollectibleQuestItem> collectibleQuestItem,
                                              int itemCount, Action<> onCompleteAction) {
  if (onCompleteAction) OnProcessItemComplete.Add(nullptr, std::move(onCompleteAction));
  if (!collectibleQuestItem || !_metaGameController) {
    ExecuteCompleteCallback();
    return;
  }
  Ref<RectTransform> source = _sourceObjectTransform;
  if (const Ref<QuestManager> quests = _metaGameController->questManager) {
    const auto& executing = quests->executingQuests();
    if (!executing.empty()) {
      if (const auto bubble = executing.back()->marker.As<PoiBubble>()) {
        if (const auto rectangle = bubble->transform.As<RectTransform>()) source = rectangle;
      }
    }
  }
  PlayAnimation(source, itemCount);
}

Task<> CollectibleQuestItemTracker::PlayAnimation(Ref<RectTransform> source, int itemCount) {
  // A hidden tracker still receives its flyers: they fly to where it stands.
  const Ref<Transform> parent =
      sceneObject->ActiveInHierarchy() || !transform->Parent() ? transform : transform->Parent();
  const Ref<SceneObject> instance =
      co_await _configurableHudAnimationAssetReference.InstantiateAsync(parent);
  const Ref<ConfigurableHudAnimation> animation =
      instance ? instance->GetComponent<ConfigurableHudAnimation>() : nullptr;
  if (animation) {
    animation->SetFlyerSprite(nullptr);
    AudioManager::Play(_genericConstructSFX);
    Vec3 start = transform->Position();
    if (source) {
      const Rect rect = source->LocalRect();
      const Vec3 scale = source->LossyScale();
      const Vec3 position = source->Position();
      const Vec3 centre{(rect.x + rect.width * 0.5f) * scale.x + position.x,
                        (rect.y + rect.height * 0.5f) * scale.y + position.y, position.z};
      const Ref<PoiBuilder> builder = _metaGameController->poiBuilder;
      const Ref<Camera> poiCamera = builder ? builder->poiCamera() : nullptr;
      const Ref<Camera> canvasCamera = WindowManager::Instance()->canvasCamera;
      if (poiCamera && canvasCamera) {
        Vec3 screen = poiCamera->WorldToScreenPoint(centre);
        screen.z = 0;
        start = canvasCamera->ScreenToWorldPoint(screen);
      } else {
        start = centre;
      }
      start.z = transform->Position().z;
    }
    animation->SetupDestinationTransform(transform);
    animation->SetNumberOfItemsToSpawn(itemCount);
    const auto finished = std::make_shared<bool>(false);
    animation->AddOnAnimationCompleteListener([finished] { *finished = true; });
    animation->PrepareAndLaunchAnimation(start);
    while (!*finished && animation) co_await NextFrame();
  }
  if (instance) Destroy(instance);
  ExecuteCompleteCallback();
}

}  // namespace quillmoor
