#pragma once

#include "game/ui/windows/manager/WindowManagerDatabase.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

class PopupWindowView;
class WindowAnimator;
class WindowLogic;

/// The manager's record of one screen or popup. It lasts for the whole run, and has a scene object
/// while it is loaded.
class Window : public Object {
  ENGINE_TYPE(Window, Object)

 public:
  enum class WindowVisibility { Foreground, Background };
  using LogicEvent = Event<Ref<Window>, bool>;  ///< With whether it goes forward.
  using AnimationEvent = Event<Ref<Window>, GUIAnimationContext>;
  using ViewEvent = Event<Ref<Window>>;
  using VisibilityEvent = Event<Ref<Window>, WindowVisibility>;

  std::string windowId;
  std::string prefabPath;
  std::vector<Shared<GUIAnimation>> animations;
  bool resetAtHide = false;
  GUIAnimationContext currentAnimation = GUIAnimationContext::None;
  WindowVisibility visibility = WindowVisibility::Foreground;
  Ref<SceneObject> gameObject;
  Ref<WindowLogic> windowLogic;
  Ref<WindowViewConfigurator> windowViewConfigurator;
  Shared<WindowViewConfiguration> windowViewConfiguration;

  // Each moment is told to the manager, then the window's logic, then everyone else; only "hidden"
  // reaches the logic first.
  LogicEvent OnPreShowWindowManager, OnPreShowLogic, OnPreShowExternal;
  LogicEvent OnPreHideWindowManager, OnPreHideLogic, OnPreHideExternal;
  AnimationEvent OnAnimationStartWindowManager, OnAnimationStartLogic, OnAnimationStartExternal;
  AnimationEvent OnAnimationEndWindowManager, OnAnimationEndLogic, OnAnimationEndExternal;
  ViewEvent OnShowWindowManager, OnShowLogic, OnHideWindowManager, OnHideLogic;
  VisibilityEvent OnVisibilityChangedWindowManager, OnVisibilityChangedLogic,
      OnVisibilityChangedExternal;

  bool isLoaded() const { return static_cast<bool>(gameObject); }
  bool isActive() const { return gameObject && gameObject->ActiveSelf(); }

  /// The window's logic or configurator, if it is exactly a `T`.
  template <class T>
  Ref<T> GetWindowComponent() const {
    return FindExactComponent(typeid(T)).template As<T>();
  }

  // For the manager.
  void Load(Ref<SceneObject> instance);
  void Show(bool forward, Ref<Window> reference, Shared<WindowViewConfiguration> configuration);
  void Hide(bool forward, Ref<Window> reference);
  void SetVisibility(WindowVisibility value);
  void ReconfigureView(Shared<WindowViewConfiguration> configuration);
  void PostReload();
  void ForceToEntryFirstFrame();
  virtual void UnLoad();

 protected:
  explicit Window(const WindowData& data);

  virtual void CheckComponents();
  virtual void InitComponents();
  virtual void TerminateComponents();

 private:
  Ref<Component> FindExactComponent(const std::type_info& type) const;
  void ResetPlacement();
  Shared<GUIAnimation> ChooseAnimation(GUIAnimationContext context, Ref<Window> reference) const;
  void PlayAnimation(GUIAnimationContext context, Ref<Window> reference);
  void OnAnimationEnded(Shared<GUIAnimation> animation);
  void CompleteContext(GUIAnimationContext context);

  Ref<WindowAnimator> _windowAnimator;
};

/// A screen of the navigation flow.
class NavigationWindow final : public Window {
  ENGINE_TYPE(NavigationWindow, Window)

 public:
  using List = std::vector<Ref<NavigationWindow>>;

  int Level;
  bool CantGoBack;
  bool ClearHistory;
  std::vector<std::string> SpecificPreload;
  List ConnectedWindows;  ///< Highest level first.

  explicit NavigationWindow(const WindowData& data);

  bool IsConnectedTo(Ref<Window> window) const;
  void AddConnection(Ref<NavigationWindow> window) { ConnectedWindows.push_back(window); }
  void ReorderConnectedWindows();

  /// The connected windows of this level or a lower one, highest first.
  std::vector<std::string> GetBackWindowsId() const;
  std::vector<std::string> GetImmediateBackWindows() const;
  /// `history` has the most recent first and must hold a back window.
  std::string GetBackWindowIdByHistory(const List& history) const;

 private:
  List BackWindows() const;
};

/// A window on the stack over the current screen.
class PopupWindow final : public Window {
  ENGINE_TYPE(PopupWindow, Window)

 public:
  bool CanBeDismissed;
  std::vector<std::string> AllowedWindows;
  std::vector<std::string> ForbiddenWindows;
  std::string EffectPath;
  std::shared_ptr<Texture> RenderedEffect;
  /// The screen as the capture found it, which the view lays under the popup while it fades in.
  std::shared_ptr<Texture> RenderedScreen;
  int RenderedScreenFrame = 0;  ///< The frame that it pictures.
  Ref<quillmoor::PopupWindowView> PopupWindowView;

  explicit PopupWindow(const WindowData& data);

  bool CanBeShownInWindow(std::string_view id) const;
  void UnLoad() override;

 protected:
  void CheckComponents() override;
  void InitComponents() override;
  void TerminateComponents() override;
};

}  // namespace quillmoor
