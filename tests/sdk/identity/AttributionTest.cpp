/*
 * Covers ad attribution where the platform has no tracking prompt, and the adapter that turns
 * consent and purchases into analytics events. The attribution service is a single shared instance
 * that must be started after the SDKs and again after each restart of them. The adapter is built
 * directly on the running analytics service, and the events are read from the local collector.
 */
#include "local/analytics/AnalyticsCollector.h"
#include "sdk/SdkAnalytics.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/identity/AppleAdNetworkService.h"

namespace sdk::identity {
namespace {

namespace event = qv::analytics::event;
using analytics::EngineAnalyticsService;

class AttributionTest : public SdkTest {
 protected:
  void StartSdks() {
    Start(Settings().AnalyticsGameName("Quillmoor"));
    StartAnalyticsSdk();
  }
  std::vector<Json> Events(std::string_view name) {
    // Plays on first, as events take a while to arrive at the collector.
    Play(2);
    return Server().Get<local::AnalyticsCollector>().Events(name);
  }
};

TEST_F(AttributionTest, TrackingIsUnsupportedHereAndTheAdvertisingIdDecidesAuthorisation) {
  StartSdks();
  // Asking for the service before Init throws instead of returning an empty pointer.
  EXPECT_EQ(Thrown([] { EngineAppleAdNetworkService::Service(); }),
            "EngineAppleAdNetworkService.Init() has not yet been called!");
  EngineAppleAdNetworkService::Init(true);
  const auto service = EngineAppleAdNetworkService::Service();
  EngineAppleAdNetworkService::Init(true);
  EXPECT_EQ(EngineAppleAdNetworkService::Service(), service) << "a second start does nothing";
  EXPECT_EQ(service->TrackingStatus(), TrackingStatus::Unsupported);
  EXPECT_EQ(Await(service->ShowTrackingConsentDialog()), TrackingStatus::Unsupported);
  // Authorisation does not follow from the status: it is granted here although tracking is
  // Unsupported.
  EXPECT_TRUE(Await(service->IsTrackingAuthorized()));
  EXPECT_TRUE(Events("AppleSkAdNetwork").empty()) << "registering does nothing here";

  // A restart of the SDKs needs a new start of this one.
  StartSdks();
  EXPECT_EQ(Thrown([] { EngineAppleAdNetworkService::Service(); }),
            "EngineAppleAdNetworkService.Init() has not yet been called!");
}

TEST_F(AttributionTest, TheAnalyticsAdapterReportsConsentButNotUnsupported) {
  StartSdks();
  ZuraAppleAdNetworkAnalytics adapter(EngineAnalyticsService::Service());
  // This call must send nothing, so the single consent event found below is the one for Denied
  // with "id-2".
  adapter.ShowConsentDialog(TrackingStatus::Unsupported, "id");
  adapter.ShowConsentDialog(TrackingStatus::Denied, "id-2");
  adapter.InAppPurchase(7);
  const auto consent = Events("AppleAdTrackingTransparency");
  ASSERT_EQ(consent.size(), 1u);
  EXPECT_EQ(consent[0]["event"]["adTrackingStatus"], "Denied");
  EXPECT_EQ(consent[0]["event"]["idfa"], "id-2");
  const auto scores = Events("AppleSkAdNetwork");
  ASSERT_EQ(scores.size(), 1u);
  // The event carries a conversion score of 1, not the 7 passed to InAppPurchase.
  EXPECT_EQ(scores[0]["event"]["conversionScoreUpdateValue"], 1);
}

}  // namespace
}  // namespace sdk::identity
