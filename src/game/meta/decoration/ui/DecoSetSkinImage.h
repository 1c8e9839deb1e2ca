#pragma once

#include "game/Game.h"
#include "game/common/components/RecyclingListView.h"
#include "game/meta/decoration/service/DecoSet.h"

namespace quillmoor {

/// An image that shows one picture of a set's skin.
class DecoSetSkinImage : public Component {
  ENGINE_TYPE(DecoSetSkinImage, Component)

 public:
  /// Hides the image while the set has no such picture.
  void Populate(const Shared<DecoSet>& decoSet);
  Ref<Image> image() const { return _image; }

 private:
  Ref<Image> _image;
  VastmarkEstateSkinElement _skinElement = VastmarkEstateSkinElement::MainIcon;
};

/// What a set's thumbnail needs of it.
class IDecoSetStoreThumbnailModel {
 public:
  virtual ~IDecoSetStoreThumbnailModel() = default;
  virtual Shared<DecoSet> decoSet() const = 0;
  virtual Shared<MetaDecoService> metaDecoService() const = 0;
  virtual bool isSelectedSet() const = 0;
  virtual void SetIsSelectedSet(bool value) = 0;
  virtual bool isTutorialSet() const = 0;
  virtual void SetIsTutorialSet(bool value) = 0;
};

/// One set in the store front's row of sets: its picture, its look while shown, and how many of
/// its choices are still to own.
class DecoSetStoreThumbnailAdapter
    : public RecyclingListAdapter<Shared<IDecoSetStoreThumbnailModel>> {
  ENGINE_TYPE(DecoSetStoreThumbnailAdapter, RecyclingListAdapterBase)

 public:
  Task<> Populate(Shared<IDecoSetStoreThumbnailModel> model) override;
  void ApplyActiveConfiguration(bool isActive, bool isTutorialSet);

 private:
  Ref<DecoSetSkinImage> _thumbnailImage;
  Ref<Image> _background;
  Ref<SceneObject> _completeItemsBacking;
  Ref<SceneObject> _incompleteItemsBacking;
  Ref<Text> _incompleteItemsCount;
  Shared<UIElementTag> _tutorialUIElementTag;  ///< Put on the tutorial set's thumbnail.
  Shared<Sprite> _activeBackgroundSprite;
  Color _activeIconColor{1, 1, 1, 1};
  Shared<Sprite> _inactiveBackgroundSprite;
  Color _inactiveIconColor{1, 1, 1, 1};
  Shared<DecoSet> _decoSet;
};

/// The row of set thumbnails; its anchors catch taps.
class DecoSetStoreThumbnailListViewController
    : public RecyclingListViewController<Shared<IDecoSetStoreThumbnailModel>> {
  ENGINE_TYPE(DecoSetStoreThumbnailListViewController, RecyclingListViewBase)

 protected:
  Ref<RectTransform> CreateAnchor() override;
};

}  // namespace quillmoor
