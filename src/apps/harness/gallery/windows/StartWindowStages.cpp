// The windows of start-up are met before the terms are accepted.
#include "apps/harness/gallery/windows/WindowStage.h"
#include "engine/scene/Scenes.h"
#include "game/startup/boot/QuillmoorConstants.h"

namespace harness {
namespace {

const Registered<WindowStage> kSplash({.name = "Splash", .backdrop = Backdrop::start});
const Registered<WindowStage> kEmpty({.name = "Empty", .backdrop = Backdrop::start});
const Registered<WindowStage> kTerms({.name = "TermsOfServicePopup", .backdrop = Backdrop::start});
const Registered<WindowStage> kAgeGate({.name = "NivoraAgeGatePopup", .backdrop = Backdrop::start});
const Registered<WindowStage> kAge({.name = "AgeConfirmMain", .backdrop = Backdrop::start});
// Start-up goes to a scene of its own for the content that must be fetched first; so does the
// village when a room needs more.
const Registered<WindowStage> kContentUpdate({
    .name = "ContentUpdate",
    .open =
        [](apps::HeadlessGame&) {
          engine::Scenes::Load(quillmoor::QuillmoorConstants::CONTENT_UPDATE_SCENE);
        },
    .settle = 0.3,
});
const Registered<WindowStage> kSunset({.name = "SunsetPopup", .backdrop = Backdrop::start});

}  // namespace
}  // namespace harness
