/*
 * Drives the window manager through opening, closing, going back, faults and unloading, and with
 * it the HUD, transitions, input locks and widgets that share its screen. The fixture adds
 * templates and a window database, starts on screen A and waits until the manager is ready.
 * Requests are queued and take several frames, so tests ask for windows, call Settle and then look
 * at the stack, the history or the input state. The input lock ties the parts together: an opening
 * popup and a covering transition both take it and must give it back. One derived fixture adds an
 * offscreen display to compare real pixels.
 */
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/OffscreenDisplay.h"
#include "engine/window/Screen.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/input/InputRestriction.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/scroll/ScrollList.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/LoadingTransitions.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "game/ui/windows/widgets/CountdownTimerWidget.h"
#include "game/ui/windows/widgets/OpenUrlHandler.h"
#include "game/ui/windows/window/PopupWindowView.h"
#include "game/ui/windows/window/WindowLogic.h"
#include "platform/device/AddressOpener.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;

class WindowManagerTest : public EngineTest {
 protected:
  WindowManagerTest() {
    // Stiff has no base and no components, so the window made from it has no animator.
    AddContent(R"([
      {"template": "Page", "base": "FullScreen", "active": false, "components": {"WindowLogic": {}}},
      {"template": "Note", "base": "Popup", "active": false, "components": {"WindowLogic": {}}},
      {"template": "Stiff", "anchor": "stretch", "active": false}])");
    const auto animations = Json::Parse(R"([
      {"animationContext": "Entry", "windowId": "None", "animationClipResourcesPath": "Kit_PopupEntry"},
      {"animationContext": "Exit", "windowId": "None", "animationClipResourcesPath": "Kit_PopupExit"}])");
    // The screens form the path A, B, X, C. X has the highest level, above C, which matters when
    // going back from C. Of the first two popups, One can be dismissed and blurs what lies under
    // it, while Two cannot be dismissed. The last two records are faulty on purpose.
    Json records = Json::Parse(R"([
      {"windowId": "A", "prefabPath": "Page", "level": 1, "connections": ["B"]},
      {"windowId": "B", "prefabPath": "Page", "level": 2, "connections": ["A", "X"]},
      {"windowId": "X", "prefabPath": "Page", "level": 4, "connections": ["C"]},
      {"windowId": "C", "prefabPath": "Page", "level": 3, "connections": ["B", "X"]},
      {"windowId": "One", "prefabPath": "Note", "windowType": "Popup", "canBeDismissed": true, "effect": "PopupBlur"},
      {"windowId": "Two", "prefabPath": "Note", "windowType": "Popup"},
      {"windowId": "OnlyOverB", "prefabPath": "Note", "windowType": "Popup", "allowedWindows": ["B"]},
      {"windowId": "NoAnimator", "prefabPath": "Stiff", "windowType": "Popup"},
      {"windowId": "NoTemplate", "prefabPath": "Nowhere", "windowType": "Popup"}])");
    // The same entry and exit clips go to every record, including the one whose window cannot play
    // them.
    for (Json& record : records.MutableItems()) record.Set("animations", animations);
    AddContent(Json::Object({{"text", "WindowManagerDatabase.json"},
                             {"body", Json::Object({{"windowsData", records}})}})
                   .Dump());
    // The database must be added before this, as the start screen A is looked up in it.
    windows->Init("A");
    Settle();
  }

  // Waits for the manager to start up and to finish its queued requests, then runs one more frame.
  // A failed ASSERT leaves just this function: the failure is recorded, but the calling test goes
  // on.
  void Settle() {
    ASSERT_TRUE(StepUntil([&] { return windows->Initialized && windows->isReady(); }));
    Step();
  }
  // The popup opened last comes first in the list.
  std::vector<std::string> Stack() const {
    std::vector<std::string> ids;
    for (const auto& popup : windows->popupStack) ids.push_back(popup->windowId);
    return ids;
  }
  static bool InputLocked() {
    return InputManager::Instance()->State == InputManagerState::InputLocked;
  }
  Ref<TransitionManager> StartTransitions() {
    const auto transitions = Spawn("TransitionManager")->GetComponent<TransitionManager>();
    transitions->Initialize();
    return transitions;
  }

  // Taken before the constructor's body runs, so the constructor can already use it.
  Ref<WindowManager> windows = WindowManager::Instance();
};

