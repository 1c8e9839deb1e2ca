// The decoration windows show little until they are given a spot or a set to show.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/WindowStage.h"
#include "engine/assets/Assets.h"
#include "game/meta/decoration/estate/VastmarkEstateIntroMoment.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/DecoSetPromoPopup.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace harness {
namespace {

using namespace quillmoor;

constexpr char kStore[] = "DecoSetStoreFront";
constexpr char kLetter[] = "DecoSetIntroMoment";
constexpr char kPromo[] = "DecoSetPromo";

// The first four are names of DecoQuestion assets, and ShowDeco looks them up as they stand. The
// last three each select a branch of their own there, so a new name without a branch is taken for
// a question.
std::vector<std::string> ListDeco() {
  return {"Deco_MillHearth",
          "Deco_MillTable",
          "Deco_GardenScarecrow",
          "Deco_VE_Gazebo",
          kStore,
          kLetter,
          kPromo};
}

// Opens the window in the village, after two seconds for the scene to settle. The store front is
// filled once it is open, while the other windows get their configuration along with the
// navigation.
void ShowDeco(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  game.OpenDisplay();
  const auto windows = WindowManager::Instance();
  const auto service = Service::Get<MetaDecoService>();
  // Stays null when there is no service; the letter and the promo are then still opened, with a
  // null set.
  const auto active = service ? service->GetActiveDecoSet(true) : nullptr;
  if (item == kStore) {
    const Ref<Window> window = windows->NavigateTo("DecoSetStoreFrontPopup");
    game.StepSeconds(1);
    // The logic hangs on the opened window, so it is asked for only after the window has had a
    // second of frames.
    const auto popup = window ? window->windowLogic.As<DecoSetStoreFrontPopup>() : nullptr;
    const auto chapter = Assets::Find<ChapterData>("VastmarkEstate");
    // If the popup, the service or the chapter is not there, the store front stays as it opened
    // and the picture is still taken.
    if (popup && service && chapter)
      popup->PopulateForLocation(
          std::make_shared<DecoSetStoreFrontPopup::DecoSetStoreFrontConfiguration>(
              DecoSetStoreFrontPopup::DecoSetStoreFrontConfiguration{
                  service, nullptr, nullptr, nullptr, chapter,
                  service->GetDecoSetsForLocation(chapter->uid(), true, true)}));
  } else if (item == kLetter) {
    windows->NavigateTo("DecoSetIntroMoment",
                        MakeShared<DecoSetIntroMomentPopup::PopupConfiguration>(active));
  } else if (item == kPromo) {
    const auto configuration = MakeShared<DecoSetPromoPopup::DecoSetPromoConfiguration>();
    configuration->decoSet = active;
    configuration->metaDecoService = service;
    windows->NavigateTo("DecoSetPromoPopup", configuration);
  } else {
    // The prefix picks the window: Deco_VE_Gazebo opens VastmarkEstateDecoChoice, Deco_MillTable
    // opens MetaGameDecoChoice.
    const auto estate = item.starts_with("Deco_VE_");
    windows->NavigateTo(
        estate ? "VastmarkEstateDecoChoice" : "MetaGameDecoChoice",
        MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
            Assets::Find<DecoQuestion>(item), nullptr, nullptr, nullptr, false, false));
  }
  // Shared by all branches, so that the window has four seconds of frames before the caller takes
  // its picture.
  game.StepSeconds(4);
}

const Registered<Exhibit> kDeco({"decoration", ListDeco, ShowDeco});

}  // namespace
}  // namespace harness
