/*
 * Shows a chapter as a tile with its picture, name, lock and progress. Init stores the chapter
 * item and calls SetState, which updates the name, loads the picture and then sets the badges. The
 * estate's tile can take its picture from a decoration set instead, and after the base Init it
 * restyles itself by whether the running set belongs to its chapter. Pictures are held through
 * _roomPicture or _loadedDecoSet, and OnDestroy detaches them from the image before letting them
 * go.
 */
#include "game/ui/screens/meta/ChapterSelectionElement.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/DecoSetSkinImage.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"
#include "game/ui/tags/UIElementTagProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterSelectionElement) {
  ENGINE_FIELDS(_room, _lock, _feedback, _header, _roomProgressBar, _progressBarAnimator,
                _feedbackTrigger, _lockedAudioEvent);
}
ENGINE_DESCRIBE(VastmarkEstateChapterSelectionElement) {
  ENGINE_FIELDS(_themedDecoSetName, _themedDecoSetTimerWidget, _chapterElementImage, _imageFrame,
                _reachLevelText, _comingSoonText, _goldRibbon, _uiElementTagProvider,
                _activeChapterElementScaler, _nonActiveChapterElementScaler,
                _activeChapterElementFrameSprite, _nonActiveChapterElementFrameSprite);
}

Task<> ChapterSelectionElement::Init(IMaterialProvider* materialProvider,
                                     Shared<ChapterListItem> chapterItem,
                                     ChapterList::ChapterState state) {
  _rectTransform = sceneObject->GetComponent<RectTransform>();
  _materialProvider = materialProvider;
  _chapterItemData = chapterItem;
  // The provider and the item must be stored by now, since the image loading reads both. The star
  // total used by ShowProgressBar is set only after this wait.
  co_await SetState(state);
  if (_chapterItemData) _totalNumberOfStars = _chapterItemData->totalNumStars;
}

Task<> ChapterSelectionElement::SetState(ChapterList::ChapterState state) {
  _state = state;
  // Without an item only the state is recorded.
  if (!_chapterItemData) co_return;
  if (_header) _header->SetText(GetLocationName());
  // The earlier picture is released before another is loaded, so the tile holds at most one
  // through this reference.
  _roomPicture.ReleaseAsset();
  co_await LoadImages();
  UpdateBadges();
}

Task<> ChapterSelectionElement::LoadImages() {
  const bool locked = _state == ChapterList::ChapterState::Locked;
  const auto& reference =
      locked ? _chapterItemData->unfinishedSpriteRef : _chapterItemData->currentSpriteRef;
  if (!_room) co_return;
  if (reference) {
    _roomPicture = AssetReferenceQuillmoorSprite(reference.address);
    const Shared<Sprite> sprite = co_await _roomPicture.LoadAssetAsync().AsTask();
    // The image can disappear during the wait, so it is tested again before use.
    if (!_room) co_return;
    // If the load gives no sprite, the old one stays, but the material below is still chosen by
    // state.
    if (sprite) _room->sprite = sprite;
  }
  if (_materialProvider)
    _room->material =
        locked ? _materialProvider->LockedMaterial() : _materialProvider->UnlockedMaterial();
}

// A locked tile shows the lock and hides its bar at 0. A complete one shows a full, collapsed bar.
// In other states the bar is shown collapsed and its value is not touched, as ShowProgressBar
// works it out.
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
  // Uses the chapter data only if it is already loaded; no load is started here. Otherwise the bar
  // gets no reward data.
  const auto chapter = reference.Handle().IsValid() ? reference.loadedAsset() : nullptr;
  const float spent = progress ? float(progress->totalNumberOfStarsPreviouslySpentInRoom) : 0;
  _roomProgressBar->InitWithoutRewardsDisplay(
      _totalNumberOfStars > 0 ? spent / float(_totalNumberOfStars) : 0,
      chapter ? chapter->roomRewardProgressionData : nullptr);
  if (!animate) return;
  // The animated form starts collapsed at scale 0, grows to full size and only then expands.
  // Without animation the bar simply stays expanded.
  if (_progressBarAnimator) _progressBarAnimator->ForceCollapsed();
  _roomProgressBar->transform->SetLocalScale(Vec3(0));
  tween::Scale(_roomProgressBar->transform, 1, 0.3f).OnComplete(this, [this] {
    if (_progressBarAnimator) _progressBarAnimator->Expand();
  });
}
void ChapterSelectionElement::OnDestroy() {
  if (_room) _room->material = nullptr;
  // The image lets go of the sprite before the asset is released, so it does not keep pointing at
  // it.
  if (AssetReferenceExtension::IsOperationValid(_roomPicture)) {
    if (_room) _room->sprite = nullptr;
    _roomPicture.ReleaseAsset();
  }
  Base::OnDestroy();
}

