/*
 * Loads and releases what gives a match-3 event its look: sprites, a text style and a template.
 * Load has LoadAssets start a load for each named piece, which leaves one task apiece in
 * _loadAssetTasks, and then awaits those tasks. Each task fills the asset of its own holder, so
 * the getters have something to return only once it has run. Unload gives the handles back.
 */
#include "game/events/match3/EventMatch3SkinData.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/typography/TextStyle.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3SkinData) {
  ENGINE_FIELDS(_eventIconMainImageRef, _timerBackgroundImageRef, _eventPopupBackgroundImageRef,
                _eventPopupHeaderImageRef, _eventPopupBottomLeftImageRef,
                _eventPopupBottomRightImageRef, _eventPopupTopLeftImageRef,
                _eventPopupTopRightImageRef, _eventPopupMiddleImageRef, _eventPopupTextColor,
                _eventPopupTextMaterialRef, _timerTextColor, _timerTextOutlineColor,
                _eventExtenderObjectiveInfoViewRef, _eventPopupShowCharacter);
}

EventMatch3SkinData::~EventMatch3SkinData() = default;

Task<bool> EventMatch3SkinData::Load() {
  // Without this, a repeated Load would also await the tasks of the previous run, and an old
  // failure would count again.
  _loadAssetTasks.clear();
  LoadAssets();
  bool loaded = true;
  // The loop runs over a copy, because another Load during a co_await would change the vector
  // under it. The await stands left of && so that a failure does not skip the remaining tasks:
  // results of true, false, true give false, but only after all three have finished.
  for (const Task<bool>& task : std::vector(_loadAssetTasks)) loaded = co_await task && loaded;
  co_return loaded;
}

void EventMatch3SkinData::LoadAssets() {
  LoadEventSkinAsset(_eventIconMainImageRef, _eventIconMainSpriteAssetData);
  LoadEventSkinAsset(_timerBackgroundImageRef, _timerBackgroundSpriteAssetData);
  LoadEventSkinAsset(_eventPopupBackgroundImageRef, _eventPopupBackgroundSpriteAssetData);
  LoadEventSkinAsset(_eventPopupHeaderImageRef, _eventPopupHeaderSpriteAssetData);
  LoadEventSkinAsset(_eventPopupBottomLeftImageRef, _eventPopupBottomLeftSpriteAssetData);
  LoadEventSkinAsset(_eventPopupBottomRightImageRef, _eventPopupBottomRightSpriteAssetData);
  LoadEventSkinAsset(_eventPopupTopLeftImageRef, _eventPopupTopLeftSpriteAssetData);
  LoadEventSkinAsset(_eventPopupTopRightImageRef, _eventPopupTopRightSpriteAssetData);
  LoadEventSkinAsset(_eventPopupMiddleImageRef, _eventPopupMiddleSpriteAssetData);
  LoadEventSkinAsset(_eventPopupTextMaterialRef, _eventPopupTextMaterialAssetData);
  LoadEventSkinAsset(_eventExtenderObjectiveInfoViewRef, _eventExtenderObjectiveInfoViewAssetData);
}

// Pieces with an empty reference have an invalid handle, which ReleaseAsset passes over. The
// holders are named one by one, so a piece added in LoadAssets needs its release here or in an
// override.
void EventMatch3SkinData::Unload() {
  for (EventSkinAssetData<Shared<Sprite>>* holder :
       {&_eventIconMainSpriteAssetData, &_timerBackgroundSpriteAssetData,
        &_eventPopupBackgroundSpriteAssetData, &_eventPopupHeaderSpriteAssetData,
        &_eventPopupBottomLeftSpriteAssetData, &_eventPopupBottomRightSpriteAssetData,
        &_eventPopupTopLeftSpriteAssetData, &_eventPopupTopRightSpriteAssetData,
        &_eventPopupMiddleSpriteAssetData})
    holder->ReleaseAsset();
  _eventPopupTextMaterialAssetData.ReleaseAsset();
  _eventExtenderObjectiveInfoViewAssetData.ReleaseAsset();
}

}  // namespace quillmoor
