#include "game/ui/screens/meta/ChapterSelectionElement.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterSelectionElement) {
  ENGINE_FIELDS(_room, _lock, _feedback, _header, _roomProgressBar, _progressBarAnimator,
                _feedbackTrigger, _lockedAudioEvent);
}
ENGINE_DESCRIBE(VastmarkEstateChapterSelectionElement) {}

Task<> ChapterSelectionElement::Init(IMaterialProvider* materialProvider,
                                     Shared<ChapterListItem> chapterItem,
                                     ChapterList::ChapterState state) {
  _rectTransform = sceneObject->GetComponent<RectTransform>();
  _materialProvider = materialProvider;
  _chapterItemData = chapterItem;
  co_await SetState(state);
  if (_chapterItemData) _totalNumberOfStars = _chapterItemData->totalNumStars;
}

Task<> ChapterSelectionElement::SetState(ChapterList::ChapterState state) {
  _state = state;
  if (!_chapterItemData) co_return;
  if (_header) _header->SetText(GetLocationName());
  co_await LoadImages();
  UpdateBadges();
}

Task<> ChapterSelectionElement::LoadImages() {
  const bool locked = _state == ChapterList::ChapterState::Locked;
  const auto& reference =
      locked ? _chapterItemData->unfinishedSpriteRef : _chapterItemData->currentSpriteRef;
  if (!_room) co_return;
  if (reference) {
    const Shared<Sprite> sprite = co_await reference.LoadAssetAsync().AsTask();
    if (!_room) co_return;
    if (sprite) _room->sprite = sprite;
  }
  if (_materialProvider)
    _room->material =
        locked ? _materialProvider->LockedMaterial() : _materialProvider->UnlockedMaterial();
}

void ChapterSelectionElement::UpdateBadges() {
  const bool locked = _state == ChapterList::ChapterState::Locked;
  if (_lock) _lock->sceneObject->SetActive(locked);
  if (_roomProgressBar) _roomProgressBar->sceneObject->SetActive(!locked);
  if (locked) {
    if (_roomProgressBar) _roomProgressBar->SetValue(0);
  } else if (_state == ChapterList::ChapterState::Complete) {
    if (_roomProgressBar) _roomProgressBar->SetValue(1);
    if (_progressBarAnimator) _progressBarAnimator->ForceCollapsed();
  } else if (_progressBarAnimator) {
    _progressBarAnimator->ForceCollapsed();
  }
}

void ChapterSelectionElement::ShowProgressBar(bool animate) {
  if (!_roomProgressBar || !_chapterItemData) return;
  if (_progressBarAnimator) _progressBarAnimator->ForceExpanded();
  _roomProgressBar->sceneObject->SetActive(true);
  const auto progress = RoomProgressionManager::RetrieveMetaRoomProgressData(
      Service::Get<MemoryCard>(), _chapterItemData->name);
  const auto& reference = _chapterItemData->chapterDataRef;
  const auto chapter = reference.Handle().IsValid() ? reference.loadedAsset() : nullptr;
  const float spent = progress ? float(progress->totalNumberOfStarsPreviouslySpentInRoom) : 0;
  _roomProgressBar->InitWithoutRewardsDisplay(
      _totalNumberOfStars > 0 ? spent / float(_totalNumberOfStars) : 0,
      chapter ? chapter->roomRewardProgressionData : nullptr);
  if (!animate) return;
  if (_progressBarAnimator) _progressBarAnimator->ForceCollapsed();
  _roomProgressBar->transform->SetLocalScale(Vec3(0));
  tween::Scale(_roomProgressBar->transform, 1, 0.3f).OnComplete(this, [this] {
    if (_progressBarAnimator) _progressBarAnimator->Expand();
  });
}
void ChapterSelectionElement::CollapseProgressBar() {
  if (_progressBarAnimator) _progressBarAnimator->Collapse();
}

void ChapterSelectionElement::PlayClickSound() {
  if (!_lockedAudioEvent.empty()) AudioManager::Play(_lockedAudioEvent);
}

void ChapterSelectionElement::DoFeedback() {
  if (_feedback) _feedback->SetTrigger(_feedbackTrigger);
}

bool ChapterSelectionElement::IsUnlocked() const {
  return _state != ChapterList::ChapterState::Locked && _chapterItemData &&
         _chapterItemData->chapterDataRef.IsKeyValid();
}

int ChapterSelectionElement::index() const {
  return _rectTransform ? _rectTransform->SiblingIndex() : -1;
}

std::string ChapterSelectionElement::GetLocationName() const {
  return _chapterItemData ? Localized(_chapterItemData->nameLocalizationKey) : "";
}

std::string ChapterSelectionElement::GetUID() const {
  return _chapterItemData ? _chapterItemData->name : "";
}

}  // namespace quillmoor
