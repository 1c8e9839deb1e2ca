#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace engine {
class Sprite;
}

namespace quillmoor {

class GrantSweepstakesWinnerRewardData;
class IMatch3GameMode;
class LiveEventMeter;
class PushNotificationsService;
class WinPanelWindowLogic;
class WinPopupState;

/// The live events as the rest of the game asks for them. The events register their service under
/// this type once they start; until then `Service::Get<LiveEvents>()` is empty and no event runs.
class LiveEvents {
 public:
  /// One configured event, as the testers' time travel lists it.
  struct Scheduled {
    std::string name;
    DateTime start, end;
  };

  /// A running event's own words and action for the popup that says every level is won.
  struct OutOfLevelsWords {
    std::string confirmation, header, description;
    Action<> confirm;  ///< May be empty.
  };

  /// A running event as analytics reports it.
  struct Reported {
    std::string id;  ///< Of its configuration.
    DateTime start;  ///< Of its configuration; the earliest there is without one.
    int nextLevel = 0;
    bool replaysTheMainMap = false;      ///< For players who have won every level of the main map.
    std::optional<int> leaderboardRank;  ///< For an event that ranks its players.
  };

  /// What a running bonus event adds to the offer of moves once a level is lost.
  struct BonusMoves {
    int normal = 0, final = 0;  ///< Moves of the usual offers, and of the last.
    std::string valueLocalizationKey;
    Shared<engine::Sprite> valueBackground;
  };

  virtual ~LiveEvents() = default;

  /// Admits, starts and ends events by the server's UTC time.
  virtual void UpdateEvents() = 0;
  /// Whether the events asked for by `UpdateEvents` have loaded.
  virtual bool AreEventsDoneLoading() const = 0;
  /// Whether the event of this configuration id is running.
  virtual bool IsEventActive(const std::string& eventId) const = 0;
  /// What the event of this configuration id has made in the level just played; 0 when it is not
  /// running.
  virtual int ProgressMadeIn(const std::string& eventId) const = 0;
  /// Every configured event, built-in and downloaded, in their order.
  virtual std::vector<Scheduled> ScheduledEvents() const = 0;

  /// The running events that are on offer, in their order.
  virtual std::vector<Reported> ReportedEvents() = 0;

  /// Whether a won level grants its stars: not while a running event keeps them back.
  virtual bool WinGrantsStars() = 0;
  /// Grants each running event that counts won levels the progress of the level just won.
  virtual void AwardProgressOfAWin() = 0;

  /// The game mode of the first running event whose levels start from the main play button; none
  /// when there is none.
  virtual Shared<IMatch3GameMode> GameModeOfThePlayButton() = 0;
  /// The window that offers the moves of a running event once a level is lost, or empty when no
  /// event offers any.
  virtual std::string EventExtenderScreen() = 0;

  /// Those of each running event that has its own, in their order.
  virtual std::vector<OutOfLevelsWords> OutOfLevelsPopupWords() = 0;
  /// What each of those events does when that popup closes other than by its exit button.
  virtual std::vector<Action<>> OutOfLevelsPopupCloseCallbacks() = 0;

  /// The running event whose levels are played on lives of its own, if one is.
  virtual Shared<IMatch3GameMode> EventWithLivesOfItsOwn() = 0;
  /// Whether a running event offers moves of its own after the last usual offer.
  virtual bool AnEventFollowsTheLastExtender() = 0;
  virtual std::optional<BonusMoves> BonusExtenderMoves() = 0;
  /// Fills the objectives of the events' own offer of moves.
  virtual void CreateEventObjectives(Ref<ObjectivesViewer> viewer) = 0;
  /// Whether an event runs at all.
  virtual bool AnEventRuns() = 0;
  /// Shows under the parent the meter of each running event that has one to show, the last to
  /// end first.
  virtual std::vector<Ref<LiveEventMeter>> ShowProgressMeters(Ref<Transform> parent) = 0;

  /// Adds the steps of the running events to those of the win panel.
  virtual void GetAdditionalWinPopupStates(Ref<WinPanelWindowLogic> popup,
                                           std::deque<Shared<WinPopupState>>& queue) = 0;

  /// Shows the win of a draw; `onComplete` follows once the player has seen it.
  virtual void NotifySweepstakesWinner(Shared<GrantSweepstakesWinnerRewardData> winner,
                                       DateTime expiration, Action<> onComplete) = 0;
  virtual void ScheduleEventNotifications(Shared<PushNotificationsService> push) = 0;
};

}  // namespace quillmoor