void ChapterSelectionElement::CollapseProgressBar() {
  if (_progressBarAnimator) _progressBarAnimator->Collapse();
}

void ChapterSelectionElement::PlayClickSound() {
  // An empty event name means no sound.
  if (!_lockedAudioEvent.empty()) AudioManager::Play(_lockedAudioEvent);
}

void ChapterSelectionElement::DoFeedback() {
  if (_feedback) _feedback->SetTrigger(_feedbackTrigger);
}

bool ChapterSelectionElement::IsUnlocked() const {
  // A valid key is enough here; the chapter data need not be loaded.
  return _state != ChapterList::ChapterState::Locked && _chapterItemData &&
         _chapterItemData->chapterDataRef.IsKeyValid();
}

int ChapterSelectionElement::index() const {
  // The transform is found in Init, so the index is -1 before that.
  return _rectTransform ? _rectTransform->SiblingIndex() : -1;
}

std::string ChapterSelectionElement::GetLocationName() const {
  return _chapterItemData ? Localized(_chapterItemData->nameLocalizationKey) : "";
}

std::string ChapterSelectionElement::GetUID() const {
  // This name is also what the progress lookup and the decoration sets use to identify the
  // chapter.
  return _chapterItemData ? _chapterItemData->name : "";
}

// The estate's tiles.

Task<> VastmarkEstateChapterSelectionElement::Init(IMaterialProvider* materialProvider,
                                                   Shared<ChapterListItem> chapterItem,
                                                   ChapterList::ChapterState state) {
  // The base goes first: it finds the transform that is scaled below and sets the badges, whose
  // choice about the progress bar is then overridden.
  co_await Base::Init(materialProvider, chapterItem, state);
  ActivateVastmarkEstateChapterSelectionElements(chapterItem);
}

void VastmarkEstateChapterSelectionElement::ActivateVastmarkEstateChapterSelectionElements(
    Shared<ChapterListItem> chapterItem) {
  _isUnlocked = chapterItem && chapterItem->IsPublic();
  const auto service = Service::Get<MetaDecoService>();
  if (service) _currentThemedDecoSet = service->GetActiveDecoSet(true);
  // The tile is active only if the set running now targets this very chapter. A missing service,
  // item or set makes it non-active.
  if (service && chapterItem && _currentThemedDecoSet &&
      _currentThemedDecoSet->targetChapterData == chapterItem->name) {
    SetUpActive(*service);
  } else {
    SetUpNonActive(service.get());
  }
}

// Expects _currentThemedDecoSet to be set, which the caller has checked.
void VastmarkEstateChapterSelectionElement::SetUpActive(MetaDecoService& service) {
  if (_imageFrame && _activeChapterElementFrameSprite)
    _imageFrame->sprite = _activeChapterElementFrameSprite;
  if (_rectTransform) _rectTransform->SetLocalScale(Vec3(_activeChapterElementScaler));
  if (_reachLevelText) _reachLevelText->SetActive(!service.IsVastmarkEstateUnlocked());
  _currentThemedDecoSetName = _currentThemedDecoSet->GetDisplayName();
  if (_themedDecoSetName) {
    _themedDecoSetName->SetEnabled(true);
    _themedDecoSetName->SetText(_currentThemedDecoSetName);
  }
  StartCountdown(service.GetTimeRemainingInDecoSet(_currentThemedDecoSet, false, false));
  if (_uiElementTagProvider) _uiElementTagProvider->SetEnabled(true);
  // If the estate is not active, the bar is hidden and its progress is not computed.
  const bool showsBar = service.IsVastmarkEstateActive(true);
  if (_roomProgressBar) {
    _roomProgressBar->sceneObject->SetActive(showsBar);
    if (showsBar) {
      if (_progressBarAnimator) _progressBarAnimator->ForceExpanded();
      const auto& progression = _currentThemedDecoSet->roomProgressionManager;
      _roomProgressBar->InitWithoutRewardsDisplay(
          progression ? progression->GetMetaRoomProgressionPercentage() : 0,
          _currentThemedDecoSet->GetProgressionData());
    }
  }
}

void VastmarkEstateChapterSelectionElement::SetUpNonActive(MetaDecoService* service) {
  if (_imageFrame && _nonActiveChapterElementFrameSprite)
    _imageFrame->sprite = _nonActiveChapterElementFrameSprite;
  if (_rectTransform) _rectTransform->SetLocalScale(Vec3(_nonActiveChapterElementScaler));
  if (_themedDecoSetName) _themedDecoSetName->SetEnabled(false);
  if (_roomProgressBar) _roomProgressBar->sceneObject->SetActive(false);
  StartCountdown(std::nullopt);
  // Tutorials look for the running set's tile only.
  if (_uiElementTagProvider) {
    Destroy(_uiElementTagProvider);
    _uiElementTagProvider = nullptr;
  }
  // Without a set from LoadImages the tile says "coming soon". With a set but a locked estate it
  // shows the level to reach, and with both available it shows neither text.
  const bool hasUnlockedSet = _activeElementDecoSet != nullptr;
  const bool estateUnlocked = service && service->IsVastmarkEstateUnlocked();
  if (_reachLevelText) _reachLevelText->SetActive(hasUnlockedSet && !estateUnlocked);
  if (_comingSoonText) _comingSoonText->SetActive(!hasUnlockedSet);
}

