#include "engine/ui/graphics/Image.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/save/areas/player/User.h"
#include "game/ui/screens/popups/PopupService.h"
#include "platform/device/AddressOpener.h"
#include "scenarios/events/LiveEventsTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

constexpr char kDuringTheDraw[] = "2027-02-10T10:00:00Z";

/// A grown-up player past the draw's level, in the village while the fair's draw runs.
class DrawTest : public LiveEventsTest {
 protected:
  Shared<EventInstanceMatch3Sweepstakes> DuringTheDraw() {
    ComeBackHavingWon(13, kDuringTheDraw, "2027-02-01T10:00:00Z");
    return WhenTheEventHasLoaded<EventInstanceMatch3Sweepstakes>("the draw");
  }
};

// Three won levels make a ticket, up to five: the sixteenth win adds nothing, and the round of the
// fifth ticket shows its meter once more. A player of seventeen is not let in.
TEST_F(DrawTest, FiveTicketsAtThreeWinsEachAndNoneForAPlayerUnderAge) {
  const auto draw = DuringTheDraw();
  ASSERT_TRUE(draw);
  const auto track = draw->ticketTrack();
  ASSERT_TRUE(track);
  EXPECT_EQ(track->step(), 3);
  for (int win = 1; win <= 16; ++win) {
    Award(draw);
    EXPECT_EQ(track->raw(), std::min(win, 15)) << win;
    EXPECT_EQ(draw->TicketResourceCustomValueProvider(), std::min(win, 15) / 3) << win;
  }
  EXPECT_TRUE(draw->HasCollectedAllTheTickets());
  // Each ticket reached the collector with the wins it took; the fifth is the last.
  const auto ticket = [](int number) {
    return [number](const Json& event) {
      const Json& deltas = event["itemDeltas"];
      return event["reasonForBonus"].StringOr("") == "prize_track" && deltas.Size() == 2 &&
             deltas[0]["debits"].IntOr() == 3 && deltas[1]["credits"].IntOr() == 1 &&
             deltas[1]["finalBalance"].IntOr() == number;
    };
  };
  EXPECT_TRUE(Game().StepUntil([&] {
    return CollectorHas("ItemAction", ticket(1)) && CollectorHas("ItemAction", ticket(5));
  }));
  EXPECT_EQ(draw->GetProgressMade(), 0);
  EXPECT_FALSE(draw->HasProgressWidget(false));
  EXPECT_TRUE(draw->HasProgressMeterAssociatedWithEndOfMatch3Round());
  EXPECT_FALSE(draw->HasProgressMeterAssociatedWithEndOfMatch3Round());

  Service::Get<MemoryCard>()->user->SetAge(17);
  EXPECT_FALSE(draw->config->CanEventStart(Service::Get<TimeService>()->UtcNow(), *Events()));
  Service::Get<MemoryCard>()->user->SetAge(18);
  EXPECT_TRUE(draw->config->CanEventStart(Service::Get<TimeService>()->UtcNow(), *Events()));
}

// The backend names the player a winner: the winner popup shows once, and claiming writes an
// e-mail whose spaces are "%20", with the player's id in it.
TEST_F(DrawTest, AWinnerClaimsThePrizeByAnEmailWithItsSpacesEscaped) {
  const auto draw = DuringTheDraw();
  ASSERT_TRUE(draw);
  const auto winner = MakeShared<GrantSweepstakesWinnerRewardData>();
  winner->eventId = draw->Id();
  bool setUp = false;
  Events()->NotifySweepstakesWinner(winner, Service::Get<TimeService>()->UtcNow().AddDays(7),
                                    [&] { setUp = true; });
  Player().WaitUntil("the win set up", [&] { return setUp; });
  EXPECT_TRUE(draw->isPlayerTheWinner);
  EXPECT_FALSE(draw->HasEventCompleted(Service::Get<TimeService>()->UtcNow().AddDays(30)));

  Service::Get<PopupService>()->DisplayLocationPopups(PopupLocation::Room);
  Player().WaitForText("You Won the Draw!");
  platform::AddressOpener::Reset();
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  Player().WaitUntilGone("NivoraEventMatch3Popup");
  ASSERT_EQ(platform::AddressOpener::Opened().size(), 1u);
  const std::string link = platform::AddressOpener::Opened().front();
  EXPECT_TRUE(link.starts_with(
      "mailto:prizes@quillmoor.example?subject=Fair%20prize%20draw%20winner&body="))
      << link;
  EXPECT_EQ(link.find('+'), std::string::npos) << link;
  EXPECT_EQ(link.find(' '), std::string::npos) << link;
  EXPECT_NE(link.find(Service::Get<PlayFabRequestService>()->playFabAuthenticator->playFabId),
            std::string::npos);
  EXPECT_TRUE(draw->GetEventProgressValue<bool>(
      SweepstakesWinnerEventState::HAS_SEEN_WINNER_NOTIFICATION, false));
}

