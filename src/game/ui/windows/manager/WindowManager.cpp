/*
 * Runs one current navigation window with its history, and a stack of popups above it. Requests
 * made while the manager is idle act at once; those made while it is busy can wait in
 * navigationQueue, which CheckNavigationQueue replays. SetWindow and SetPopup first change the
 * history or stack, and then ShowWindow loads, configures and shows the window. The windows' own
 * events come back through Follow and bring readiness, the loader and the queue up to date. Init
 * must have finished before requests are accepted.
 */
#include "game/ui/windows/manager/WindowManager.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "game/config/abtest/ABTestService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowLoader.h"
#include "game/ui/windows/widgets/RootFor3DGeometry.h"
#include "game/ui/windows/window/FrostEffectBehavior.h"
#include "game/ui/windows/window/PopupWindowView.h"

namespace quillmoor {
namespace {

const std::string kNoWindow = "None";

}  // namespace

ENGINE_DESCRIBE(WindowAndConfiguration) {}
ENGINE_DESCRIBE(WindowManager) {}

void WindowManager::Awake() {
  Base::Awake();
  sceneObject->KeepAcrossScenes();
}

// The first caller runs the initialisation with its window. One that comes meanwhile waits and
// then navigates to its own, and one that comes later changes nothing. If the canvas could not be
// loaded, Initialized stays false and a later call tries again.
Task<> WindowManager::Init(std::string windowToStart) {
  if (Initialized) co_return;
  if (_initialization.IsDone()) {
    _initialization = Initialize(windowToStart);
    co_await _initialization;
  } else {
    co_await _initialization;
    NavigateTo(windowToStart);
  }
}

Task<> WindowManager::Initialize(std::string windowToStart) {
  co_await WindowManagerSettingsManager::LoadSettings();
  const auto settings = WindowManagerSettingsManager::settings;
  transform->SetPosition(settings->initPosition);
  // At least 1, because TakeScreenToTexture divides by it.
  _effectDownSampleFactor = std::max(settings->effectDownSampleFactor, 1);

  const auto text = co_await Assets::Load<TextAsset>(WINDOW_DATABASE_ASSET_KEY);
  ReadJson(Json::Parse(text->text, WINDOW_DATABASE_ASSET_KEY), database);
  if (!co_await LoadCanvas()) co_return;
  BuildWindows();
  // The loader must exist before SetWindow, which shows the first window through it.
  _loader = MakeShared<WindowLoader>(
      this, std::vector<Ref<Window>>(_windows.begin(), _windows.end()), *settings);

  InputManager::Instance();  // It follows this manager's state from now on.
  // An id that belongs to no navigation window leaves the manager running without a current
  // window.
  SetWindow(windowToStart, HistoryAction::Add);
  Initialized = true;
  // Comes after SetWindow, because what to preload can depend on the current window.
  _loader->CheckWindowsToLoad();

  // Out of the way of the scenes' own cameras.
  transform->SetLocalPosition({-100, 0, 0});
  rootFor3dGeo = SceneObject::Create("rootFor3dGeo", transform)->AddComponent<RootFor3DGeometry>();
  OnWindowManagerInitialized(this);
}

Task<bool> WindowManager::LoadCanvas() {
  // A canvas left from an earlier attempt is used again.
  if (!_canvasGO)
    _canvasGO = co_await Assets::InstantiateAsync(std::string(CANVAS_ASSET_KEY), transform);
  if (!_canvasGO) co_return false;
  canvas = _canvasGO->GetComponentInChildren<Canvas>();
  canvasCamera = _canvasGO->GetComponentInChildren<Camera>();
  windowManagerAudioListener = _canvasGO->GetComponentInChildren<AudioListener>();
  _fullScreenFrostEffectAnimator = _canvasGO->GetComponentInChildren<Animator>();
  co_return true;
}

// Works in two passes: a window may be connected to one that stands later in the database, so all
// must exist before connections are resolved. Both lists keep the same order, which lets the
// second pass share one index between them.
void WindowManager::BuildWindows() {
  _windows.clear();
  for (const WindowData& data : database.windowsData) {
    if (data.windowType == WindowType::Navigation) {
      _windows.push_back(MakeShared<NavigationWindow>(data));
    } else if (data.windowType == WindowType::Popup) {
      _windows.push_back(MakeShared<PopupWindow>(data));
    } else {
      throw std::out_of_range("Unknown windowType of " + data.windowId);
    }
    Follow(*_windows.back());
  }
  for (size_t index = 0; index < _windows.size(); ++index) {
    const auto window = _windows[index].As<NavigationWindow>();
    if (!window) continue;
    const auto& connections = database.windowsData[index].connections;
    // An empty list of connections is accepted; a missing one is an error in the data.
    if (!connections) throw std::runtime_error(window->windowId + " has no connections");
    for (const std::string& id : *connections) {
      const auto target = FindWindow(id).As<NavigationWindow>();
      if (!target)
        throw std::runtime_error(window->windowId + " is connected to " + id +
                                 ", which is no navigation window");
      window->AddConnection(target);
    }
    window->ReorderConnectedWindows();
  }
}

// Subscribes to a window's events: the WindowManager ones drive this class, while the External
// ones are passed on to its own listeners.
void WindowManager::Follow(Window& window) {
  using Context = GUIAnimationContext;
  window.OnAnimationStartWindowManager.Add(
      this, [this](Ref<Window> w, Context) { OnAnimationChanged(w, true); });
  window.OnAnimationEndWindowManager.Add(
      this, [this](Ref<Window> w, Context) { OnAnimationChanged(w, false); });
  window.OnShowWindowManager.Add(this, &WindowManager::OnShown);
  window.OnHideWindowManager.Add(this, &WindowManager::OnHidden);

  const auto relay = [this](auto& from, const auto& to) {
    // The captured reference is bound to the manager's event itself, so it outlives this call.
    // Pass only members as the target.
    from.Add(this, [&to](auto first, auto second) { to(first, second); });
  };
  relay(window.OnPreShowExternal, OnWindowPreShow);
  relay(window.OnPreHideExternal, OnWindowPreHide);
  relay(window.OnAnimationStartExternal, OnWindowAnimationStart);
  relay(window.OnAnimationEndExternal, OnWindowAnimationEnd);
  relay(window.OnVisibilityChangedExternal, OnVisibilityChanged);
}

Ref<Window> WindowManager::FindWindow(std::string_view windowId) const {
  for (const auto& window : _windows) {
    if (window->windowId == windowId) return window;
  }
  return nullptr;
}

// A window counts from the moment it is chosen, before it is loaded or shown. The loader relies on
// this to leave it alone.
Ref<Window> WindowManager::GetActiveWindow(std::string_view windowId) const {
  if (currentWindow && currentWindow->windowId == windowId) return currentWindow;
  for (const auto& popup : popupStack) {
    if (popup->windowId == windowId) return popup;
  }
  return nullptr;
}

Ref<Window> WindowManager::TopWindow() const {
  return currentPopup ? Ref<Window>(currentPopup) : Ref<Window>(currentWindow);
}

void WindowManager::SetIsProcessingPopup(bool processing) {
  _isProcessingPopup = processing;
  OnStateChanged(isReady());
}

// A 4:3 screen (1.33) passes and a 16:9 one (1.78) does not. Needs the canvas camera, so the
// canvas must have been loaded.
bool WindowManager::isIpadResolution() const { return canvasCamera->Aspect() <= 1.75f; }

// The result only tells that the id exists: the request may still be queued, dropped or refused. A
// window that is already the current one or the top popup is left as it is, and the configuration
// goes unused.
Ref<Window> WindowManager::NavigateTo(std::string_view windowId,
                                      Shared<WindowViewConfiguration> configuration,
                                      Priority priority) {
  if (!Initialized) return nullptr;
  const Ref<Window> window = FindWindow(windowId);
  OnPreNavigateToWindow(window);
  if (!window) Log::Warning("No window has the id \"{}\"", windowId);
  if (window && window != currentPopup && window != currentWindow) {
    Request({NavigationAction::NavigateTo, window, configuration}, priority);
  }
  return window;
}

// When idle, a popup goes before the navigation window. When busy, the number of waiting backs is
// capped by BackBudget, so repeated presses do not pile up beyond what can be left.
void WindowManager::Back(bool force, Priority priority) {
  if (!Initialized) return;
  if (!IsBusy()) return currentPopup ? PopupBack(force) : BackNavigation();
  const auto queued = std::ranges::count(navigationQueue, NavigationAction::Back,
                                         &WindowAndNavigationAction::action);
  if (queued < BackBudget()) Request({NavigationAction::Back}, priority);
}

// Reaches a popup at any depth of the stack, not just the top one.
void WindowManager::ClosePopup(std::string_view windowId, Priority priority) {
  if (const auto popup = FindWindow(windowId).As<PopupWindow>(); popup && Initialized) {
    Request({NavigationAction::ClosePopup, popup}, priority);
  }
}

// Takes effect only for the window on top; for others the call is ignored and not queued.
void WindowManager::Reconfigure(std::string_view windowId,
                                Shared<WindowViewConfiguration> configuration) {
  const Ref<Window> top = TopWindow();
  if (top && top->windowId == windowId) top->ReconfigureView(configuration);
}

void WindowManager::Request(WindowAndNavigationAction request, Priority priority) {
  if (IsBusy()) {
    // With any other priority the request is dropped.
    if (priority == Priority::ExecuteWhenReady) navigationQueue.push_back(std::move(request));
  } else if (request.action == NavigationAction::ClosePopup) {
    ClosePopupInternal(request.window.As<PopupWindow>());
  } else if (const auto popup = request.window.As<PopupWindow>()) {
    SetPopup(popup, request.configuration);
  } else if (!currentWindow || currentWindow->IsConnectedTo(request.window)) {
    const bool clears = request.window.As<NavigationWindow>()->ClearHistory;
    SetWindow(request.window->windowId,
              clears ? HistoryAction::ClearByConfiguration : HistoryAction::Add);
  }
}

// Goes through the public methods, so their checks run again against the present state: a target
// that has become current in the meantime is skipped. OnPreNavigateToWindow is raised a second
// time for a queued navigation.
void WindowManager::Perform(const WindowAndNavigationAction& request) {
  switch (request.action) {
    case NavigationAction::NavigateTo:
      NavigateTo(request.window->windowId, request.configuration);
      break;
    case NavigationAction::Back:
      Back(true);
      break;
    case NavigationAction::ClosePopup:
      ClosePopup(request.window->windowId);
      break;
  }
}

// Counts the history entries and open popups that can be dismissed and can go back. With two
// windows in the history, one of which cannot go back, and one dismissible popup, the budget is 2.
int WindowManager::BackBudget() const {
  std::vector<std::string> ids = windowHistory;
  for (const auto& popup : popupStack) ids.push_back(popup->windowId);
  return std::ranges::count_if(ids, [this](const std::string& id) {
    // Each id comes from a window built from the database, so the search finds its entry.
    const auto data = std::ranges::find(database.windowsData, id, &WindowData::windowId);
    return data->canBeDismissed && !data->cantGoBack;
  });
}

void WindowManager::CheckNavigationQueue() {
  if (IsBusy()) return;
  // A request that changes nothing leaves the manager idle, so the next one must follow it.
  while (!IsBusy() && !navigationQueue.empty()) {
    // Copied and removed before it runs, because it may add requests or come back into this
    // method.
    const WindowAndNavigationAction request = navigationQueue.front();
    navigationQueue.pop_front();
    Guarded("a queued navigation", [&] { Perform(request); });
  }
  // Sent even if the queue was empty, and after the requests, so listeners hear the readiness that
  // results.
  OnStateChanged(isReady());
}

// The history has its newest entry at the front. NoAdd leaves it as it is, for a caller that has
// already changed it.
void WindowManager::SetWindow(std::string windowId, HistoryAction action) {
  const auto window = FindWindow(windowId).As<NavigationWindow>();
  if (!window) return;
  if (action == HistoryAction::ClearAndAdd || action == HistoryAction::ClearByConfiguration) {
    windowHistory = {windowId};
  } else if (action == HistoryAction::Trim) {
    // Searches from the oldest end and drops all that is newer: trimming D, B, C, B, A to B leaves
    // B, A. The id must be in the history.
    const auto oldest = std::find(windowHistory.rbegin(), windowHistory.rend(), windowId);
    windowHistory.erase(windowHistory.begin(), std::prev(oldest.base()));
  } else if (action == HistoryAction::Add &&
             (windowHistory.empty() || windowHistory[0] != windowId)) {
    windowHistory.insert(windowHistory.begin(), windowId);
  }

  // The other actions are steps back, and both windows are told the direction.
  const bool forward =
      action == HistoryAction::Add || action == HistoryAction::ClearByConfiguration;
  const Ref<NavigationWindow> previous = currentWindow;
  ++_showsLoading;  // Until `ShowWindow`, or an exit without animation would run the queue.
  if (previous) previous->Hide(forward, window);
  currentWindow = window;
  --_showsLoading;
  ShowWindow(window, forward, previous, nullptr);
}

void WindowManager::SetPopup(Ref<PopupWindow> popup,
                             Shared<WindowViewConfiguration> configuration) {
  if (!popup->CanBeShownInWindow(currentWindow ? currentWindow->windowId : kNoWindow)) {
    // The refused request may have come from the queue, so the rest of it still gets its turn.
    return CheckNavigationQueue();
  }
  _isProcessingPopup = true;
  // Must come before the stack changes, while TopWindow still gives the window that will be
  // covered.
  if (const auto below = TopWindow()) below->SetVisibility(Window::WindowVisibility::Background);
  // A popup that is open further down moves to the front instead of standing in the stack twice.
  std::erase(popupStack, popup);
  popupStack.insert(popupStack.begin(), popup);
  currentPopup = popup;
  popup->visibility = Window::WindowVisibility::Foreground;
  StartRoutine(PreparePopup(popup, configuration));
}

Routine WindowManager::PreparePopup(Ref<PopupWindow> popup,
                                    Shared<WindowViewConfiguration> configuration) {
  if (!popup->EffectPath.empty()) co_await TakeScreenToTexture(popup);
  // Set directly, so no state event goes out at this point.
  _isProcessingPopup = false;
  ShowWindow(popup, true, nullptr, configuration);
}

Routine WindowManager::TakeScreenToTexture(Ref<PopupWindow> popup) {
  const auto effectCamera = co_await Assets::Load<Camera>(popup->EffectPath);
  // The popup is still shown, only without a new picture.
  if (!effectCamera) co_return;
  // The capture needs the finished frame.
  co_await EndOfFrame();

  // The screen is drawn by several cameras, so the effect camera lends only its passes.
  const Vec2Int size =
      glm::max(Vec2Int(Screen::Width(), Screen::Height()) / _effectDownSampleFactor, 1);
  const std::shared_ptr<RenderTexture> screen = Graphics::CaptureScreen();
  std::shared_ptr<RenderTexture> picture = Graphics::Blur(*screen);
  const auto pass = [&](const Material* material) {
    // Each pass draws into a new texture, because the one before it is being read.
    const auto result = std::make_shared<RenderTexture>(size.x, size.y);
    Graphics::Blit(*picture, *result, material);
    picture = result;
  };
  // With no effects, one plain copy still brings the blurred picture to the reduced size.
  if (effectCamera->effects.empty()) pass(nullptr);
  for (const auto& material : effectCamera->effects) pass(material.get());
  // A picture of the screen's own pixels is opaque, and then hides all that the frame would draw
  // under it; one taken before anything was drawn is not.
  picture->opaque = picture->ReadPixels().IsOpaque();
  popup->RenderedEffect = picture;
  // The screen itself lies under the popup while it fades in, so that what it covers need not be
  // drawn again for those frames; laid pixel for pixel, it is copied rather than drawn.
  screen->filterMode = FilterMode::Point;
  screen->opaque = screen->ReadPixels().IsOpaque();
  popup->RenderedScreen = screen;
  popup->RenderedScreenFrame = Time::FrameCount();
}

Task<> WindowManager::ShowWindow(Ref<Window> window, bool forward, Ref<Window> reference,
                                 Shared<WindowViewConfiguration> configuration) {
  if (!window->isLoaded()) {
    // Held across the wait, so that the manager counts as busy while the window loads.
    ++_showsLoading;
    co_await _loader->LoadWindow(window);
    --_showsLoading;
  }
  if (!window->isLoaded()) {
    // Gives the foreground back to what lay under a popup that failed to load. For a navigation
    // window there is nothing in the stack to remove.
    RemoveFromStack(window.As<PopupWindow>());
    co_return CheckNavigationQueue();
  }
  // It may still be queued for unloading from the last time it was hidden.
  _loader->KeepLoaded(window);
  if (const auto abTests = Service::Get<ABTestService>()) {
    const auto pair = MakeShared<WindowAndConfiguration>();
    pair->Window = window;
    pair->Configuration = configuration;
    abTests->PerformOverrides(pair);
    // Read back, because an override may have replaced it.
    configuration = pair->Configuration;
  }
  // What the window asks for while it sets itself up waits until it has begun to show.
  ++_showsLoading;
  window->Show(forward, reference, configuration);
  --_showsLoading;
  if (window->Is<NavigationWindow>()) {
    // Goes from the oldest popup to the newest, so the newest ends as the last sibling, above the
    // others and the window just shown. A popup that has not loaded has no object to move.
    for (auto popup = popupStack.rbegin(); popup != popupStack.rend(); ++popup) {
      if ((*popup)->isLoaded()) (*popup)->gameObject->transform->SetAsLastSibling();
    }
  }
  CheckNavigationQueue();
}

void WindowManager::PopupBack(bool force) {
  if (force || currentPopup->CanBeDismissed) return ClosePopupInternal(currentPopup);
  OnBack(BackResult::PopupCantBeDismissed, kNoWindow, currentPopup->windowId);
}

// If the previous history entry is an allowed target, this goes back one step; if only other
// entries are, the history is trimmed to the one the window picks. If none was visited, the first
// allowed target becomes the whole history. From Shop, Map, Home with Map allowed, Map, Home
// remains.
void WindowManager::BackNavigation() {
  const Ref<NavigationWindow> window = currentWindow;
  if (!window) return;
  const std::vector<std::string> backIds = window->GetBackWindowsId();
  if (window->CantGoBack || backIds.empty()) {
    return OnBack(BackResult::NavigationCantGoBack, kNoWindow, window->windowId);
  }

  std::string target = backIds.front();
  HistoryAction action = HistoryAction::ClearAndAdd;
  const auto visited = std::ranges::find_first_of(windowHistory, backIds);
  if (visited != windowHistory.end() && visited == windowHistory.begin() + 1) {
    windowHistory.erase(windowHistory.begin());
    target = windowHistory.front();
    action = HistoryAction::NoAdd;
  } else if (visited != windowHistory.end()) {
    NavigationWindow::List history;
    for (const std::string& id : windowHistory)
      history.push_back(FindWindow(id).As<NavigationWindow>());
    target = window->GetBackWindowIdByHistory(history);
    action = HistoryAction::Trim;
  }
  // Raised before the switch, so listeners still find the old window current.
  OnBack(BackResult::NavigationBack, window->windowId, target);
  SetWindow(target, action);
}

// False means that the popup was not open and nothing changed.
bool WindowManager::RemoveFromStack(Ref<PopupWindow> popup) {
  if (std::erase(popupStack, popup) == 0) return false;
  currentPopup = popupStack.empty() ? nullptr : popupStack.front();
  if (const auto top = TopWindow()) top->SetVisibility(Window::WindowVisibility::Foreground);
  return true;
}

void WindowManager::ClosePopupInternal(Ref<PopupWindow> popup) {
  // Taken now, because removing the popup changes currentPopup.
  const std::string lastId = currentPopup ? currentPopup->windowId : kNoWindow;
  if (!RemoveFromStack(popup)) return CheckNavigationQueue();
  popup->Hide(false, nullptr);
  // Only a popup that Hide has left active still has something to fade.
  if (popup->PopupWindowView && popup->isActive()) popup->PopupWindowView->FadeOutOverStill();
  OnBack(BackResult::PopupBack, lastId, TopWindow() ? TopWindow()->windowId : kNoWindow);
}

void WindowManager::OnAnimationChanged(Ref<Window> window, bool started) {
  // Erasing first keeps a window in the list at most once, even if two starts come without an end
  // between them. A loop is not added, since it would keep the manager animating for as long as it
  // plays.
  std::erase(_windowsInAnimation, window);
  if (started && window->currentAnimation != GUIAnimationContext::Loop)
    _windowsInAnimation.push_back(window);
  _isAnimating = !_windowsInAnimation.empty();
  OnStateChanged(isReady());
}

void WindowManager::OnShown(Ref<Window> window) {
  Guarded("OnWindowShown", [&] { OnWindowShown(window); });
  // The set of windows to keep can depend on the current window, so it is worked out anew.
  // Unloading is looked at before preloading.
  _loader->CheckWindowsToKeepInMemory();
  _loader->CheckWindowsToLoad();
  CheckNavigationQueue();
}

void WindowManager::OnHidden(Ref<Window> window) {
  if (window->resetAtHide) {
    // Without an exit animation it is still the current window at this point.
    CallAfter(this, EndOfFrame(), [this, window] { _loader->ReloadWindow(window); });
  }
  Guarded("OnWindowHidden", [&] { OnWindowHidden(window); });
  _loader->CheckWindowsToKeepInMemory();
  _loader->CheckWindowsToLoad();
  CheckNavigationQueue();
}

void WindowManager::PlayFrost(std::string_view trigger, Action<> onComplete) {
  _fullScreenFrostEffectAnimator->SetTrigger(trigger);
  for (const auto& behaviour :
       _fullScreenFrostEffectAnimator->GetBehaviours<FrostEffectBehavior>()) {
    // Replaces the callback of an earlier call, whose completion can then go unreported. The
    // animator comes with the canvas, so Init must have loaded that.
    behaviour->onExit = onComplete;
  }
}

}  // namespace quillmoor
