/*
 * Runs the rate-me questions as a small state machine. The host enters the first state, and each
 * state on entering packs its texts, button actions and sprites into a dictionary and opens the
 * generic popup with it. A button handler reports the answer and closes the popup. The host then
 * hears that the popup is hidden and tells the current state, which either sets the next state or
 * ends the flow. It is therefore the closing of the popup, not the press itself, that moves the
 * flow on.
 */
#include "game/ui/screens/rateme/NivoraRateMe.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/rateme/RateMeService.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraRateMe) {}
ENGINE_DESCRIBE(NivoraRateMeGeneric) {
  ENGINE_FIELDS(_headerTextComponent, _leftButtonTextComponent, _rightButtonTextComponent,
                _leftButton, _rightButton, _centerImage, _frameImage);
}

namespace {

// Shared by the events of all three questions; SubFeature tells the questions apart.
constexpr char kFeature[] = "rate_game";

/// "Do you enjoy the game?"
class EnjoyingNivoraVuzevudizoRateMeState : public RateMeState {
 public:
  using RateMeState::RateMeState;

  Shared<Sprite> GetImageAssetReferenceSprite() const override {
    return _rateMeServiceConfig->enjoyingNivoraVuzevudizoSprite;
  }
  std::string GetHeader() const override { return Localized("rate_me_enjoying"); }
  void OnLeftButtonPressed() override {
    SendInteraction(ZuraService::INTERACTION_TYPE_NO);
    SendEnjoyment(0);
    ClosePopup();
  }
  void OnRightButtonPressed() override {
    // Recorded before ClosePopup, because the closing of the popup leads to
    // OnNivoraRateMeGenericClosed, which reads it to choose the next question.
    _saidYes = true;
    SendInteraction(ZuraService::INTERACTION_TYPE_YES);
    SendEnjoyment(1);
    ClosePopup();
  }
  // Defined further down, since it creates the two states that are declared after this class.
  void OnNivoraRateMeGenericClosed() override;

 protected:
  const char* SubFeature() const override { return "enjoying_game"; }

 private:
  // The rating is 0 for no and 1 for yes. The event also carries the reason why the question was
  // asked.
  void SendEnjoyment(int rating) const {
    if (!_zuraService) return;
    const auto service = RateMeService::Instance;
    const auto memoryCard = Service::Get<MemoryCard>();
    // A player who has just unlocked the service gets the fixed reason. Otherwise the boot count
    // is used: 7 boots give "session_7", and a missing memory card gives "session_0".
    const std::string reason =
        service && service->DidPlayerJustUnlockRateMeService()
            ? std::string("completed_level_5")
            : fmt::format("session_{}", memoryCard ? memoryCard->user->GetBootTimes() : 0);
    _zuraService->SendGameRateMeEventEnjoymentPopupDisplayed(rating, reason);
  }

  // Stays false unless the right button is pressed, so a popup that closes in another way counts
  // as a no.
  bool _saidYes = false;
};

/// "Would you rate us now?"
class WouldYouLikeToRateMeState : public RateMeState {
 public:
  using RateMeState::RateMeState;

  Shared<Sprite> GetImageAssetReferenceSprite() const override {
    return _rateMeServiceConfig->wouldYouLikeToRateMe;
  }
  std::string GetHeader() const override { return Localized("rate_me_rate_question"); }
  std::string GetLeftButtonText() const override { return Localized("rate_me_later"); }
  std::string GetRightButtonText() const override { return Localized("rate_me_rate_now"); }
  void OnLeftButtonPressed() override {
    SendInteraction(ZuraService::INTERACTION_TYPE_NO);
    // The first argument is 1 for both answers; the flag alone tells later from now.
    if (_zuraService) _zuraService->SendGameRateMeEventGoToDeviceAppStore(1, false);
    ClosePopup();
  }
  void OnRightButtonPressed() override {
    ClosePopup();
    SendInteraction(ZuraService::INTERACTION_TYPE_YES);
    if (_zuraService) _zuraService->SendGameRateMeEventGoToDeviceAppStore(1, true);
    // Without the service the answer is still reported, and the popup just closes.
    if (const auto service = RateMeService::Instance) service->ShowHardPrompt();
  }

 protected:
  const char* SubFeature() const override { return "rate_us_now"; }
};

/// "Would you help us to do better?"
class HelpUsImproveRateMeState : public RateMeState {
 public:
  using RateMeState::RateMeState;

