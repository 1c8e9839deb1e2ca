/*
 * Builds a board actor's counter panel once a set of flags are all true. Awake resets the flags
 * and prepares the panel's data, InitComponent adds the tiles to collect, and two events report
 * the HUD and the layout. InitComponent, OnEnable and both event handlers end in CreateWhenReady,
 * so the call that meets the last condition creates the panel. InitComponent has to come after
 * Awake, which would otherwise clear isInitialized again.
 */
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(UICounterPanelConfigurator) {
  ENGINE_FIELDS(uiCounterPanelData, disabledUiCounterPanel);
}

void UICounterPanelConfigurator::Awake() {
  // No flag is set and no event is subscribed to, so the OnEnable that follows finds nothing to
  // create.
  if (disabledUiCounterPanel) return;
  isUiLoaded = false;
  isBaseLayoutLoaded = false;
  isInitialized = false;
  if (!uiCounterPanelData) uiCounterPanelData = MakeShared<UICounterPanelData>();
  if (const auto turns = turnsToActOf ? turnsToActOf(sceneObject) : std::nullopt) {
    uiCounterPanelData->isTurnPanel = true;
    uiCounterPanelData->turnsToAct = *turns;
  }
  // An actor placed once the layout or the HUD is already there does not wait for them.
  if (ZRGame::IsInstanceValid()) {
    isBaseLayoutLoaded = ZRGame::Instance()->layoutLoaded;
    const auto hud = ZRGame::Instance()->UI();
    isUiLoaded = hud && hud->initialized;
  }
  // Subscribed even when the flags are already true: a late event only sets its flag again, and
  // CreateWhenReady stops once there is a panel.
  GameUiController::OnUiInitialized.Add(this, &Self::HandleOnUiInitialized);
  BaseLayout::OnLayoutLoaded.Add(this, &Self::HandleOnLayoutLoaded);
}

void UICounterPanelConfigurator::OnEnable() { CreateWhenReady(); }

void UICounterPanelConfigurator::OnDisable() {
  if (_uiCounterPanel) _uiCounterPanel->FinishPanelUI();
}

void UICounterPanelConfigurator::OnDestroy() {
  RemoveAll(this, GameUiController::OnUiInitialized, BaseLayout::OnLayoutLoaded);
}

void UICounterPanelConfigurator::InitComponent() {
  if (disabledUiCounterPanel) return;
  if (const auto pair = tilesCollectedBy ? tilesCollectedBy(sceneObject) : nullptr) {
    uiCounterPanelData->tilePair = pair->Clone();
    uiCounterPanelData->gemIcon = pair->uiSprite();
  }
  isInitialized = true;
  CreateWhenReady();
}

void UICounterPanelConfigurator::HandleOnUiInitialized() {
  isUiLoaded = true;
  GameUiController::OnUiInitialized.RemoveAll(this);
  CreateWhenReady();
}

void UICounterPanelConfigurator::HandleOnLayoutLoaded(Ref<Camera>) {
  isBaseLayoutLoaded = true;
  BaseLayout::OnLayoutLoaded.RemoveAll(this);
  CreateWhenReady();
}

// The order of the calls does not matter: the _uiCounterPanel test prevents a second panel, and an
// inactive actor waits for its OnEnable.
void UICounterPanelConfigurator::CreateWhenReady() {
  if (!isUiLoaded || !isBaseLayoutLoaded || !isInitialized || _uiCounterPanel ||
      !sceneObject->ActiveInHierarchy())
    return;
  const auto hud = ZRGame::CurrentUI();
  // Nothing is stored without a HUD, so a later call can still create the panel.
  if (!hud) return;
  _uiCounterPanel = hud->InstantiateUICounterPanel(uiCounterPanelData);
  OnUICounterPanelCreated(sceneObject, _uiCounterPanel);
}

void UICounterPanelConfigurator::SetCurrentDestroyTiles(int value) {
  if (_uiCounterPanel) _uiCounterPanel->SetCurrentDestroyTiles(value);
}

void UICounterPanelConfigurator::SetCurrentTurns(int turns) {
  if (_uiCounterPanel) _uiCounterPanel->SetCurrentTurns(turns);
}

int UICounterPanelConfigurator::GetCurrentTurns() const {
  return _uiCounterPanel ? _uiCounterPanel->GetCurrentTurns() : -1;
}

}  // namespace quillmoor
