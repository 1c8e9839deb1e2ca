/*
 * Runs the debug panel as a stack of pages in which the last one is visible. Opening builds a
 * fresh home page, lets subscribers add their buttons through the static event, then slides the
 * panel out; closing slides it back and destroys the stacked pages. A page is created hidden,
 * filled by its caller and then pushed with DisplayPage, while its "Back" button pops it again.
 * The running panel is kept in `current` for Instance().
 */
#include "game/debug/panel/Match3SystemInformation.h"

#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/startup/time/TimeService.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

ENGINE_DESCRIBE(Match3SystemInformation) {
  ENGINE_FIELDS(_canvasRectTransform, _pagePrefab, _canvasGroup,
                _leftSideOfMenuButtonToExitRectTransform, _rectTransform);
  ENGINE_METHODS(OnSystemInformationPressed, Open, Close, GoBackAPage);
}

namespace {

constexpr float kSlideSeconds = 1;
Ref<Match3SystemInformation> current;

// The services subscribe for as long as they live; a new game starts with none.
const FrameSystem kForget(Phase::Shutdown, "debug panel", [] {
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Clear();
  current = nullptr;
});

}  // namespace

Ref<Match3SystemInformation> Match3SystemInformation::Instance() { return current; }

void Match3SystemInformation::Awake() {
  if (!platform::Device::DebugToolsEnabled()) {
    // Returns before `current` is set, so Instance() does not hand out a panel that is being
    // destroyed.
    Destroy(sceneObject);
    return;
  }
  current = this;
}

void Match3SystemInformation::OnDestroy() {
  // Clears the pointer only if it is still this panel; another one may have replaced it in its own
  // Awake.
  if (current == Ref<Match3SystemInformation>(this)) current = nullptr;
}

bool Match3SystemInformation::WindowAnimationOn() {
  // With nothing saved the default of 1 applies, so the animation starts out on. Any value other
  // than 1 counts as off.
  return platform::Preferences::GetInt(kWindowAnimationKey, 1) == 1;
}

void Match3SystemInformation::OnSystemInformationPressed() {
  if (_panelClosed) {
    Open();
  } else {
    Close();
  }
}

void Match3SystemInformation::AnimateTo(float width) {
  const float height = _canvasRectTransform ? _canvasRectTransform->Size().y : 0;
  if (_rectTransform) {
    // A duration of 0 stands for no animation. Unscaled time keeps the slide independent of the
    // game's time scale.
    tween::SizeDelta(_rectTransform, {width, height}, WindowAnimationOn() ? kSlideSeconds : 0)
        .SetEase(Ease::OutCirc)
        .Unscaled();
  }
  if (_leftSideOfMenuButtonToExitRectTransform) {
    tween::SizeDelta(_leftSideOfMenuButtonToExitRectTransform, {width, height}, kSlideSeconds)
        .SetEase(Ease::OutCirc)
        .Unscaled();
  }
}

void Match3SystemInformation::Open() {
  if (!_canvasRectTransform) {
    // When no canvas rectangle is assigned, the one on the grandparent object is used and kept for
    // later openings.
    const Ref<Transform> parent = transform->Parent();
    const Ref<Transform> above = parent ? parent->Parent() : nullptr;
    if (above) _canvasRectTransform = above->sceneObject->GetComponent<RectTransform>();
  }
  const float height = _canvasRectTransform ? _canvasRectTransform->Size().y : 0;
  for (const Ref<RectTransform>& rect :
       {_rectTransform, _leftSideOfMenuButtonToExitRectTransform}) {
    // Both rectangles start at zero width and full height, so the slide begins from the shut
    // state.
    if (rect) rect->SetSizeDelta({0, height});
  }

  // The home page is the bottom of the stack, so it has no parent button and no "Back" row.
  _homePage = CreatePage(nullptr, false);
  _homePage->AddInformationLine("");
  const DateTime now = TimeService::GetDebugTime();
  const Culture& culture = Culture::Current();
  _homePage->AddInformationLine("Welcome Weary Traveler\n" + now.ToString("d", culture) + " " +
                                now.ToString("T", culture));
  _homePage->sceneObject->SetActive(true);
  _pages.push_back(_homePage);

  _homePage->CreateInformationButtonForNewPage(
      "Traveler Options",
      [this](Ref<Match3SystemInformationButton> button) {
        const Ref<Match3SystemInformationPage> page = CreatePage(button, true);
        page->AddInformationButton(
            [] { return std::string("Window Animation ") + (WindowAnimationOn() ? "On" : "Off"); },
            [](Ref<Match3SystemInformationButton>) {
              // Bitwise NOT flips between two stored values: ~1 is -2, which reads as off, and ~-2
              // is 1, which reads as on. The title function then relabels the button after the
              // press.
              platform::Preferences::SetInt(kWindowAnimationKey,
                                            ~platform::Preferences::GetInt(kWindowAnimationKey, 1));
            },
            false);
        DisplayPage(page);
      },
      false);

  // Raised after `_homePage` is set, because subscribers fetch it with GetHomePage() to add their
  // buttons.
  OnMatch3SystemInformationPressedOpen(this);
  // The open panel covers half the canvas: a width of 1920 gives 960.
  AnimateTo(_canvasRectTransform ? _canvasRectTransform->Size().x / 2 : 0);
  _panelClosed = false;
}

void Match3SystemInformation::Close() {
  AnimateTo(0);
  _panelClosed = true;
  for (const Ref<Match3SystemInformationPage>& page : _pages) {
    // Destroying the pages takes their rows with them; the next Open builds everything again from
    // the current state.
    if (page) Destroy(page->sceneObject);
  }
  _pages.clear();
  _homePage = nullptr;
}

Ref<Match3SystemInformationPage> Match3SystemInformation::CreatePage(
    Ref<Match3SystemInformationButton> parentButton, bool hasBackButton) {
  const Ref<SceneObject> made = Instantiate(_pagePrefab, transform, false);
  // The page stays hidden and outside `_pages` until DisplayPage is called, so Close does not
  // reach it before then.
  made->SetActive(false);
  const auto page = made->GetComponent<Match3SystemInformationPage>();
  page->Init(parentButton, this);
  if (hasBackButton) {
    page->AddInformationButton(
        "Back", [this](Ref<Match3SystemInformationButton>) { GoBackAPage(); }, false);
  }
  return page;
}

void Match3SystemInformation::DisplayPage(Ref<Match3SystemInformationPage> page) {
  // The old top is hidden before the push, since GetCurrentPage would return the new page
  // afterwards. It keeps its rows for the way back.
  if (const auto top = GetCurrentPage()) top->sceneObject->SetActive(false);
  _pages.push_back(page);
  page->sceneObject->SetActive(true);
}

void Match3SystemInformation::GoBackAPage() {
  if (_pages.empty()) return;
  const Ref<Match3SystemInformationPage> top = _pages.back();
  // The page is popped before the lookup below, so GetCurrentPage finds the one beneath: from home
  // and options, home becomes visible again.
  _pages.pop_back();
  if (top) Destroy(top->sceneObject);
  if (const auto now = GetCurrentPage()) now->sceneObject->SetActive(true);
}

Ref<Match3SystemInformationPage> Match3SystemInformation::GetCurrentPage() const {
  return _pages.empty() ? nullptr : _pages.back();
}

void Match3SystemInformation::Show() {
  if (!_canvasGroup) return;
  // Visibility goes through the canvas group, so the object stays active and the page stack is
  // untouched.
  _canvasGroup->alpha = 1;
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = true;
}

void Match3SystemInformation::Hide() {
  if (!_canvasGroup) return;
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
}

}  // namespace quillmoor
