/*
 * Implements a chain of popups in which each window closes itself and opens the next by its id,
 * with no central state machine. A yes to the first question leads to the hard prompt and a no to
 * the request for help, which offers the survey, the prompt or an end. A submitted survey leads to
 * the reward, which is granted once per showing. The shared base reports each window's view and
 * passes on its later interactions. The survey window tracks the ticked reasons through events
 * that its elements raise.
 */
#include "game/ui/screens/rateme/QuillmoorRateMePopups.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Toggle.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuillmoorRateMeWindow) {}
ENGINE_DESCRIBE(QuillmoorRateMePopupWindow) {
  ENGINE_METHODS(ExecuteAcceptRateMe, ExecuteNegateRateMe, ExecuteClosePopup);
}
ENGINE_DESCRIBE(QuillmoorRateMeHelpUsPopupWindow) {
  ENGINE_METHODS(ExecuteHelpUs, ExecuteLeaveAReview, ExecuteLater, ExecuteClosePopup);
}
ENGINE_DESCRIBE(RateMeSurveyElement) { ENGINE_FIELDS(zuraID, toggle); }
ENGINE_DESCRIBE(QuillmoorRateMeSurveyElementsWindow) {
  ENGINE_FIELDS(descriptionText, descriptionSecondPartText, descriptionLocalizeKey,
                descriptionSecondPartLocalizeKey, rewardText, submitButton, backButton,
                surveyElements, specialSurveyElement);
  ENGINE_METHODS(ExecuteSubmit, ExecuteBack, ExecuteClosePopup);
}
ENGINE_DESCRIBE(QuillmoorRateMeRewardPopupWindow) {
  ENGINE_FIELDS(rewardAmount, descriptionText, descriptionUnderageKey, descriptionHelpshiftKey,
                rewardPopupMessageKey);
  ENGINE_METHODS(ExecuteClaimReward, ExecuteClosePopup);
}

namespace {

// Differs from the feature name of the NivoraRateMe flow, so the events of the two flows can be
// told apart.
constexpr char kFeature[] = "rate_game_v2";
constexpr char kRateMe[] = "QuillmoorRateMePopup";
constexpr char kHelpUs[] = "QuillmoorRateMeHelpUsPopup";
constexpr char kSurvey[] = "QuillmoorRateMeSurveyElementsPopup";
constexpr char kReward[] = "QuillmoorRateMeRewardPopup";

// Returns a default config when there is no service, so callers can read the limits and the reward
// in either case.
Shared<RateMeServiceConfig> Config() {
  const auto service = RateMeService::Instance;
  return service ? service->GetConfig() : MakeShared<RateMeServiceConfig>();
}

void Close(const char* windowId) { WindowManager::Instance()->ClosePopup(windowId); }
void Open(const char* windowId) { WindowManager::Instance()->NavigateTo(windowId); }

}  // namespace

void QuillmoorRateMeWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Fetched before the first Send, which drops its event while this is null.
  _zuraService = Service::Get<ZuraService>();
  Send(ZuraService::INTERACTION_TYPE_VIEW);
}

// The description is empty except for the survey, which puts its answers there.
void QuillmoorRateMeWindow::Send(const std::string& interactionType,
                                 const std::string& description) const {
  if (_zuraService)
    _zuraService->SendGameInteractionEvent(interactionType, kFeature, SubFeature(), description);
}

void QuillmoorRateMeWindow::ShowHardPrompt() {
  if (const auto service = RateMeService::Instance) service->ShowHardPrompt();
}

// Does the player enjoy the game?

void QuillmoorRateMePopupWindow::ExecuteAcceptRateMe() {
  Send(ZuraService::INTERACTION_TYPE_YES);
  ShowHardPrompt();
  Close(kRateMe);
}

void QuillmoorRateMePopupWindow::ExecuteNegateRateMe() {
  Send(ZuraService::INTERACTION_TYPE_NO);
  ExitButton();
  Open(kHelpUs);
}

// Would the player help?

void QuillmoorRateMeHelpUsPopupWindow::ExecuteHelpUs() {
  Send(ZuraService::INTERACTION_TYPE_YES);
  Close(kHelpUs);
  Open(kSurvey);
}

