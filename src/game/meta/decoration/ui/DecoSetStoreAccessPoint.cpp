/*
 * Drives the estate's button to its store front. Awake finds the newest set of the current
 * location, and PopulateFromDecoSet then fills in its icon, track and countdown, but only if that
 * set is also the active one. From then on two events of MetaDecoService keep the button current:
 * a purchase refreshes the track and the glow, and a completed set ends the countdown. Both
 * handlers compare against _locationLatestSet, which is assigned only in Awake, so events of other
 * sets are ignored. A press opens the store and reports the click.
 */
#include "game/meta/decoration/ui/DecoSetStoreAccessPoint.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layout.h"
#include "game/meta/decoration/estate/VastmarkEstateChapterManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/windows/input/GUIInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetStoreAccessPoint) {
  ENGINE_FIELDS(_chapterManager, _content, _icon, _button, _roomProgressBar, _timerWidget,
                _timerWidgetBackground, _timerWidgetBackgroundOutline, _animator);
  ENGINE_METHODS(OnButtonPressed);
}

namespace {
constexpr char kHighlight[] = "Highlight";
constexpr char kShow[] = "Show";
}  // namespace

// Without the service or without a set for the location, the whole object is switched off instead
// of showing an empty button.
void DecoSetStoreAccessPoint::Awake() {
  Base::Awake();
  _metaDecoService = Service::Get<MetaDecoService>();
  if (!_metaDecoService) {
    sceneObject->SetActive(false);
    return;
  }
  _metaDecoService->OnDecoSetCompleted.Add(this,
                                           &DecoSetStoreAccessPoint::HandleOnDecoSetCompleted);
  _activeDecoSet = _metaDecoService->GetActiveDecoSet(true);
  const auto chapter = _chapterManager ? _chapterManager->chapterData : nullptr;
  const auto sets = chapter ? _metaDecoService->GetDecoSetsForLocation(chapter->uid(), true, true)
                            : std::vector<Shared<DecoSet>>{};
  // The last set of the returned list is taken as the location's newest.
  _locationLatestSet = sets.empty() ? nullptr : sets.back();
  if (_locationLatestSet)
    PopulateFromDecoSet();
  else
    sceneObject->SetActive(false);
}

// The purchase handler is removed here even when it was never added, because only a displayed set
// subscribes to it.
void DecoSetStoreAccessPoint::OnDestroy() {
  if (_metaDecoService) {
    _metaDecoService->OnDecoSetCompleted.Remove(this,
                                                &DecoSetStoreAccessPoint::HandleOnDecoSetCompleted);
    _metaDecoService->OnDecoChoicePurchased.Remove(
        this, &DecoSetStoreAccessPoint::HandleOnDecoChoicePurchased);
  }
  Base::OnDestroy();
}

Task<> DecoSetStoreAccessPoint::PopulateFromDecoSet() {
  // The null test matters because two null sets would otherwise compare equal. With sets A and B
  // in the location, an active B shows the track, while an active A hides track and countdown and
  // skips the loading below.
  const bool display = _locationLatestSet && _activeDecoSet == _locationLatestSet;
  if (_roomProgressBar) _roomProgressBar->sceneObject->SetActive(display);
  const auto remaining =
      _metaDecoService->GetTimeRemainingInDecoSet(_locationLatestSet, false, false);
  if (_timerWidget) _timerWidget->sceneObject->SetActive(display && remaining.has_value());
  if (display) {
    if (_timerWidgetBackground)
      _timerWidgetBackground->color = _locationLatestSet->timerBackgroundColor;
    if (_timerWidgetBackgroundOutline)
      _timerWidgetBackgroundOutline->color = _locationLatestSet->timerBackgroundOutlineColor;
    // The icon is looked up only after the set has loaded. If there is no such sprite, the image
    // keeps the one it has.
    co_await _locationLatestSet->LoadDecoSet(_metaDecoService);
    if (_icon)
      if (const auto sprite = DecoSetSkinSupport::GetSprite(_locationLatestSet,
                                                            VastmarkEstateSkinElement::MainIcon))
        _icon->sprite = sprite;
    _metaDecoService->OnDecoChoicePurchased.Add(
        this, &DecoSetStoreAccessPoint::HandleOnDecoChoicePurchased);
    UpdateProgressBar();
    if (_timerWidget) _timerWidget->StartTimer(remaining);
    // _activeDecoSet equals the non-null _locationLatestSet in this branch, so it is used without
    // a test of its own.
    _cheaperDecoChoice = _activeDecoSet->GetCheapestDecoChoice(_metaDecoService);
    if (_cheaperDecoChoice && _metaDecoService->CanPurchase(_cheaperDecoChoice)) ShowHighlight();
  }
  // Track and countdown may have been switched on or off above, so the layout is rebuilt on both
  // paths.
  if (_content) Layout::RebuildNow(_content->transform.As<RectTransform>());
}

