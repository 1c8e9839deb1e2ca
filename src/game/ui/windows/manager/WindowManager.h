#pragma once

#include "game/startup/boot/Singleton.h"
#include "game/ui/windows/window/Window.h"

#include <deque>

namespace quillmoor {

class RootFor3DGeometry;
class WindowLoader;

enum class NavigationAction { NavigateTo, Back, ClosePopup };

/// What becomes of a request while the manager is busy: it is dropped, or it waits its turn.
enum class NavigationActionPriority { ExecuteIfReady, ExecuteWhenReady };

/// A window with what it is about to be shown with; experiments may change either.
class WindowAndConfiguration : public Object {
  ENGINE_TYPE(WindowAndConfiguration, Object)

 public:
  Ref<quillmoor::Window> Window;
  Shared<WindowViewConfiguration> Configuration;
};

/// A request that waits in the navigation queue.
struct WindowAndNavigationAction {
  NavigationAction action;
  Ref<Window> window;
  Shared<WindowViewConfiguration> configuration;
};

/// Opens and closes every screen and popup; see docs/windows.md. It lasts across scenes.
class WindowManager : public PersistentSingleton<WindowManager> {
  ENGINE_TYPE(WindowManager, PersistentSingleton<WindowManager>)

 public:
  using Priority = NavigationActionPriority;
  enum class BackResult { NavigationCantGoBack, NavigationBack, PopupCantBeDismissed, PopupBack };

  static constexpr std::string_view WINDOW_DATABASE_ASSET_KEY = "WindowManagerDatabase.json";
  static constexpr std::string_view CANVAS_ASSET_KEY = "Canvas.prefab";

  static inline Event<Ref<WindowManager>> OnWindowManagerInitialized;
  Window::ViewEvent OnPreNavigateToWindow;  ///< With nothing for an unknown id.
  Window::LogicEvent OnWindowPreShow, OnWindowPreHide;
  Window::AnimationEvent OnWindowAnimationStart, OnWindowAnimationEnd;
  Window::ViewEvent OnWindowShown, OnWindowHidden;
  Window::VisibilityEvent OnVisibilityChanged;
  Event<bool> OnStateChanged;  ///< With `isReady()`.
  /// With the ids of the window that is left and of the one that is now on top.
  Event<BackResult, const std::string&, const std::string&> OnBack;
  Event<> OnPreloadDaemonCycleFinish, OnPostUnloadDaemonCycleFinish;

  // Read only.
  bool Initialized = false;
  WindowManagerDatabase database;
  Ref<NavigationWindow> currentWindow;
  Ref<PopupWindow> currentPopup;
  std::vector<std::string> windowHistory;    ///< The most recent first.
  std::vector<Ref<PopupWindow>> popupStack;  ///< The top first.
  std::deque<WindowAndNavigationAction> navigationQueue;
  Ref<Canvas> canvas;
  Ref<Camera> canvasCamera;
  Ref<AudioListener> windowManagerAudioListener;
  Ref<RootFor3DGeometry> rootFor3dGeo;

  /// Only kept here, for the loading paths that set and read it.
  bool isGameCurrentlyLoading = false;

  /// Builds the windows and shows the first. A call made during the first one waits for it and then
  /// navigates; a later one does nothing.
  Task<> Init(std::string windowToStart);

  /// Opens a popup, or moves to a connected screen. Only popups get the configuration. Gives the
  /// window whether or not it opens; nothing for an unknown id.
  Ref<Window> NavigateTo(std::string_view windowId,
                         Shared<WindowViewConfiguration> configuration = nullptr,
                         Priority priority = Priority::ExecuteWhenReady);
  void Back(bool force = false, Priority priority = Priority::ExecuteWhenReady);
  void ClosePopup(std::string_view windowId, Priority priority = Priority::ExecuteWhenReady);
  /// Hands the window on top a new configuration, if it has that id.
  void Reconfigure(std::string_view windowId, Shared<WindowViewConfiguration> configuration);

  /// The current screen or an open popup with that id.
  Ref<Window> GetActiveWindow(std::string_view windowId) const;
  /// Any window of the database.
  Ref<Window> FindWindow(std::string_view windowId) const;
  /// The top popup, else the current screen.
  Ref<Window> TopWindow() const;

  bool isReady() const { return !IsBusy() && navigationQueue.empty(); }
  bool isProcessingPopup() const { return _isProcessingPopup; }
  void SetIsProcessingPopup(bool processing);
  bool isIpadResolution() const;

  /// The frost over the whole screen.
  void TransitionIn(Action<> onComplete) { PlayFrost("TransitionIn", std::move(onComplete)); }
  void TransitionOut(Action<> onComplete) { PlayFrost("TransitionOut", std::move(onComplete)); }

 protected:
  void Awake() override;

 private:
  enum class HistoryAction { Add, NoAdd, ClearAndAdd, Trim, ClearByConfiguration };

  Task<> Initialize(std::string windowToStart);
  Task<bool> LoadCanvas();
  void BuildWindows();
  void Follow(Window& window);

  bool IsBusy() const { return _isAnimating || _isProcessingPopup || _showsLoading > 0; }
  void Request(WindowAndNavigationAction request, Priority priority);
  void Perform(const WindowAndNavigationAction& request);
  int BackBudget() const;
  void CheckNavigationQueue();

  void SetWindow(std::string windowId, HistoryAction action);
  void SetPopup(Ref<PopupWindow> popup, Shared<WindowViewConfiguration> configuration);
  Routine PreparePopup(Ref<PopupWindow> popup, Shared<WindowViewConfiguration> configuration);
  Routine TakeScreenToTexture(Ref<PopupWindow> popup);
  Task<> ShowWindow(Ref<Window> window, bool forward, Ref<Window> reference,
                    Shared<WindowViewConfiguration> configuration);
  void PopupBack(bool force);
  void BackNavigation();
  void ClosePopupInternal(Ref<PopupWindow> popup);
  bool RemoveFromStack(Ref<PopupWindow> popup);

  void OnAnimationChanged(Ref<Window> window, bool started);
  void OnShown(Ref<Window> window);
  void OnHidden(Ref<Window> window);
  void PlayFrost(std::string_view trigger, Action<> onComplete);

  std::vector<Shared<Window>> _windows;
  std::vector<Ref<Window>> _windowsInAnimation;
  Shared<WindowLoader> _loader;
  Task<> _initialization;
  Ref<SceneObject> _canvasGO;
  Ref<Animator> _fullScreenFrostEffectAnimator;
  int _effectDownSampleFactor = 1;
  int _showsLoading = 0;  ///< Windows that were asked for and whose templates are on their way.
  bool _isAnimating = false;
  bool _isProcessingPopup = false;
};

}  // namespace quillmoor
