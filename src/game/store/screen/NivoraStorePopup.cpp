/*
 * Drives the store screen by holding two state machines and handing events to them. WindowPreShow
 * picks the starting state. With a ready store, InitializeNivoraStorePopup builds the page machine
 * and enters the first page, while a store that is not ready puts the purchase machine into a
 * retry or failure state. Pages call back into the popup to create tiles, fade the screen and show
 * the waiting indicator. Tile presses, scrim presses and store events go to the purchase machine.
 * Awaited work holds a Ref to the popup and tests it again after each wait, because the screen may
 * be destroyed in between.
 */
#include "game/store/screen/NivoraStorePopup.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/MetaGameController.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/startup/boot/Service.h"
#include "game/startup/states/StateMachine.h"
#include "game/store/Store.h"
#include "game/store/screen/IAPStoreStates.h"
#include "game/store/screen/StorePages.h"
#include "game/store/tiles/StorePanels.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"

namespace quillmoor {

// Lists the fade time, the references to parts of the screen and the press methods by name, so
// renaming one of these members means changing the list too. Run-time state such as _store, the
// two state machines and the flags is left out.
ENGINE_DESCRIBE(NivoraStorePopup) {
  ENGINE_FIELDS(_timeInSecondsForFade, _communicationWithStoreIndicator,
                _communicationWithStoreIndicationAnimation, _scrimImageComponent,
                _bannerObjectComponent, _exitButtonObjectComponent, _noAdsBanner, _canvasGroup,
                _nextPageButtonComponent, _objectsToHide, _productTileObjectPool, _scrollRect,
                _tilesContent, _tilesViewPort, _smallTileContainer, _largeTileContainer);
  ENGINE_METHODS(OnScrimPressed, OnNextPageButtonPressed, ExitButton);
}

namespace {

// The service is looked up at each call and the result can be null, so both callers test it before
// pushing or popping a location.
Shared<LocationTracker> Tracker() { return Service::Get<LocationTracker>(); }

}  // namespace

// Any missing link in the chain from controller to quests to progression leaves the meter null,
// and Update then skips it.
void NivoraStorePopup::Awake() {
  Base::Awake();
  const auto controller = MetaGameController::Find();
  const auto quests = controller ? controller->questManager : nullptr;
  const auto progression = quests ? quests->progressionManager() : nullptr;
  _roomProgressionMeter = progression ? progression->GetRoomProgressionMeter() : nullptr;
}

// What is hidden here stays hidden until OnDestroy shows the same groups again. The manager is
// kept in a member so that both steps go through the same one.
void NivoraStorePopup::Init(Ref<Window> window) {
  Base::Init(window);
  _metaGameObjectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  if (_metaGameObjectGroupManager)
    _metaGameObjectGroupManager->ExecuteActionOnGroups<IHideable>(
        _objectsToHide, {}, [](const Ref<IHideable>& item) { item->Hide(); });
  if (_noAdsBanner) _noAdsBanner->Init();
}

// Prepares the screen on each showing, so state left by an earlier showing is reset first: the
// exit flag, the alpha and the purchase machine.
void NivoraStorePopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _onExitButtonPressed = false;
  if (_canvasGroup) _canvasGroup->alpha = 1;
  _store = Service::Get<Store>();
  // The machine has to exist before the subscriptions below, because the handlers pass store
  // events to it.
  _iapStoreLogicStateMachine = MakeShared<StateMachine>();
  if (_store && !_subscribed) {
    // A reused screen keeps one subscription to each event.
    _subscribed = true;
    // These subscriptions and the pushed location share the _subscribed flag, and OnDestroy undoes
    // both under that same flag. A new handler added here must also be covered by
    // RemovePurchaseHandlers.
    _store->OnIAPPurchaseStarted.Add(this, &NivoraStorePopup::HandlePurchaseStarted);
    _store->OnIAPPurchaseSuccessful.Add(this, &NivoraStorePopup::HandlePurchaseSuccessful);
    _store->OnIAPPurchaseFailed.Add(this, &NivoraStorePopup::HandlePurchaseFailed);
    _store->OnIAPConsumeStarted.Add(this, &NivoraStorePopup::HandleConsumeStarted);
    _store->OnIAPConsumeSuccessful.Add(this, &NivoraStorePopup::HandleConsumeSuccessful);
    _store->OnIAPConsumeFailed.Add(this, &NivoraStorePopup::HandleConsumeFailed);
    if (const auto tracker = Tracker())
      tracker->PushLocationState(MakeShared<LocationTracker::StoreLocationState>());
  }
  // The button stays hidden until the first page has its tiles and calls ShowNextPageButton.
  HideNextPageButton();
  TurnOnStoreComponentsWhenStoreAvailable();
  // There are three outcomes. A ready store opens the pages, a store that is not ready but has a
  // connection is tried again, and anything else enters the failure state with NetworkError. A
  // null _store takes that last branch too, so the failure state can be given a null store.
  if (_store && _store->IsStoreInitialized()) {
    InitializeNivoraStorePopup();
  } else if (_store && Store::HasInternetAccess()) {
    _iapStoreLogicStateMachine->SetState(MakeShared<TryToReinitializeIAPStoreState>(this, _store));
  } else {
    _iapStoreLogicStateMachine->SetState(MakeShared<StoreFailedToInitializeIAPStoreState>(
        this, _store, MakeShared<StoreFailure>("", StoreFailureReason::NetworkError)));
  }
}

