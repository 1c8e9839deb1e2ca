#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/world/launch/Match3GameModeDefault.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/difficulty/DifficultyConfigurators.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameMainWindowLogic) {
  ENGINE_FIELDS(_leftIconButtonContainer, _rightIconButtonContainer, _bottomRightNextToPlayButton,
                _bottomLeftButtonContainer, _bottomRightPlayButton, _navigationNewBanner,
                _levelText, _difficultlyConfigurator);
  ENGINE_METHODS(PlayButton, NavigationButton, SetActive, ResetGoldRibbon);
}

ENGINE_DESCRIBE(MetaGameMainViewConfigurator) {
  ENGINE_FIELDS(playButton, bannerTransform, promotionButtonTransform);
}

void MetaGameMainWindowLogic::Init(Ref<Window> window) { Base::Init(window); }

void MetaGameMainWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  RefreshPlayLabel();
}

void MetaGameMainWindowLogic::RefreshPlayLabel() {
  if (!_levelText) return;
  const Shared<IMatch3GameMode> mode =
      MakeShared<Match3GameModeDefault>(Service::Get<MemoryCard>(), _inventoryService);
  _levelText->SetText(mode->HasLevelsToPlay() ? Localized("level", mode->nextLevelNumber())
                                              : Localized("play"));
  SetupPlayButtonImage();
}

Task<> MetaGameMainWindowLogic::SetupPlayButtonImage() {
  if (!_difficultlyConfigurator) co_return;
  const Shared<IMatch3GameMode> mode =
      MakeShared<Match3GameModeDefault>(Service::Get<MemoryCard>(), _inventoryService);
  if (!mode->HasLevelsToPlay()) co_return;
  Shared<LevelInfo> level;
  try {
    level = co_await mode->GetLevelInfo(mode->nextLevelNumber(), "");
  } catch (const std::exception& error) {
    Log::Warning("The next level's difficulty is unknown: {}", error.what());
  }
  if (level && _difficultlyConfigurator)
    _difficultlyConfigurator->SetupWithDifficulty(level->messagedDifficultyCategory);
}

bool MetaGameMainWindowLogic::ShouldShowHudOnWindowForeground() { return true; }
void MetaGameMainWindowLogic::AndroidEscapeButtonPressed() { NotBuiltYet("world"); }

HudElement MetaGameMainWindowLogic::GetHudElementsForWindow() {
  return HudElement::Lives | HudElement::Coins | HudElement::Stars;
}

void MetaGameMainWindowLogic::PlayButton() {
  MetaMatch3Bridge::SetupMatch3IfPossible(
      MakeShared<Match3GameModeDefault>(Service::Get<MemoryCard>(), _inventoryService),
      ScreenContext::meta);
}

void MetaGameMainWindowLogic::NavigationButton() { NotBuiltYet("world"); }
void MetaGameMainWindowLogic::SetActive(bool active) { NotBuiltYet("world"); }
void MetaGameMainWindowLogic::ResetGoldRibbon() { NotBuiltYet("world"); }
void MetaGameMainWindowLogic::OnDestroy() {}

}  // namespace quillmoor
