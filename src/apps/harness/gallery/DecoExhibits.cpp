// The decoration windows show little until they are given a spot or a set to show.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "apps/shared/Progress.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneNode.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/estate/VastmarkEstateIntroMoment.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/DecoSetPromoPopup.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace harness {
namespace {

using namespace quillmoor;

// These four are names of exhibit items, compared in ShowDeco. They are not all window names:
// "DecoSetStoreFront" opens DecoSetStoreFrontPopup, and "DecoChoicePurchase" is a walk through the
// estate's store.
constexpr char kStore[] = "DecoSetStoreFront";
constexpr char kLetter[] = "DecoSetIntroMoment";
constexpr char kPromo[] = "DecoSetPromo";
constexpr char kPurchase[] = "DecoChoicePurchase";

/// A player past level 45 and the estate's introduction walks into the estate with these stars.
void EnterTheEstate(apps::HeadlessGame& game, int stars) {
  // The order matters: the progress is reached and saved first, then the stars are set, and only
  // then is the chapter loaded, so that the estate comes up with both in place.
  apps::ReachTheEstate();
  Service::Get<MemoryCard>()->SaveGame(true);
  Service::Get<InventoryService>()->SetStars(stars);
  const Task<> estate =
      MetaGameController::Find()->LoadChapterAsync("VastmarkEstate", "", false, nullptr);
  // The load goes on only while the game is stepped, so this drives the frames until the task
  // reports that it is done. The three seconds after it let the scene settle.
  game.StepUntil([estate] { return estate.IsDone(); });
  game.StepSeconds(3);
}

/// The estate's re-decoration: the mode is entered and the spot's bubble picked.
void PickEstateSpot(apps::HeadlessGame& game, const std::string& question) {
  // Without a manager in the scene or a question of that name this returns quietly, and the
  // picture is then the estate with no spot picked.
  const auto redeco = FindComponent<RedecoManager>();
  const auto asked = Assets::Find<DecoQuestion>(question);
  if (!redeco || !asked) return;
  // The button is pressed only once the manager idles, wants to be active and has a choice manager
  // for this question. The state is tested for null first, as there may be none yet in the early
  // frames.
  game.StepUntil([&] {
    const auto state = redeco->GetCurrentState();
    return state && state->redecoStateType() == RedecoStateType::RedecoIdle &&
           redeco->ShouldBeActive() && redeco->GetDecoChoiceManager(asked);
  });
  // The press enters the mode, and six seconds pass before the bubble is picked so that the change
  // of mode is over by then.
  redeco->RedecoButtonPress();
  game.StepSeconds(6);
  // The quest's name is the question's without its first five characters: "Deco_VE_Gazebo" gives
  // "VE_Gazebo". A question that does not begin with "Deco_" would be cut in the wrong place.
  redeco->OnBubbleSelectAction(MakeShared<RedecoManager::PoiBubbleQuestDataBridge>(
      nullptr, Assets::Find<QuestData>(question.substr(std::string_view("Deco_").size())),
      nullptr));
}

std::vector<std::string> ListDeco() {
  return {"Deco_MillHearth",
          "Deco_MillTable",
          "Deco_GardenScarecrow",
          "Deco_VE_Gazebo",
          kStore,
          kLetter,
          kPromo,
          kPurchase};
}

// Each branch opens one window or walks to one spot, and all of them share the four seconds at the
// end. An item added to ListDeco that matches no branch is taken for the name of a DecoQuestion.
void ShowDeco(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  game.OpenDisplay();
  const auto windows = WindowManager::Instance();
  const auto service = Service::Get<MetaDecoService>();
  // This is null when there is no service or no active set, and the letter and promo branches hand
  // it on as it is.
  const auto active = service ? service->GetActiveDecoSet(true) : nullptr;
  if (item == kStore) {
    OpenTheEstateStoreFront(game);
  } else if (item == kLetter) {
    windows->NavigateTo("DecoSetIntroMoment",
                        MakeShared<DecoSetIntroMomentPopup::PopupConfiguration>(active));
  } else if (item == kPromo) {
    const auto configuration = MakeShared<DecoSetPromoPopup::DecoSetPromoConfiguration>();
    configuration->decoSet = active;
    configuration->metaDecoService = service;
    windows->NavigateTo("DecoSetPromoPopup", configuration);
  } else if (item == kPurchase) {
    // A choice of the store is tapped: the camera goes to its spot and the price comes up.
    const auto lamps = Assets::Find<DecoChoice>("VE_Lampposts_Blossom");
    // The player gets exactly the stars that the lamps cost, read from the asset so that a change
    // of price needs no change here. If the choice is not found, the player enters with none.
    EnterTheEstate(game, lamps ? lamps->starCost : 0);
    apps::Player player(game);
    player.Tap("The Estate Store");
    player.WaitForText("Blossom lamps");
    game.StepSeconds(1);
    player.Tap("Blossom lamps");
  } else if (item.starts_with("Deco_VE_")) {
    EnterTheEstate(game, 0);
    PickEstateSpot(game, item);
  } else {
    // The village's questions need no walk to their spot: "Deco_MillHearth" is looked up under
    // that very name and given to the choice window.
    windows->NavigateTo(
        "MetaGameDecoChoice",
        MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
            Assets::Find<DecoQuestion>(item), nullptr, nullptr, nullptr, false, false));
  }
  game.StepSeconds(4);
}

const Registered<Exhibit> kDeco({"decoration", ListDeco, ShowDeco});

}  // namespace

// This stands outside the unnamed namespace so that other gallery code can call it too. The window
// is opened bare and filled a second later. If the window, the service or the chapter is absent,
// it stays as it opened.
void OpenTheEstateStoreFront(apps::HeadlessGame& game) {
  const Ref<Window> window = WindowManager::Instance()->NavigateTo("DecoSetStoreFrontPopup");
  game.StepSeconds(1);
  const auto popup = window ? window->windowLogic.As<DecoSetStoreFrontPopup>() : nullptr;
  const auto service = Service::Get<MetaDecoService>();
  const auto chapter = Assets::Find<ChapterData>("VastmarkEstate");
  if (popup && service && chapter)
    popup->PopulateForLocation(
        std::make_shared<DecoSetStoreFrontPopup::DecoSetStoreFrontConfiguration>(
            DecoSetStoreFrontPopup::DecoSetStoreFrontConfiguration{
                // The sets are asked for by the uid of the same chapter that the configuration
                // carries, so the two must be changed together.
                service, nullptr, nullptr, nullptr, chapter,
                service->GetDecoSetsForLocation(chapter->uid(), true, true)}));
}

}  // namespace harness