TEST_F(WindowManagerTest, APopupOpensOverABlurredStillWithInputLockedAndEscapeClosesIt) {
  Screen::SetSize(600, 900);
  const auto popup = windows->NavigateTo("One").As<PopupWindow>();
  Step(5);
  EXPECT_TRUE(InputLocked());
  Settle();
  EXPECT_FALSE(InputLocked());
  // The blurred still is half the screen each way: 600 by 900 gives 300 by 450.
  EXPECT_EQ(popup->RenderedEffect->Width(), 300);
  EXPECT_EQ(popup->RenderedEffect->Height(), 450);

  Input::InjectKeyPress(Key::Escape);
  // The manager is still ready when the key goes in, so Settle alone could return before the key
  // has been acted on.
  Step(3);
  Settle();
  EXPECT_THAT(Stack(), ElementsAre());
  EXPECT_FALSE(popup->isActive());
}

class DrawnWindowManagerTest : public WindowManagerTest {
 protected:
  // Made after the base fixture's constructor, so screen A has settled by the time this display
  // exists.
  OffscreenDisplay _display;
};

// While a popup fades in, the screen as it was captured lies under it in place of the live one: the
// same pixels where the screen stands still, with none of the screen's own calls drawn. As it fades
// out, a still of what lies under it takes that place, leaving out what is drawn over the popup (a
// badge that slides meanwhile, as the top bar does), which is drawn live over it; its panel fades
// as one picture, let go of once the popup is gone.
TEST_F(DrawnWindowManagerTest, APopupFadesInOverTheScreenItCapturedAndOutOverAStillOfWhatItCovers) {
  Screen::SetSize(160, 90);
  // The scenery does not move, so a captured picture of it must match the live one. The badge has
  // a canvas of its own with order 100, which puts it above the popup; it is spawned later, for
  // the way out.
  AddContent(R"([{"template": "Scenery", "position": [0, 0, -10],
    "components": {"Camera": {"orthographicSize": 1, "backgroundColor": "#335577"}},
    "children": {
      "Sun": {"position": [-0.6, 0.2, 10], "components": {"SpriteRenderer": {"sprite": "Shape_Circle", "color": "#FFCC44"}}},
      "Moon": {"position": [0.7, -0.3, 10], "components": {"SpriteRenderer": {"sprite": "Decor_Sprig"}}}}},
    {"template": "Badge", "layer": "UI", "anchor": "stretch",
     "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 100}},
     "children": {"Dot": {"anchor": "center", "size": 30, "components": {"Image": {"color": "#CC2244"}}}}}])");
  Spawn("Scenery");
  Step(2);
  const auto popup = windows->NavigateTo("One").As<PopupWindow>();
  // Waits for the popup to appear and no longer: after a Settle the fade that is to be compared
  // would be over.
  ASSERT_TRUE(StepUntil([&] { return popup->isActive(); }));
  const Ref<Image> covered = popup->PopupWindowView->coveredScreenImage;
  ASSERT_TRUE(covered);
  // The largest difference in a single byte between two captures, so one wrong pixel is enough to
  // show. Both must have the same size.
  const auto largestStep = [](const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t byte = 0; byte != a.bytes.size(); ++byte)
      largest = std::max(largest, std::abs(int(a.bytes[byte]) - int(b.bytes[byte])));
    return largest;
  };
  // Draws one moment twice, over the picture and over the live screen, and compares the two. Time
  // moves on just at the end of a pass, so nothing else can differ. The loop ends when the picture
  // is switched off, or after 60 frames if it stays on.
  const auto fadeOverCovered = [&](std::string_view way, auto&& eachFrame) {
    int fading = 0;
    while (covered->IsEnabled() && fading < 60) {
      const int calls = Graphics::MeasureFrame().drawCalls;
      const Bitmap over = Graphics::CaptureScreen()->ReadPixels();
      // Drawn again the same, as when the popup's opacity holds, the calls over the picture may be
      // copied from the frame before.
      const Bitmap again = Graphics::CaptureScreen()->ReadPixels();
      // With the picture off, the live screen is drawn beneath the popup again. It must be
      // switched back on before the next pass, since the loop takes a disabled picture for the end
      // of the fade.
      covered->SetEnabled(false);
      const int live = Graphics::MeasureFrame().drawCalls;
      const Bitmap overLive = Graphics::CaptureScreen()->ReadPixels();
      covered->SetEnabled(true);
      EXPECT_LT(calls, live) << way << " frame " << fading;
      // One step out of 255 is allowed for rounding.
      EXPECT_LE(largestStep(over, overLive), 1) << way << " frame " << fading;
      EXPECT_LE(largestStep(again, overLive), 1) << way << " frame " << fading << " drawn again";
      eachFrame(fading);
      Step();
      ++fading;
    }
    // Without a least number of frames, a fade that did not happen would pass unnoticed.
    EXPECT_GE(fading, 5) << way;
  };
  fadeOverCovered("entry", [](int) {});
  EXPECT_FALSE(covered->IsEnabled());
  // The picture is released once the fade is over, not just hidden.
  EXPECT_FALSE(covered->texture);

  Settle();
  const auto badge = Spawn("Badge");
  // Under the popup's own parent, so that its canvas order decides that it lies above.
  badge->transform->SetParent(popup->gameObject->transform->Parent());
  const auto dot = badge->transform->Find("Dot").As<RectTransform>();
  Step();
  Input::InjectKeyPress(Key::Escape);
  // Also stops if the popup closes without a still, so that such a case fails in the checks below
  // and does not use up the whole wait.
  ASSERT_TRUE(StepUntil([&] { return covered->IsEnabled() || !popup->isActive(); }));
  const Ref<CanvasGroup> panel =
      popup->gameObject->transform->Find("Panel")->GetComponent<CanvasGroup>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsFlattened()) << "the panel fades out as one picture";
  // The dot moves six units a frame, from -30 through 0 at frame 5. Had the badge been caught in
  // the still, its old place would show there and the captures would differ.
  fadeOverCovered("exit", [&](int frame) { dot->SetAnchoredPosition({frame * 6.f - 30, 0}); });
  EXPECT_FALSE(popup->isActive());
  EXPECT_FALSE(covered->IsEnabled());
  EXPECT_FALSE(covered->texture);
  EXPECT_FALSE(panel->IsFlattened()) << "its picture let go of, and drawn live when shown again";
}

