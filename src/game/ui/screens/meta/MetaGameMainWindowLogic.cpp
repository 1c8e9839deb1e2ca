#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/world/launch/Match3GameModeDefault.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

/// The screen over the village: the top HUD, and the button that plays the next level.
class MetaGameMainWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(MetaGameMainWindowLogic, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override {
    Base::WindowPreShow(window, forward);
    const Shared<IMatch3GameMode> mode = MainLevels();
    _levelText->SetText(mode->HasLevelsToPlay() ? Localized("level", mode->nextLevelNumber())
                                                : Localized("play"));
  }
  HudElement GetHudElementsForWindow() override {
    return HudElement::Lives | HudElement::Coins | HudElement::Stars;
  }

  void PlayButton() { MetaMatch3Bridge::SetupMatch3IfPossible(MainLevels(), ScreenContext::meta); }

 private:
  Shared<IMatch3GameMode> MainLevels() const {
    return MakeShared<Match3GameModeDefault>(Service::Get<MemoryCard>(), _inventoryService);
  }

  Ref<Text> _levelText;
};

ENGINE_DESCRIBE(MetaGameMainWindowLogic) {
  ENGINE_FIELDS(_levelText);
  ENGINE_METHODS(PlayButton);
}

}  // namespace quillmoor
