// Windows that the home screen and the village open at a tap.
#include "apps/harness/gallery/WindowStage.h"
#include "apps/shared/Player.h"

namespace harness {
namespace {

const Registered<WindowStage> kSaveProgress({
    .name = "SaveProgressBenefitsPopup",
    .open = [](apps::HeadlessGame& game) { apps::Player(game).Tap("Save progress"); },
});

const Registered<WindowStage> kVillage({.name = "MetaGameMain",
                                        .backdrop = Backdrop::village,
                                        .open = [](apps::HeadlessGame&) {}});
const Registered<WindowStage> kRooms({.name = "MetaGameChapterSelectionWindow",
                                      .backdrop = Backdrop::village});
const Registered<WindowStage> kSnowflakes({.name = "NotEnoughSnowflakesPopup",
                                           .backdrop = Backdrop::village});
const Registered<WindowStage> kLives({.name = "NivoraLivesPopup", .backdrop = Backdrop::village});

}  // namespace
}  // namespace harness
