/*
 * Carries out the tutorial steps that work on the screen: lifting tagged elements onto the scrim
 * and returning them, showing, hiding and removing the scrim, and showing a dialog. Run reads the
 * data and finds the elements, and a routine then spreads most of the work over frames before it
 * calls OnComplete. The lifting steps share LiftAll, which reads the data and the list of elements
 * their Run has stored, so both must be set before it starts. CleanUp takes back arrows, button
 * listeners, the board lock and the dialog.
 */
#include "game/tutorials/actions/ScreenActions.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/board/TutorialBoardController.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/scrim/IUIElementScrimActiveTracker.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/tags/UIElementTag.h"
#include "game/ui/tags/UIElementTagProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScrimUIElementTutorialActionData) {
  ENGINE_FIELDS(uiElementTag, addArrow, arrowOnly, arrowDirection, arrowOffset);
  QUILLMOOR_RUN_BY(ScrimUIElementTutorialActionController);
}
ENGINE_DESCRIBE(ScrimBoostUIElementTutorialActionData) {
  QUILLMOOR_RUN_BY(ScrimBoostUIElementTutorialActionController);
}
ENGINE_DESCRIBE(ScrimUIElementWithLimitsTutorialActionData) {
  ENGINE_FIELDS(scrimElementsLimit, searchFromEnd, orderByY);
  QUILLMOOR_RUN_BY(ScrimUIElementWithLimitsTutorialActionController);
}
ENGINE_DESCRIBE(UnscrimUIElementTutorialActionData) {
  ENGINE_FIELDS(uiElementTag);
  QUILLMOOR_RUN_BY(UnscrimUIElementTutorialActionController);
}
ENGINE_DESCRIBE(ShowScrimTutorialActionData) {
  QUILLMOOR_RUN_BY(ShowScrimTutorialActionController);
}
ENGINE_DESCRIBE(HideScrimTutorialActionData) {
  ENGINE_FIELDS(removeAllObjectsFromScrim);
  QUILLMOOR_RUN_BY(HideScrimTutorialActionController);
}
ENGINE_DESCRIBE(RemoveScrimTutorialActionData) {
  QUILLMOOR_RUN_BY(RemoveScrimTutorialActionController);
}
ENGINE_DESCRIBE(ShowDialogScreenTutorialActionData) {
  ENGINE_FIELDS(dialogText, localizationKey, screen, sprite, sprite2, lockBoard, orientation,
                dialogPositionOffset, playExitAnimation, dialogAnchorOffset);
  QUILLMOOR_RUN_BY(ShowDialogScreenTutorialActionController);
}
ENGINE_DESCRIBE(ScrimUIElementTutorialActionController) { ENGINE_FIELDS(_arrowController); }
ENGINE_DESCRIBE(ScrimBoostUIElementTutorialActionController) {}
ENGINE_DESCRIBE(ScrimUIElementWithLimitsTutorialActionController) {}
ENGINE_DESCRIBE(UnscrimUIElementTutorialActionController) {}
ENGINE_DESCRIBE(ShowScrimTutorialActionController) {}
ENGINE_DESCRIBE(HideScrimTutorialActionController) {}
ENGINE_DESCRIBE(RemoveScrimTutorialActionController) {}
ENGINE_DESCRIBE(ShowDialogScreenTutorialActionController) {}

void ScrimUIElementTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  _data = actionData.As<ScrimUIElementTutorialActionData>();
  if (!_data) return OnAbortTutorial();
  _matchingTagProviders = FindMatchingUIElementTagProviders(_data->uiElementTag);
  StartRoutine(LiftAll());
}

// Handles one element per frame and waits one frame more at the end, so three elements take four
// waits. An element that has already gone is skipped without a wait.
Routine ScrimUIElementTutorialActionController::LiftAll() {
  const Ref<ScrimSystem> scrim = scrimSystem();
  for (const Ref<UIElementTagProvider>& provider : _matchingTagProviders) {
    if (!provider) continue;
    const Ref<Transform> element = provider->transform;
    // With arrowOnly the element stays where it is and only the arrow can be added.
    if (!_data->arrowOnly && scrim) {
      const auto trackers = provider->sceneObject->GetComponents<IUIElementScrimActiveTracker>();
      for (const Ref<IUIElementScrimActiveTracker>& tracker : trackers) tracker->SetActive(false);
      // The trackers are off before the element moves, and this callback turns them on again. It
      // holds its own copy of the list and tests each one, as they may have gone by then.
      scrim->AddObjectToScrim(element, [trackers](Ref<Transform>) {
        for (const Ref<IUIElementScrimActiveTracker>& tracker : trackers)
          if (tracker) tracker->SetActive(true);
      });
    }
    co_await EndOfFrame();
    // The provider is tested again, because its element may have been destroyed during the frame's
    // wait.
    if (_data->addArrow && _arrowController && provider) {
      const TutorialArrowConfigurationData arrow{_data->arrowDirection, _data->arrowOffset};
      _arrowController->AddTutorialArrow(provider->transform.As<RectTransform>(), scrim, &arrow);
    }
  }
  co_await EndOfFrame();
  OnComplete();
}

