/*
 * Keeps a list of providers and, when a window asks, lets those with a button for the location
 * fill the container on their side, each awaited before the next.
 */
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

void IconButtonService::RegisterIconButtonProvider(Ref<IIconButtonProvider> provider) {
  _iconButtonProviders.push_back(provider);
}

// Removes one entry at most: a provider registered twice stays in the list once. An unknown
// provider is ignored.
void IconButtonService::UnregisterIconButtonProvider(Ref<IIconButtonProvider> provider) {
  const auto place = std::ranges::find(_iconButtonProviders, provider);
  if (place != _iconButtonProviders.end()) _iconButtonProviders.erase(place);
}

bool IconButtonService::DoesContainIconButtonProvider(Ref<IIconButtonProvider> provider) const {
  return std::ranges::count(_iconButtonProviders, provider) > 0;
}

Task<> IconButtonService::DisplayIconButtons(Ref<ISupportIconButtons> window,
                                             PopupLocation location) {
  if (puaseIconButtonService) co_return;
  // Walks a copy, since providers may register or unregister during the await below. The window
  // and the provider can also be gone by their turn, so both are tested in each round.
  for (const auto& provider : std::vector(_iconButtonProviders)) {
    if (!window) co_return;
    if (!provider || !provider->HasIconButtonForLocation(location)) continue;
    const DisplaySide side = provider->GetDisplaySide();
    const auto container = side == DisplaySide::Left ? window->LeftIconButtonContainer()
                           : side == DisplaySide::BottomRightNextToPlayButton
                               ? window->BottomRightNextToPlayButton()
                               : window->RightIconButtonContainer();
    co_await provider->DisplayIconButton(container, location);
  }
}

}  // namespace quillmoor