TEST_F(WindowManagerTest, RequestsWaitOrAreDroppedWhileBusy) {
  windows->NavigateTo("One");
  // One is still opening, so a request to run just when ready is dropped. The default kind waits
  // its turn.
  windows->NavigateTo("Two", nullptr, NavigationActionPriority::ExecuteIfReady);
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("One"));

  // These run in order once the manager is free: One closes and opens again, C and OnlyOverB are
  // dropped, and Two goes on top. Both are judged from A, which connects to B alone.
  windows->ClosePopup("One");
  windows->NavigateTo("One");
  windows->NavigateTo("C");          // Not connected.
  windows->NavigateTo("OnlyOverB");  // Not allowed here.
  windows->NavigateTo("Two");
  // An unknown id gives null at once and leaves the queue as it was.
  EXPECT_FALSE(windows->NavigateTo("Unknown"));
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("Two", "One"));
  EXPECT_FALSE(InputLocked());

  windows->Back();
  EXPECT_THAT(Stack(), ElementsAre("Two", "One")) << "Two cannot be dismissed";
}

TEST_F(WindowManagerTest, BackTrimsTheHistoryToTheNearestBackWindow) {
  // Asked for in one go, yet each is judged from the screen reached before it: neither X nor C is
  // connected to A. The history has the newest first.
  for (const char* id : {"B", "X", "C"}) windows->NavigateTo(id);
  Settle();
  EXPECT_THAT(windows->windowHistory, ElementsAre("C", "X", "B", "A"));
  // C connects to both X and B. X is the more recent but its level is 4 against C's 3, so Back
  // goes to B, at level 2, and drops X from the history too. From B it goes to A, and there a
  // further Back changes nothing.
  for (const std::vector<std::string>& expected :
       {std::vector<std::string>{"B", "A"}, {"A"}, {"A"}}) {
    windows->Back();
    Settle();
    EXPECT_EQ(windows->windowHistory, expected);
    EXPECT_EQ(windows->currentWindow->windowId, expected[0]);
  }
}