void QuillmoorRateMeHelpUsPopupWindow::ExecuteLeaveAReview() {
  // Has a type of its own, so that going to the review is counted neither as the survey's yes nor
  // as the no of later.
  Send("leave");
  ShowHardPrompt();
  Close(kHelpUs);
}

void QuillmoorRateMeHelpUsPopupWindow::ExecuteLater() {
  Send(ZuraService::INTERACTION_TYPE_NO);
  Close(kHelpUs);
}

// Reports nothing, unlike ExecuteLater, which closes the same window but sends a no.
void QuillmoorRateMeHelpUsPopupWindow::ExecuteClosePopup() { Close(kHelpUs); }

// One reason.

void RateMeSurveyElement::Awake() {
  // An element without a toggle raises no changes and counts as not ticked.
  if (!toggle) return;
  // The new value is ignored and the element itself is passed on; the listener asks ToggleIsOn for
  // the state.
  toggle->onValueChanged.Add(this, [this](bool) { changeValueAction(this); });
  // Set without notifying, so that the reset does not reach the listener added just above.
  toggle->SetIsOnWithoutNotify(false);
}

bool RateMeSurveyElement::ToggleIsOn() const { return toggle && toggle->IsOn(); }
void RateMeSurveyElement::ToggleIsEnabled(bool enabled) {
  if (toggle) toggle->SetInteractable(enabled);
}

// The survey.

void QuillmoorRateMeSurveyElementsWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto config = Config();
  // Must come before _elements is refilled, because it unsubscribes from the elements of the
  // previous showing. Otherwise a reopened survey would handle each tick twice.
  StopListening();
  _acceptedSurveyElements.clear();
  // Works on a copy, so the special element can be appended without growing the template's list at
  // each showing.
  _elements = surveyElements;
  if (specialSurveyElement) _elements.push_back(specialSurveyElement);
  for (const Ref<RateMeSurveyElement>& element : _elements) {
    if (!element) continue;
    // Clears the ticks of an earlier showing quietly, in step with the accepted list emptied
    // above.
    if (element->toggle) element->toggle->SetIsOnWithoutNotify(false);
    element->ToggleIsEnabled(true);
    element->changeValueAction.Add(this, &Self::HandleElementChanged);
  }
  // The config replaces the defaults of the fields. Both limits must be set before the texts and
  // the submit button below, which use them.
  _minSelected = config->minSurveyChoices;
  _maxSelected = config->maxSurveyChoices;
  if (rewardText) rewardText->SetText(std::to_string(config->surveyReward));
  if (descriptionText) descriptionText->SetText(Localized(descriptionLocalizeKey, _minSelected));
  if (descriptionSecondPartText)
    descriptionSecondPartText->SetText(Localized(descriptionSecondPartLocalizeKey, _maxSelected));
  if (backButton) backButton->SetInteractable(true);
  UpdateSubmitButton();
}

void QuillmoorRateMeSurveyElementsWindow::HandleElementChanged(Ref<RateMeSurveyElement> element) {
  // Compares the list with the toggle, so a repeated event neither adds an element twice nor
  // removes one that is absent.
  const auto found = std::ranges::find(_acceptedSurveyElements, element);
  if (element->ToggleIsOn() && found == _acceptedSurveyElements.end())
    _acceptedSurveyElements.push_back(element);
  else if (!element->ToggleIsOn() && found != _acceptedSurveyElements.end())
    _acceptedSurveyElements.erase(found);
  // With a most of 3, the third tick makes 3 < 3 false and locks the unticked elements. Ticked
  // ones stay enabled, so the player can take one back, and 2 < 3 then unlocks the rest.
  const bool roomForMore = std::ssize(_acceptedSurveyElements) < _maxSelected;
  for (const Ref<RateMeSurveyElement>& each : _elements) {
    if (each) each->ToggleIsEnabled(roomForMore || each->ToggleIsOn());
  }
  UpdateSubmitButton();
}