void DecoSetStoreAccessPoint::UpdateProgressBar() {
  if (!_roomProgressBar || !_locationLatestSet || !_locationLatestSet->roomProgressionManager)
    return;
  _roomProgressBar->InitWithoutRewardsDisplay(
      _locationLatestSet->roomProgressionManager->GetMetaRoomProgressionPercentage(),
      _locationLatestSet->GetProgressionData());
}

// Any purchase in this set moves the track, but the glow is judged again only when the tracked
// cheapest choice was bought. With costs 2, 5 and 8 and the 2 tracked, buying the 5 stops after
// the track, while buying the 2 asks the set for its cheapest choice again. This handler can
// switch the glow off but not on.
void DecoSetStoreAccessPoint::HandleOnDecoChoicePurchased(Shared<DecoSet> decoSet,
                                                          Shared<DecoQuestion>,
                                                          Shared<DecoChoice> choice) {
  if (!decoSet || decoSet != _locationLatestSet) return;
  UpdateProgressBar();
  if (choice != _cheaperDecoChoice) return;
  _cheaperDecoChoice =
      _activeDecoSet ? _activeDecoSet->GetCheapestDecoChoice(_metaDecoService) : nullptr;
  if (!_cheaperDecoChoice || !_metaDecoService->CanPurchase(_cheaperDecoChoice)) HideHighlight();
}

void DecoSetStoreAccessPoint::HandleOnDecoSetCompleted(Shared<DecoSet> decoSet) {
  if (!decoSet || decoSet != _locationLatestSet || !_timerWidget) return;
  _timerWidget->StopTimer();
  _timerWidget->sceneObject->SetActive(false);
}

// The flag is kept apart from the animator, so isHidden answers correctly even when no animator is
// assigned.
void DecoSetStoreAccessPoint::Show() {
  if (_animator) _animator->SetBool(kShow, true);
  _isHidden = false;
}

void DecoSetStoreAccessPoint::Hide() {
  if (_animator) _animator->SetBool(kShow, false);
  _isHidden = true;
}

void DecoSetStoreAccessPoint::ShowHighlight() {
  if (_animator) _animator->SetBool(kHighlight, true);
  _isHighlighted = true;
}

void DecoSetStoreAccessPoint::HideHighlight() {
  if (_animator) _animator->SetBool(kHighlight, false);
  _isHighlighted = false;
}

void DecoSetStoreAccessPoint::SetInteractible(bool interactable) {
  if (_button) _button->ForceInteractable(interactable);
}

// The click is reported for the bookmarked set if there is one, otherwise for the location's
// newest. It is reported even when OpenStore ignores the press because an opening is under way.
void DecoSetStoreAccessPoint::OnButtonPressed() {
  OpenStore();
  const auto bookmark = _chapterManager ? _chapterManager->GetDecoSetBookMark() : nullptr;
  SendBI(bookmark ? bookmark : _locationLatestSet);
}

void DecoSetStoreAccessPoint::OpenStore() {
  if (_isOpeningStore) return;
  OpenStoreAsync();
}

// The flag covers the whole wait, so further presses do nothing until the opening has returned or
// thrown. A missing service or manager skips the opening and only resets the flag.
Task<> DecoSetStoreAccessPoint::OpenStoreAsync() {
  _isOpeningStore = true;
  try {
    if (_metaDecoService && _chapterManager)
      co_await _metaDecoService->OpenDecoSetStoreFront(_chapterManager,
                                                       _chapterManager->chapterData);
  } catch (const std::exception& error) {
    Log::Warning("[DecoSetStoreAccessPoint] The store did not open: {}", error.what());
  }
  // However the opening ended, the button works again.
  _isOpeningStore = false;
}

void DecoSetStoreAccessPoint::SendBI(const Shared<DecoSet>& decoSet) {
  if (!decoSet) return;
  ZuraService::SendGameInteraction("click", ZURA_FEATURE_ID, ZURA_SUB_FEATURE,
                                   "ve" + decoSet->uid());
}

}  // namespace quillmoor