TEST_F(WindowManagerTest, AFaultyWindowLeavesTheGameUsable) {
  ExpectError("There are no animator attached to this window.");
  ExpectError("Nowhere");
  windows->NavigateTo("NoTemplate");
  windows->NavigateTo("NoAnimator");
  Settle();
  // A missing template keeps the popup off the stack, while a missing animator costs it just the
  // animation. Either way the input lock is given back.
  EXPECT_THAT(Stack(), ElementsAre("NoAnimator"));
  EXPECT_FALSE(InputLocked());
}

TEST_F(WindowManagerTest, ClosedWindowsAreUnloadedAndStopListeningToTheHud) {
  for (int round = 0; round < 10; ++round) {
    windows->NavigateTo("One");
    windows->ClosePopup("One");
    Settle();
  }
  // If each opened popup left its handler behind, ten rounds would show here as a growing count.
  EXPECT_EQ(TopHudController::instance()->CoinsClicked.Count(), 1);
  // Unloading comes some time after closing, so it is waited for.
  EXPECT_TRUE(StepUntil([&] { return !windows->FindWindow("One")->isLoaded(); }));
  EXPECT_TRUE(windows->FindWindow("B")->isLoaded()) << "Connected screens are preloaded";
}

TEST_F(WindowManagerTest, HudElementsAreCountedByCaller) {
  const auto hud = TopHudController::instance();
  // They serve just as callers to be told apart.
  const auto first = MakeShared<Asset>(), second = MakeShared<Asset>();
  const auto shown = [&](HudElement element) {
    return HasFlag(hud->GetHudElementStatus(element), HudElementStatus::OnScreen);
  };
  hud->ApplyHudElements(first.get(), HudElement::Lives | HudElement::Coins);
  hud->ApplyHudElements(second.get(), HudElement::Coins);
  // A caller has one request at a time: this second one is ignored until the first is taken back.
  // So once the first caller leaves, Coins is still held and Lives is not.
  hud->ApplyHudElements(second.get(), HudElement::Lives);
  hud->UnapplyHudElements(first.get());
  EXPECT_FALSE(shown(HudElement::Lives));
  EXPECT_TRUE(shown(HudElement::Coins));

  hud->HideHudForMeta();
  // Hiding twice still takes a single restore.
  hud->HideHudForMeta();
  EXPECT_FALSE(shown(HudElement::Coins));
  hud->RestoreHudForMeta();
  EXPECT_TRUE(shown(HudElement::Coins));
  // Nobody asked for Stars, so negating it takes its count from 0 to -1.
  hud->NegateHudElements(first.get(), HudElement::Stars);
  EXPECT_EQ(hud->GetDisplayOptionCount(HudElement::Stars), -1);
}