void QuillmoorRateMeSurveyElementsWindow::UpdateSubmitButton() {
  const int count = std::ssize(_acceptedSurveyElements);
  const bool special = specialSurveyElement && specialSurveyElement->ToggleIsOn();
  // The special element is part of the count. With a least of 3, two ticks suffice if one of them
  // is the special one; with a least of 2 the second condition changes nothing.
  if (submitButton) submitButton->SetInteractable(count >= _minSelected || (count >= 2 && special));
}

void QuillmoorRateMeSurveyElementsWindow::StopListening() {
  for (const Ref<RateMeSurveyElement>& element : _elements) {
    if (element) element->changeValueAction.RemoveAll(this);
  }
}

// The common way out for submit, back and close, so that no element goes on calling a closed
// survey.
void QuillmoorRateMeSurveyElementsWindow::Leave() {
  StopListening();
  Close(kSurvey);
}

void QuillmoorRateMeSurveyElementsWindow::ExecuteSubmit() {
  // Joins the ids in the order they were ticked: "b" ticked before "a" gives "b, a".
  std::string answers;
  for (const Ref<RateMeSurveyElement>& element : _acceptedSurveyElements) {
    if (!answers.empty()) answers += ", ";
    answers += element->GetZuraID();
  }
  Send(ZuraService::INTERACTION_TYPE_YES, answers);
  Leave();
  // The service is told before the reward opens, so a survey counts as done even if the reward is
  // never claimed.
  if (const auto service = RateMeService::Instance) service->UserDidRateOrSurvey();
  Open(kReward);
}

void QuillmoorRateMeSurveyElementsWindow::ExecuteBack() {
  Send(ZuraService::INTERACTION_TYPE_NO);
  // The ticks are not kept for a return, since the next showing clears them.
  Leave();
  Open(kHelpUs);
}

void QuillmoorRateMeSurveyElementsWindow::ExecuteClosePopup() { Leave(); }

// The thanks.

void QuillmoorRateMeRewardPopupWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Reset at each showing, because the same window object may be shown again for another survey.
  _claimed = false;
  _rewardData = Config()->surveyRewardData;
  if (rewardAmount)
    rewardAmount->SetText(std::to_string(_rewardData ? _rewardData->GetRewardCount() : 0));
  // A fresh object for each showing, so that handlers of an earlier grant are not carried over.
  _captureGrantRewardEvents = MakeShared<CaptureGrantRewardPopupEvents>();
  const auto memoryCard = Service::Get<MemoryCard>();
  // Without a memory card the age is unknown, and the underage text is shown.
  const bool adult = memoryCard && memoryCard->user->IsMinimumCCPAAge();
  if (descriptionText)
    descriptionText->SetText(Localized(adult ? descriptionHelpshiftKey : descriptionUnderageKey));
}

void QuillmoorRateMeRewardPopupWindow::ExecuteClaimReward() {
  // Claim has its own guard; this one keeps a second press from being reported as another click.
  // Closing and the back key go straight to Claim and report no click.
  if (_claimed) return;
  Send(ZuraService::INTERACTION_TYPE_CLICK);
  Claim();
}

void QuillmoorRateMeRewardPopupWindow::Claim() {
  // Once only, however the player leaves: the survey has been answered already.
  if (std::exchange(_claimed, true) || !_rewardData) return;
  // Subscribed before the prize popup opens, so that its closing cannot be missed. The prize gets
  // the same event object as its listener.
  _captureGrantRewardEvents->OnGrantRewardPopupClosed.Add(this, &Self::HandleGrantPopupClosed);
  const auto prize = PrizePopupConfig::Granting(_rewardData);
  prize->listenerForGrantPopupEvents = _captureGrantRewardEvents;
  prize->rewardService = Service::Get<RewardService>();
  prize->popupMessage = Localized(rewardPopupMessageKey);
  prize->Open();
  if (_zuraService) _zuraService->SendRewardBonusEvent(_rewardData, "survey", "");
}

// This window stays open beneath the grant popup and closes once that one has closed.
void QuillmoorRateMeRewardPopupWindow::HandleGrantPopupClosed() {
  _captureGrantRewardEvents->OnGrantRewardPopupClosed.RemoveAll(this);
  Close(kReward);
}

}  // namespace quillmoor
