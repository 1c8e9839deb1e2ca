/*
 * Decides by use counts which elements of the top HUD are on screen, and forwards the rest to a
 * single TopHud view. A request takes two steps: Record or Forget keeps track of what a caller
 * holds, then Raise or Lower changes the counts and returns the elements on which the view must
 * act. Between HideHudForMeta and RestoreHudForMeta a second set of counts is kept up to date
 * beside the live one. The view's events are raised again here, so listeners need only the
 * controller.
 */
#include "game/ui/windows/tophud/TopHudController.h"

#include "engine/assets/Assets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/save/cloud/SocialService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHud.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

namespace {

/// One for a game's run: the next game in the same process makes its own HUD.
Shared<TopHudController>& Current() {
  static Shared<TopHudController> controller;
  return controller;
}

const FrameSystem kForgetTheHud(Phase::Shutdown, "top hud", [] { Current() = nullptr; });

}  // namespace

Ref<TopHudController> TopHudController::instance() {
  if (Current()) return Current();
  // Stored first: observers on the template ask for the controller while it is being made.
  const Shared<TopHudController> controller = Current() = MakeShared<TopHudController>();
  controller->CreateView();
  return controller;
}

void TopHudController::CreateView() {
  _topHud = Instantiate(Assets::Get<TopHud>(TOP_HUD_PREFAB_PATH),
                        WindowManager::Instance()->canvas->transform);
  _topHud->LivesClicked.Add(this, [this] { LivesClicked(); });
  _topHud->CoinsClicked.Add(this, [this] { CoinsClicked(); });
  _topHud->StarsClicked.Add(this, [this] { StarsClicked(); });
  _topHud->SettingsClicked.Add(this, [this] { SettingsClicked(); });
  _topHud->OnTopHudElementChanged.Add(this, [this](HudElement element, HudElementStatus status) {
    OnTopHudElementChanged(element, status);
  });
  StartRoutineFor(this, FollowCloudSave());
}

Routine TopHudController::FollowCloudSave() {
  // The HUD can be made before the social service is set, so subscribing has to wait for it.
  co_await Until(&Service::IsSet<SocialService>);
  Service::Get<SocialService>()->OnSocialServiceMemoryCardUpdateOccured.Add(this, [this] {
    for (const auto type : {TransactionType::Coin, TransactionType::Life, TransactionType::Star})
      UpdateCounter(type);
  });
}

TopHudController::Elements TopHudController::Record(Uses& uses, ObjectRef caller,
                                                    HudElement elements) {
  // An existing entry is left as it is and an empty list comes back, so the counts do not change.
  // Applications and negations share this map, so a caller must release the one before it can hold
  // the other.
  const auto [entry, isNew] = uses.byCaller.try_emplace(caller, TopHud::Expand(elements));
  return isNew ? entry->second : Elements();
}

TopHudController::Elements TopHudController::Forget(Uses& uses, ObjectRef caller) {
  // Takes the entry out and hands back its elements. A caller that holds nothing gets an empty
  // list, so releasing twice lowers no count twice.
  auto entry = uses.byCaller.extract(caller);
  return entry ? entry.mapped() : Elements();
}

TopHudController::Elements TopHudController::Raise(Uses& uses, Elements elements) {
  // An element not counted yet starts at 0. Going from 0 to 1 returns it to be shown; from -1 to 0
  // it only makes up for a negation and is left out. From 1 to 2 it is returned again, although it
  // is on screen already.
  std::erase_if(elements, [&uses](HudElement element) { return ++uses.counts[element] < 1; });
  return elements;
}

TopHudController::Elements TopHudController::Lower(Uses& uses, Elements elements) {
  // From 2 to 1 the element is left out, as another use still holds it. From 1 to 0 it is returned
  // to be hidden, and so it is from 0 to -1.
  std::erase_if(elements, [&uses](HudElement element) { return --uses.counts[element] > 0; });
  return elements;
}

// While the HUD is put aside, each call also changes what the restore brings back, as if the HUD
// had stayed: a screen that comes to the front meanwhile keeps its counters after the restore, and
// a negation lifted meanwhile does not come back with it.

void TopHudController::ApplyHudElements(ObjectRef caller, HudElement elements) {
  // Only the counts matter in the remembered set, so the returned list is dropped. A caller from
  // before the hide still has its entry there and is not counted twice, while the live set,
  // emptied by the hide, records it anew.
  if (_usesToRestore) Raise(*_usesToRestore, Record(*_usesToRestore, caller, elements));
  _topHud->Show(Raise(_uses, Record(_uses, caller, elements)));
}