TEST_F(WindowManagerTest, WhatIsAskedWhileTheHudIsPutAsideCountsInWhatTheRestoreBringsBack) {
  const auto hud = TopHudController::instance();
  const auto screen = MakeShared<Asset>(), cinematic = MakeShared<Asset>();
  const auto popup = MakeShared<Asset>();
  const auto shown = [&](HudElement element) {
    return HasFlag(hud->GetHudElementStatus(element), HudElementStatus::OnScreen);
  };
  hud->ApplyHudElements(screen.get(), HudElement::Lives | HudElement::Coins | HudElement::Stars);
  // The room's cinematic holds the HUD down when a quest puts it aside, and lets go before the
  // quest brings it back.
  hud->NegateHudElements(cinematic.get(), HudElement::All);
  hud->HideHudForMeta();
  // Each count went from 1 to 0 with the negation and returns to 1 here, but nothing is shown
  // until the restore.
  hud->UnnegateHudElements(cinematic.get());
  EXPECT_FALSE(shown(HudElement::Coins));
  hud->RestoreHudForMeta();
  for (const HudElement element : {HudElement::Lives, HudElement::Coins, HudElement::Stars}) {
    EXPECT_TRUE(shown(element)) << int(element);
    EXPECT_EQ(hud->GetDisplayOptionCount(element), 1) << int(element);
  }
  // Letting go a second time must not raise the count to 2.
  hud->UnnegateHudElements(cinematic.get());
  EXPECT_EQ(hud->GetDisplayOptionCount(HudElement::Coins), 1) << "Released once";

  // What is applied, negated or let go of meanwhile counts in what the restore brings back: a
  // screen that went to the back and came to the front again has what it asked for last.
  hud->HideHudForMeta();
  hud->UnapplyHudElements(screen.get());
  hud->ApplyHudElements(screen.get(), HudElement::Coins);
  hud->ApplyHudElements(popup.get(), HudElement::Settings);
  hud->NegateHudElements(cinematic.get(), HudElement::Stars);
  EXPECT_FALSE(shown(HudElement::Lives));
  hud->RestoreHudForMeta();
  // Lives was taken back and not asked for again, so it is at 0. Coins was asked for anew and
  // Settings by the popup, one each. Stars fell from 1 to 0 with the screen's request and to -1
  // with the cinematic's.
  EXPECT_EQ(hud->GetDisplayOptionCount(HudElement::Lives), 0);
  EXPECT_EQ(hud->GetDisplayOptionCount(HudElement::Coins), 1);
  EXPECT_EQ(hud->GetDisplayOptionCount(HudElement::Settings), 1);
  EXPECT_EQ(hud->GetDisplayOptionCount(HudElement::Stars), -1);
  EXPECT_TRUE(shown(HudElement::Coins));
}

TEST_F(WindowManagerTest, EveryTransitionCoversHoldsInputAndDestroysItself) {
  const auto transitions = StartTransitions();
  // An unknown id, or a transition of another type than the one asked for, gives null and must not
  // lock the input.
  EXPECT_FALSE(transitions->PushTransition("Unknown"));
  EXPECT_FALSE(transitions->PushTransition<LocationScreenTransition>("DefaultMatch3Transition"));
  EXPECT_FALSE(InputLocked());
  for (const char* id : {"DefaultMatch3Transition", "LoadingBarTransition",
                         "MetaGameWalkTransition", "UpgradeTransition"}) {
    const auto transition = transitions->PushTransition(id);
    const Task<> covered = transition->IntroCompleted();
    // Locked by the push itself, before a frame has run.
    EXPECT_TRUE(InputLocked()) << id;
    EXPECT_TRUE(StepUntil([&] { return covered.IsDone(); })) << id;
    if (const auto loading = transition.As<LoadingScreenTransition>())
      loading->UpdateLoadingProgress(0.5f);
    transitions->PopTransition();
    // The lock goes at the pop, while the transition is still on its way out; the line below waits
    // until it has destroyed itself.
    EXPECT_FALSE(InputLocked()) << id;
    EXPECT_TRUE(StepUntil([&] { return !transition; })) << id;
  }
}

TEST_F(WindowManagerTest, ALocationTransitionStaysItsMinimumTime) {
  const auto transitions = StartTransitions();
  const auto location =
      transitions->PushTransition<LocationScreenTransition>("MetaGameTravelScreenTransition");
  location->SetupData({}, "The mill");
  ASSERT_TRUE(StepUntil([&] { return location->loadingStage() == LoadingStage::FinishedLoading; }));
  StepSeconds(0.2);
  // Popped 0.2 seconds after loading finished, the cover is still whole at 1.45 seconds and has
  // begun to fade by 1.65.
  transitions->PopTransition();
  const auto cover = location->GetComponentInChildren<CanvasGroup>();
  StepSeconds(1.25);
  EXPECT_EQ(cover->alpha, 1);
  StepSeconds(0.2);
  EXPECT_LT(cover->alpha, 1);
}

