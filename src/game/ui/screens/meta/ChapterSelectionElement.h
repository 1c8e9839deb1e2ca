#pragma once

#include "engine/time/TimeSpan.h"
#include "game/meta/world/chapters/ChapterList.h"

namespace quillmoor {

class DecoSetSkinImage;
class IMaterialProvider;
class UIElementTagProvider;
class RoomProgressBar;
class RoomProgressionMeterAnimator;

/// A tile of the chapter selection: the chapter's picture, locked or not, its name, a lock badge
/// and the room's progress bar.
class ChapterSelectionElement : public Component {
  ENGINE_TYPE(ChapterSelectionElement, Component)

 public:
  virtual Task<> Init(IMaterialProvider* materialProvider, Shared<ChapterListItem> chapterItem,
                      ChapterList::ChapterState state);
  Task<> SetState(ChapterList::ChapterState state);
  virtual Task<> LoadImages();
  void UpdateBadges();
  virtual void ShowProgressBar(bool animate);
  void CollapseProgressBar();
  void PlayClickSound();
  void DoFeedback();

  /// Not locked, and with chapter data to load.
  bool IsUnlocked() const;
  /// Its place among its siblings; -1 without a rectangle.
  int index() const;
  std::string GetLocationName() const;
  std::string GetUID() const;

  const Shared<ChapterListItem>& ChapterItemData() const { return _chapterItemData; }
  ChapterList::ChapterState state() const { return _state; }
  Ref<Animator> lockAnimator() const { return _lock; }
  Ref<RoomProgressBar> progressBar() const { return _roomProgressBar; }
  Ref<RoomProgressionMeterAnimator> progressBarAnimator() const { return _progressBarAnimator; }

 protected:
  void OnDestroy() override;

  Shared<ChapterListItem> _chapterItemData;
  Ref<Image> _room;
  Ref<Animator> _lock;
  Ref<Animator> _feedback;
  Ref<Text> _header;
  Ref<RoomProgressBar> _roomProgressBar;
  Ref<RoomProgressionMeterAnimator> _progressBarAnimator;
  std::string _feedbackTrigger = "DoFeedback";
  std::string _lockedAudioEvent;
  Ref<RectTransform> _rectTransform;
  IMaterialProvider* _materialProvider = nullptr;  ///< The window, which outlives its tiles.
  ChapterList::ChapterState _state = ChapterList::ChapterState::Locked;
  int _totalNumberOfStars = 0;
  AssetReferenceQuillmoorSprite _roomPicture;  ///< The load of the picture on `_room`.
};

/// An estate tile, whose look follows the decoration set that runs: the running set's chapter is
/// larger and framed, with the set's name, its countdown and the estate's bar; the others say when
/// they open. A gold ribbon marks a chapter with an unlocked premium choice.
class VastmarkEstateChapterSelectionElement : public ChapterSelectionElement {
  ENGINE_TYPE(VastmarkEstateChapterSelectionElement, ChapterSelectionElement)

 public:
  Task<> Init(IMaterialProvider* materialProvider, Shared<ChapterListItem> chapterItem,
              ChapterList::ChapterState state) override;
  Task<> LoadImages() override;
  void ActivateVastmarkEstateChapterSelectionElements(Shared<ChapterListItem> chapterItem);

  bool isUnlocked() const { return _isUnlocked; }
  const Shared<DecoSet>& activeElementDecoSet() const { return _activeElementDecoSet; }

 protected:
  void OnDestroy() override;

 private:
  void SetUpActive(MetaDecoService& service);
  void SetUpNonActive(MetaDecoService* service);
  void StartCountdown(std::optional<TimeSpan> remaining);
  Task<> ShowGoldRibbonIfAnyPremiumChoiceIsUnlocked();

  Ref<Text> _themedDecoSetName;
  Ref<TimerWidget> _themedDecoSetTimerWidget;
  Ref<DecoSetSkinImage> _chapterElementImage;
  Ref<Image> _imageFrame;
  Ref<SceneObject> _reachLevelText;
  Ref<SceneObject> _comingSoonText;
  Ref<SceneObject> _goldRibbon;
  Ref<UIElementTagProvider> _uiElementTagProvider;
  float _activeChapterElementScaler = 1.15f;
  float _nonActiveChapterElementScaler = 1;
  Shared<Sprite> _activeChapterElementFrameSprite;
  Shared<Sprite> _nonActiveChapterElementFrameSprite;
  Shared<DecoSet> _currentThemedDecoSet;
  Shared<DecoSet> _activeElementDecoSet;
  /// The set whose pictures this tile loaded, and must let go of.
  Shared<DecoSet> _loadedDecoSet;
  std::string _currentThemedDecoSetName;
  bool _isUnlocked = false;
  bool _releaseCurrentThemedDecoSetAssets = false;
};

}  // namespace quillmoor