  Shared<Sprite> GetImageAssetReferenceSprite() const override {
    return _rateMeServiceConfig->helpUsImproveSprite;
  }
  std::string GetHeader() const override { return Localized("rate_me_sorry"); }
  void OnLeftButtonPressed() override {
    ClosePopup();
    SendInteraction(ZuraService::INTERACTION_TYPE_NO);
  }
  void OnRightButtonPressed() override {
    SendInteraction(ZuraService::INTERACTION_TYPE_YES);
    ClosePopup();
    // Help opens after the question has been told to close. Without a support service the yes is
    // reported and nothing more opens.
    if (const auto support = Service::Get<IHelpShift>()) support->ShowHelp();
  }

 protected:
  const char* SubFeature() const override { return "help_us_improve"; }
};

// Replaces the base behaviour, which would end the flow here. Setting the next state opens the
// generic popup again with the new question.
void EnjoyingNivoraVuzevudizoRateMeState::OnNivoraRateMeGenericClosed() {
  // The first branch is converted to the base pointer explicitly, because the two branches make
  // different types and the conditional needs a common one.
  const auto next = _saidYes
                        ? Shared<RateMeState>(MakeShared<WouldYouLikeToRateMeState>(
                              _nivoraRateMe, _rateMeServiceConfig))
                        : MakeShared<HelpUsImproveRateMeState>(_nivoraRateMe, _rateMeServiceConfig);
  _nivoraRateMe->stateMachine().SetState(next);
}

}  // namespace

// The host.

void NivoraRateMe::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Drops a subscription left from an earlier showing; otherwise one closed popup would be handled
  // twice and skip a question.
  StopListening();
  WindowManager::Instance()->OnWindowHidden.Add(this, &NivoraRateMe::HandleWindowHidden);
  const auto configuration = window->windowViewConfiguration;
  // An opener may pass no parameters. The completion action then stays empty, and the end of the
  // flow is not announced.
  const ValueList parameters = configuration ? configuration->parameters : ValueList();
  _onNivoraRateMeFlowCompleted =
      parameters.empty() ? Action<bool>() : parameters.front().As<Action<bool>>();
  const auto service = RateMeService::Instance;
  // Without a rate-me service a default config stands in, so that the states have an object to
  // read their sprites from.
  const auto config = service ? service->GetConfig() : MakeShared<RateMeServiceConfig>();
  // Comes after the subscription and the completion action are in place, because entering the
  // state already opens the popup whose closing they serve.
  _stateMachine->SetState(MakeShared<EnjoyingNivoraVuzevudizoRateMeState>(this, config));
}

void NivoraRateMe::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  StopListening();
}

void NivoraRateMe::OnDestroy() {
  StopListening();
  Base::OnDestroy();
}

// Also runs from OnDestroy, when the window manager may already be gone, hence the test before
// Instance() is used.
void NivoraRateMe::StopListening() {
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->OnWindowHidden.RemoveAll(this);
}

void NivoraRateMe::HandleWindowHidden(Ref<Window> hidden) {
  // Only the question's own popup moves the flow on; other windows come and go meanwhile.
  if (!hidden || hidden->windowId != GENERIC_POPUP) return;
  TellState(_stateMachine, &RateMeState::OnNivoraRateMeGenericClosed);
}

// Listening stops first, so that windows hidden from here on no longer reach the states. The
// completion action runs last, after the host has been told to close, and receives false whatever
// the player answered.
void NivoraRateMe::QuitNivoraRateMeFlow() {
  StopListening();
  WindowManager::Instance()->ClosePopup("NivoraRateMe");
  if (_onNivoraRateMeFlowCompleted) _onNivoraRateMeFlowCompleted(false);
}

// The question's popup.

