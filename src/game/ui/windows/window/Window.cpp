/*
 * Takes a window through loading, showing and hiding. Show sets up the components and plays an
 * entry, Hide plays an exit, and both finish in CompleteContext, either when the animation ends or
 * at once if none can play. After an entry it starts the loop; after an exit it terminates the
 * components and switches the object off. Listeners may show or hide windows from inside an event,
 * so currentAnimation is checked again after telling them. The subclasses add the way back through
 * navigation windows, and a popup's backdrop and the windows it may appear in.
 */
#include "game/ui/windows/window/Window.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/windows/window/PopupWindowView.h"
#include "game/ui/windows/window/WindowAnimator.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {
namespace {

using Context = GUIAnimationContext;

/// An error in one audience must not leave the manager waiting for the window.
template <class... Args>
void Tell(const Window& window, std::initializer_list<const Event<Args...>*> audiences,
          std::type_identity_t<Args>... args) {
  // The guard is inside the loop, so the audiences listed after a failing one are still told, in
  // order.
  for (const auto* audience : audiences)
    Guarded(window.windowId, [&] { audience->Raise(args...); });
}

}  // namespace

ENGINE_DESCRIBE(Window) {}
ENGINE_DESCRIBE(NavigationWindow) {}
ENGINE_DESCRIBE(PopupWindow) {}

Window::Window(const WindowData& data)
    : windowId(data.windowId),
      prefabPath(data.prefabPath),
      animations(data.animations),
      resetAtHide(data.resetAtHide) {
  // Loading starts here, and ChooseAnimation asks isLoaded() before it hands an animation out.
  for (const auto& animation : animations) animation->Load();
}

Ref<Component> Window::FindExactComponent(const std::type_info& type) const {
  for (const Ref<Component> component :
       {Ref<Component>(windowLogic), Ref<Component>(windowViewConfigurator)}) {
    const Component* candidate = component.Get();
    // Compares the exact dynamic type, so a component of a class derived from the one asked for
    // does not match.
    if (candidate && typeid(*candidate) == type) return component;
  }
  return nullptr;
}

void Window::Load(Ref<SceneObject> instance) {
  gameObject = instance;
  instance->SetName(windowId);
  instance->transform->SetAsFirstSibling();
  ResetPlacement();
  CheckComponents();
  // Comes last, because the sampled frame may move or scale the object and ResetPlacement would
  // undo that.
  ForceToEntryFirstFrame();
}

void Window::UnLoad() {
  windowLogic = nullptr;
  windowViewConfigurator = nullptr;
  gameObject = nullptr;
}

void Window::PostReload() {
  gameObject->SetActive(false);
  gameObject->transform->SetAsFirstSibling();
  ResetPlacement();
}

void Window::ResetPlacement() {
  gameObject->transform->SetLocalPosition(kZero);
  gameObject->transform->SetLocalScale(kOne);
  if (const auto rect = RectOf(gameObject)) rect->FillParent();
}

void Window::ForceToEntryFirstFrame() {
  // With itself as the reference, the window gets the last entry that names it, or else the last
  // entry of all.
  if (const auto entry = ChooseAnimation(Context::Entry, this)) {
    entry->animation->SampleAnimation(gameObject, 0);
  }
}

void Window::CheckComponents() {
  windowLogic = gameObject->GetComponent<WindowLogic>();
  windowViewConfigurator = gameObject->GetComponent<WindowViewConfigurator>();
}

void Window::InitComponents() {
  if (windowLogic) windowLogic->Init(this);
  if (windowViewConfigurator) windowViewConfigurator->Init(this);
}

void Window::TerminateComponents() {
  if (windowLogic) windowLogic->Terminate(this);
  if (windowViewConfigurator) windowViewConfigurator->Terminate();
}

void Window::ReconfigureView(Shared<WindowViewConfiguration> configuration) {
  // Stored even when there is no configurator to apply it. A null configuration leaves just the
  // static setup.
  windowViewConfiguration = configuration;
  if (!windowViewConfigurator) return;
  windowViewConfigurator->StaticConfigure();
  if (configuration) windowViewConfigurator->SetConfiguration(configuration);
}

void Window::Show(bool forward, Ref<Window> reference,
                  Shared<WindowViewConfiguration> configuration) {
  // Components are set up before the object is switched on. A failure in them is guarded, so the
  // window still goes on to its entry.
  Guarded(windowId, [&] { InitComponents(); });
  gameObject->transform->SetAsLastSibling();
  Guarded(windowId, [&] { ReconfigureView(configuration); });
  // When the logic waits for an asynchronous load, the object stays as it is here and has to be
  // switched on elsewhere.
  if (!windowLogic || !windowLogic->waitForAsyncLoadToDisplay()) gameObject->SetActive(true);
  Tell(*this, {&OnPreShowWindowManager, &OnPreShowLogic, &OnPreShowExternal}, this, forward);
  // A null reference makes this a plain test for a loaded returning entry. Without one, going back
  // plays the ordinary entry.
  const bool returns = !forward && ChooseAnimation(Context::EntryReturning, nullptr);
  PlayAnimation(returns ? Context::EntryReturning : Context::Entry, reference);
}

