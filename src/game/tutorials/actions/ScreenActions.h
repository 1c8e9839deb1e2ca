/*
 * Holds the records and controllers for tutorial steps that put controls above the scrim, show or
 * hide the scrim itself, and speak through the tutorial dialog. A record carries a step's
 * settings, and its controller receives it in Run as the base TutorialActionData. The lifting
 * steps extend the held controller and override CleanUp, and the boost and limited forms build on
 * the plain lifting one. Work that spans frames sits in routines, so what it shares with later
 * calls is kept in members.
 */
#pragma once

#include "game/tutorials/core/TutorialControllers.h"
#include "game/tutorials/pointers/TutorialArrowController.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"

namespace quillmoor {

class BoostUI;

/// Lifts the tagged controls above the scrim, with an arrow beside each.
class ScrimUIElementTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ScrimUIElementTutorialActionData, TutorialActionData)

 public:
  // Selects the controls by tag, so the record needs no pointer to objects in a scene.
  Shared<UIElementTag> uiElementTag;
  bool addArrow = true;
  bool arrowOnly = false;
  TutorialArrow::Direction arrowDirection = TutorialArrow::Direction::Left;
  Vec3 arrowOffset{};
};

/// Lifts a boost's button; once pressed, it takes no second press while the boost is used.
class ScrimBoostUIElementTutorialActionData : public ScrimUIElementTutorialActionData {
  ENGINE_TYPE(ScrimBoostUIElementTutorialActionData, ScrimUIElementTutorialActionData)
};

/// Lifts only so many of the tagged elements, the first by their place on the screen.
class ScrimUIElementWithLimitsTutorialActionData : public ScrimUIElementTutorialActionData {
  ENGINE_TYPE(ScrimUIElementWithLimitsTutorialActionData, ScrimUIElementTutorialActionData)

 public:
  // The default of -1 lifts nothing, so a record of this type needs a limit of 1 or more to lift
  // something.
  int scrimElementsLimit = -1;  ///< 0 or less lifts none.
  bool searchFromEnd = true;    ///< Smallest first; else largest first.
  bool orderByY = false;        ///< By height; else from left to right.
};

class UnscrimUIElementTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(UnscrimUIElementTutorialActionData, TutorialActionData)

 public:
  Shared<UIElementTag> uiElementTag;
};

class ShowScrimTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ShowScrimTutorialActionData, TutorialActionData)
};

class HideScrimTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(HideScrimTutorialActionData, TutorialActionData)

 public:
  // False by default, so clearing the lifted objects has to be asked for.
  bool removeAllObjectsFromScrim = false;
};

class RemoveScrimTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(RemoveScrimTutorialActionData, TutorialActionData)
};

/// Speaks through the tutorial dialog.
class ShowDialogScreenTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ShowDialogScreenTutorialActionData, TutorialActionData)

 public:
  std::string dialogText;
  std::string localizationKey;
  Ref<TutorialDialogScreen> screen;
  Shared<Sprite> sprite;
  Shared<Sprite> sprite2;
  bool lockBoard = false;
  TutorialDialogScreen::Orientation orientation = TutorialDialogScreen::Orientation::Top;
  Vec3 dialogPositionOffset{};
  bool playExitAnimation = true;
  // Starts from the dialog's own constant, so a record that leaves it alone follows a change made
  // there.
  float dialogAnchorOffset = TutorialDialogScreen::DEFAULT_ANCHOR_OFFSET;
};

class ScrimUIElementTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(ScrimUIElementTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  // Protected so that the boost form can override it; an override that does not call this one
  // skips its work.
  void CleanUp() override;
  Routine LiftAll();

  Ref<TutorialArrowController> _arrowController;
  // Typed as the base lifting record, from which the boost and limited records also derive, so one
  // member serves the three. Fields added by the limited record need a cast.
  Shared<ScrimUIElementTutorialActionData> _data;
  std::vector<Ref<UIElementTagProvider>> _matchingTagProviders;
};

class ScrimBoostUIElementTutorialActionController : public ScrimUIElementTutorialActionController {
  ENGINE_TYPE(ScrimBoostUIElementTutorialActionController, ScrimUIElementTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  void OnBoostClicked(Ref<BoostUI> button, Shared<InGameBoostConfig> config);

  std::vector<Ref<BoostUI>> _buttons;
};

// The macro names the lifting controller as base, so this one inherits its members and LiftAll.
QUILLMOOR_TUTORIAL_ACTION(ScrimUIElementWithLimitsTutorialActionController,
                          ScrimUIElementTutorialActionController)

class UnscrimUIElementTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(UnscrimUIElementTutorialActionController, TutorialActionController)

 public:
  // Unlike the lifting controller, this one derives from the plain base and overrides no CleanUp,
  // so it adds no end-of-step work of its own.
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  Routine ReturnAll();

  std::vector<Ref<UIElementTagProvider>> _matchingTagProviders;
};

class ShowScrimTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(ShowScrimTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  Routine CompleteAtEndOfFrame();
};

class HideScrimTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(HideScrimTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  // The flag comes by value, so the routine does not depend on the record for it once started.
  Routine HideThenComplete(bool removeAll);
};

QUILLMOOR_TUTORIAL_ACTION(RemoveScrimTutorialActionController, TutorialActionController)

/// Shows the dialog until its step ends, and reports the button pressed on it.
class ShowDialogScreenTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(ShowDialogScreenTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;
  DestroyBehavior destroyBehavior() const override {
    // Makes destruction wait for the exit animation, so the dialog can leave the screen before its
    // controller goes.
    return DestroyBehavior::AfterAnimationFinishes;
  }
  void StartExitAnimation() override;
  Ref<TutorialDialogScreen> screen() const { return _screen; }

 protected:
  void CleanUp() override;

 private:
  Routine Show();
  void OnButtonPressed(Ref<TutorialDialogScreen> screen, std::string buttonName);
  void OnScreenExitAnimationComplete();

  Ref<TutorialDialogScreen> _screen;
  Shared<ShowDialogScreenTutorialActionData> _data;
  std::string _buttonName;
  bool _exitDone = false;
};

}  // namespace quillmoor
