/*
 * Puts a second question between the first press of the close button and leaving the offer of more
 * moves. The base screen loads and formats the offer, and the overrides here copy the same offer
 * into the second window, so that it is filled before it is ever shown. The first close press
 * reveals that window and the next one is handed to the base class. _screenState remembers which
 * step the player is at, and Prepare sets it back to the first.
 */
#include "game/ui/screens/level/NivoraSecondaryExtenderScreen.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraSecondaryExtenderScreen) {
  ENGINE_FIELDS(_areYouSureWindow, _areYouSureRosemalingLeft, _areYouSureRosemalingRight,
                _areYouSurePlusSign, _areYouSureWindowAnimator, _areYouSureObjectivesViewer,
                _brokenHeartSprite, _brokenHeartObjectiveInfoViewPrefab,
                _areYouSureExtenderButtonText, _areYouSureExtraMovesText);
}

void NivoraSecondaryExtenderScreen::Prepare() {
  Base::Prepare();
  _areYouSureWindow->SetActive(false);
  _screenState = ExtendedExtenderScreenState::Main;
}

void NivoraSecondaryExtenderScreen::OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) {
  Base::OnExtenderOffersLoaded(std::move(config));
  _areYouSureObjectivesViewer->InitializeRemainingObjectives(false, true);
}

void NivoraSecondaryExtenderScreen::FormatScreenForOffer() {
  Base::FormatScreenForOffer();
  const bool hasBoosts = !_currentOffer->offerBoosts.empty();
  _areYouSureRosemalingLeft->SetActive(!hasBoosts);
  _areYouSureRosemalingRight->SetActive(!hasBoosts);
  _areYouSurePlusSign->SetActive(hasBoosts);
  // The boost items go under the plus sign's own parent, so they stand beside it in the second
  // window.
  AddBoostOfferItems(_areYouSurePlusSign->transform->Parent());
  _areYouSureExtraMovesText->SetText(
      Localized("extender_screen_move_count", _currentOffer->offerMoves));
  _areYouSureExtenderButtonText->SetText(
      Localized("extender_screen_play_on", _currentOffer->offerAmount));
}

void NivoraSecondaryExtenderScreen::OnCloseButtonPressed() {
  if (_screenState == ExtendedExtenderScreenState::AreYouSure) return Base::OnCloseButtonPressed();
  ShowAreYouSureWindow();
  AnimateInExtenderItems();
  _screenState = ExtendedExtenderScreenState::AreYouSure;
}

void NivoraSecondaryExtenderScreen::ShowAreYouSureWindow() {
  // From here on both fields name the second step, so that what reads them can tell it from the
  // main offer.
  _extenderTypeID = _howTheUserArrivedAtPurchasing = SECONDARY_EXTENDER_STRING;
  _areYouSureWindow->SetActive(true);
  // The broken heart stands among the remaining goals as one more thing to lose, which does not
  // hold while lives are unlimited.
  if (!_inventoryService->HasUnlimitedLives())
    _areYouSureObjectivesViewer->AddCustomObjectiveInfoView(_brokenHeartObjectiveInfoViewPrefab,
                                                            {-1, _brokenHeartSprite});
}

void NivoraSecondaryExtenderScreen::OnPurchased() {
  ReturnCharacterToGameBoard();

  // In the Main state the second window is still inactive from Prepare and has nothing to animate
  // away.
  if (_screenState == ExtendedExtenderScreenState::AreYouSure)
    _areYouSureWindowAnimator->Play("Exit");
}

}  // namespace quillmoor