// A player with a ticket gets the thank-you after the end and keeps the event until the draw has
// officially closed; an end shown again changes nothing and lets the popup queue go on. Out of
// time, the popup says so in words.
TEST_F(DrawTest, AParticipantIsThankedOnceAndTheEventStaysUntilTheOfficialEnd) {
  const auto draw = DuringTheDraw();
  ASSERT_TRUE(draw);
  Saved()->SetViewedIntro(draw->Id());
  for (int win = 0; win < 3; ++win) Award(draw);
  const auto inventory = Service::Get<InventoryService>();
  const int coins = inventory->coins();

  PassTime(TimeSpan::FromDays(12) + TimeSpan::FromHours(1));  // Past the end, not the close.
  Player().WaitForText("The Draw is Closed");
  EXPECT_TRUE(Onlooker::Sees("The event is over. Thank you for taking part!"));
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  Player().WaitForText("A gift for taking part!");
  Game().StepSeconds(3);
  Game().Tap({200, 300});
  Player().WaitUntilGone("GrantRewardPopup");
  EXPECT_EQ(inventory->coins(), coins + 50);
  EXPECT_TRUE(Saved()->IsRewardGiven(draw->Id()));
  ASSERT_TRUE(Events()->GetActiveEventInstance(draw->Id())) << "until the official end";

  std::optional<bool> calledBack;
  draw->DisplayPopup([&](bool interrupt) { calledBack = interrupt; });
  Player().WaitForText("The Draw is Closed");
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  Player().WaitUntil("the queue called back", [&] { return calledBack.has_value(); });
  EXPECT_FALSE(*calledBack);
  Player().WaitUntilGone("NivoraEventMatch3Popup");
  EXPECT_EQ(inventory->coins(), coins + 50) << "thanked once";

  PassTime(TimeSpan::FromDays(3));
  draw->ChooseNextState();
  EXPECT_FALSE(Events()->GetActiveEventInstance(draw->Id()));
  EXPECT_TRUE(Saved()->IsComplete(draw->Id()));
}

// Two wins into a ticket of three, the won round's meter shows the draw's ticket filling to full
// as the bar reaches its end.
TEST_F(DrawTest, TheWonRoundsMeterFillsTheTicketAtTheEndOfItsBar) {
  const auto draw = DuringTheDraw();
  ASSERT_TRUE(draw);
  Award(draw);
  Award(draw);
  Events()->GetActiveMatch3Events();  // As the pre-level popup does: the events follow the level.
  apps::LevelDriver level(Game());
  level.Start("14");
  AutoPlayerConfig autoPlayer;
  autoPlayer.keepsWinPopup = true;
  ASSERT_EQ(level.Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
  float least = 2, most = -1;
  Game().StepUntil([&] {
    for (const auto& widget : FindComponents<EventMatch3SweepstakesProgressWidget>())
      if (const auto fill = widget->sceneObject->transform->Find("Ticket/Fill")) {
        least = std::min(least, fill->GetComponent<Image>()->fillAmount);
        most = std::max(most, fill->GetComponent<Image>()->fillAmount);
      }
    return most >= 1;
  });
  EXPECT_FLOAT_EQ(least, 0) << "empty at two wins of three";
  EXPECT_FLOAT_EQ(most, 1) << "the ticket fills as the third win completes it";
}

// The ticket behind the bar fills only over the bar's last fifth: empty up to four fifths, then
// evenly to full.
TEST(DrawWidgetTest, TheTicketFillsOverTheLastFifthOfTheBar) {
  struct Case {
    float bar, ticket;
  };
  for (const Case each : {Case{0.f, 0.f}, Case{0.5f, 0.f}, Case{0.8f, 0.f}, Case{0.9f, 0.5f},
                          Case{0.95f, 0.75f}, Case{1.f, 1.f}})
    EXPECT_NEAR(EventMatch3SweepstakesProgressWidget::TicketFill(each.bar), each.ticket, 1e-5f)
        << "bar at " << each.bar;
}

}  // namespace
}  // namespace quillmoor
