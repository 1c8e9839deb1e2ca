/*
 * Runs the two pages of the store as states of the popup's view machine. The first page gathers
 * candidate products, has them ordered for the player's segment, asks the popup for tiles and then
 * reveals them with the next-page button. Pressing that button fades the screen out and replaces
 * the state with the scrolling page, which shows all candidates and slides in. Both pages turn the
 * waiting indicator on while tiles are made and off when they are ready. Pending work holds a
 * Shared pointer to its page, since the machine may have moved on by then.
 */
#include "game/store/screen/StorePages.h"

#include "game/config/abtest/ABTestService.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/screen/DynamicCoinPackAndBundleLayoutManager.h"
#include "game/store/screen/NivoraStorePopup.h"
#include "game/store/tiles/ProductTile.h"
#include "game/store/tiles/StorePanels.h"

namespace quillmoor {

namespace {

void SendStoreInteraction(const std::string& interaction, const std::string& subFeature) {
  ZuraService::SendGameInteraction(interaction, "store", subFeature, "", {});
}

}  // namespace

// The default only waits a frame, which gives the popup something to await on pages with no
// fade-in work of their own.
Task<> IAPStorePage::OnFadeInStore(bool /*refreshLayout*/) { co_await NextFrame(); }

// Gives an empty list without a store. Products whose page view is None are dropped from either
// source, so neither page shows them.
std::vector<Shared<Product>> IAPStorePage::GetCandidateProducts() const {
  std::vector<Shared<Product>> products;
  if (!_store) return products;
  const auto& failure = _store->GetInitializationStoreFailure();
  const auto source = failure && failure->Reason == StoreFailureReason::LoginError
                          ? _store->GetOfflineVersionOfProducts()
                          : _store->GetAvailableProducts();
  for (const auto& product : source)
    if (product->GetProductTilePageView() != ProductTilePageView::None) products.push_back(product);
  return products;
}

// The indicator goes on before the layout work, which is not awaited. OnProductTilesHaveLoaded
// turns it off with the matching flags.
void SingleStorePage::Enter() {
  _nivoraStorePopup->TurnOnCommunicateWithStore(false, true);
  SetupLayout();
}

// Also used by OnFadeInStore to rebuild the page, so it must not assume that this is the first
// layout.
Task<> SingleStorePage::SetupLayout() {
  const Shared<SingleStorePage> self = SharedFrom(this);
  const auto candidates = GetCandidateProducts();
  const auto layout = MakeShared<DynamicCoinPackAndBundleLayoutManager>(
      DynamicCoinPackAndBundleLayoutManager::PopulateSegmentationParameters(),
      Service::Get<ABTestService>());
  const auto ordered = co_await layout->ReOrderProductsBasedOnSegmentationParameters(candidates);
  // Read only once the reordering has finished, and kept for the analytics event in
  // OnProductTilesHaveLoaded.
  _nameOfLayoutConfigurationDisplayed = layout->GetConfigNameBasedOnSegmentation();
  std::vector<Shared<Product>> shown;
  // An ordered list is taken as it is, even if empty. Only when there is no list do the page
  // settings decide: of three candidates set to All, Single and some other view, the first two are
  // shown.
  if (ordered) {
    shown = *ordered;
  } else {
    for (const auto& product : candidates) {
      const auto view = product->GetProductTilePageView();
      if (view == ProductTilePageView::All || view == ProductTilePageView::Single)
        shown.push_back(product);
    }
  }
  // The popup may have been destroyed during the wait. The page itself is still alive through
  // self, which the callback below captures as well.
  if (!_nivoraStorePopup) co_return;
  co_await _nivoraStorePopup->CreateAvailableProductTiles(
      shown,
      [self](std::vector<Ref<ProductTile>> tiles) { self->OnProductTilesHaveLoaded(tiles); });
}

// Runs after each layout, and again when the screen fades back in with its old tiles, so its steps
// have to be repeatable.
void SingleStorePage::OnProductTilesHaveLoaded(std::vector<Ref<ProductTile>> tiles) {
  if (!_nivoraStorePopup) return;
  _productTiles = std::move(tiles);
  // The view event is sent only when the configuration name has changed, so fading back in with
  // the same layout does not report it twice.
  if (_previousNameOfLayoutConfigurationDisplayed != _nameOfLayoutConfigurationDisplayed) {
    if (const auto analytics = Service::Get<ZuraService>())
      analytics->SendViewStoreEvent(
          _nivoraStorePopup->GetHowTheUserArrivedAtPurchasing(), "collapsed_layout",
          {{"dynamic_store_config", _nameOfLayoutConfigurationDisplayed}});
    _previousNameOfLayoutConfigurationDisplayed = _nameOfLayoutConfigurationDisplayed;
  }
  // The index sets each tile's delay, which makes them appear one after another. A tile reference
  // can have become null since loading, hence the test.
  for (int i = 0; i < std::ssize(_productTiles); ++i)
    if (_productTiles[i]) _productTiles[i]->PlayDisplayAnimation(i);
  _nivoraStorePopup->TurnOffCommunicateWithStore(false, true);
  _nivoraStorePopup->ShowNextPageButton();
  if (const auto button = _nivoraStorePopup->GetNextPageButton()) {
    button->PlayAnimation();
    button->ToggleInteractableNextPageButton(true);
  }
}

Task<> SingleStorePage::OnFadeInStore(bool refreshLayout) {
  const Shared<SingleStorePage> self = SharedFrom(this);
  co_await IAPStorePage::OnFadeInStore(refreshLayout);
  if (!_nivoraStorePopup) co_return;
  // A refresh returns the tiles to the pool and lays the page out anew. SetupLayout ends in
  // OnProductTilesHaveLoaded by itself, so this branch must not go on to the call below.
  if (refreshLayout) {
    _nivoraStorePopup->ResetProductTiles();
    _nivoraStorePopup->TurnOnCommunicateWithStore(false, true);
    co_await SetupLayout();
    co_return;
  }
  if (const auto button = _nivoraStorePopup->GetNextPageButton()) button->PlayAnimation();
  // The parameter is taken by value, so the member is copied before the callee moves that copy
  // back into it. A reference parameter would alias the member there.
  OnProductTilesHaveLoaded(_productTiles);
}

void SingleStorePage::OnFadeOutStore() {
  for (const auto& tile : _productTiles)
    if (tile) tile->PlayHideAnimation();
  if (_nivoraStorePopup)
    if (const auto button = _nivoraStorePopup->GetNextPageButton()) button->StopAnimation();
}

void SingleStorePage::Exit() {
  if (_nivoraStorePopup) _nivoraStorePopup->FadeOutNivoraStorePopup();
}

void SingleStorePage::OnNextPageButtonPressed() {
  SendStoreInteraction("click", "view_more_deals");
  GoToScrollablePageView();
}

// The button is disabled before the wait, so a second press cannot start another switch during the
// fade.
Task<> SingleStorePage::GoToScrollablePageView() {
  const Shared<SingleStorePage> self = SharedFrom(this);
  const Ref<NivoraStorePopup> screen = _nivoraStorePopup;
  if (!screen) co_return;
  if (const auto button = screen->GetNextPageButton())
    button->ToggleInteractableNextPageButton(false);
  screen->FadeOutNivoraStorePopup();
  // Waits for the fade, cut to whole milliseconds: 0.5 gives 500 and then 0.5 seconds, while
  // 0.2505 gives 250 and then 0.25.
  co_await Seconds(static_cast<int>(screen->GetTimeInSecondsForFade() * 1000) / 1000.0);
  if (!screen) co_return;
  screen->HideNextPageButton();
  if (const auto button = screen->GetNextPageButton()) button->StopAnimation();
  // Setting the new state replaces this page, and self keeps it alive until the coroutine ends.
  if (const auto machine = _stateMachine)
    machine->SetState(MakeShared<ScrollableStorePage>(screen, _store));
}

// Uses all candidates without reordering them for a segment.
void ScrollableStorePage::Enter() {
  _nivoraStorePopup->TurnOnCommunicateWithStore(false, true);
  const Shared<ScrollableStorePage> self = SharedFrom(this);
  _nivoraStorePopup->CreateAvailableProductTiles(GetCandidateProducts(),
                                                 [self](std::vector<Ref<ProductTile>> tiles) {
                                                   // Pooled tiles may still be transparent from the
                                                   // first page's hide animation, so each is made
                                                   // opaque at once. The screen's own fade-in follows
                                                   // in Introduce.
                                                   for (const auto& tile : tiles)
                                                     if (tile) tile->Display();
                                                   self->Introduce(tiles);
                                                 });
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendViewStoreEvent("", "expanded_layout", {});
}

// Waits one fade length after the tiles are ready, then takes the indicator away before the
// content fades and slides in.
Task<> ScrollableStorePage::Introduce(std::vector<Ref<ProductTile>> /*tiles*/) {
  const Shared<ScrollableStorePage> self = SharedFrom(this);
  const Ref<NivoraStorePopup> screen = _nivoraStorePopup;
  if (!screen) co_return;
  co_await Seconds(static_cast<int>(screen->GetTimeInSecondsForFade() * 1000) / 1000.0);
  if (!screen) co_return;
  screen->TurnOffCommunicateWithStore(false, true);
  screen->AnimateInNivoraStorePopupWithAnimation();
}

}  // namespace quillmoor