void NivoraRateMeGeneric::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto configuration = window->windowViewConfiguration;
  const ValueList parameters = configuration ? configuration->parameters : ValueList();
  // Without a dictionary in first place the popup keeps the texts, handlers and sprites it already
  // has.
  if (parameters.empty() || !parameters.front().Is<ValueMap>()) return;
  const ValueMap dictionary = parameters.front().As<ValueMap>();
  const auto text = [&](const char* key) { return dictionary.GetOr(key).As<std::string>(); };
  if (_headerTextComponent) _headerTextComponent->SetText(text(NivoraRateMe::HEADER_TEXT));
  if (_leftButtonTextComponent)
    _leftButtonTextComponent->SetText(text(NivoraRateMe::LEFT_BUTTON_TEXT));
  if (_rightButtonTextComponent)
    _rightButtonTextComponent->SetText(text(NivoraRateMe::RIGHT_BUTTON_TEXT));
  for (const auto& [button, key] : {std::pair(_leftButton, NivoraRateMe::LEFT_BUTTON_FUNC),
                                    std::pair(_rightButton, NivoraRateMe::RIGHT_BUTTON_FUNC)}) {
    if (!button) continue;
    // The same popup serves question after question. Without this, a press would also run the
    // action of the question before.
    button->onClick.Clear();
    const Action<> action = dictionary.GetOr(key).As<Action<>>();
    // The action is captured by value, since the dictionary it came from is local to this call. A
    // button without an action is left with no handler.
    if (action) button->onClick.Add(this, [action] { action(); });
  }
  for (const auto& [image, key] : {std::pair(_centerImage, NivoraRateMe::SPRITE),
                                   std::pair(_frameImage, NivoraRateMe::FRAME)}) {
    if (image) image->SetSprite(dictionary.GetOr(key).As<Shared<Sprite>>());
  }
}

void NivoraRateMeGeneric::AndroidEscapeButtonPressed() {
  // Raising the click runs whatever the current question has put on the button. On the first
  // question the back key therefore reports a no with rating 0 and leads on to the request for
  // help.
  if (_leftButton) _leftButton->onClick.Raise();
}

// The states.

RateMeState::RateMeState(Ref<NivoraRateMe> host, Shared<RateMeServiceConfig> config)
    : _nivoraRateMe(host),
      _rateMeServiceConfig(std::move(config)),
      _zuraService(Service::Get<ZuraService>()) {}

// Each question reports its view on entry, before its popup is asked for.
void RateMeState::Enter() {
  State::Enter();
  SendInteraction(ZuraService::INTERACTION_TYPE_VIEW);
  LoadImagesAndDisplay();
}

// Releases the sprites that LoadImagesAndDisplay kept for the time of the question.
void RateMeState::Exit() {
  _loadedSprite = nullptr;
  _frameSprite = nullptr;
  State::Exit();
}

// The default answers. A state whose answers are not a plain no and yes overrides both getters.
std::string RateMeState::GetLeftButtonText() const { return Localized("no"); }
std::string RateMeState::GetRightButtonText() const { return Localized("yes"); }

void RateMeState::LoadImagesAndDisplay() {
  _loadedSprite = GetImageAssetReferenceSprite();
  _frameSprite = _rateMeServiceConfig->frame;
  // The buttons keep these actions until the popup is next filled, which can be after the flow has
  // left this state, so each action tests the reference before calling.
  const Ref<RateMeState> self = this;
  ValueMap dictionary;
  dictionary[NivoraRateMe::HEADER_TEXT] = Value(GetHeader());
  dictionary[NivoraRateMe::LEFT_BUTTON_TEXT] = Value(GetLeftButtonText());
  dictionary[NivoraRateMe::RIGHT_BUTTON_TEXT] = Value(GetRightButtonText());
  dictionary[NivoraRateMe::LEFT_BUTTON_FUNC] = Value(Action<>([self] {
    if (self) self->OnLeftButtonPressed();
  }));
  dictionary[NivoraRateMe::RIGHT_BUTTON_FUNC] = Value(Action<>([self] {
    if (self) self->OnRightButtonPressed();
  }));
  dictionary[NivoraRateMe::SPRITE] = Value(_loadedSprite);
  dictionary[NivoraRateMe::FRAME] = Value(_frameSprite);
  // The dictionary goes in as the first parameter, which is where
  // NivoraRateMeGeneric::WindowPreShow looks for it.
  WindowManager::Instance()->NavigateTo(NivoraRateMe::GENERIC_POPUP,
                                        WindowViewConfiguration::WithList({Value(dictionary)}));
}

void RateMeState::OnLeftButtonPressed() { ClosePopup(); }

void RateMeState::OnNivoraRateMeGenericClosed() {
  // Copied to a local first: popping the state can release this object, and its members must not
  // be read after that.
  const Ref<NivoraRateMe> host = _nivoraRateMe;
  host->stateMachine().PopState();
  host->QuitNivoraRateMeFlow();
}

void RateMeState::SendInteraction(const std::string& interactionType) const {
  // Without an analytics service the event is dropped and the flow goes on as usual.
  if (_zuraService) _zuraService->SendGameInteractionEvent(interactionType, kFeature, SubFeature());
}

void RateMeState::ClosePopup() { WindowManager::Instance()->Back(); }

}  // namespace quillmoor