void Window::Hide(bool forward, Ref<Window> reference) {
  Tell(*this, {&OnPreHideWindowManager, &OnPreHideLogic, &OnPreHideExternal}, this, forward);
  const bool returns = !forward && ChooseAnimation(Context::ExitReturning, nullptr);
  PlayAnimation(returns ? Context::ExitReturning : Context::Exit, reference);
}

void Window::SetVisibility(WindowVisibility value) {
  // The new value is stored before the audiences are told, so they read it from the window, and a
  // repeated value tells nobody.
  if (std::exchange(visibility, value) == value) return;
  Tell(*this,
       {&OnVisibilityChangedWindowManager, &OnVisibilityChangedLogic, &OnVisibilityChangedExternal},
       this, value);
}

// Take loaded entries A, B for "shop" and C for "map", in that order. No reference gives A, "shop"
// gives B, and a window that none of them names gives C. A chosen animation that is not loaded
// falls back to A, and if A itself is not loaded the result is null whatever the others are.
Shared<GUIAnimation> Window::ChooseAnimation(Context context, Ref<Window> reference) const {
  Shared<GUIAnimation> first, last, lastForReference;
  for (const auto& animation : animations) {
    if (animation->animationContext != context) continue;
    if (!first) first = animation;
    last = animation;
    if (reference && animation->windowId == reference->windowId) lastForReference = animation;
  }
  if (!first || !first->isLoaded()) return nullptr;
  const auto chosen = !reference ? first : lastForReference ? lastForReference : last;
  return chosen->isLoaded() ? chosen : first;
}

void Window::PlayAnimation(Context context, Ref<Window> reference) {
  const bool isExit = context == Context::Exit || context == Context::ExitReturning;
  // An object that was switched off cannot animate out.
  const auto animation = isExit && !isActive() ? nullptr : ChooseAnimation(context, reference);
  if (animation) _windowAnimator = gameObject->GetOrAddComponent<WindowAnimator>();
  // Completing here runs the closing steps inside the Show or Hide call itself, before it returns.
  if (!animation || !_windowAnimator->CanPlay(*animation)) return CompleteContext(context);

  // Drops the subscription of an animation that this one interrupts. A loop gets no new one, as
  // nothing follows its end.
  _windowAnimator->OnAnimationEnd.RemoveAll(this);
  if (context != Context::Loop)
    _windowAnimator->OnAnimationEnd.Add(this, &Window::OnAnimationEnded);
  // The animator receives the context that was current until now, while currentAnimation already
  // holds the new one.
  _windowAnimator->Play(std::exchange(currentAnimation, context), animation);
  Tell(*this, {&OnAnimationStartWindowManager, &OnAnimationStartLogic, &OnAnimationStartExternal},
       this, context);
}

void Window::OnAnimationEnded(Shared<GUIAnimation> animation) {
  // Removed before the audiences are told, because a listener that calls Hide subscribes again and
  // that subscription must survive.
  _windowAnimator->OnAnimationEnd.RemoveAll(this);
  const Context context = animation->animationContext;
  Tell(*this, {&OnAnimationEndWindowManager, &OnAnimationEndLogic, &OnAnimationEndExternal}, this,
       context);
  // A listener may have hidden the window already; then that animation is the current one.
  if (currentAnimation != context) return;
  CompleteContext(context);
}

void Window::CompleteContext(Context context) {
  if (context == Context::Loop) return;
  // Cleared before the events, so that a listener which starts another animation can be noticed:
  // the loop below begins only if this is still None.
  currentAnimation = Context::None;
  if (context == Context::Entry || context == Context::EntryReturning) {
    Tell(*this, {&OnShowWindowManager, &OnShowLogic}, this);
    if (currentAnimation == Context::None && isActive()) PlayAnimation(Context::Loop, nullptr);
    return;
  }
  // The logic hears of the hiding while its components are still set up. The manager is told last,
  // when the object is off and back in place.
  Tell(*this, {&OnHideLogic}, this);
  Guarded(windowId, [&] { TerminateComponents(); });
  // A listener may have unloaded the window by now.
  if (gameObject) {
    gameObject->SetActive(false);
    ResetPlacement();
  }
  // Assigned directly, so that no visibility event is raised for a window that is gone from view.
  visibility = WindowVisibility::Foreground;
  Tell(*this, {&OnHideWindowManager}, this);
}

