// The choice between two saves comes when a sign-in finds a village on another device; the gallery
// makes up the two that it chooses between.
#include "apps/harness/gallery/WindowStage.h"
#include "game/backend/sync/MemoryCardSlotUIConfig.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

// Fills in one side of the choice. The header and level go through Localized, while coins and date
// are shown as given, so they must come already formatted: "1,050" becomes "<sprite=0> 1,050".
Shared<MemoryCardSlotUIConfig> Save(std::string_view headerKey, int level, std::string coins,
                                    std::string date, bool recommended) {
  const auto save = MakeShared<MemoryCardSlotUIConfig>();
  save->headerText = Localized(headerKey);
  save->levelText = Localized("save_game_level", level);
  save->coinCountText = "<sprite=0> " + coins;
  save->dateText = std::move(date);
  save->isRecommended = recommended;
  return save;
}

// Used by both windows below, so that the confirmation shows the same save as the chooser offered.
Shared<MemoryCardSlotUIConfig> OnlineSave() {
  return Save("fb_online_save", 38, "2,450", "2026-12-27 19:42", true);
}

const Registered<WindowStage> kChooser({
    .name = "NivoraMemoryCardSynchronizationPopup",
    .parameters =
        [] {
          // Built when the function is called, not at registration, so no text is looked up during
          // static initialisation. The online save is the recommended one at level 38 against 12,
          // though the device's date is later. The callback ignores the answer.
          return WindowViewConfiguration::With(
              {{"localMemoryCardUIConfig",
                Save("fb_device_save", 12, "1,050", "2026-12-28 21:05", false)},
               {"cloudMemoryCardUIConfig", OnlineSave()},
               {"callback", Action<bool>([](bool) {})}});
        },
});

const Registered<WindowStage> kChosen({
    .name = "NivoraMemoryCardSynchronizationConfirmationPopup",
    .parameters =
        [] {
          // The save, its type string and isLocal all describe the online side; to picture the
          // device's save, change all three together.
          return WindowViewConfiguration::With({{"memoryCardUIConfig", OnlineSave()},
                                                {"saveTypeString", "online_save"},
                                                {"isLocal", false}});
        },
});

}  // namespace
}  // namespace harness