void ScrimUIElementTutorialActionController::CleanUp() {
  if (_arrowController) _arrowController->RemoveAllTutorialArrows(scrimSystem());
}

void ScrimBoostUIElementTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  // The base goes first because it fills the list of elements that the loop below walks.
  ScrimUIElementTutorialActionController::Run(actionData);
  for (const Ref<UIElementTagProvider>& provider : _matchingTagProviders) {
    if (const Ref<BoostUI> button = provider ? provider->GetComponent<BoostUI>() : nullptr) {
      button->OnBoostUIClicked.Add(this,
                                   &ScrimBoostUIElementTutorialActionController::OnBoostClicked);
      // Kept so that CleanUp can stop listening to exactly the buttons this action subscribed to.
      _buttons.push_back(button);
    }
  }
}

void ScrimBoostUIElementTutorialActionController::OnBoostClicked(Ref<BoostUI> button,
                                                                 Shared<InGameBoostConfig>) {
  // Only the first click on a button is answered; the button is then locked. Other buttons keep
  // their listeners.
  button->OnBoostUIClicked.RemoveAll(this);
  button->SetBoostButtonLock(true);
}

void ScrimBoostUIElementTutorialActionController::CleanUp() {
  // The list is emptied as it is taken, so a second clean-up finds no buttons. The base then
  // removes the arrows.
  for (const Ref<BoostUI>& button : std::exchange(_buttons, {})) {
    if (button) button->OnBoostUIClicked.RemoveAll(this);
  }
  ScrimUIElementTutorialActionController::CleanUp();
}

// Does its own search instead of calling the base's Run, which would lift every match. The data
// still goes into the base's field, since LiftAll reads the arrow settings there.
void ScrimUIElementWithLimitsTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<ScrimUIElementWithLimitsTutorialActionData>();
  _data = data;
  if (!data) return OnAbortTutorial();
  auto found = FindMatchingUIElementTagProviders(data->uiElementTag);
  const auto key = [&](const Ref<UIElementTagProvider>& provider) {
    const Vec3 at = provider->transform->Position();
    return data->orderByY ? at.y : at.x;
  };
  std::ranges::stable_sort(found, [&](const auto& a, const auto& b) {
    // The largest position comes first unless searchFromEnd is set. With x at 10, 30 and 20 and a
    // limit of 2, the default keeps 30 and 20, while searchFromEnd keeps 10 and 20. Equal
    // positions stay in the order found.
    return data->searchFromEnd ? key(a) < key(b) : key(a) > key(b);
  });
  // The limit can only shorten the list. A limit of zero or less leaves it empty, and the step
  // completes without lifting anything.
  found.resize(std::min<std::size_t>(found.size(), std::max(0, data->scrimElementsLimit)));
  _matchingTagProviders = std::move(found);
  StartRoutine(LiftAll());
}

void UnscrimUIElementTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<UnscrimUIElementTutorialActionData>();
  // Without data no search is made, but the routine still starts so that the step can complete.
  if (data) _matchingTagProviders = FindMatchingUIElementTagProviders(data->uiElementTag);
  StartRoutine(ReturnAll());
}

Routine UnscrimUIElementTutorialActionController::ReturnAll() {
  for (const Ref<UIElementTagProvider>& provider : _matchingTagProviders) {
    const Ref<RectTransform> rect = provider ? provider->transform.As<RectTransform>() : nullptr;
    co_await EndOfFrame();
    // The scrim is asked for after each wait instead of being kept, because it may have gone
    // between frames.
    if (rect && scrimSystem()) scrimSystem()->ReturnObjectFromScrim(rect);
  }
  co_await EndOfFrame();
  OnComplete();
}

void ShowScrimTutorialActionController::Run(Shared<TutorialActionData>) {
  if (const Ref<ScrimSystem> scrim = scrimSystem()) {
    if (scrim->hasActiveScrim()) {
      // Another may have left it hidden as well as clear.
      scrim->ShowScrim();
      scrim->ShowScrimBackground();
    } else {
      scrim->CreateScrim();
    }
  }
  // Started even when there is no scrim system, so the step completes in either case.
  StartRoutine(CompleteAtEndOfFrame());
}

Routine ShowScrimTutorialActionController::CompleteAtEndOfFrame() {
  co_await EndOfFrame();
  OnComplete();
}

void HideScrimTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<HideScrimTutorialActionData>();
  // Only the background is hidden. The lifted objects stay on the scrim unless the data asks for
  // their removal, which follows a frame later.
  if (const Ref<ScrimSystem> scrim = scrimSystem(); scrim && scrim->hasActiveScrim())
    scrim->HideScrimBackground();
  StartRoutine(HideThenComplete(data && data->removeAllObjectsFromScrim));
}

