/*
 * Fills and runs one set's page in the store front. Populate releases the previous set, keeps the
 * new model and loads its set, after which the page serves as the data source for its own row of
 * bubbles. A press on a bubble is turned into a handler on the shared state machine, and that
 * handler talks back through the picker methods at the end. Those mostly pass the call to the
 * model's decoQuestionUI, with the page adding its own refresh of order, bubbles and stars. Nearly
 * every method tolerates a null _model, since the page has none before Populate and after a
 * release.
 */
#include "game/meta/decoration/ui/DecoSetStoreFrontAdapter.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/handlers/MetaDecoChoiceUIHandler.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceSupport.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/startup/boot/Service.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/hud/presentation/GradientImage.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/animations/ObjectAnimations.h"
#include "game/ui/windows/scroll/ScrollList.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetStoreFrontAdapter) {
  ENGINE_FIELDS(_progressionMeter, _decoChoiceBubbleUI, _timerWidget, _starsCounter,
                _itemsScrollListHorizontal, _message, _messageLocKey, _title, _background,
                _innerContent, _itemsContainerImages, _decosetSkinImages, _activator);
  ENGINE_METHODS(Close);
}

void DecoSetStoreFrontAdapter::Awake() {
  _canvas = sceneObject->GetComponent<Canvas>();
  if (const auto service = Service::Get<MetaDecoService>())
    service->OnDecoSetCompleted.Add(this, &DecoSetStoreFrontAdapter::HandleOnDecoSetCompleted);
}

// The service is fetched anew and may be gone by now, hence the test. ReleaseDecoSet comes last
// and unloads the set the page still holds.
void DecoSetStoreFrontAdapter::OnDestroy() {
  if (const auto service = Service::Get<MetaDecoService>())
    service->OnDecoSetCompleted.Remove(this, &DecoSetStoreFrontAdapter::HandleOnDecoSetCompleted);
  if (_decoChoiceBubbleUI)
    _decoChoiceBubbleUI->OnDecoChoicePressed.Remove(
        this, &DecoSetStoreFrontAdapter::HandleOnDecoChoicePressed);
  ReleaseDecoSet();
}

// The old set must be released before _model is replaced, because ReleaseDecoSet finds the set to
// unload through _model. A null model therefore just empties the page.
Task<> DecoSetStoreFrontAdapter::Populate(Shared<DecoSetStoreFrontModel> model) {
  ReleaseDecoSet();
  _model = model;
  if (_model && _model->decoSet()) co_await LoadDecoSet(_model->decoSet());
}

Task<> DecoSetStoreFrontAdapter::LoadDecoSet(Shared<DecoSet> decoSet) {
  // Stars and message do not depend on the set's assets, so they are filled in before the wait.
  UpdateStarCount(0);
  if (_message) _message->SetText(Localized(_messageLocKey));
  co_await decoSet->LoadDecoSet(_model->metaDecoService());
  if (_title) {
    _title->SetText(decoSet->GetDisplayName());
    _title->color = decoSet->titleColor;
  }
  if (_background) _background->SetGradient(decoSet->backgroundColor);
  for (const auto& image : _decosetSkinImages)
    if (image) image->Populate(decoSet);
  if (_innerContent) _innerContent->SetGradient(decoSet->innerContentColor);
  for (const auto& image : _itemsContainerImages)
    if (image) image->color = decoSet->storeItemsBackgroundColor;
  if (const auto manager = decoSet->roomProgressionManager; manager && _progressionMeter) {
    // The manager is given this page's meter here, and ReleaseDecoSet takes the same meter away
    // from it again.
    manager->SetRoomProgressionMeter(_progressionMeter);
    _progressionMeter->SetupWithManager(manager);
    _progressionMeter->OnTopHudAnimationDown();
  }
  // Choices and dictionary have to be in place before the bubbles load, since the page passes
  // itself as their provider and answers count, DecoChoiceAt and DecoQuestionAt from these two
  // members.
  _sortedDecoChoices = decoSet->GetDecoChoices();
  std::stable_sort(_sortedDecoChoices.begin(), _sortedDecoChoices.end(),
                   [this](const Shared<DecoChoice>& a, const Shared<DecoChoice>& b) {
                     // The sorter returns a negative, zero or positive number, while the sort
                     // wants a strict "comes before". Testing for less than zero makes equal
                     // choices compare false both ways, so they keep the order the set gave them.
                     return DecoChoiceSorter(a, b) < 0;
                   });
  _decoChoiceToQuestionDictionary = decoSet->GetDecoChoiceToQuestionDictionary();
  if (_decoChoiceBubbleUI)
    co_await _decoChoiceBubbleUI->Load(Ref<IDecoChoiceBundleProvider>(this), nullptr);
  if (_itemsScrollListHorizontal) {
    _itemsScrollListHorizontal->ForceInteractable(false);
    _itemsScrollListHorizontal->Setup(false, false);
  }
  RefreshTimerAndMessage();
  if (_decoChoiceBubbleUI) {
    // Removing the handler first keeps a page that is populated again from answering one press
    // twice.
    _decoChoiceBubbleUI->OnDecoChoicePressed.Remove(
        this, &DecoSetStoreFrontAdapter::HandleOnDecoChoicePressed);
    _decoChoiceBubbleUI->OnDecoChoicePressed.Add(
        this, &DecoSetStoreFrontAdapter::HandleOnDecoChoicePressed);
  }
}

