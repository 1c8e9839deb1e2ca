/*
 * Draws a debug menu for the estate's deco sets and hosts it as a component on the screen. Each
 * pass both draws the controls and acts on their presses: picking a set stores it, prepares the
 * configurations for its popups and makes the next pass show that set's commands instead of the
 * list. Most commands announce themselves through an event, and the hosting component listens to
 * it to decide whether to remove itself. Opening a window and playing the celebration are
 * coroutines that go on over later frames.
 */
#include "game/debug/estate/VastmarkEstateDebugUtilities.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/immediate/ImmediateUi.h"
#include "game/meta/decoration/estate/DecoSetCompleteCelebration.h"
#include "game/meta/decoration/estate/VastmarkEstateIntroMoment.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoPopupProviders.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/decoration/ui/DecoSetPromoPopup.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateDeviceDebugger) {
  ENGINE_FIELDS(areaScopeRect, menuScopeRect, closeScopeRect);
}

namespace {

using Ui = ImmediateUi;
using Actions = VastmarkEstateDebugUtilities::VastmarkEstateDebugActions;
constexpr Color kSelected{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kCelebrationDelayMs = 1250;

}  // namespace

VastmarkEstateDebugUtilities::VastmarkEstateDebugUtilities(Shared<MetaDecoService> metaDecoService,
                                                           Shared<MetaGameService> metaGameService)
    : _metaDecoService(std::move(metaDecoService)), _metaGameService(std::move(metaGameService)) {
  // The list is taken once, so the menu does not follow later changes to it. Without a service it
  // stays empty, and only the constant commands can be used.
  if (_metaDecoService) _decoSets = _metaDecoService->GetAllDecoSets();
}

void VastmarkEstateDebugUtilities::DrawGUILayout() {
  Ui::BeginRow();
  DrawConstantButtons();
  Ui::BeginScroll("Sets", {0, 0}, _decoSetsScrollPosition);
  // The branch is chosen once per pass. A press in the list still lets the remaining sets draw,
  // and the commands for the chosen one appear on the next pass.
  if (!_selectDecoSet) {
    for (const Shared<DecoSet>& set : _decoSets) DrawSelectionBubble(set);
  } else {
    Ui::PushTint(kRed);
    // The press is kept until the tint has been popped, so the red covers this button alone and
    // the pop happens on either outcome.
    const bool close = Ui::Button("Close");
    Ui::PopTint();
    if (close) {
      // The popup configurations keep the old set for now. That does no harm to the commands,
      // because they can be drawn again only after a new selection has rebuilt both.
      _selectDecoSet = nullptr;
    } else {
      Ui::Space(5);
      Ui::Label("Animations and Flows");
      // The configuration is built on selection, not on the press, so opening the same window
      // twice for one selection passes the same object twice.
      DrawOpenWindowCommand("Intro Moment Popup", "DecoSetIntroMoment", _introPopupConfiguration,
                            Actions::OpenIntroPopup);
      DrawOpenWindowCommand("Promo Popup", "DecoSetPromoPopup", _promoPopupConfiguration,
                            Actions::OpenPromoPopup);
      // The celebration announces no debug action, so the hosting window stays open while it
      // plays.
      if (Ui::Button("Play Deco Set Complete Celebration")) PlaySetCompleteCongratulationsMoment();
      Ui::Space(5);
      Ui::Label("Purchase Support");
      // The button is evaluated before the service, so it is drawn even when there is no service,
      // and a press then does nothing.
      if (Ui::Button("Purchase All Deco Choices") && _metaDecoService) {
        PurchaseAllDecoOptions(*_selectDecoSet, *_metaDecoService, 0);
      }
      if (Ui::Button("Purchase All But 1 Deco Choices") && _metaDecoService) {
        PurchaseAllDecoOptions(*_selectDecoSet, *_metaDecoService, -1);
      }
      Ui::Space(5);
      Ui::Label("AB Test Support");
      // Here the button comes last in the condition, unlike the purchase buttons, so it is drawn
      // only while the set has an override key to clear.
      if (_metaDecoService &&
          !_metaDecoService->GetDecoSetChoicesOverrideKey(_selectDecoSet->uid()).empty() &&
          Ui::Button("Clear Deco Set Choices Override Key")) {
        _metaDecoService->RemoveDecoSetChoicesOverrideKey(_selectDecoSet->uid());
      }
    }
  }
  Ui::EndScroll(_decoSetsScrollPosition);
  Ui::EndRow();
}

// Called on every pass, with or without a selected set, so these commands must not depend on a
// selection.
void VastmarkEstateDebugUtilities::DrawConstantButtons() {
  Ui::BeginBox("Commands", {260, 0});
  Ui::BeginScroll("CommandList", {0, 0}, _commandsScrollPosition);
  if (Ui::Button("Run Intro Sequence")) StartIntroSequence();
  Ui::EndScroll(_commandsScrollPosition);
  Ui::EndBox();
}

void VastmarkEstateDebugUtilities::DrawSelectionBubble(const Shared<DecoSet>& set) {
  if (!set) return;
  const bool selected = set == _selectDecoSet;
  if (selected) Ui::PushTint(kSelected);
  const bool pressed = Ui::Button(set->name);
  if (selected) Ui::PopTint();
  if (pressed) SelectDecoSet(set);
}

void VastmarkEstateDebugUtilities::SelectDecoSet(Shared<DecoSet> set) {
  // The order matters: the configurations read the stored set, and listeners are told last so that
  // they find the set and its configurations in place.
  _selectDecoSet = std::move(set);
  SetupConfigurations();
  OnDebugActionExecuted(Actions::SelectDecoSet);
}

// Makes new configuration objects for each selection instead of changing the old ones, so a window
// that still holds an earlier configuration keeps its own set.
void VastmarkEstateDebugUtilities::SetupConfigurations() {
  _introPopupConfiguration =
      MakeShared<DecoSetIntroMomentPopup::PopupConfiguration>(_selectDecoSet);
  auto promo = MakeShared<DecoSetPromoPopup::DecoSetPromoConfiguration>();
  promo->decoSet = _selectDecoSet;
  promo->metaDecoService = _metaDecoService;
  promo->localizationService = Service::Get<LocalizationService>();
  promo->metaGameController =
      _metaGameService ? _metaGameService->GetController<MetaGameController>() : nullptr;
  _promoPopupConfiguration = promo;
}

void VastmarkEstateDebugUtilities::DrawOpenWindowCommand(
    const std::string& label, const std::string& windowId,
    Shared<WindowViewConfiguration> configuration, VastmarkEstateDebugActions thisAction) {
  // Both window commands share this flag, so while one window is open neither button can open
  // another.
  Ui::BeginDisabled(_isOpeningWindow);
  const bool pressed = Ui::Button(label);
  Ui::EndDisabled();
  // The flag is tested again so that a press reported in spite of the disabled state opens
  // nothing.
  if (!pressed || _isOpeningWindow) return;
  // The window is requested before the action is announced, because the hosting component answers
  // the announcement by destroying its scene object.
  OpenWindow(windowId, std::move(configuration));
  OnDebugActionExecuted(thisAction);
}

// The parameters are taken by value because the coroutine needs its own copies across the awaits;
// references to the caller's arguments could dangle by then.
Task<> VastmarkEstateDebugUtilities::OpenWindow(std::string windowId,
                                                Shared<WindowViewConfiguration> configuration) {
  // Held from before the first await until the hide has been awaited, so the window commands stay
  // disabled for the whole time the window is up, not just while it opens.
  _isOpeningWindow = true;
  const OpenScreenAsyncOperation open(
      windowId, OpenScreenAsyncOperation::AwaitConfiguration::OnShown, std::move(configuration));
  const Ref<Window> window = co_await open.AsTask();
  co_await CloseScreenAsyncOperation(window, CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  _isOpeningWindow = false;
}

// The intro plays here without its room's conditions and outside the popup queue; no callback
// is given, and the provider calls none then.
void VastmarkEstateDebugUtilities::StartIntroSequence() {
  // Announced before the service is checked, so listeners hear of the command even when nothing
  // can be played.
  OnDebugActionExecuted(Actions::RunIntroSequence);
  if (!_metaDecoService) return;
  const auto& config = _metaDecoService->decoServiceConfig();
  const auto provider = MakeShared<IntroMomentDecoSetPopupProvider>(
      Service::Get<MetaGameService>(), _metaDecoService,
      config ? config->introMomentPopupInfoConfig : nullptr);
  provider->DisplayPopup(nullptr);
}

void VastmarkEstateDebugUtilities::PurchaseAllDecoOptions(const DecoSet& decoSet,
                                                          MetaDecoService& metaDecoInventory,
                                                          int modifier) {
  // The cast comes first so that the sum is signed. With 5 references and a modifier of -1 the
  // count is 4, and indexes 0 to 3 are unlocked; an empty set gives -1 and the loop does not run.
  // A modifier above 0 would ask for indexes past the end.
  const int count = static_cast<int>(decoSet.decoChoicesReferences.size()) + modifier;
  for (int index = 0; index < count; ++index) {
    const DecoSetChoiceBundle& bundle = decoSet.decoChoicesReferences.at(index);
    // An entry without an id is skipped but still uses up its place in the count.
    if (bundle.decoChoiceId.empty()) continue;
    metaDecoInventory.SetDecoChoiceState(bundle.decoChoiceId, DecoChoiceState::Unlocked);
  }
}

Task<> VastmarkEstateDebugUtilities::PlaySetCompleteCongratulationsMoment() {
  const auto chapter = ChapterManager::Find();
  if (!chapter || !_metaDecoService || !_selectDecoSet) co_return;
  const Ref<DecoSetStoreFrontPopup> storeFront =
      co_await _metaDecoService->OpenDecoSetStoreFront(chapter, chapter->chapterData);
  if (!storeFront) co_return;
  // Dividing by 1000.0 keeps the fraction: 1250 ms becomes 1.25 seconds, where whole-number
  // division would give 1.
  co_await RealSeconds(kCelebrationDelayMs / 1000.0);
  // The store front is tested again because it may have gone away during the pause.
  const Ref<RectTransform> anchor = storeFront ? storeFront->GetCelebrationAnchor() : nullptr;
  const auto& config = _metaDecoService->decoServiceConfig();
  if (!anchor || !config || !config->decoSetCompleteCelebrationReference) co_return;
  const std::string message = Localized(_selectDecoSet->decoSetCompletedMessageKey);
  const Ref<SceneObject> celebrationTemplate =
      co_await Assets::Load<SceneObject>(config->decoSetCompleteCelebrationReference.address);
  if (!celebrationTemplate) co_return;
  const Ref<SceneObject> made = Instantiate(celebrationTemplate, anchor.As<Transform>(), false);
  const auto celebration = made ? made->GetComponent<DecoSetCompleteCelebration>() : nullptr;
  if (celebration) {
    // The three steps run strictly in turn, so the celebration stays up until there is input, and
    // only then plays its outro.
    co_await celebration->PlayIntroAnimation(message);
    co_await celebration->WaitForInput();
    co_await celebration->PlayOutroAnimation();
  }
  // The instance is removed even when it carries no celebration component and nothing was played.
  if (made) Destroy(made);
  if (storeFront) storeFront->CloseUI();
}

void VastmarkEstateDeviceDebugger::Awake() {
  sceneObject->KeepAcrossScenes();
  _vastmarkEstateDebugUtilities = MakeShared<VastmarkEstateDebugUtilities>(
      Service::Get<MetaDecoService>(), Service::Get<MetaGameService>());
  // Taken off again in OnDestroy, because Utilities() lets other code keep the menu object alive
  // longer than this component.
  _vastmarkEstateDebugUtilities->OnDebugActionExecuted.Add(
      this, &VastmarkEstateDeviceDebugger::OnDebugActionExecuted);
}

void VastmarkEstateDeviceDebugger::OnEnable() {
  // The callback holds a Ref and tests it, so a pass that runs after the component has gone draws
  // nothing.
  _pass = Ui::AddPass([self = Ref<VastmarkEstateDeviceDebugger>(this)] {
    if (self) self->DrawDeviceGUILayout();
  });
}

void VastmarkEstateDeviceDebugger::OnDisable() {
  // Each enable adds a pass, so without this removal a component switched off and on again would
  // draw its menu twice.
  Ui::RemovePass(_pass);
  _pass = 0;
}

void VastmarkEstateDeviceDebugger::OnDestroy() {
  if (_vastmarkEstateDebugUtilities)
    _vastmarkEstateDebugUtilities->OnDebugActionExecuted.RemoveAll(this);
}

void VastmarkEstateDeviceDebugger::OnDebugActionExecuted(
    VastmarkEstateDebugUtilities::VastmarkEstateDebugActions action) {
  // Choosing a set keeps the menu open, since that set's commands are drawn next; the other
  // actions clear the screen for what they show.
  if (action != Actions::SelectDecoSet) CloseWindow();
}

void VastmarkEstateDeviceDebugger::CloseWindow() { Destroy(sceneObject); }

void VastmarkEstateDeviceDebugger::DrawDeviceGUILayout() {
  // A copy is handed over, so the configured rectangle keeps its value whatever the window call
  // does with its argument.
  Rect area = areaScopeRect;
  if (Ui::BeginWindow("Debug Menu", area, {.draggable = false, .scrollable = false})) {
    _vastmarkEstateDebugUtilities->DrawGUILayout();
  }
  Ui::EndWindow();
  Rect close = closeScopeRect;
  Ui::PushTint(kRed);
  // The button is evaluated only if the window has begun. The press is acted on after the window
  // and tint are closed, so both pairs are complete before the object is destroyed.
  const bool pressed =
      Ui::BeginWindow("Close", close,
                      {.titleBar = false, .draggable = false, .scrollable = false}) &&
      Ui::Button("X");
  Ui::EndWindow();
  Ui::PopTint();
  if (pressed) CloseWindow();
}

}  // namespace quillmoor