// Ticks the purchase machine and keeps the meter hidden, but only until the exit button is
// pressed.
void NivoraStorePopup::Update() {
  if (_iapStoreLogicStateMachine) _iapStoreLogicStateMachine->Update(Time::DeltaTime());
  // Whatever shows the meter again while the store is open is undone.
  if (_roomProgressionMeter && !_roomProgressionMeter->isHidden() && !_onExitButtonPressed)
    _roomProgressionMeter->Hide();
}

void NivoraStorePopup::ExitButton() {
  // Set before the base call, so that a meter shown again while the window closes is not hidden by
  // Update.
  _onExitButtonPressed = true;
  Base::ExitButton();
}

// Undoes what Init and WindowPreShow set up: location, store handlers, tiles, hidden groups. The
// base class goes last, so the members are still usable during these steps.
void NivoraStorePopup::OnDestroy() {
  if (_store && _subscribed) {
    if (const auto tracker = Tracker()) tracker->PopLocationState();
    _store->RemovePurchaseHandlers(this);
  }
  if (_productTileObjectPool) _productTileObjectPool->ClearAndReleaseProductTiles();
  if (_metaGameObjectGroupManager)
    _metaGameObjectGroupManager->ExecuteActionOnGroups<IHideable>(
        _objectsToHide, {}, [](const Ref<IHideable>& item) { item->Show(); });
  Base::OnDestroy();
}

// The answer depends on the purchase state at the moment of the call: no HUD elements while the
// store has failed to initialize, otherwise the coins.
HudElement NivoraStorePopup::GetHudElementsForWindow() {
  if (_iapStoreLogicStateMachine &&
      _iapStoreLogicStateMachine->GetState().Is<StoreFailedToInitializeIAPStoreState>())
    return HudElement::None;
  return HudElement::Coins;
}

std::string NivoraStorePopup::GetHowTheUserArrivedAtPurchasing() const {
  return Parameter("howTheUserArrivedAtPurchasing").As<std::string>();
}

// The flags must match those of the later TurnOffCommunicateWithStore call. Each call with
// moveUpSiblingTree lowers the sibling index by one, so an indicator at 5 goes to 4, and only a
// matching call brings it back to 5. Two calls in a row would leave it at 3.
void NivoraStorePopup::TurnOnCommunicateWithStore(bool moveUpSiblingTree, bool turnOffScrim) {
  if (!_communicationWithStoreIndicator) return;
  _communicationWithStoreIndicator->SetActive(true);
  if (_communicationWithStoreIndicationAnimation)
    _communicationWithStoreIndicationAnimation->Play();
  const auto transform = _communicationWithStoreIndicator->transform;
  if (moveUpSiblingTree) transform->SetSiblingIndex(transform->SiblingIndex() - 1);
  // Only the backdrop Image is disabled. The indicator object stays active, so its animation can
  // still play.
  if (turnOffScrim)
    if (const auto backdrop = _communicationWithStoreIndicator->GetComponent<Image>())
      backdrop->SetEnabled(false);
}

void NivoraStorePopup::TurnOffCommunicateWithStore(bool moveDownSiblingTree, bool restoreScrim) {
  if (!_communicationWithStoreIndicator) return;
  if (_communicationWithStoreIndicationAnimation)
    _communicationWithStoreIndicationAnimation->Stop();
  _communicationWithStoreIndicator->SetActive(false);
  const auto transform = _communicationWithStoreIndicator->transform;
  if (moveDownSiblingTree) transform->SetSiblingIndex(transform->SiblingIndex() + 1);
  if (restoreScrim)
    if (const auto backdrop = _communicationWithStoreIndicator->GetComponent<Image>())
      backdrop->SetEnabled(true);
}

