#pragma once

#include "game/Game.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class CollectibleQuestItem;
class QuestItemManager;

/// The meta screen's button for the collectible in play: it opens the item's popup, and shows
/// items flying in from the quest's bubble as a cinematic collects them.
class CollectibleQuestItemTracker : public LayoutGroupElementHideableComponent {
  ENGINE_TYPE(CollectibleQuestItemTracker, LayoutGroupElementHideableComponent)

 public:
  static constexpr char ITEM_DETAILS_POPUP[] = "CollectibleQuestItemTrackerPopup";

  /// The completion callbacks of the collections under way; each runs once.
  Event<> OnProcessItemComplete;

  /// Hidden in the first location of a chapter.
  void Show() override;
  void Hide() override;
  void SetCollectorButtonInteractable(bool isInteractable);
  void OpenItemDetailsPopup();
  /// Flies `itemCount` items to the tracker, then calls back; at once when nothing can be shown.
  void ProcessItem(Shared<CollectibleQuestItem> collectibleQuestItem, int itemCount,
                   Action<> onCompleteAction);
  void ExecuteCompleteCallback();

  Shared<CollectibleQuestItem> collectibleQuestItem() const { return _collectibleQuestItem; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task<> WaitForController();
  void OnMetaSceneStarted();
  Task<> ReattachNextFrame();
  void Attach(Ref<MetaGameController> controller);
  void Detach();
  void OnItemSetup(Shared<CollectibleQuestItem> item);
  void OnMetaGameControllerOnChapterLocationLoaded(Shared<ChapterData> chapter,
                                                   Shared<ChapterLocation> location);
  Task<> PlayAnimation(Ref<RectTransform> source, int itemCount);

  Ref<Button> _trackerButton;
  Ref<SceneObject> _trackerUI;
  Ref<RectTransform> _sourceObjectTransform;
  AssetReferenceGameObjectQuillmoor _configurableHudAnimationAssetReference;
  std::string _genericConstructSFX;

  Ref<QuestItemManager> _questItemManager;
  Ref<MetaGameController> _metaGameController;
  Shared<CollectibleQuestItem> _collectibleQuestItem;
};

}  // namespace quillmoor
