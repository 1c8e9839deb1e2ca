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
  co_await Until(&Service::IsSet<SocialService>);
  Service::Get<SocialService>()->OnSocialServiceMemoryCardUpdateOccured.Add(this, [this] {
    for (const auto type : {TransactionType::Coin, TransactionType::Life, TransactionType::Star})
      UpdateCounter(type);
  });
}

TopHudController::Elements TopHudController::Record(ObjectRef caller, HudElement elements) {
  const auto [entry, isNew] = _uses.byCaller.try_emplace(caller, TopHud::Expand(elements));
  return isNew ? entry->second : Elements();
}

TopHudController::Elements TopHudController::Forget(ObjectRef caller) {
  auto entry = _uses.byCaller.extract(caller);
  return entry ? entry.mapped() : Elements();
}

TopHudController::Elements TopHudController::Raise(Elements elements) {
  std::erase_if(elements, [this](HudElement element) { return ++_uses.counts[element] < 1; });
  return elements;
}

TopHudController::Elements TopHudController::Lower(Elements elements) {
  std::erase_if(elements, [this](HudElement element) { return --_uses.counts[element] > 0; });
  return elements;
}

void TopHudController::ApplyHudElements(ObjectRef caller, HudElement elements) {
  _topHud->Show(Raise(Record(caller, elements)));
}

void TopHudController::UnapplyHudElements(ObjectRef caller) {
  const Elements hidden = Lower(Forget(caller));
  if (_topHud) _topHud->Hide(hidden);
}

void TopHudController::NegateHudElements(ObjectRef caller, HudElement elements) {
  _topHud->Hide(Lower(Record(caller, elements)));
}

void TopHudController::UnnegateHudElements(ObjectRef caller) {
  const Elements shown = Raise(Forget(caller));
  if (shown.empty() || !_topHud) return;
  _topHud->Show(shown);
  _topHud->PlayReappearAudio();
}

void TopHudController::ForceUnapplyAllHudElements() {
  _topHud->ForceHideAll();
  _uses = {};
}

void TopHudController::HideHudForMeta() {
  if (!_usesToRestore) _usesToRestore = _uses;
  ForceUnapplyAllHudElements();
}

void TopHudController::RestoreHudForMeta() {
  if (_usesToRestore) _uses = *std::exchange(_usesToRestore, std::nullopt);
  Elements shown = TopHud::Expand(HudElement::All);
  std::erase_if(shown, [this](HudElement element) { return !IsActive(element); });
  _topHud->Show(shown);
}

void TopHudController::SetHudElementsInteractable(bool interactable, HudElement elements) {
  _topHud->SetButtonInteractability(TopHud::Expand(elements), interactable);
}

int TopHudController::GetDisplayOptionCount(HudElement element) const {
  const auto count = _uses.counts.find(element);
  return count == _uses.counts.end() ? 0 : count->second;
}

HudElementStatus TopHudController::GetHudElementStatus(HudElement element) const {
  return _topHud ? _topHud->GetHudElementStatus(element) : HudElementStatus::All;
}

void TopHudController::FreezeCounters() { _topHud->FreezeCounters(); }
void TopHudController::UnfreezeCounters() { _topHud->UnfreezeCounters(); }

void TopHudController::UpdateCounter(TransactionType type) {
  if (type == TransactionType::Coin) _topHud->UpdateCounter(HudElement::Coins);
  if (type == TransactionType::Star) _topHud->UpdateCounter(HudElement::Stars);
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