void VastmarkEstateChapterSelectionElement::StartCountdown(std::optional<TimeSpan> remaining) {
  if (!_themedDecoSetTimerWidget) return;
  const auto time = Service::Get<TimeService>();
  // The time left becomes a fixed deadline: two hours left at 12:00 gives 14:00. The time
  // service's clock is preferred to the system's.
  const std::optional<DateTime> deadline =
      remaining ? std::optional((time ? time->Now() : DateTime::Now()) + *remaining) : std::nullopt;
  if (deadline && TimerWidget::HasRemainingTime(*deadline)) {
    _themedDecoSetTimerWidget->sceneObject->SetActive(true);
    _themedDecoSetTimerWidget->StartTimer(*deadline);
  } else {
    // No deadline, or one already past, stops the timer and hides it, so a reused widget does not
    // keep an old countdown.
    _themedDecoSetTimerWidget->StopTimer();
    _themedDecoSetTimerWidget->sceneObject->SetActive(false);
  }
}

Task<> VastmarkEstateChapterSelectionElement::LoadImages() {
  const auto service = Service::Get<MetaDecoService>();
  // Needs a chapter item; SetState returns before the loading when there is none.
  const std::string chapter = _chapterItemData->name;
  const auto unlocked = service ? service->GetDecoSetsForLocation(chapter, true, true)
                                : std::vector<Shared<DecoSet>>{};
  // The last set in the service's list is taken, and an empty list gives none.
  _activeElementDecoSet = unlocked.empty() ? nullptr : unlocked.back();
  _currentThemedDecoSet = service ? service->GetActiveDecoSet(true) : nullptr;
  // A non-null set can only have come from the service, so the service needs no test of its own
  // here.
  if (_activeElementDecoSet && _activeElementDecoSet->targetChapterData == chapter &&
      service->IsVastmarkEstateUnlocked()) {
    // A local copy keeps the same set through the wait, so the one loaded is also the one recorded
    // and shown, even if the member changes meanwhile.
    const Shared<DecoSet> set = _activeElementDecoSet;
    // A set loaded for an earlier state is let go of first: one hold per tile.
    if (std::exchange(_releaseCurrentThemedDecoSetAssets, false) && _loadedDecoSet)
      std::exchange(_loadedDecoSet, nullptr)->Unload();
    co_await set->LoadDecoSet(service);
    _loadedDecoSet = set;
    // Tells the next LoadImages and OnDestroy that there is a set to unload.
    _releaseCurrentThemedDecoSetAssets = true;
    if (_chapterElementImage) _chapterElementImage->Populate(set);
  } else {
    // Otherwise the tile shows the chapter's ordinary picture for its state.
    co_await Base::LoadImages();
  }
  // Not awaited, so the loading of the picture does not wait for the ribbon to be decided.
  ShowGoldRibbonIfAnyPremiumChoiceIsUnlocked();
}

Task<> VastmarkEstateChapterSelectionElement::ShowGoldRibbonIfAnyPremiumChoiceIsUnlocked() {
  // Hidden first, so it stays off if no premium choice turns out to be unlocked.
  if (_goldRibbon) _goldRibbon->SetActive(false);
  const auto service = Service::Get<MetaDecoService>();
  if (!service || !_chapterItemData) co_return;
  for (const Shared<DecoSet>& set :
       service->GetDecoSetsForLocation(_chapterItemData->name, false, false)) {
    if (!set || !set->isPremium) continue;
    // The set is loaded before its choices are read. Null and non-premium sets are skipped without
    // loading.
    co_await set->LoadDecoSet(service);
    for (const Shared<DecoChoice>& choice : set->GetDecoChoices()) {
      if (choice && choice->GetState(*service) == DecoChoiceState::Unlocked) {
        if (_goldRibbon) _goldRibbon->SetActive(true);
        // One unlocked choice is enough, so the remaining sets are not loaded.
        co_return;
      }
    }
  }
}

void VastmarkEstateChapterSelectionElement::OnDestroy() {
  // The set that was loaded here, which need not be the one running now.
  if (std::exchange(_releaseCurrentThemedDecoSetAssets, false)) {
    if (_room) _room->sprite = nullptr;
    if (_loadedDecoSet) std::exchange(_loadedDecoSet, nullptr)->Unload();
  }
  Base::OnDestroy();
}

}  // namespace quillmoor