// Does nothing without a model, so a second call in a row has no effect. _model is cleared last
// because the set and its progression manager are reached through it.
void DecoSetStoreFrontAdapter::ReleaseDecoSet() {
  if (!_model || !_model->decoSet()) return;
  _sortedDecoChoices.clear();
  _decoChoiceToQuestionDictionary.clear();
  const auto set = _model->decoSet();
  set->Unload();
  if (set->roomProgressionManager && _progressionMeter)
    set->roomProgressionManager->ClearRoomProgressionMeter(_progressionMeter);
  _model = nullptr;
}

Shared<DecoSet> DecoSetStoreFrontAdapter::decoSet() const {
  return _model ? _model->decoSet() : nullptr;
}

// An index outside the row gives null. With 4 choices, 0 to 3 are valid and -1 or 4 yield null,
// which DecoQuestionAt then passes on as a null question.
Shared<DecoChoice> DecoSetStoreFrontAdapter::DecoChoiceAt(int index) const {
  return index >= 0 && index < count() ? _sortedDecoChoices[index] : nullptr;
}

Shared<DecoQuestion> DecoSetStoreFrontAdapter::DecoQuestionAt(int index) const {
  return GetSourceDecoQuestionFor(DecoChoiceAt(index));
}

Shared<Sprite> DecoSetStoreFrontAdapter::GetChoiceLoadingSprite() const {
  return DecoSetSkinSupport::GetSprite(decoSet(), VastmarkEstateSkinElement::MainIcon);
}

// A three-way comparison, used both for the page's own list and for the bubbles so that the two
// agree. When there is no service or no config, it falls back to the technique All.
int DecoSetStoreFrontAdapter::DecoChoiceSorter(const Shared<DecoChoice>& choice1,
                                               const Shared<DecoChoice>& choice2) const {
  const auto service = _model ? _model->metaDecoService() : nullptr;
  const auto config = service ? service->decoServiceConfig() : nullptr;
  return DecoChoiceSupport::CompareTo(
      choice1, choice2, decoSet(),
      config ? config->storefrontSortingTechnique : DecoChoiceSortingTechnique::All, service,
      _model ? _model->localizationService : nullptr);
}

Shared<DecoQuestion> DecoSetStoreFrontAdapter::GetSourceDecoQuestionFor(
    const Shared<DecoChoice>& choice) const {
  if (!choice) return nullptr;
  const auto found = _decoChoiceToQuestionDictionary.find(choice);
  return found == _decoChoiceToQuestionDictionary.end() ? nullptr : found->second;
}

