/*
 * Stages an estate purchase in the room: the camera moves to the spot, the choice is applied
 * there, and a bubble offers it for its star cost. Init must run before ShowPurchasePoiFor, which
 * relies on the chapter and managers found there. The bubble's Accept runs the accept callback,
 * while the cancel button and ExitButton run the decline callback. None of these closes the popup
 * by itself; CloseUI does, and by clearing the callbacks and the bubble it also stops a show that
 * is still waiting for the camera or for the bubble's setup.
 */
#include "game/meta/decoration/ui/DecoChoicePurchasePopup.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/VastmarkEstateQuestData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoicePurchasePopup) {
  ENGINE_FIELDS(_afterCameraMoveDelay, _objectGroupsToShow);
}

void DecoChoicePurchasePopup::Init(Ref<Window> window) {
  Base::Init(window);
  _metaDecoService = Service::Get<MetaDecoService>();
  _objectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  _metaGameController = MetaGameController::Find();
  if (!_metaGameController) return;
  _poiBuilder = _metaGameController->poiBuilder;
  _poiManager = _metaGameController->poiManager;
  _activeChapterData = _metaGameController->lastVisitedChapter();
  if (_poiManager) {
    // Removing the handler first keeps it registered once even if Init runs again; otherwise one
    // press would be handled twice.
    _poiManager->OnPoiCancelButtonPress.Remove(
        this, &DecoChoicePurchasePopup::HandleOnPoiCancelButtonPress);
    _poiManager->OnPoiCancelButtonPress.Add(this,
                                            &DecoChoicePurchasePopup::HandleOnPoiCancelButtonPress);
  }
}

Task<> DecoChoicePurchasePopup::ShowPurchasePoiFor(Ref<DecoChoiceManager> decoChoiceManager,
                                                   Shared<DecoQuestion> decoQuestion,
                                                   Shared<DecoChoice> decoChoice, Action<> onAccept,
                                                   Action<> onDecline) {
  const auto questData =
      MetaDecoService::FindQuestDataForQuestion(_activeChapterData, decoQuestion);
  if (!questData) {
    // Without the spot's quest there is nothing to offer: the purchase ends as declined.
    if (onDecline) onDecline();
    co_return;
  }
  _decoQuestion = decoQuestion;
  _decoChoice = decoChoice;
  _onAcceptCallback = std::move(onAccept);
  _onDeclineCallback = std::move(onDecline);
  // A flag left over from an earlier bubble would make PlayOutro return without waiting for this
  // one.
  _hasOutroFinished = false;
  if (_objectGroupManager)
    _objectGroupManager->ExecuteActionOnGroups<IHideable>(
        _objectGroupsToShow, {}, [](const Ref<IHideable>& item) { item->Show(); });
  const Ref<PoiTrigger> trigger =
      _poiManager ? _poiManager->GetTrigger(questData->triggerId) : nullptr;
  // Raised before the move and lowered by CompleteCameraFocus; the loop below holds the bubble
  // back until then. A missing trigger still goes through the move, with no target, and ends the
  // show later, after the choice has been applied.
  isMovingCamera = true;
  const float duration = co_await MetaCamera::MoveToTarget(trigger ? trigger->transform : nullptr);
  co_await CompleteCameraFocus(duration);
  while (isMovingCamera) co_await NextFrame();
  // Declined during the camera's move: the popup has closed already.
  if (!_onDeclineCallback) co_return;
  if (decoChoiceManager) decoChoiceManager->PrepareRedeco();
  if (_metaDecoService) _metaDecoService->ApplyDecoChoice(decoQuestion, decoChoice);
  if (!_poiBuilder || !trigger) co_return;
  _activePoiBubble = _poiBuilder->CreatePoi(PoiType::VastmarkEstatePurchase, trigger);
  if (!_activePoiBubble) co_return;
  _activePoiBubble->OnPoiBubbleAction.Add(this, &DecoChoicePurchasePopup::HandleOnPoiBubbleAction);
  // The quest's configurator is copied because the message, cost and key written below belong to
  // this choice alone and must not change the quest's data.
  const auto configurator =
      questData->poiBubbleConfigurator
          ? MakeShared<PoiBubbleConfigurator>(*questData->poiBubbleConfigurator)
          : MakeShared<PoiBubbleConfigurator>();
  const auto localization = Service::Get<LocalizationService>();
  configurator->message = localization ? localization->Localize(decoChoice->displayNameKey)
                                       : decoChoice->displayNameKey;
  configurator->cost = decoChoice->starCost;
  configurator->localizationKey = decoChoice->displayNameKey;
  co_await _activePoiBubble->SetupWithConfigurator(configurator);
  // CloseUI may have released the bubble while its setup was awaited.
  if (!_activePoiBubble) co_return;
  _activePoiBubble->SwitchToStandardUI();
  _activePoiBubble->SwitchToAlternateUI();
  // As in a story quest's price, the room's buttons step aside so that the cancel button, which
  // lies under the play button, can be reached.
  _activePoiBubble->ChangeGroupsEnabledStatus(false);
  _groupsStepAside = true;
  co_await WaitForActivePoiCancelButton();
}