void TopHudController::UnapplyHudElements(ObjectRef caller) {
  if (_usesToRestore) Lower(*_usesToRestore, Forget(*_usesToRestore, caller));
  const Elements hidden = Lower(_uses, Forget(_uses, caller));
  // The counts are lowered even when the view is gone; only the hiding is left out.
  if (_topHud) _topHud->Hide(hidden);
}

void TopHudController::NegateHudElements(ObjectRef caller, HudElement elements) {
  if (_usesToRestore) Lower(*_usesToRestore, Record(*_usesToRestore, caller, elements));
  _topHud->Hide(Lower(_uses, Record(_uses, caller, elements)));
}

void TopHudController::UnnegateHudElements(ObjectRef caller) {
  if (_usesToRestore) Raise(*_usesToRestore, Forget(*_usesToRestore, caller));
  const Elements shown = Raise(_uses, Forget(_uses, caller));
  // Lifting a negation may show nothing, as when a count goes from -1 to 0, and then no audio is
  // played either.
  if (shown.empty() || !_topHud) return;
  _topHud->Show(shown);
  _topHud->PlayReappearAudio();
}

void TopHudController::ForceUnapplyAllHudElements() {
  _topHud->ForceHideAll();
  // The callers are forgotten with the counts, so a release that comes later finds no entry and
  // cannot take a count below zero.
  _uses = {};
}

void TopHudController::HideHudForMeta() {
  // A second hide before the restore must keep the first copy, since the live counts have been
  // cleared by then.
  if (!_usesToRestore) _usesToRestore = _uses;
  ForceUnapplyAllHudElements();
}

void TopHudController::RestoreHudForMeta() {
  // The copy is emptied as it is taken, so later calls count in the live set alone. Without a hide
  // before it, the current counts stay and their elements are shown again.
  if (_usesToRestore) _uses = *std::exchange(_usesToRestore, std::nullopt);
  Elements shown = TopHud::Expand(HudElement::All);
  std::erase_if(shown, [this](HudElement element) { return !IsActive(element); });
  _topHud->Show(shown);
}

void TopHudController::SetHudElementsInteractable(bool interactable, HudElement elements) {
  // No caller is recorded for this. The buttons count their switches, so each switch-off needs a
  // switch-on for the same elements.
  _topHud->SetButtonInteractability(TopHud::Expand(elements), interactable);
}

int TopHudController::GetDisplayOptionCount(HudElement element) const {
  const auto count = _uses.counts.find(element);
  return count == _uses.counts.end() ? 0 : count->second;
}

HudElementStatus TopHudController::GetHudElementStatus(HudElement element) const {
  // Without a view the answer is the one that the view gives for an element never changed.
  return _topHud ? _topHud->GetHudElementStatus(element) : HudElementStatus::All;
}

void TopHudController::FreezeCounters() { _topHud->FreezeCounters(); }
void TopHudController::UnfreezeCounters() { _topHud->UnfreezeCounters(); }

void TopHudController::UpdateCounter(TransactionType type) {
  if (type == TransactionType::Coin) _topHud->UpdateCounter(HudElement::Coins);
  if (type == TransactionType::Star) _topHud->UpdateCounter(HudElement::Stars);
  // Both kinds of lives share one counter. Types not named in this method refresh nothing.
  if (type == TransactionType::Life || type == TransactionType::UnlimitedLives)
    _topHud->UpdateCounter(HudElement::Lives);
}

void TopHudController::UpdateCoinCounterWithCustomValue(int amount) {
  _topHud->UpdateCoinCounterWithCustomValue(amount);
}

Ref<TopHudInventoryButton> TopHudController::CoinsHud() const { return _topHud->Coins; }
Ref<TopHudInventoryButton> TopHudController::StarsHud() const { return _topHud->Stars; }
Ref<TopHudInventoryButton> TopHudController::LivesHud() const { return _topHud->Lives; }
Ref<RectTransform> TopHudController::TopLeftTransform() const { return _topHud->TopLeftTransform; }
Ref<RectTransform> TopHudController::BottomCenterTransform() const {
  return _topHud->BottomCenterTransform;
}

}  // namespace quillmoor
