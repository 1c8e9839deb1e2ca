/*
 * Borrows elements of the story world for as long as the popup is open and returns them when it
 * closes. Init records where each element stands and moves it under the popup's anchor,
 * WindowShown hides the other groups, and WindowPreHide undoes both and turns the highlights off.
 * From Init to WindowHidden it also listens for navigation: going to another window closes the
 * popup, and going to the pre-level popup leaves a one-time handler there that sets its screen
 * context.
 */
#include "game/ui/screens/meta/NotEnoughSnowflakesPopup.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {
constexpr std::string_view kPreLevelPopup = "NivoraPreLevelPopup";
constexpr std::string_view kScreenContext = "ScreenContext";
}  // namespace

ENGINE_DESCRIBE(NotEnoughSnowflakesPopupWindowLogic) {
  ENGINE_FIELDS(_externalItemsAnchor, _groupsToHide, _groupsToShow, _groupsToHighlight);
  ENGINE_METHODS(DeclinePressed);
}
ENGINE_DESCRIBE(NotEnoughSnowflakesPopupViewConfigurator) {}

// Looked up on each call and possibly null, in which case the callers skip the group work.
Shared<MetaGameObjectGroupManager> NotEnoughSnowflakesPopupWindowLogic::Groups() const {
  return Service::Get<MetaGameObjectGroupManager>();
}

void NotEnoughSnowflakesPopupWindowLogic::Init(Ref<Window> shown) {
  // The same object can be shown again, so an earlier decline must not carry over.
  hasDeclined = false;
  // Shown again before it was hidden: what stands here already is recorded where it came from.
  PutBackExternalItems();
  const auto manager = WindowManager::Instance();
  // Removed before it is added, so a second Init without a WindowHidden in between still leaves
  // one subscription.
  manager->OnPreNavigateToWindow.Remove(
      this, &NotEnoughSnowflakesPopupWindowLogic::OnPreNavigateToWindow);
  manager->OnPreNavigateToWindow.Add(this,
                                     &NotEnoughSnowflakesPopupWindowLogic::OnPreNavigateToWindow);
  if (const auto groups = Groups()) {
    for (const Ref<HideableComponent>& item :
         groups->GetItemsInGroups<HideableComponent>(_groupsToShow)) {
      item->Show();
      const Ref<Transform> itemTransform = item->transform;
      // Recorded before SetParent below; afterwards the parent would already be the anchor and the
      // way back would be lost.
      _externalItemsConfiguration.push_back(
          {item,
           {itemTransform->Position(), itemTransform->LocalScale(), itemTransform->Parent()}});
      if (_externalItemsAnchor) itemTransform->SetParent(_externalItemsAnchor, true);
    }
    for (const Ref<HighlightableComponent>& item :
         groups->GetItemsInGroups<HighlightableComponent>(_groupsToHighlight))
      item->ShowHighlight();
  }
  Base::Init(shown);
}

void NotEnoughSnowflakesPopupWindowLogic::WindowShown(Ref<Window> shown) {
  if (const auto groups = Groups()) {
    // WindowPreHide asks with the same two masks, so what is hidden here is shown again there.
    // Change both together.
    for (const Ref<HideableComponent>& item :
         groups->GetItemsInGroups<HideableComponent>(_groupsToHide, _groupsToShow))
      item->Hide();
  }
  Base::WindowShown(shown);
}

void NotEnoughSnowflakesPopupWindowLogic::WindowPreHide(Ref<Window> hidden, bool forward) {
  if (const auto groups = Groups()) {
    for (const Ref<HideableComponent>& item :
         groups->GetItemsInGroups<HideableComponent>(_groupsToHide, _groupsToShow))
      item->Show();
  }
  // Outside the checks for the group manager, as it works from the popup's own records and must
  // run even when the manager is gone.
  PutBackExternalItems();
  if (const auto groups = Groups()) {
    for (const Ref<HighlightableComponent>& item :
         groups->GetItemsInGroups<HighlightableComponent>(_groupsToHighlight))
      item->HideHighlight();
  }
  Base::WindowPreHide(hidden, forward);
}

// The list is emptied by std::exchange before the loop starts, so a second call finds nothing to
// move. That lets both WindowPreHide and the next Init call it.
void NotEnoughSnowflakesPopupWindowLogic::PutBackExternalItems() {
  // Back where each stood, in the order they were brought forward.
  for (const auto& [item, placement] : std::exchange(_externalItemsConfiguration, {})) {
    // An element may have been destroyed while the popup was open.
    if (!item) continue;
    // The parent comes first, because position and scale set before it could be altered by the
    // change of parent.
    item->transform->SetParent(placement.parent, false);
    item->transform->SetPosition(placement.worldPosition);
    item->transform->SetLocalScale(placement.localScale);
  }
}

void NotEnoughSnowflakesPopupWindowLogic::WindowHidden(Ref<Window> hidden) {
  WindowManager::Instance()->OnPreNavigateToWindow.Remove(
      this, &NotEnoughSnowflakesPopupWindowLogic::OnPreNavigateToWindow);
  Base::WindowHidden(hidden);
}

void NotEnoughSnowflakesPopupWindowLogic::DeclinePressed() {
  // Set before closing, so that code run by the closing can already read it. A close caused by
  // navigation leaves it false.
  hasDeclined = true;
  ExitButton();
}

void NotEnoughSnowflakesPopupWindowLogic::OnPreNavigateToWindow(Ref<Window> target) {
  // The popup's own opening is a navigation too; without this test it would close itself.
  if (!target || target == window) return;
  ExitButton();
  if (target->windowId != kPreLevelPopup) return;
  // Once, for the showing that this navigation leads to: the player went to earn stars.
  if (_preLevelPopup) _preLevelPopup->OnPreShowLogic.Remove(_onPreLevelPreShow);
  // Window and handler are kept together so that, if the popup is never shown, the next navigation
  // there can remove the waiting handler instead of adding a second one.
  _preLevelPopup = target;
  _onPreLevelPreShow = target->OnPreShowLogic.Add(this, [this](Ref<Window> shown, bool) {
    shown->OnPreShowLogic.Remove(_onPreLevelPreShow);
    // Cleared to mark that no handler is waiting any more.
    _preLevelPopup = nullptr;
    if (!shown->windowViewConfiguration)
      shown->windowViewConfiguration = MakeShared<WindowViewConfiguration>();
    // Sets this one entry and leaves the rest of an existing configuration as it was.
    shown->windowViewConfiguration->Set(kScreenContext, ScreenContext::task);
  });
}

}  // namespace quillmoor