// The page finishes its own fade-in work before the alpha starts to rise. With refreshLayout on
// the first page, that includes rebuilding its tiles. The no-ads banner is initialized here as
// well as in Init, so its Init has to stand repeated calls.
Task<> NivoraStorePopup::FadeInNivoraStorePopup(bool refreshLayout) {
  const Ref<NivoraStorePopup> self = this;
  if (_noAdsBanner) _noAdsBanner->Init();
  if (_viewStateMachine)
    if (const auto page = _viewStateMachine->GetState().As<IAPStorePage>())
      co_await page->OnFadeInStore(refreshLayout);
  if (!self || !_canvasGroup) co_return;
  FadeTo(1);
}

// The page is told first, so its tiles start hiding as the whole group begins to fade.
void NivoraStorePopup::FadeOutNivoraStorePopup() {
  TellState(_viewStateMachine, &IAPStorePage::OnFadeOutStore);
  if (_canvasGroup) FadeTo(0);
}

// Callers test _canvasGroup first, because the starting alpha is read from it at once. Killing the
// tweens tied to this popup stops an opposite fade from writing the same alpha. A fade-out
// interrupted at 0.3 therefore rises from 0.3 to 1 over the full fade time.
void NivoraStorePopup::FadeTo(float alpha) {
  const Ref<CanvasGroup> group = _canvasGroup;
  tween::Kill(this);
  tween::Float(this, group->alpha, alpha, _timeInSecondsForFade, [group](float value) {
    if (group) group->alpha = value;
  });
}

// The view jumps to the far end (x = 1) and glides back to x = 0 in one second. The fade-in is not
// awaited, so both run together. The scroll tween is tied to the scroll view rather than the
// popup, so FadeTo does not kill it.
void NivoraStorePopup::AnimateInNivoraStorePopupWithAnimation() {
  if (_scrollRect) _scrollRect->SetNormalizedPosition(Vec2(1, 0.5f));
  FadeInNivoraStorePopup(false);
  if (!_scrollRect) return;
  const Ref<ScrollView> scroll = _scrollRect;
  tween::Float(_scrollRect, 1, 0, 1, [scroll](float x) {
    if (scroll) scroll->SetNormalizedPosition(Vec2(x, 0.5f));
  }).SetEase(Ease::OutCirc);
}

// Both panels receive the new view machine before the first page is set, since that page starts
// asking for tiles as soon as it is entered. A purchase that was paid for but not consumed then
// puts the purchase machine into its pending-consume state.
void NivoraStorePopup::InitializeNivoraStorePopup() {
  _viewStateMachine = MakeShared<StateMachine>();
  for (const auto& panel : {_smallTileContainer, _largeTileContainer})
    if (panel) panel->Initialize(_viewStateMachine);
  _viewStateMachine->SetState(MakeShared<SingleStorePage>(this, _store));
  if (_store && _store->HasPurchasesNotConsumed())
    _iapStoreLogicStateMachine->SetState(
        MakeShared<TryPendingConsumeFromSuccessfulPurchase>(this, _store));
}

void NivoraStorePopup::TurnOffStoreComponentsWhenStoreUnavailable() {
  if (_scrimImageComponent) _scrimImageComponent->sceneObject->SetActive(false);
  if (_bannerObjectComponent) _bannerObjectComponent->SetActive(false);
  if (_exitButtonObjectComponent) _exitButtonObjectComponent->SetActive(false);
}

// More than the reverse of TurnOffStoreComponentsWhenStoreUnavailable: it also makes the scrim and
// exit buttons interactable again, whatever disabled them.
void NivoraStorePopup::TurnOnStoreComponentsWhenStoreAvailable() {
  if (_scrimImageComponent) {
    _scrimImageComponent->sceneObject->SetActive(true);
    if (const auto button = _scrimImageComponent->GetComponent<Button>())
      button->interactable = true;
  }
  if (_bannerObjectComponent) _bannerObjectComponent->SetActive(true);
  if (_exitButtonObjectComponent) {
    _exitButtonObjectComponent->SetActive(true);
    if (const auto button = _exitButtonObjectComponent->GetComponent<Button>())
      button->interactable = true;
  }
}

void NivoraStorePopup::ShowNextPageButton() {
  if (_nextPageButtonComponent) _nextPageButtonComponent->sceneObject->SetActive(true);
}

void NivoraStorePopup::HideNextPageButton() {
  if (_nextPageButtonComponent) _nextPageButtonComponent->sceneObject->SetActive(false);
}

void NivoraStorePopup::ToggleInteractableNextPageButton(bool active) {
  if (_nextPageButtonComponent) _nextPageButtonComponent->ToggleInteractableNextPageButton(active);
}

