#pragma once

#include "game/meta/world/chapters/ChapterList.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quillmoor {

class IMaterialProvider;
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
};

/// An estate tile, whose look follows the decoration set that runs.
class VastmarkEstateChapterSelectionElement : public ChapterSelectionElement {
  ENGINE_TYPE(VastmarkEstateChapterSelectionElement, ChapterSelectionElement)

 public:
  bool isUnlocked() const { return _isUnlocked; }

 private:
  bool _isUnlocked = false;
};

}  // namespace quillmoor