TEST_F(WindowManagerTest, ALockHoldsBackTouchesButNotTheUnblockedOnes) {
  const auto touches = BraskInputManager::Instance();
  int downs = 0, unblocked = 0, taps = 0;
  touches->FingerDown.AddOwnerless([&] { ++downs; });
  touches->FingerDownUnblocked.AddOwnerless([&] { ++unblocked; });
  touches->Tap.AddOwnerless([&] { ++taps; });
  // The first round runs unlocked and reaches all three handlers. The lock it ends with holds back
  // the second touch and its tap, so just the unblocked count gets to 2.
  for (int round = 0; round < 2; ++round) {
    Input::InjectTap({300, 300});
    Step(4);
    InputManager::Instance()->AddLockContext(InputManagerLockContext::Tutorial);
  }
  EXPECT_EQ(std::tuple(downs, unblocked, taps), std::tuple(1, 2, 1));
}

/// A button that counts the presses that got through.
class CountedPress : public GUIInput {
  ENGINE_TYPE(CountedPress, GUIInput)

 public:
  void Action() override { ++presses; }
  int presses = 0;
};
ENGINE_DESCRIBE(CountedPress) {}

TEST_F(WindowManagerTest, APressCountsOnlyWhileItsRestrictionsPass) {
  const auto press = Make<CountedPress>();
  // Both must pass. With no popup the press counts, with One open it is refused, and after Back it
  // counts again.
  press->restrictions = {MakeShared<MultitouchRestriction>(), MakeShared<PopUpOpenRestriction>()};
  const auto pressIt = [&] { InputManager::Instance()->RegisterInput(press); };
  pressIt();
  windows->NavigateTo("One");
  Settle();
  pressIt();  // A popup is open.
  windows->Back();
  Settle();
  pressIt();
  EXPECT_EQ(press->presses, 2);
}

TEST_F(WindowManagerTest, OnlySecureAddressesAreOpened) {
  // Covers all four refusals. The scheme must be https in small letters, so the one in capitals is
  // turned away too.
  ExpectError("Invalid URL: ");
  for (const char* address :
       {"http://a.test", "HTTPS://a.test", "file:///etc", "", "https://a.test"})
    OpenUrlHandler::Open(address);
  EXPECT_THAT(platform::AddressOpener::Opened(), ElementsAre("https://a.test"));
}

TEST_F(WindowManagerTest, ARestartedCountdownEndsOnce) {
  const auto countdown = Spawn("CountdownTimer")->GetComponent<CountdownTimerWidget>();
  const auto number = countdown->GetComponentInChildren<Text>();
  int ends = 0;
  countdown->OnTimerCompleted.AddOwnerless([&] { ++ends; });
  countdown->StartCountdown();
  StepSeconds(3);
  // Restarted partway, the count begins again from 5, and the first start must not bring an end of
  // its own.
  countdown->StartCountdown();
  for (const char* expected : {"5", "4", "3", "2", "1", "0"}) {
    // Looks in the middle of each second, away from the moment the number changes: 5 at 0.5
    // seconds, 4 at 1.5 and so on to 0 at 5.5.
    StepSeconds(0.5);
    EXPECT_EQ(number->GetText(), expected);
    StepSeconds(0.5);
  }
  EXPECT_EQ(ends, 1);
}

