#pragma once

#include "game/startup/assets/AssetReferences.h"

namespace engine {
class TextStyle;
}  // namespace engine

namespace quillmoor {

/// One piece of a skin once loaded: its handle, invalid when nothing was loaded, and the asset,
/// held as `Shared<T>` or, for a template, `Ref<SceneObject>`.
template <class Held>
struct EventSkinAssetData {
  LoadOperation<Held> assetHandle;
  Held asset;

  void ReleaseAsset() {
    if (assetHandle.IsValid()) assetHandle.Release();
  }
};

/// The look of a match-3 event: its button picture, its countdown and popup frame, its text
/// colours. The event loads a private copy, so that loading it never touches the shared asset.
class EventMatch3SkinData : public Asset {
  ENGINE_TYPE(EventMatch3SkinData, Asset)

 public:
  ~EventMatch3SkinData() override;

  /// Loads every piece it names; fails when one fails.
  Task<bool> Load();
  virtual void Unload();

  Shared<Sprite> eventIconMainSprite() const { return _eventIconMainSpriteAssetData.asset; }
  Shared<Sprite> timerBackgroundSprite() const { return _timerBackgroundSpriteAssetData.asset; }
  Shared<Sprite> eventPopupBackgroundSprite() const {
    return _eventPopupBackgroundSpriteAssetData.asset;
  }
  Shared<Sprite> eventPopupHeaderSprite() const { return _eventPopupHeaderSpriteAssetData.asset; }
  Shared<Sprite> eventPopupBottomLeftSprite() const {
    return _eventPopupBottomLeftSpriteAssetData.asset;
  }
  Shared<Sprite> eventPopupBottomRightSprite() const {
    return _eventPopupBottomRightSpriteAssetData.asset;
  }
  Shared<Sprite> eventPopupTopLeftSprite() const { return _eventPopupTopLeftSpriteAssetData.asset; }
  Shared<Sprite> eventPopupTopRightSprite() const {
    return _eventPopupTopRightSpriteAssetData.asset;
  }
  Shared<Sprite> eventPopupMiddleSprite() const { return _eventPopupMiddleSpriteAssetData.asset; }
  Shared<TextStyle> eventPopupTextMaterial() const {
    return _eventPopupTextMaterialAssetData.asset;
  }
  Ref<SceneObject> eventExtenderObjectiveInfoView() const {
    return _eventExtenderObjectiveInfoViewAssetData.asset;
  }
  Color eventPopupTextColor() const { return _eventPopupTextColor; }
  Color timerTextColor() const { return _timerTextColor; }
  Color timerTextOutlineColor() const { return _timerTextOutlineColor; }
  bool eventPopupShowCharacter() const { return _eventPopupShowCharacter; }

  AssetReferenceQuillmoor _eventIconMainImageRef, _timerBackgroundImageRef,
      _eventPopupBackgroundImageRef, _eventPopupHeaderImageRef, _eventPopupBottomLeftImageRef,
      _eventPopupBottomRightImageRef, _eventPopupTopLeftImageRef, _eventPopupTopRightImageRef,
      _eventPopupMiddleImageRef;
  Color _eventPopupTextColor{0, 0, 0, 1};
  AssetReferenceQuillmoor _eventPopupTextMaterialRef;
  Color _timerTextColor{1, 1, 1, 1};
  Color _timerTextOutlineColor{1, 1, 1, 1};
  AssetReferenceQuillmoor _eventExtenderObjectiveInfoViewRef;
  bool _eventPopupShowCharacter = false;

 protected:
  /// Starts a load for each piece; kinds with more pieces add theirs.
  virtual void LoadAssets();
  /// Loads one piece into `holder`; an empty reference gives an empty holder.
  template <class Held>
  void LoadEventSkinAsset(const AssetReferenceQuillmoor& reference,
                          EventSkinAssetData<Held>& holder) {
    holder = {};
    if (reference.address.empty()) return;
    if constexpr (kIsRef<Held>)
      holder.assetHandle = Assets::Load<typename Held::Target>(reference.address);
    else
      holder.assetHandle = Assets::Load<typename Held::element_type>(reference.address);
    _loadAssetTasks.push_back(Fill(holder.assetHandle, &holder.asset));
  }

  std::vector<Task<bool>> _loadAssetTasks;

 private:
  /// A member, so that the load pins the skin that it fills.
  template <class Held>
  Task<bool> Fill(LoadOperation<Held> handle, Held* into) {
    const Held loaded = co_await handle.AsTask();
    *into = loaded;
    co_return bool(loaded);
  }

  EventSkinAssetData<Shared<Sprite>> _eventIconMainSpriteAssetData, _timerBackgroundSpriteAssetData,
      _eventPopupBackgroundSpriteAssetData, _eventPopupHeaderSpriteAssetData,
      _eventPopupBottomLeftSpriteAssetData, _eventPopupBottomRightSpriteAssetData,
      _eventPopupTopLeftSpriteAssetData, _eventPopupTopRightSpriteAssetData,
      _eventPopupMiddleSpriteAssetData;
  EventSkinAssetData<Shared<TextStyle>> _eventPopupTextMaterialAssetData;
  EventSkinAssetData<Ref<SceneObject>> _eventExtenderObjectiveInfoViewAssetData;
};

}  // namespace quillmoor
