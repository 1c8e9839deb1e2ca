/*
 * Starts the game and confirms that the services, hooks and event listeners which other areas
 * depend on have been filled in. Services are checked by fetching them, hooks by testing whether
 * each holds a function, and the event by its number of listeners. Nothing is called, so this
 * proves that an answer exists and not that it is right.
 */
#include <gmock/gmock.h>

#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/economy/PiggyBank.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/offmap/OffMapController.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/services/Ads.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/LevelTracker.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/boot/Tutorials.h"
#include "game/ui/hud/counters/UICounterPanelConfigurator.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"
#include "game/ui/windows/input/GUIInput.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

// The rest of the game reaches the later areas through interfaces and hooks that they answer. One
// left unanswered shows no error: its feature just stops, so each is checked in the started game.
TEST_F(ScenarioTest, EveryLaterAreaAnswersTheInterfacesAndHooksTheRestOfTheGameCalls) {
  Launch();
  // The checks must wait for this. The hooks are filled in while the game starts, and reading them
  // earlier could report one as missing that is only late.
  ASSERT_TRUE(Game().StepUntil([] { return GameManager::isReady; }));

  // Fetching by the interface type gives null when nothing is registered for it, and the text
  // after it names the area in the failure.
  EXPECT_TRUE(Service::Get<LiveEvents>()) << "the live events";
  EXPECT_TRUE(Service::Get<PiggyBank>()) << "the piggy bank";
  EXPECT_TRUE(GameManager::Instance()->tutorialLoader) << "the tutorials";

  // Each row pairs a name with whether its hook is set at this moment. The values are taken when
  // the list is built and do not follow later changes. A new hook needs a row here, since nothing
  // finds it by itself.
  const std::vector<std::pair<const char*, bool>> hooks = {
      {"WinPanelWindowLogic::showEvents", bool(WinPanelWindowLogic::showEvents)},
      {"WinPanelWindowLogic::animateEventProgress",
       bool(WinPanelWindowLogic::animateEventProgress)},
      {"WinPanelWindowLogic::flipEventCounters", bool(WinPanelWindowLogic::flipEventCounters)},
      {"WinPanelWindowLogic::collectEventCounters",
       bool(WinPanelWindowLogic::collectEventCounters)},
      {"LevelTracker::addEventCounts", bool(LevelTracker::addEventCounts)},
      {"Match3Logic::makeWinStreakBoostsState", bool(Match3Logic::makeWinStreakBoostsState)},
      {"Match3Logic::winStreakIsRunning", bool(Match3Logic::winStreakIsRunning)},
      {"CollectibleSpawnerTile::collectibleOfTheRunningEvent",
       bool(CollectibleSpawnerTile::collectibleOfTheRunningEvent)},
      {"ZuraService::followPurchases", bool(ZuraService::followPurchases)},
      {"Ads::startOnceAgeIsKnown", bool(Ads::startOnceAgeIsKnown)},
      {"GUIInput::screenIsBusy", bool(GUIInput::screenIsBusy)},
      {"GUIInput::holdScreenInput", bool(GUIInput::holdScreenInput)},
      {"PlanetProgression::levelMapNodeCount", bool(save::PlanetProgression::levelMapNodeCount)},
      {"LevelMapWindowLogic::buildAndEnterMap", bool(LevelMapWindowLogic::buildAndEnterMap)},
      {"AbstractMatch3Loader::placeCharacters", bool(AbstractMatch3Loader::placeCharacters)},
      {"UICounterPanelConfigurator::turnsToActOf", bool(UICounterPanelConfigurator::turnsToActOf)},
      {"UICounterPanelConfigurator::tilesCollectedBy",
       bool(UICounterPanelConfigurator::tilesCollectedBy)},
      {"EventInstanceMatch3CollectibleSpawner::levelHasTutorialToCome",
       bool(EventInstanceMatch3CollectibleSpawner::levelHasTutorialToCome)},
      {"OffMapController::hasTutorialToCome", bool(OffMapController::hasTutorialToCome)},
      {"OffMapController::teach", bool(OffMapController::teach)},
  };
  // Expects rather than asserts, so one run names all the hooks left unanswered and not just the
  // first.
  for (const auto& [name, answered] : hooks) EXPECT_TRUE(answered) << name;
  // The store clears an event's offers when it begins afresh.
  EXPECT_GT(EventInstanceMatch3Progression::OnBegunAfresh.Count(), 0);
}

}  // namespace
}  // namespace quillmoor