Routine HideScrimTutorialActionController::HideThenComplete(bool removeAll) {
  co_await EndOfFrame();
  if (removeAll && scrimSystem()) scrimSystem()->RemoveAllObjectsFromScrim();
  OnComplete();
}

void RemoveScrimTutorialActionController::Run(Shared<TutorialActionData>) {
  // Takes the whole scrim away and completes in the same call, without the frame's wait of the
  // show and hide steps.
  if (const Ref<ScrimSystem> scrim = scrimSystem()) scrim->RemoveScrim();
  OnComplete();
}

void ShowDialogScreenTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  _data = actionData.As<ShowDialogScreenTutorialActionData>();
  if (!_data) return OnAbortTutorial();
  StartRoutine(Show());
}

Routine ShowDialogScreenTutorialActionController::Show() {
  // Locked before the first wait, so the board takes no input in the frames before the dialog
  // appears. CleanUp unlocks it under the same condition.
  if (_data->lockBoard && TutorialBoardController::IsInstanceValid())
    TutorialBoardController::Instance()->LockInput();
  co_await EndOfFrame();
  // The step's own dialog wins over the default from the system's data.
  const Ref<TutorialDialogScreen> screenTemplate =
      _data->screen ? _data->screen : _systemData->defaultDialogScreen();
  _screen = screenTemplate ? Instantiate(screenTemplate) : nullptr;
  if (!_screen) {
    Log::Error("The tutorial has no dialog to show");
    OnAbortTutorial();
    co_return;
  }
  std::string text = _data->dialogText;
  // A key replaces dialogText entirely; without a localization service the text is empty.
  if (!_data->localizationKey.empty()) {
    const auto localization = Service::Get<LocalizationService>();
    text = localization ? localization->Localize(_data->localizationKey) : "";
  }
  _screen->SetText(text);
  _screen->SetPositionOffset(_data->dialogPositionOffset);
  // The first sprite decides the layout. A second sprite counts only beside the first; on its own
  // it leaves the basic layout.
  if (_data->sprite) {
    _screen->SetLayout(TutorialDialogScreen::Layout::WithImage);
    if (_data->sprite2)
      _screen->SetImages(_data->sprite, _data->sprite2, true);
    else
      _screen->SetImage(_data->sprite, true);
  } else {
    _screen->SetLayout(TutorialDialogScreen::Layout::Basic);
  }
  _screen->SetAnchorOffset(_data->dialogAnchorOffset);
  _screen->SetOrientation(_data->orientation);
  _screen->ButtonPressed.Add(this, &ShowDialogScreenTutorialActionController::OnButtonPressed);
  const Ref<ScrimSystem> scrim = scrimSystem();
  // Puts the dialog's canvas on the scrim's camera, so that both are drawn by the same one.
  if (const Ref<Canvas> canvas = _screen->GetComponent<Canvas>(); canvas && scrim)
    canvas->SetCamera(scrim->scrimCamera());
  co_await EndOfFrame();
  OnComplete();
}

void ShowDialogScreenTutorialActionController::OnButtonPressed(Ref<TutorialDialogScreen> screen,
                                                               std::string buttonName) {
  // Each press is reported as it happens, so that a step waiting for that button can end; a
  // press of another button leaves the dialog listening.
  _buttonName = std::move(buttonName);
  SendActionEvent(MakeShared<ButtonPressedTutorialActionEvent>(this, _data, _buttonName));
}

void ShowDialogScreenTutorialActionController::StartExitAnimation() {
  // With no dialog or no exit animation, the end is reported directly, so both cases finish
  // through the same method.
  if (!_screen || !_data->playExitAnimation) return OnScreenExitAnimationComplete();
  _screen->ExitAnimationComplete.Add(
      this, &ShowDialogScreenTutorialActionController::OnScreenExitAnimationComplete);
  _screen->PlayExitAnimation();
}

void ShowDialogScreenTutorialActionController::OnScreenExitAnimationComplete() {
  // Lets the end through once, so a repeated call neither sends the event nor reports the exit
  // again.
  if (std::exchange(_exitDone, true)) return;
  if (_screen) _screen->ExitAnimationComplete.RemoveAll(this);
  // Sends the name of the last button pressed once more, now that the dialog has finished leaving.
  SendActionEvent(MakeShared<ButtonPressedTutorialActionEvent>(this, _data, _buttonName));
  OnExitAnimationComplete();
}

void ShowDialogScreenTutorialActionController::CleanUp() {
  if (_data && _data->lockBoard && TutorialBoardController::IsInstanceValid())
    TutorialBoardController::Instance()->UnlockInput();
  if (_screen) Destroy(_screen->sceneObject);
  // Cleared so that a later StartExitAnimation takes the path without a dialog.
  _screen = nullptr;
}

}  // namespace quillmoor
