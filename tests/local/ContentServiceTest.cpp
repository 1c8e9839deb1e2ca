#include "engine/assets/Downloads.h"
#include "local/LocalServices.h"
#include "platform/Sandbox.h"
#include "support/EngineTest.h"

namespace local {
namespace {

using engine::Downloads;

class ContentDelivery : public EngineTest {
 protected:
  ContentDelivery() {
    AddContent(R"([{"template": "Jetty", "labels": ["Lake side"]},
                   {"template": "Burrow", "labels": ["Woods"]},
                   {"template": "Kettle", "labels": ["Shipped"]}])");
    engine::Settings::Set("content.remoteLabels", "Lake side, Woods");
  }
  ~ContentDelivery() override { engine::Settings::Unset("content.remoteLabels"); }

  static bool Succeeds(const engine::Shared<engine::Download>& download) {
    EXPECT_FALSE(download->IsDone());
    EXPECT_TRUE(StepUntil([&] { return download->IsDone(); }, 60));
    return !download->Failed();
  }

  platform::Sandbox _sandbox;
  LocalServices _services{LocalServices::Mode::Direct};
};

TEST_F(ContentDelivery, RemoteLabelsAreFetchedOnceUntilTheCacheIsCleared) {
  EXPECT_EQ(Downloads::PendingBytes({"Shipped"}), 0);
  _services.GetServer().InjectFault("*/Woods", Fault::Delay(1));
  const auto download = Downloads::Start({"Lake side", "Woods", "Shipped"});
  StepSeconds(0.5);
  EXPECT_NEAR(download->PercentComplete(), 0.5, 0.1);
  EXPECT_TRUE(Succeeds(download));
  EXPECT_EQ(Downloads::PendingBytes({"Lake side", "Woods"}), 0);

  Downloads::ClearCache();
  EXPECT_EQ(Downloads::PendingBytes({"Lake side", "Woods"}), download->totalBytes);
}

TEST_F(ContentDelivery, AFailedDownloadKeepsNothingAndCanBeRetried) {
  for (const Fault& fault : {Fault::Status(500), Fault::Rubbish(), Fault::Drop(), Fault::Stall()}) {
    _services.GetServer().InjectFault("content.*", fault, 1);
    EXPECT_FALSE(Succeeds(Downloads::Start({"Woods"})));
    EXPECT_GT(Downloads::PendingBytes({"Woods"}), 0);
  }
  EXPECT_TRUE(Succeeds(Downloads::Start({"Woods"})));
}

}  // namespace
}  // namespace local