TEST_F(WindowManagerTest, ASpinnerTurnsAtItsSpeedAndACoverSweepsInAndBackOut) {
  AddContent(R"([{"asset": "TestCover", "type": "Material"},
    {"template": "Spinner90", "components": {"RotateObject": {"rotationSpeed": 90}}},
    {"template": "Cover", "components": {"FullScreenTransition": {"_material": "TestCover"}}}])");
  const auto spinner = Spawn("Spinner90");
  StepSeconds(1);
  // Checks how far it turned, not which way.
  EXPECT_NEAR(std::abs(spinner->transform->EulerAngles().z), 90, 1.5f);

  const auto cover = Spawn("Cover");
  const auto material = Assets::Get<Material>("TestCover");
  // The component is found by its name and its methods are called through reflection, so the test
  // needs no declaration of the type.
  Component& sweep = *cover->GetComponent(*Type::Find("FullScreenTransition"));
  const auto call = [&](const char* method, Action<> done) {
    sweep.GetType().FindMethod(method)->Invoke(sweep, std::vector<Value>{Value(std::move(done))});
  };
  int ins = 0, outs = 0;
  call("TransitionIn", [&] { ++ins; });
  // Asked for while the cover is still coming in. Each way takes a second: at 1.1 seconds the
  // first has ended and the second has not, and by 2.3 both have.
  call("TransitionOut", [&] { ++outs; });  // Waits for the way in.
  StepSeconds(0.5);
  EXPECT_NEAR(material->GetFloat("_Cutoff"), 0.5f, 0.05f);
  EXPECT_EQ(material->GetFloat("_Fade"), 1);
  StepSeconds(0.6);
  EXPECT_EQ(std::pair(ins, outs), std::pair(1, 0));
  StepSeconds(1.2);
  EXPECT_EQ(std::pair(ins, outs), std::pair(1, 1));
  // Both values are back at 0, so the cover leaves nothing on the screen.
  EXPECT_EQ(material->GetFloat("_Cutoff"), 0);
  EXPECT_EQ(material->GetFloat("_Fade"), 0);
}

TEST_F(WindowManagerTest, AScrollListScrollsToATappedItemAndSelectsTheFocusedOne) {
  AddContent(R"([{"template": "Tile", "size": 400, "components": {"Image": {}}},
    {"template": "Carousel", "anchor": "stretch",
     "components": {"ScrollRectExt": {"content": "Row", "horizontal": true, "vertical": false},
       "ScrollList": {"scrollRect": ".", "layoutGroup": "Row", "focusArea": "Focus", "animateScrollSpeed": 20}},
     "children": {"Focus": {"size": 100},
       "Row": {"anchor": "stretch-left", "children": {"A": {"base": "Tile"}, "B": {"base": "Tile"}, "C": {"base": "Tile"}, "D": {"base": "Tile"}, "E": {"base": "Tile"}},
               "components": {"HorizontalLayoutGroup": {}, "ContentSizeFitter": {"horizontal": "PreferredSize"}}}}}])");
  // Placed on the window manager's canvas, so that its items have a place on the screen that can
  // be tapped.
  const auto list = Instantiate(Assets::Get<ScrollList>("Carousel"), windows->canvas->transform);
  std::string selected;
  list->OnItemSelected.AddOwnerless([&](ScrollList::Item item) { selected += item->Name(); });
  Step(2);
  EXPECT_EQ(list->CalculateClosestInFocusItem(), list->GetItemAtIndex(0));
  // The first tap finds B out of focus and scrolls to it. The second finds it focused and selects
  // it, which is why B is selected once.
  for (int tap = 0; tap < 2; ++tap) {
    Input::InjectTap(list->GetItemAtIndex(1)->ScreenRect().Center());
    StepSeconds(1);
    EXPECT_EQ(list->CalculateClosestInFocusItem(), list->GetItemAtIndex(1));
  }
  EXPECT_EQ(selected, "B");

  // A fling that leaves the row between two items comes to rest on the nearer one.
  const Vec2 from = list->GetItemAtIndex(1)->ScreenRect().Center();
  Input::InjectTouchDown(from);
  // The finger moves an even 4 units a frame, 160 in all, so that it still has speed when lifted
  // and the row runs on.
  for (int frame = 1; frame <= 40; ++frame) {
    Step();
    Input::InjectTouchMove(from - Vec2(4.0f * frame, 0));
  }
  Step();
  Input::InjectTouchUp(from - Vec2(160, 0));
  StepSeconds(3);
  const auto resting = list->CalculateClosestInFocusItem();
  EXPECT_NE(resting, list->GetItemAtIndex(1)) << "the fling moved the row";
  // Close to exact, so the item has come to rest in the focus area and is not merely the nearest
  // to it.
  EXPECT_NEAR(resting->Position().x, list->focusArea->Position().x, 0.01f);
}

}  // namespace
}  // namespace quillmoor
