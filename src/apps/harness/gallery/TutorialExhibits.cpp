// Each tutorial of the trigger table, stopped in its first step: at its level, or in the village
// with its window open; and the later steps of some, as the player reaches them.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/Player.h"
#include "apps/shared/Progress.h"
#include "apps/shared/level/LevelDriver.h"
#include "apps/shared/level/ListedLevel.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Enum.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/OffMapController.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace harness {
namespace {

using namespace quillmoor;
using Type = TutorialTrigger::TriggerType;

constexpr char kTriggers[] = "Assets/Data/Quillmoor/Tutorials/TutorialTriggerData.asset";

/// "<type>/<id>", as the gallery names its pictures.
std::vector<std::string> ListTutorials() {
  std::vector<std::string> names;
  const auto table = Assets::Find<TutorialTriggerData>(kTriggers);
  if (!table) return names;
  for (const auto& trigger : table->triggers) {
    if (trigger && trigger->enabled)
      names.push_back(fmt::format("{}/{}", EnumName(trigger->triggerType), trigger->triggerId));
  }
  return names;
}

void EnterTheVillage(apps::HeadlessGame& game) {
  apps::Player player(game);
  player.WaitForFirstWindow();
  player.PassTheTermsAndAgeGate();
  player.Tap("Start");
  player.WaitForScene("2_Metagame");
  player.TakeTheWelcomeReward();
  game.StepSeconds(3);
}

/// The levels of the main map before that one are won, as by a player who reaches it.
void WinTheLevelsBefore(const std::string& level) {
  const auto card = Service::Get<MemoryCard>();
  card->planetProgression->AddProgression("Primary", "levelNodes");
  for (int index = 0; index < apps::ListedLevel::Find(level).number - 1; ++index)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", index, 3, 100);
}

/// What each kind of moment has on the screen when its tutorial starts.
void SetTheScene(apps::HeadlessGame& game, Type type, const std::string& id) {
  const auto windows = WindowManager::Instance();
  if (type == Type::FirstTimePrize) {
    // The bronze chest, the first prize with coins a new player opens: a prize made here would
    // have no picture to show in the chest.
    PrizePopupConfig::Granting(Assets::Get<RewardData>("Reward_ChestBronze"))->Open(id);
  } else if (type == Type::RedecoActivated) {
    apps::LightTheMillsHearth();
  } else if (type == Type::ChapterLocationLoaded) {
    const Task<> estate =
        MetaGameController::Find()->LoadChapterAsync("VastmarkEstate", "", false, nullptr);
    game.StepUntil([estate] { return estate.IsDone(); });
  } else if (id == "DecoSetStoreFrontPopup") {
    OpenTheEstateStoreFront(game);
  } else if (id == "MetaGameDecoChoice") {
    // The hearth's choice of a look, as the mill's third task asks it.
    windows->NavigateTo(id, MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
                                Assets::Get<DecoQuestion>("Deco_MillHearth"), nullptr, nullptr,
                                nullptr, true, true));
  } else if (id == "PiggyBankPopup") {
    // The bank runs for players past level 8, and opens as its button opens it.
    const auto progress = Service::Get<MemoryCard>()->planetProgression;
    progress->AddProgression("Primary", "levelNodes");
    for (int index = 0; index < 9; ++index)
      progress->AddOrUpdateProgression("Primary", "levelNodes", index, 3, 100);
    Service::Get<PiggyBankService>()->DisplayPopup({});
  } else if (type == Type::WindowShown) {
    windows->NavigateTo(id);
  } else if (type == Type::PreLevel) {
    // The levels before it are won, so that the play button opens its popup.
    WinTheLevelsBefore(id);
    apps::Player(game).Tap("NextLevel");
    apps::Player(game).WaitFor("NivoraPreLevelPopup");
  }
  game.StepSeconds(2);
}

/// On the journey's map, its level's popup put away, while the trail runs.
void OnTheJourneysMap(apps::HeadlessGame& game) {
  ReachTheEvents(game, "2027-03-20T10:00:00Z", 6);
  const auto journey =
      Service::Get<EventService>()->GetActiveEventOfGivenType<EventInstanceMatch3OffMap>(true);
  if (!journey) return;
  journey->PlayMatch3();
  game.StepSeconds(6);
  if (const Ref<Window> popup = WindowManager::Instance()->currentPopup)
    WindowManager::Instance()->ClosePopup(popup->windowId);
  game.StepSeconds(1);
}

void ShowTutorial(apps::HeadlessGame& game, const std::string& item) {
  const std::size_t slash = item.find('/');
  const Type type = ParseEnum<Type>(item.substr(0, slash)).value_or(Type::Generic);
  const std::string id = item.substr(slash + 1);
  if (type == Type::LevelId) {
    // The boosts it shows are those such a player has unlocked.
    apps::Player(game).WaitForFirstWindow();
    WinTheLevelsBefore(id);
    apps::LevelDriver(game).Start(id);
  } else if (id == OffMapController::TUTORIAL_TRIGGER_ID) {
    OnTheJourneysMap(game);
  } else {
    EnterTheVillage(game);
    SetTheScene(game, type, id);
  }
  if (const Ref<TutorialLoader> tutorials = TutorialLoader::OfGame();
      !tutorials->isRunningTutorial())
    tutorials->LoadTutorial(id, type);
  game.StepSeconds(2.5);
  // A tutorial that waits before it speaks is shown once it does.
  if (!FindComponent<TutorialDialogScreen>() &&
      game.StepUntil([] { return bool(FindComponent<TutorialDialogScreen>()); }, 4))
    game.StepSeconds(1);
}

