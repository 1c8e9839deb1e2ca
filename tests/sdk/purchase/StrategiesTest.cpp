/*
 * Checks when the store asks the native plug-in for its catalogue, with retries, MakeStore(false),
 * and without, MakeStore(true). Each case plans failures first, calls Initialize, then plays
 * frames and compares the recorded native calls and listener events. Failures must be planned
 * before Initialize, because the first request goes out within that call.
 */
#include "sdk/purchase/PurchaseTest.h"

namespace sdk::storekit {
namespace {

namespace billing = local::billing;
using testing::ElementsAre;
using testing::SizeIs;

class StrategiesTest : public PurchaseTest {
 protected:
  /// The seconds, from now, at which the plug-in was asked for its catalogue.
  std::vector<int> AttemptTimes(double seconds) {
    std::vector<int> times;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      // Calls made before this frame are skipped, so a request sent straight from Initialize is
      // not in the result. Integer division gives whole seconds: frames 300 to 359 all count as 5.
      const std::size_t before = native->calls.size();
      Play(1.0 / 60);
      for (std::size_t i = before; i < native->calls.size(); ++i) {
        if (native->calls[i].starts_with("initialize")) times.push_back(frame / 60);
      }
    }
    return times;
  }
};

TEST_F(StrategiesTest, WithRetriesANetworkErrorIsTriedFiveTimesFiveSecondsApart) {
  MakeStore(false);
  billing::PlanFailure(billing::Request::Initialize, billing::Failure::NetworkError, 5);
  store->Initialize({{kCoins, 0}});
  EXPECT_THAT(native->calls, ElementsAre("initialize " + std::string(kCoins) + ":0"));
  // The first try has already happened, so four remain. Playing 40 seconds leaves 20 more in which
  // a sixth try would show.
  EXPECT_THAT(AttemptTimes(40), ElementsAre(5, 10, 15, 20));
  EXPECT_THAT(listener->Take(), SizeIs(5));

  // A new request starts a fresh series, and a success ends it.
  billing::PlanFailure(billing::Request::Initialize, billing::Failure::LoginError, 1);
  native->calls.clear();
  store->Initialize({{kCoins, 0}});
  const std::vector<int> times = AttemptTimes(30);
  EXPECT_THAT(times, ElementsAre(5));
  // The earlier Take emptied the listener, so just this series is left: one failure at once, then
  // the success at 5 seconds.
  EXPECT_THAT(listener->Take(), ElementsAre("InitializeFail LoginError", "InitializeSuccess"));
}

TEST_F(StrategiesTest, AFailureThatNoRetryMendsIsNotRetried) {
  MakeStore(false);
  billing::PlanFailure(billing::Request::Initialize, billing::Failure::UserCancelled, 3);
  store->Initialize({{kCoins, 0}});
  // Twelve seconds would cover retries at 5 and 10, and enough failures are planned for those to
  // fail as well.
  EXPECT_THAT(AttemptTimes(12), testing::IsEmpty());
  EXPECT_THAT(listener->Take(), ElementsAre("InitializeFail UserCancelled"));
}

TEST_F(StrategiesTest, CallsWithinTheBufferAreFoldedIntoOneWithTheLastList) {
  MakeStore(false);
  store->Initialize({{kCoins, 0}});
  store->Initialize({{kBundle, 0}});
  store->Initialize({{kPiggy, 0}});
  // One more, once the buffer of three seconds has passed.
  EXPECT_THAT(AttemptTimes(8), ElementsAre(testing::AllOf(testing::Ge(2), testing::Le(3))));
  EXPECT_THAT(native->calls, testing::Contains("initialize " + std::string(kCoins) + ":0"));
  EXPECT_THAT(native->calls, testing::Contains("initialize " + std::string(kPiggy) + ":0"));
  EXPECT_THAT(native->calls,
              testing::Not(testing::Contains("initialize " + std::string(kBundle) + ":0")));
  EXPECT_TRUE(store->GetStorekitProduct(kPiggy));
  // The last list replaces the first, so a product that was already loaded from the first is gone.
  EXPECT_FALSE(store->GetStorekitProduct(kCoins));
}

TEST_F(StrategiesTest, WithoutRetriesEachInitializeAsksOnceAtOnce) {
  MakeStore(true);
  billing::PlanFailure(billing::Request::Initialize, billing::Failure::NetworkError, 5);
  store->Initialize({{kCoins, 0}});
  EXPECT_THAT(native->calls, SizeIs(1));
  EXPECT_THAT(AttemptTimes(12), testing::IsEmpty());
  store->Initialize({{kCoins, 0}});
  // No frame is played after the second Initialize, so its request must have gone out within the
  // call.
  EXPECT_THAT(native->calls, SizeIs(2));
}

}  // namespace
}  // namespace sdk::storekit
