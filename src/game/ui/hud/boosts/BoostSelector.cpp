/*
 * Builds the row of boost buttons for a level and keeps the lists of chosen and unlimited boosts
 * in step with them. Initialize stores the level and inventory and clears the old row; the next
 * Update creates a button for each enabled config that has a matching look. Button events then
 * come back to the handlers, which edit selectedBoosts on the BlackBoard or the selector's own
 * unlimitedBoosts.
 */
#include "game/ui/hud/boosts/BoostSelector.h"

#include "engine/reflect/Describe.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Tutorials.h"
#include "game/ui/hud/boosts/BoostUI.h"

namespace quillmoor {

namespace {

constexpr float BOOSTUI_INTRO_ANIM_DELAY = 1;
constexpr float BOOSTUI_CASCADE_DELAY = 0.2f;

// Matches by boostType and removes before adding, so repeated calls leave at most one entry of a
// type.
void SetListed(BoostSelector::Boosts& list, const Shared<InGameBoostConfig>& config, bool listed) {
  std::erase_if(list, [&](const auto& other) { return other->boostType == config->boostType; });
  if (listed) list.push_back(config);
}

}  // namespace

ENGINE_DESCRIBE(BoostSelector) {
  ENGINE_FIELDS(_boostUIParent, _boostUIPrefab, _inGameBoostConfigs);
}

BoostSelector::Boosts& BoostSelector::selectedBoosts() const {
  return BlackBoard::Instance()->selectedBoosts;
}

// Needs a valid inventory, which is read at once. selectedBoosts is left alone here; CreateButton
// later checks earlier choices against the inventory.
void BoostSelector::Initialize(Shared<LevelInfo> levelInfo, Shared<InventoryService> inventory) {
  _levelInfo = std::move(levelInfo);
  _inventoryService = std::move(inventory);
  _preLevelBoostConfigs = _inventoryService->preLevelBoostConfigList();
  // The popup is reused from one level to the next.
  for (const Ref<BoostUI>& button : std::exchange(_boostUIs, {}))
    DestroyImmediate(button->sceneObject);
  unlimitedBoosts.clear();
}

void BoostSelector::Update() {
  // Taking the list out of the member makes the buttons once per Initialize; later updates find
  // null and return.
  const Shared<BoostConfigList> list = std::exchange(_preLevelBoostConfigs, nullptr);
  if (!list) return;
  // The index also counts disabled configs, so a skipped one leaves a gap in the intro cascade.
  // The config at index 2 starts after 1 + 0.2 * 2 = 1.4.
  for (int i = 0; i < std::ssize(list->boostConfigs); ++i) {
    if (list->boostConfigs[i]->enabled) CreateButton(list->boostConfigs[i], i);
  }
}

void BoostSelector::CreateButton(Shared<BoostConfig> config, int index) {
  const std::string& kind = config->boostType;
  const Shared<InGameBoostConfig> look = FindBoostLook(_inGameBoostConfigs, kind);
  if (!look) return Log::Error("{} has no InGameBoostConfig for \"{}\"", sceneObject->Path(), kind);

  const Ref<BoostUI> button = _boostUIs.emplace_back(Instantiate(_boostUIPrefab, _boostUIParent));
  button->Initialize(_inventoryService, config, look,
                     _inventoryService->IsBoostUnlocked(config) && !IsHeldBackByTutorial());
  button->OnBoostUIClicked.Add(this, &Self::HandleOnBoostUIClicked);
  button->OnUnlimitedBoostTriggered.Add(this, &Self::HandleOnUnlimitedBoostTriggered);
  button->OnLockedBoostUIClicked.Add(
      this, [this](Shared<BoostConfig> locked) { OnLockedBoostUIClicked(locked); });
  button->StartRoutine(
      button->AnimateBoostButtonIntro(BOOSTUI_INTRO_ANIM_DELAY + BOOSTUI_CASCADE_DELAY * index));

  // An earlier choice is carried over to the new button only if the boost is in stock and not
  // unlimited; otherwise it is dropped from the selection.
  if (!FindBoostLook(selectedBoosts(), kind)) return;
  if (!_inventoryService->HasUnlimitedBoost(kind) && _inventoryService->HasBoostAvailable(kind)) {
    button->ToggleBoostUIButton();
  } else {
    SetListed(selectedBoosts(), look, false);
  }
}

bool BoostSelector::IsHeldBackByTutorial() const {
  const Ref<Tutorials> tutorials = GameManager::Instance()->tutorialLoader;
  // All three must hold: the level asks for the lock, a tutorial loader exists, and it still has a
  // tutorial to come for this level.
  return _levelInfo->lockPrelevelBoosts && tutorials &&
         tutorials->levelHasTutorialToCome(_levelInfo->fileAddress);
}

void BoostSelector::HandleOnBoostUIClicked(Ref<BoostUI> button, Shared<InGameBoostConfig> config) {
  // The button's own state decides, so the same handler serves both selecting and deselecting.
  SetListed(selectedBoosts(), config, button->isSelected);
}

void BoostSelector::HandleOnUnlimitedBoostTriggered(bool active, Shared<InGameBoostConfig> config) {
  SetListed(unlimitedBoosts, config, active);
}

}  // namespace quillmoor