const Registered<Exhibit> kTutorials({"tutorial", ListTutorials, ShowTutorial});

/// A later step of a tutorial: how the player gets there from its first step.
struct LaterStep {
  std::string name;
  std::string first;  ///< The tutorial's item in the list above.
  std::function<void(apps::HeadlessGame&)> reach;
};

void PressContinue(apps::HeadlessGame& game) {
  apps::Player(game).Tap("Continue");
  game.StepSeconds(1.5);
}

/// The firework night's first lesson done: the piece above the colour bomb goes down into it.
void SwapTheColourBomb(apps::HeadlessGame& game) {
  apps::LevelDriver(game).Swap({5, 4}, {6, 4});
  apps::LevelDriver(game).WaitForStableBoard();
  game.StepSeconds(2.5);
}

const std::vector<LaterStep>& LaterSteps() {
  static const std::vector<LaterStep> steps{
      {"first-decoration-looks", "WindowShown/MetaGameDecoChoice", PressContinue},
      {"first-decoration-accept", "WindowShown/MetaGameDecoChoice",
       [](apps::HeadlessGame& game) {
         PressContinue(game);
         const auto looks = FindComponents<DecoChoiceUI>();
         if (!looks.empty()) game.Tap(*apps::Onlooker::PointOf(looks.back()->sceneObject));
         game.StepSeconds(1);
       }},
      {"journey-lives", "Generic/OffMapEvent",
       [](apps::HeadlessGame& game) {
         game.Tap({640, 200});
         game.StepSeconds(2.5);
       }},
      {"estate-welcome-after-its-opening", "MinLevelReached/45",
       [](apps::HeadlessGame& game) {
         // The gallery plays with every tutorial done: the welcome is made new again.
         Service::Get<MemoryCard>()->tutorials->ResetExecutedTutorial("VESection",
                                                                      Type::ChapterLocationLoaded);
         PressContinue(game);
         // The estate loads and its decorations come down before the owl speaks again.
         game.StepUntil(
             [] {
               return apps::Onlooker::Reads(Localized("tutorial_estate_welcome")) ||
                      !GameManager::Instance()->tutorialLoader->isRunningTutorial();
             },
             20);
         game.StepSeconds(1.5);
       }},
      {"power-pieces-tap", "LevelId/firework-night", SwapTheColourBomb},
      {"power-pieces-combination", "LevelId/firework-night",
       [](apps::HeadlessGame& game) {
         SwapTheColourBomb(game);
         apps::LevelDriver(game).DoubleTap({4, 6});
         apps::LevelDriver(game).WaitForStableBoard();
         game.StepSeconds(2.5);
       }},
      {"character-power", "LevelId/berry-basket",
       [](apps::HeadlessGame& game) {
         PressContinue(game);
         const auto meter = CharacterSystem::Current();
         if (!meter) return;
         meter->ChargePowerUpMeter(meter->fillRequirement() - meter->currentFillAmount(),
                                   std::max(meter->selectedCharacter->SpecificPieceColor, 1), 0);
         meter->SpawnChargeEffect();
         game.StepUntil([] { return apps::Onlooker::Sees("Continue"); }, 20);
         game.StepSeconds(1);
       }},
      {"walls-first-fence", "LevelId/garden-fences",
       [](apps::HeadlessGame& game) {
         PressContinue(game);
         for (int move = 0; move < 20 && !apps::Onlooker::Sees("Continue"); ++move) {
           apps::LevelDriver(game).MakeBestMove();
           game.StepUntil(
               [] { return apps::Onlooker::Sees("Continue") || AutoPlayer::IsLevelAwaitingMove(); },
               10);
         }
         game.StepSeconds(1);
       }},
  };
  return steps;
}

const Registered<Exhibit> kLaterSteps({"tutorial-step",
                                       [] {
                                         std::vector<std::string> names;
                                         for (const LaterStep& step : LaterSteps())
                                           names.push_back(step.name);
                                         return names;
                                       },
                                       [](apps::HeadlessGame& game, const std::string& item) {
                                         const auto step = std::ranges::find(LaterSteps(), item,
                                                                             &LaterStep::name);
                                         if (step == LaterSteps().end()) return;
                                         ShowTutorial(game, step->first);
                                         step->reach(game);
                                       }});

// A tutorial's dark layer over a room with controls of its own: the boathouse's look-out buttons
// stay under it, as the room's other controls do.
const Registered<Exhibit> kInTheBoathouse(
    {"tutorial-room", [] { return std::vector<std::string>{"boathouse"}; },
     [](apps::HeadlessGame& game, const std::string&) {
       EnterTheVillage(game);
       const Task<> load = MetaGameController::Find()->LoadChapterAsync(
           "LanternBoathouse", "BoathouseDay", false, nullptr);
       game.StepUntil([load] { return load.IsDone(); }, 30);
       // A room met for the first time greets the player.
       for (int tap = 0; tap < 10; ++tap) {
         game.StepSeconds(0.5);
         const std::optional<Vec2> point = apps::Onlooker::TapPoint("Tap to continue");
         if (!point) break;
         game.Tap(*point);
       }
       game.StepSeconds(2);
       TutorialLoader::OfGame()->LoadTutorial("45", Type::MinLevelReached);
       game.StepSeconds(2.5);
     }});

}  // namespace
}  // namespace harness
