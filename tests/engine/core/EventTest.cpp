/*
 * Raises events whose handlers belong to probes, a shared asset or nobody, and reads the probes'
 * counts to tell which handlers ran. The cases cover handlers that change the event or destroy
 * their owner during a raise, and where an event keeps its list of handlers.
 */
#include <memory>

#include "engine/core/LastingMemory.h"
#include "engine/scene/Probe.h"

namespace engine::test {
namespace {

using EventTest = EngineTest;

// At namespace scope because the last test needs an event with static storage.
Event<int> staticEvent;

void Ignore(int) {}

TEST_F(EventTest, DuplicatesAreKeptAndOneRemovalTakesOne) {
  Event<int> event;
  const auto probe = Make<Probe>();
  event.Add(probe, &Probe::Add);
  event.Add(probe, &Probe::Add);
  event(1);
  event.Remove(probe, &Probe::Add);
  // The first raise added 1 twice; one handler is left to add 10, which makes 12.
  event(10);
  EXPECT_EQ(probe->count, 12);
}

TEST_F(EventTest, ARaiseUsesASnapshotButSkipsOwnersThatDied) {
  Event<int> event;
  const auto removed = Make<Probe>(), destroyed = Make<Probe>(), added = Make<Probe>();
  // Runs first in the raise, so its changes meet a list that is already being walked.
  event.Add(destroyed, [&] {
    event.Remove(removed, &Probe::Add);
    event.Add(added, &Probe::Add);
    DestroyImmediate(destroyed->sceneObject);
  });
  event.Add(removed, &Probe::Add);
  event.Add(destroyed, &Probe::Add);
  // The removed probe still gets this 1 from the snapshot, the destroyed one's second handler is
  // skipped, and the added probe has to wait for the 10.
  event(1);
  event(10);
  EXPECT_EQ(removed->count, 1);
  EXPECT_EQ(destroyed->count, 0);
  EXPECT_EQ(added->count, 10);
  EXPECT_EQ(event.Count(), 1);
}

TEST_F(EventTest, ASharedOwnerSurvivesItsOwnHandlerAndThenLapses) {
  Event<> event;
  auto owner = MakeShared<Asset>();
  const Ref<Asset> weak = owner;
  event.Add(owner, [&] {
    // Drops the test's own reference, so the asset lives on to the next line only if the raise
    // holds one.
    owner = nullptr;
    EXPECT_TRUE(weak);
  });
  event();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(event);
}

TEST_F(EventTest, RemovingAllOfAnOwnerFromSeveralEventsLeavesOthersHandlers) {
  Event<int> first;
  Event<> second;
  const auto leaving = Make<Probe>(), staying = Make<Probe>();
  first.Add(leaving, &Probe::Add);
  first.Add(staying, &Probe::Add);
  second.Add(leaving, [&] { leaving->count += 100; });
  second.Add(staying, [&] { staying->count += 100; });
  RemoveAll(leaving, first, second);
  first(1);
  second();
  EXPECT_EQ(leaving->count, 0);
  EXPECT_EQ(staying->count, 101);
}

TEST_F(EventTest, AStaticEventListsItsHandlersApartFromTheHeapAndAnotherDoesNot) {
  if (!LastingMemory::kApart) GTEST_SKIP() << "The address sanitizer sees every block itself";
  // Enough handlers for the list to grow several times, as a board's tiles make it.
  const auto listed = [](Event<int>& event) {
    const std::size_t before = LastingMemory::InUse();
    for (int handler = 0; handler < 100; ++handler) event.Add(&Ignore);
    const std::size_t taken = LastingMemory::InUse() - before;
    for (int handler = 0; handler < 100; ++handler) event.Remove(&Ignore);
    EXPECT_EQ(event.Count(), 0);
    return taken;
  };
  const std::size_t before = LastingMemory::InUse();
  // At least, because a list that grows may have room to spare beyond its hundred handlers.
  EXPECT_GE(listed(staticEvent), 100 * sizeof(DelegateBase));
  EXPECT_EQ(LastingMemory::InUse(), before) << "the emptied list is let go of";
  const auto onTheHeap = std::make_unique<Event<int>>();
  EXPECT_EQ(listed(*onTheHeap), 0u);
}

}  // namespace
}  // namespace engine::test
