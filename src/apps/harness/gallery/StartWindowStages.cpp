// The windows of start-up are met before the terms are accepted.
#include "apps/harness/gallery/WindowStage.h"

namespace harness {
namespace {

const Registered<WindowStage> kSplash({.name = "Splash", .backdrop = Backdrop::start});
const Registered<WindowStage> kEmpty({.name = "Empty", .backdrop = Backdrop::start});
const Registered<WindowStage> kTerms({.name = "TermsOfServicePopup", .backdrop = Backdrop::start});
const Registered<WindowStage> kAgeGate({.name = "NivoraAgeGatePopup", .backdrop = Backdrop::start});
const Registered<WindowStage> kAge({.name = "AgeConfirmMain", .backdrop = Backdrop::start});
const Registered<WindowStage> kSunset({.name = "SunsetPopup", .backdrop = Backdrop::start});

}  // namespace
}  // namespace harness
