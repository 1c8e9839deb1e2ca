/*
 * Declares the records and controllers for tutorial steps that open a window, close popups, pause
 * interface parts, show or hide the meta HUD and switch input. Records hold the settings, and
 * controllers take them in Run as the base type. A window step can carry a provider asset whose
 * configurator shapes the window. Closing popups is the step that keeps members, because it waits
 * for back events between closes.
 */
#pragma once

#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/tutorials/core/TutorialControllers.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

class IWindowConfigurator;
class Window;

/// Gives the window a tutorial opens what it is to show.
class WindowConfiguratorProvider : public Asset {
  ENGINE_TYPE(WindowConfiguratorProvider, Asset)

 public:
  /// A new one each call.
  virtual Shared<IWindowConfigurator> GetWindowConfigurator() const = 0;
};

/// Fills the piggy bank's information popup.
class PiggyBankInfoPopupWindowConfiguratorProvider : public WindowConfiguratorProvider {
  ENGINE_TYPE(PiggyBankInfoPopupWindowConfiguratorProvider, WindowConfiguratorProvider)

 public:
  Shared<IWindowConfigurator> GetWindowConfigurator() const override;
};

class NavigateToWindowTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(NavigateToWindowTutorialActionData, TutorialActionData)

 public:
  enum class AwaitConfiguration { OnPreShow, OnShown };

  std::string windowId;
  AwaitConfiguration awaitConfiguration = AwaitConfiguration::OnPreShow;  ///< Not read.
  // May be null; the window then opens with a default configuration and gets no filling.
  Shared<WindowConfiguratorProvider> windowConfiguratorProvider;
};

class ClosePopupsTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ClosePopupsTutorialActionData, TutorialActionData)

 public:
  // The first of these to become the current popup ends the step, so an empty list closes popups
  // until none is current.
  std::vector<std::string> WindowIdToRemainOpen;
};

/// Holds back popups, icon buttons, the HUD's movements and the start of quests, or lets them go.
class PauseWindowElementsTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(PauseWindowElementsTutorialActionData, TutorialActionData)

 public:
  enum class PauseAction { NoChanges, Pause, Resume };

  // The plain flags are written on each run, so a false one lifts an earlier pause instead of
  // leaving it in place.
  bool pauseAllPopups = false;
  bool pauseAllIcons = false;
  bool pauseBottomHudMovement = false;
  bool pauseTopHudMovement = false;
  PauseAction pauseQuestInitialization = PauseAction::NoChanges;
  bool popupAllIcons = false;
};

class ShowOrHideMetaHudTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ShowOrHideMetaHudTutorialActionData, TutorialActionData)

 public:
  bool shouldShow = true;
  bool affectTopHud = true;
  // Shown rather than hidden when shouldShow is true.
  MetaGameObjectGroupsMask objectGroupsToHide;
  MetaGameObjectGroupsMask objectGroupsToIgnore;
};

/// Switches the UI's input, the board's touches and the back key on or off.
class InputSwitchTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(InputSwitchTutorialActionData, TutorialActionData)

 public:
  bool enableEngineUIInput = true;
  bool enableBraskInput = true;
  bool enableAndroidBackButton = true;
};

class NavigateToWindowTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(NavigateToWindowTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  // Calls OnComplete itself once the window has opened, since Run does not wait for it.
  Task<> Open(Shared<NavigateToWindowTutorialActionData> data);
};

class ClosePopupsTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(ClosePopupsTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  void TryClose();
  void OnBack(WindowManager::BackResult result, const std::string& lastWindowId,
              const std::string& currentWindowId);

  // Both members are set by Run and read by TryClose on later back events.
  Ref<WindowManager> _windowManager;
  Shared<ClosePopupsTutorialActionData> _data;
};

// The macro declares a class with a Run to define; these steps finish inside it and so keep no
// members.
QUILLMOOR_TUTORIAL_ACTION(PauseWindowElementsTutorialActionController, TutorialActionController)
QUILLMOOR_TUTORIAL_ACTION(ShowOrHideMetaHudTutorialActionController, TutorialActionController)

class InputSwitchTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(InputSwitchTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;
  // Static, so input can also be switched without a running step.
  static void ChangeEngineUIInput(bool enabled);
  static void ChangeBraskInput(bool enabled);
  static void ChangeAndroidBackButton(bool enabled);
};

}  // namespace quillmoor