NavigationWindow::NavigationWindow(const WindowData& data)
    : Window(data),
      Level(data.level),
      CantGoBack(data.cantGoBack),
      ClearHistory(data.clearHistory),
      SpecificPreload(data.specificPreload) {}

bool NavigationWindow::IsConnectedTo(Ref<Window> window) const {
  return std::ranges::count(ConnectedWindows, window.As<NavigationWindow>()) > 0;
}

void NavigationWindow::ReorderConnectedWindows() {
  // Highest level first, with equal levels kept in their order. GetImmediateBackWindows relies on
  // this when it takes the first window's level as the top one.
  std::ranges::stable_sort(ConnectedWindows, std::greater(),
                           [](auto window) { return window->Level; });
}

NavigationWindow::List NavigationWindow::BackWindows() const {
  List windows = ConnectedWindows;
  // Windows of the same level stay in, so going back can also lead sideways.
  std::erase_if(windows, [this](auto window) { return window->Level > Level; });
  return windows;
}

std::vector<std::string> NavigationWindow::GetBackWindowsId() const {
  std::vector<std::string> ids;
  for (const auto& window : BackWindows()) ids.push_back(window->windowId);
  return ids;
}

std::vector<std::string> NavigationWindow::GetImmediateBackWindows() const {
  const List windows = BackWindows();
  std::vector<std::string> ids;
  for (const auto& window : windows) {
    // For a window of level 3 with connections of levels 4, 3, 3 and 1, the back list is 3, 3, 1
    // and the two of level 3 are returned. An empty list never reaches windows[0].
    if (window->Level == windows[0]->Level) ids.push_back(window->windowId);
  }
  return ids;
}

std::string NavigationWindow::GetBackWindowIdByHistory(const List& history) const {
  const List back = BackWindows();
  const auto isBack = [&](Ref<NavigationWindow> window) {
    return std::ranges::count(back, window) > 0;
  };
  // The reverse search finds this window's last place in the list, and base() is the entry just
  // after it. In the history [this, X, this, C, D] the search starts at C, so X is not considered
  // even if it is a back window. If this window is absent, the whole history is searched.
  const auto afterOldestVisit = std::find(history.rbegin(), history.rend(), Ref(this)).base();
  if (const auto found = std::find_if(afterOldestVisit, history.end(), isBack);
      found != history.end()) {
    return (*found)->windowId;
  }

  Log::Warning(
      "No way to go back using history. Trying to go back using window level. Are you "
      "sure that your flow chart is properly configured?");
  Ref<NavigationWindow> best;
  for (const auto& window : history) {
    // The comparison is strict, so among back windows of equal level the one nearest the front of
    // the history wins.
    if (isBack(window) && (!best || window->Level > best->Level)) best = window;
  }
  Log::Info("Top back candidate of {} :{}", windowId, best->windowId);
  return best->windowId;
}

PopupWindow::PopupWindow(const WindowData& data)
    : Window(data),
      CanBeDismissed(data.canBeDismissed),
      AllowedWindows(data.allowedWindows),
      ForbiddenWindows(data.forbiddenWindows),
      EffectPath(data.effect) {}

bool PopupWindow::CanBeShownInWindow(std::string_view id) const {
  // With both lists empty the popup may appear anywhere. With both filled it may appear nowhere,
  // since an allowed list counts only when nothing is forbidden.
  if (AllowedWindows.empty()) return std::ranges::count(ForbiddenWindows, id) == 0;
  return ForbiddenWindows.empty() && std::ranges::count(AllowedWindows, id) > 0;
}

void PopupWindow::UnLoad() {
  PopupWindowView = nullptr;
  Base::UnLoad();
}

void PopupWindow::CheckComponents() {
  Base::CheckComponents();
  // Added where the prefab lacks one. The qualified name is needed because the member of the same
  // name hides the class.
  PopupWindowView = gameObject->GetOrAddComponent<quillmoor::PopupWindowView>();
}

void PopupWindow::InitComponents() {
  if (PopupWindowView) {
    // Must come before LayUnderFade, which lays nothing unless the effect's texture is already on
    // its image.
    PopupWindowView->Init(RenderedEffect);
    // The exchange empties RenderedScreen, so one capture serves a single showing.
    PopupWindowView->LayUnderFade(std::exchange(RenderedScreen, nullptr), RenderedScreenFrame);
  }
  Base::InitComponents();
}

void PopupWindow::TerminateComponents() {
  RenderedEffect = nullptr;
  RenderedScreen = nullptr;
  if (PopupWindowView) {
    // The view holds the textures too, so clearing this window's own pointers is not enough to
    // release them. With a null screen the frame number is not used.
    PopupWindowView->Init(nullptr);
    PopupWindowView->LayUnderFade(nullptr, 0);
  }
  Base::TerminateComponents();
}

}  // namespace quillmoor
