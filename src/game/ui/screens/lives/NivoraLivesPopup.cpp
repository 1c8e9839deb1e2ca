#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

/// Tells how many lives there are, or for how long they are unlimited.
class NivoraLivesPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraLivesPopup, NivoraWindowLogic)

 protected:
  void Update() override;

 private:
  Ref<Text> _livesCountText;
  Ref<Text> _bodyText;
  Ref<SceneObject> _unlimitedLivesIcon;
};

ENGINE_DESCRIBE(NivoraLivesPopup) {
  ENGINE_FIELDS(_livesCountText, _bodyText, _unlimitedLivesIcon);
}

void NivoraLivesPopup::Update() {
  if (!_inventoryService) return;
  const bool isUnlimited = _inventoryService->HasUnlimitedLives();
  _unlimitedLivesIcon->SetActive(isUnlimited);
  _livesCountText->SetText(isUnlimited ? "" : std::to_string(_inventoryService->currentLives()));
  _bodyText->SetText(
      isUnlimited ? Localized("lives_popup_unlimited_lives",
                              _inventoryService->GetSecondsRemainingOfUnlimitedLifeAsString())
                  : Localized("lives_popup_you_have_lives"));
}

}  // namespace quillmoor