Task<> DecoChoicePurchasePopup::WaitForActivePoiCancelButton() {
  // The cancel button waits until the bubble's show animation is over. A duration of 1.5 seconds
  // gives 1500 here and is turned back into a wait of 1.5 seconds.
  const int delay = GetPoiBubbleTransitionDelayInMiliseconds();
  if (delay > 0) co_await Seconds(delay / 1000.0);
  // Tested after the wait, so that a popup closed in the meantime does not bring its cancel button
  // back.
  if (_poiManager && _activePoiBubble) _poiManager->ActivatePoiCancelButton(true);
}

int DecoChoicePurchasePopup::GetPoiBubbleTransitionDelayInMiliseconds() const {
  // A bubble that is not a PoiBubble, or no bubble at all, gives a delay of 0, and the cancel
  // button then appears at once.
  const auto* bubble = dynamic_cast<const PoiBubble*>(_activePoiBubble.get());
  return bubble ? int(TimeSpan::FromSeconds(bubble->GetShowAnimationLenghtDuration())
                          .TotalMilliseconds())
                : 0;
}

Routine DecoChoicePurchasePopup::CompleteCameraFocus(float duration) {
  // The extra pause follows only a real camera move; with a duration of 0 the flag is lowered
  // without waiting.
  if (duration > 0 && _afterCameraMoveDelay > 0) co_await Seconds(_afterCameraMoveDelay);
  isMovingCamera = false;
}

void DecoChoicePurchasePopup::BringGroupsBack() {
  // The exchange clears the flag as it reads it, so the answer and the later CloseUI can both call
  // this and the groups are enabled once. The flag is cleared even when the bubble has gone.
  if (!std::exchange(_groupsStepAside, false) || !_activePoiBubble) return;
  _activePoiBubble->ChangeGroupsEnabledStatus(true);
}

// The room's buttons come back as soon as the player has answered, before a declined purchase
// opens the store again and puts them aside for its own time.
void DecoChoicePurchasePopup::HandleOnPoiBubbleAction(std::string action) {
  if (action == "Accept") {
    BringGroupsBack();
    if (_onAcceptCallback) _onAcceptCallback();
  } else if (action == "Exit") {
    _hasOutroFinished = true;
  }
}

void DecoChoicePurchasePopup::HandleOnPoiCancelButtonPress() {
  // Without a bubble the press is ignored, so it cannot decline while the camera is still moving.
  // ExitButton has no such condition and can decline during the move.
  if (!_activePoiBubble || !_onDeclineCallback) return;
  BringGroupsBack();
  _onDeclineCallback();
}

void DecoChoicePurchasePopup::ExitButton() {
  BringGroupsBack();
  if (_onDeclineCallback) _onDeclineCallback();
}

Task<> DecoChoicePurchasePopup::PlayConsumeStarsAnimation() {
  // Turns the animation's completion callback into something to await; without a bubble it ends at
  // once.
  if (!_activePoiBubble) co_return;
  TaskSource<> done;
  _activePoiBubble->ExecuteCinematicTransitionAnimation([done] { done.SetResult(); });
  co_await done.AsTask();
}

Task<> DecoChoicePurchasePopup::PlayOutro() {
  // Without a bubble there is no outro to wait for.
  if (!_activePoiBubble) co_return;
  // The wait ends when the bubble reports "Exit", or when CloseUI drops the bubble before that
  // report comes.
  _activePoiBubble->ExecuteUIOutro();
  while (!_hasOutroFinished && _activePoiBubble) co_await NextFrame();
}

void DecoChoicePurchasePopup::CloseUI() {
  if (_poiManager)
    _poiManager->OnPoiCancelButtonPress.Remove(
        this, &DecoChoicePurchasePopup::HandleOnPoiCancelButtonPress);
  if (_activePoiBubble)
    _activePoiBubble->OnPoiBubbleAction.Remove(this,
                                               &DecoChoicePurchasePopup::HandleOnPoiBubbleAction);
  // Calls the base version by name, because this class's own ExitButton would run the decline
  // callback again.
  WindowLogic::ExitButton();
  // The empty decline callback is also the sign by which ShowPurchasePoiFor, once the camera has
  // stopped, knows that the popup has closed. A caller therefore has to pass a decline callback,
  // or the show ends there too.
  _onAcceptCallback = nullptr;
  _onDeclineCallback = nullptr;
  // Has to come before the bubble is released and cleared, since the groups are enabled through
  // it.
  BringGroupsBack();
  if (_activePoiBubble) _activePoiBubble->Release();
  _activePoiBubble = nullptr;
  if (_poiManager) _poiManager->ActivatePoiCancelButton(false);
}

}  // namespace quillmoor