// Turns a press into a state. The choice's question leads to its manager, the manager is prepared,
// and only then is the service asked which handler should answer the press. If choice, question or
// manager is missing, the press is dropped before anything has changed.
void DecoSetStoreFrontAdapter::HandleOnDecoChoicePressed(Ref<DecoChoiceUI> element) {
  if (!element || !_model) return;
  const auto choice = element->decoChoice;
  const auto question = GetSourceDecoQuestionFor(choice);
  if (!choice || !question) return;
  const auto manager =
      _model->redecoManager ? _model->redecoManager->GetDecoChoiceManager(question) : nullptr;
  if (!manager) return;
  manager->PrepareRedeco();
  const auto handler = _model->metaDecoService()->GetResponseState(question, choice, this);
  const bool select = handler && handler.As<StandardSelectDecoChoiceUIHandler>();
  // While a standard selection is running, CloseUI must only leave that state, not the whole store
  // front. With any other handler, or none, closing is allowed.
  _canCloseUI = !select;
  if (!handler || !_model->decoStateMachine) return;
  _model->decoStateMachine->PushState(handler);
  // A standard selection is confirmed at once, without a second press. It has to be pushed first,
  // so that it is the current state when the confirmation runs.
  if (select) handler->HandleOnConfirmPress(nullptr);
}

// The remaining time is optional. Without a service or a time the widget is hidden, and StartTimer
// still receives the empty value.
void DecoSetStoreFrontAdapter::UpdateDecoSetTimer() {
  const auto service = _model ? _model->metaDecoService() : nullptr;
  const auto remaining =
      service ? service->GetTimeRemainingInDecoSet(decoSet(), false, false) : std::nullopt;
  if (!_timerWidget) return;
  _timerWidget->sceneObject->SetActive(remaining.has_value());
  _timerWidget->StartTimer(remaining);
}

// The message is shown only while there is a service and the set is not completed. Completing the
// set therefore hides it on the next refresh.
void DecoSetStoreFrontAdapter::RefreshTimerAndMessage() {
  UpdateDecoSetTimer();
  const auto service = _model ? _model->metaDecoService() : nullptr;
  if (_message)
    _message->sceneObject->SetActive(service && !service->HasCompletedDecoSet(decoSet()));
}

// The modifier changes only the label, not the inventory. With 12 stars and a modifier of -3 the
// label reads 9, and a missing inventory counts as 0 stars.
void DecoSetStoreFrontAdapter::UpdateStarCount(int modifier) {
  const auto inventory = Service::Get<InventoryService>();
  if (_starsCounter)
    _starsCounter->SetText(std::to_string((inventory ? inventory->stars() : 0) + modifier));
}

// The null test is needed because decoSet() is null on a page without a model, and a null set
// would then match it.
void DecoSetStoreFrontAdapter::HandleOnDecoSetCompleted(Shared<DecoSet> set) {
  if (set && set == decoSet()) RefreshTimerAndMessage();
}

void DecoSetStoreFrontAdapter::ShowCanvas() {
  if (_canvas) _canvas->SetEnabled(true);
}

void DecoSetStoreFrontAdapter::HideCanvas() {
  if (_canvas) _canvas->SetEnabled(false);
}

// Goes straight to the store front and ignores _canCloseUI, unlike CloseUI below.
void DecoSetStoreFrontAdapter::Close() {
  if (_model && _model->decoQuestionUI) _model->decoQuestionUI->CloseUI();
}

void DecoSetStoreFrontAdapter::ChangeScrollBehavior(bool elastic) {
  if (_decoChoiceBubbleUI && _decoChoiceBubbleUI->scrollRect())
    _decoChoiceBubbleUI->scrollRect()->movement =
        elastic ? ScrollMovement::Elastic : ScrollMovement::Clamped;
}

void DecoSetStoreFrontAdapter::ScrollToIndex(int index, bool snap) {
  if (_itemsScrollListHorizontal) _itemsScrollListHorizontal->ScrollToIndex(index, snap);
}

// The action has to be chosen before Play, since one animation object serves both directions.
void DecoSetStoreFrontAdapter::SetActivator(bool on) {
  if (!_activator) return;
  _activator->onPlayAction = on ? ActivatorAnimation::OnPlayAction::Activate
                                : ActivatorAnimation::OnPlayAction::Deactivate;
  _activator->Play();
}

// The page as picker: most goes to the store front.

