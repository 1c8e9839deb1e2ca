#pragma once

#include "apps/shared/Onlooker.h"
#include "apps/shared/Progress.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/assets/Catalogue.h"
#include "engine/system/Settings.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/Match3EventStates.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {

inline constexpr char kLantern[] = "lantern_20261222";
inline constexpr char kDuringTheEvents[] = "2026-12-30T10:00:00Z";

/// Players past the first levels, on days when the shipped events run.
class LiveEventsTest : public WorldTest {
 protected:
  LiveEventsTest() { engine::Settings::Set("clock.start", kDuringTheEvents); }

  /// A player who won the first `levels` levels before the events began, in the village again
  /// while they run. A player who meets an event below its level is shut out of it for good.
  void ComeBackHavingWon(int levels, const char* when = kDuringTheEvents,
                         const char* before = "2026-12-01T10:00:00Z") {
    HaveWon(levels, before);
    engine::Settings::Set("clock.start", when);
    Launch();
    BackInTheVillage();
  }
  /// An earlier start at `before` in which a new player won the first `levels` levels, and did
  /// what `alsoDid` does.
  void HaveWon(int levels, const char* before, std::function<void()> alsoDid = {}) {
    engine::Settings::Set("clock.start", before);
    PlayAnEarlierStart([this, levels, alsoDid] {
      Player().WaitForFirstWindow();
      EnterTheVillage();
      WaitForLoad();
      TakeTheWelcomeReward();
      apps::WinTheFirstLevels(levels);
      const auto card = Service::Get<MemoryCard>();
      card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");  // Past the story's start.
      if (alsoDid) alsoDid();
      card->SaveGame(false);
    });
  }
  /// From the launch of a player who has been in the village before.
  void BackInTheVillage() {
    Player().WaitForFirstWindow();
    if (Onlooker::TapPoint("Accept all")) Player().Tap("Accept");
    Player().Tap("Play");
    Player().WaitForScene("2_Metagame");
    WaitForLoad();
  }

  /// Puts away what greets the player, as a player would, until `done`.
  void PutAwayPopupsUntil(std::string_view what, const std::function<bool()>& done) {
    Player().WaitUntil(what, [&] {
      if (done()) return true;
      const Ref<Window> popup = WindowManager::Instance()->currentPopup;
      if (!popup || popup->windowId.empty()) return false;
      if (popup->windowId == "NivoraPrizeCalendarPopup")
        Player().Tap("Claim");
      else if (popup->windowId == "GrantRewardPopup")
        Game().Tap({200, 300});
      else if (Onlooker::TapPoint("Close"))
        Player().Tap("Close");
      else
        Game().PressBack();
      Game().StepSeconds(1);
      return false;
    });
  }
  /// Waits for the running event of kind `E` to load, then puts away what greets the player until
  /// the village is at rest, with no popup open; the event.
  template <class E>
  Shared<E> WhenTheEventHasLoaded(std::string_view what) {
    Player().WaitUntil(what, [] {
      const auto event = Events()->template GetActiveEventOfGivenType<E>(true);
      return event && event->isEventLoaded();
    });
    PutAwayPopupsUntil("the village at rest", [] {
      return !WindowManager::Instance()->currentPopup &&
             InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    return Events()->template GetActiveEventOfGivenType<E>(true);
  }
  /// Closes the intros of the start.
  void PassTheIntros() {
    for (int i = 0; i < 2; ++i) {
      Player().WaitFor("NivoraEventMatch3Popup");
      Player().Tap("NivoraEventMatch3Popup/Close");
      Player().WaitUntilGone("NivoraEventMatch3Popup");
    }
  }
  /// The game follows the server's clock, so it asks for the time again.
  void PassTime(TimeSpan span) {
    WallClock::Advance(span);
    Service::Get<TimeService>()->InitServerTime();
    Game().StepSeconds(2);
  }
  void Award(const Shared<EventInstanceMatch3>& event) {
    Task<> award = event->AwardProgressBackEnd();
    Game().StepUntil([&] { return award.IsDone(); });
    Game().StepSeconds(0.5);
  }

  /// A player past level 6 back in the village, the intros closed, while the win streak runs.
  Shared<EventInstanceMatch3WinStreak> InTheVillageOnTheStreak() {
    ComeBackHavingWon(6);
    PassTheIntros();
    Player().WaitUntil("the room's meter to settle", [] {
      return InputManager::Instance()->State == InputManagerState::WaitingForInput;
    });
    return Events()->GetActiveEventInstance("streak_20261224").As<EventInstanceMatch3WinStreak>();
  }

  static Shared<EventService> Events() { return Service::Get<EventService>(); }
  static Shared<save::EventsSaveData> Saved() { return Service::Get<MemoryCard>()->eventsSaveData; }
  static Shared<EventInstanceMatch3Progression> Lantern() {
    return Events()->GetActiveEventInstance(kLantern).As<EventInstanceMatch3Progression>();
  }
};

}  // namespace quillmoor
