// Windows that only show something once they are given it, and that other pictures of the gallery
// show with each thing that they can be given.
#include "apps/harness/gallery/windows/WindowStage.h"

namespace harness {
namespace {

const Registered<WindowStage> kStoreFront({.name = "DecoSetStoreFrontPopup",
                                           .shownBy = "decoration"});
const Registered<WindowStage> kLetter({.name = "DecoSetIntroMoment", .shownBy = "decoration"});
const Registered<WindowStage> kPromo({.name = "DecoSetPromoPopup", .shownBy = "decoration"});
const Registered<WindowStage> kChoice({.name = "MetaGameDecoChoice", .shownBy = "decoration"});
const Registered<WindowStage> kEstateChoice({.name = "VastmarkEstateDecoChoice",
                                             .shownBy = "decoration"});
const Registered<WindowStage> kPurchase({.name = "DecoChoicePurchasePopup",
                                         .shownBy = "decoration"});
const Registered<WindowStage> kCalendar({.name = "NivoraPrizeCalendarPopup", .shownBy = "prizes"});
const Registered<WindowStage> kChest({.name = "GrantRewardPopup", .shownBy = "prizes"});
const Registered<WindowStage> kCinematic({.name = "MetaGameCinematicBase",
                                          .shownBy = "cinematics"});

}  // namespace
}  // namespace harness