Shared<MetaDecoChoiceUIHandler> DecoSetStoreFrontAdapter::GetCurrentDecoChoiceUIHandler() {
  return _model && _model->decoQuestionUI ? _model->decoQuestionUI->GetCurrentDecoChoiceUIHandler()
                                          : nullptr;
}

// Closes the store front, or during a standard selection only pops the state that
// HandleOnDecoChoicePressed pushed.
void DecoSetStoreFrontAdapter::CloseUI() {
  if (!_model) return;
  if (_canCloseUI) {
    if (_model->decoQuestionUI) _model->decoQuestionUI->CloseUI();
  } else if (_model->decoStateMachine) {
    _model->decoStateMachine->PopState();
  }
}

void DecoSetStoreFrontAdapter::ReturnCancelEvent(Shared<DecoQuestion> decoQuestion,
                                                 Shared<DecoChoice> decoChoice) {
  if (_model && _model->decoQuestionUI)
    _model->decoQuestionUI->ReturnCancelEvent(decoQuestion, decoChoice);
}

void DecoSetStoreFrontAdapter::ReturnConfirmationEvent(Shared<DecoQuestion> decoQuestion,
                                                       Shared<DecoChoice> decoChoice) {
  if (_model && _model->decoQuestionUI)
    _model->decoQuestionUI->ReturnConfirmationEvent(decoQuestion, decoChoice);
}

// Runs when a choice has moved the set forward. The page's list and the bubbles are sorted with
// the same comparison, because an index into the row is answered from _sortedDecoChoices and would
// otherwise name a different choice than the bubble shows.
void DecoSetStoreFrontAdapter::HandleDecoSetProgression(Shared<DecoChoice> decoChoice) {
  SetActivator(true);
  std::stable_sort(_sortedDecoChoices.begin(), _sortedDecoChoices.end(),
                   [this](const Shared<DecoChoice>& a, const Shared<DecoChoice>& b) {
                     return DecoChoiceSorter(a, b) < 0;
                   });
  if (_decoChoiceBubbleUI) {
    // This sort takes the three-way result itself, so there is no test against zero here as there
    // is above.
    _decoChoiceBubbleUI->Sort([this](const Shared<DecoChoice>& a, const Shared<DecoChoice>& b) {
      return DecoChoiceSorter(a, b);
    });
    _decoChoiceBubbleUI->UpdateView();
  }
  if (_model && _model->decoQuestionUI)
    _model->decoQuestionUI->HandleDecoSetProgression(decoChoice);
  // Shows the inventory's stars less the cost of the choice: 12 stars and a cost of 3 show 9. A
  // null choice shows the plain count.
  UpdateStarCount(decoChoice ? -decoChoice->starCost : 0);
}

void DecoSetStoreFrontAdapter::ChangeAcceptButtonVisibility(bool isVisible) {
  if (_model && _model->decoQuestionUI)
    _model->decoQuestionUI->ChangeAcceptButtonVisibility(isVisible);
}

// The store front is told first, then the bubbles are redrawn.
void DecoSetStoreFrontAdapter::MarkSelection(Shared<DecoChoice> selectedDecoChoice) {
  if (_model && _model->decoQuestionUI) _model->decoQuestionUI->MarkSelection(selectedDecoChoice);
  if (_decoChoiceBubbleUI) _decoChoiceBubbleUI->UpdateView();
}

Ref<RectTransform> DecoSetStoreFrontAdapter::GetCelebrationAnchor() {
  return _model && _model->decoQuestionUI ? _model->decoQuestionUI->GetCelebrationAnchor()
                                          : nullptr;
}

// A page without a model or without a store front counts as hidden.
bool DecoSetStoreFrontAdapter::isHidden() const {
  return !_model || !_model->decoQuestionUI || _model->decoQuestionUI->isHidden();
}

// Show and Hide mirror each other: the store front appears before the activator plays, and on
// hiding the activator is played before the store front goes.
void DecoSetStoreFrontAdapter::Show() {
  if (_model && _model->decoQuestionUI) _model->decoQuestionUI->Show();
  SetActivator(true);
}

void DecoSetStoreFrontAdapter::Hide() {
  SetActivator(false);
  if (_model && _model->decoQuestionUI) _model->decoQuestionUI->Hide();
}

}  // namespace quillmoor