void NivoraStorePopup::ResetProductTiles() {
  if (_productTileObjectPool) _productTileObjectPool->ReturnAllTiles();
}

bool NivoraStorePopup::StoreHasPendingPurchasesNotConsumed() const {
  return _store && _store->HasPurchasesNotConsumed();
}

// Tiles are requested one at a time, so they keep the order of the products. Products for which
// AddTile gives null are left out, so onCreated can receive fewer tiles than there were products.
// The vector is taken by value because it must outlive the awaits in the loop.
Task<> NivoraStorePopup::CreateAvailableProductTiles(
    std::vector<Shared<Product>> products, Action<std::vector<Ref<ProductTile>>> onCreated) {
  const Ref<NivoraStorePopup> self = this;
  std::vector<Ref<ProductTile>> tiles;
  ResetProductTiles();
  for (const auto& product : products) {
    const Ref<ProductTile> tile = co_await AddTile(product);
    if (!self) co_return;
    if (tile) tiles.push_back(tile);
  }
  if (_scrollRect) _scrollRect->SetEnabled(false);
  if (_tilesContent) Layout::RebuildNow(_tilesContent);
  co_await NextFrame();
  if (!self) co_return;
  // Sizes are compared only after the forced rebuild and one more frame, when the layout has
  // settled. Scrolling is enabled only if the content is wider than the view: 1200 in a view of
  // 1000 scrolls, while exactly 1000 does not.
  if (_scrollRect && _tilesContent && _tilesViewPort)
    _scrollRect->SetEnabled(_tilesContent->LocalRect().width > _tilesViewPort->LocalRect().width);
  if (onCreated) onCreated(tiles);
}

// Every type other than SmallTile gets the large container, so AddTile logs its error only when
// the chosen container reference is null.
Ref<PanelManager> NivoraStorePopup::PanelFor(TileType type) const {
  return type == TileType::SmallTile ? _smallTileContainer : _largeTileContainer;
}

// Gives null without a pool or when the pool yields no tile. A missing panel is only logged, and
// the tile is still initialized and returned.
Task<Ref<ProductTile>> NivoraStorePopup::AddTile(Shared<Product> product) {
  if (!_productTileObjectPool) co_return nullptr;
  const Ref<ProductTile> tile = co_await _productTileObjectPool->CreateObjectFromPool(
      product->GetProductTilePrefabForStore());
  if (!tile) co_return nullptr;
  if (const auto panel = PanelFor(tile->tileType())) {
    panel->AddTile(tile);
  } else {
    Log::Error("No container defined for {}", EnumName(tile->tileType()));
  }
  // Placed before its pictures arrive.
  tile->Initialize(product, Bind(this, &NivoraStorePopup::OnProductTileWasPressed));
  co_return tile;
}

void NivoraStorePopup::OnScrimPressed() {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::ScrimPressed);
}

void NivoraStorePopup::OnNextPageButtonPressed() {
  TellState(_viewStateMachine, &IAPStorePage::OnNextPageButtonPressed);
}

// Each press replaces the current purchase state with a new attempt for that tile's product, and
// later store events go to that state.
void NivoraStorePopup::OnProductTileWasPressed(Ref<ProductTile> tile) {
  if (!tile || !_iapStoreLogicStateMachine) return;
  _iapStoreLogicStateMachine->SetState(
      MakeShared<TryPurchaseProductIAPStoreState>(this, _store, tile->GetProduct()));
}

// The store handlers hold no purchase logic. They pass each event to whatever state the purchase
// machine is in, so a state has to cope with events that arrive while it is current.
void NivoraStorePopup::HandlePurchaseStarted(Shared<Product> product, const std::string&) {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::IAPPurchaseStarted, product);
}

void NivoraStorePopup::HandlePurchaseSuccessful(Shared<Product> product) {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::IAPPurchaseSuccessful, product);
}

void NivoraStorePopup::HandlePurchaseFailed(Shared<Product> product, Shared<StoreFailure> failure) {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::IAPPurchaseFailure, product, failure);
}

void NivoraStorePopup::HandleConsumeStarted(Shared<Product> product) {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::IAPConsumeStarted, product);
}

void NivoraStorePopup::HandleConsumeSuccessful(Shared<Product> product) {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::IAPConsumeSuccessful, product);
}

void NivoraStorePopup::HandleConsumeFailed(Shared<Product> product, Shared<StoreFailure> failure) {
  TellState(_iapStoreLogicStateMachine, &IAPStoreState::IAPConsumeFailed, product, failure);
}

}  // namespace quillmoor
