/*
 * Records what the popup queue does as a short string and compares it with the expected story. A
 * fake popup adds its letter when shown and leaves its callback in a shared slot; Close answers
 * that callback, which lets the queue go on, and a finished sequence adds a full stop. The last
 * test builds queues of its own to check how code waiting for one is told.
 */
#include "game/startup/boot/Service.h"
#include "game/ui/screens/popups/PopupService.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class PopupQueueTest : public EngineTest {
 protected:
  struct Provider : IPopupProvider {
    bool HasPopupForLocation(PopupLocation) override { return true; }
    Shared<PopupInfoConfig> GetPopupInfoConfig() override { return config; }
    void DisplayPopup(Action<bool> onDone) override { show(onDone); }

    Shared<PopupInfoConfig> config = MakeShared<PopupInfoConfig>();
    Action<Action<bool>> show;
  };

  PopupQueueTest() {
    const auto budgets = MakeShared<PopupServiceConfig>();
    budgets->amountOfPopupsBoot = 2;
    budgets->amountOfPopupsRoom = 5;
    _queue = MakeShared<PopupService>(budgets);
    _queue->OnDisplaySequenceFinished.AddOwnerless([this] { _story += "."; });
  }

  // Lower priorities are shown first. An exempt popup takes no place in the budget.
  Shared<Provider> Popup(char letter, int priority, bool exempt = false) {
    const auto provider = MakeShared<Provider>();
    provider->config->SetPriority(PopupPriority(priority));
    provider->config->ignoresPopupQueueCount = exempt;
    provider->show = [this, letter](Action<bool> onDone) {
      _story += letter;
      _close = onDone;
    };
    return provider;
  }

  // The slot is emptied before the call, because answering may show the next popup at once and
  // fill the slot again; clearing it afterwards would lose that callback.
  void Close(bool interrupt = false) { std::exchange(_close, nullptr)(interrupt); }

  Shared<PopupService> _queue;
  std::string _story;  ///< A letter for each popup, a full stop for each finish.
  Action<bool> _close;
};

TEST_F(PopupQueueTest, ShowsByPriorityWithinTheBudgetAndBootsOnlyOnce) {
  // At boot a and b use up the budget of two, c shares b's priority but was registered after it
  // and is left out, and d is exempt.
  for (const auto& popup : {Popup('d', 13, true), Popup('b', 5), Popup('c', 5), Popup('a', 0)})
    _queue->RegisterPopupProvider(popup);
  _queue->DisplayLocationPopups(PopupLocation::Boot);
  while (_close) Close();
  EXPECT_EQ(_story, "abd.");
  // A second boot shows nothing and finishes at once. Off the map the exempt d alone appears, and
  // it is still open at the check.
  _queue->DisplayLocationPopups(PopupLocation::Boot);
  _queue->DisplayLocationPopups(PopupLocation::OffMap);
  EXPECT_EQ(_story, "abd..d");
}

TEST_F(PopupQueueTest, ASequenceCanBeJoinedInterruptedOrEndedByAnotherRequest) {
  for (const auto& popup : {Popup('a', 0), Popup('c', 9)}) _queue->RegisterPopupProvider(popup);
  // Queued while no sequence runs, x is not kept for the next one. Queued during the sequence, b
  // slots in between a and c by its priority.
  _queue->EnqueuePopup(Popup('x', 1));
  _queue->DisplayLocationPopups(PopupLocation::Room);
  _queue->EnqueuePopup(Popup('b', 4));
  Close();
  // Interrupting at b ends the sequence before c.
  Close(true);
  EXPECT_EQ(_story, "ab.");

  _queue->DisplayLocationPopups(PopupLocation::Room);
  // Asking again while a is open gives up the rest: after the close there are two finishes and no
  // c.
  _queue->DisplayLocationPopups(PopupLocation::Room);
  Close();
  EXPECT_EQ(_story, "ab.a..");
}

TEST_F(PopupQueueTest, AWaitForTheQueueIsAnsweredOnceAndLapsesWithItsOwner) {
  struct Waiter : Object {};
  const auto waiter = MakeShared<Waiter>();
  auto gone = MakeShared<Waiter>();
  std::vector<PopupService*> heard;
  int heardByTheGone = 0;
  PopupService::WhenCreated(waiter.get(),
                            [&](Ref<PopupService> queue) { heard.push_back(queue.Get()); });
  PopupService::WhenCreated(gone.get(), [&](Ref<PopupService>) { ++heardByTheGone; });
  // Its owner is gone before a queue is made, so this wait is dropped unanswered.
  gone.reset();
  const auto queue = MakeShared<PopupService>(MakeShared<PopupServiceConfig>());
  // A second queue must not answer the same wait again. The fixture's queue does not answer it
  // either, being older than the wait and not registered.
  MakeShared<PopupService>(MakeShared<PopupServiceConfig>());
  EXPECT_THAT(heard, testing::ElementsAre(queue.get()));
  EXPECT_EQ(heardByTheGone, 0);

  Service::Set<PopupService>(queue);
  // With a queue registered, the answer comes at once.
  PopupService::WhenCreated(waiter.get(),
                            [&](Ref<PopupService> known) { heard.push_back(known.Get()); });
  EXPECT_THAT(heard, testing::ElementsAre(queue.get(), queue.get()));
}

}  // namespace
}  // namespace quillmoor
