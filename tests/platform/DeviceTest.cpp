#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include "engine/reflect/Describe.h"
#include "platform/Sandbox.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/NativeBridge.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Device, TheProfileFollowsTheSettingsAndKeepsItsIdentity) {
  const Sandbox sandbox;
  const std::string id = Device::Profile().deviceId;
  EXPECT_EQ(Device::Profile().OperatingSystem(), "Android OS 13 / API-33");

  engine::Settings::Set("device.platform", "apple");
  Platform::Reset();
  EXPECT_EQ(Device::Profile().OperatingSystem(), "iOS 16.4");
  EXPECT_EQ(Device::Profile().deviceId, id);

  engine::Settings::Set("device.platform", "toaster");
  Platform::Reset();
  EXPECT_ANY_THROW(Device::Profile());
  engine::Settings::Unset("device.platform");
}

TEST(NativeBridge, CallsByNameAndFailsAsNativeErrors) {
  const Sandbox sandbox;
  const char* plugin = "com.pelvar.tarnwell.utils.EnvironmentManager";
  Device::Profile().locale = "nb_NO";
  EXPECT_EQ(NativeBridge::CallStatic(plugin, "getDeviceLanguage").AsString(), "nb");
  EXPECT_THROW(NativeBridge::CallStatic(plugin, "showAlert"), NativeError);
  EXPECT_THROW(NativeBridge::CallStatic(plugin, "absent"), NativeError);
  EXPECT_THROW(NativeBridge::Create("absent"), NativeError);
}

TEST(NativeBridge, MessagesArriveInOrderInALaterFrame) {
  const Sandbox sandbox;
  std::vector<std::string> received;
  NativeBridge::SetReceiver("Shop", [&](const std::string& method, const std::string& message) {
    received.push_back(method + message);
    if (message == "1") NativeBridge::SendMessage("Shop", "Echo", "3");
  });
  NativeBridge::SendMessage("Shop", "Paid", "1");
  NativeBridge::SendMessage("Shop", "Paid", "2");
  EXPECT_TRUE(received.empty());
  Platform::Update();
  EXPECT_THAT(received, ElementsAre("Paid1", "Paid2"));
}

class NativeMailbox : public engine::Component {
  ENGINE_TYPE(NativeMailbox, engine::Component)

 public:
  void Receive(const std::string& message) { received += message; }

  std::string received;
};

ENGINE_DESCRIBE(NativeMailbox) { ENGINE_METHODS(Receive); }

using NativeMessages = EngineTest;

TEST_F(NativeMessages, ReachASceneObjectThroughTheFrameLoop) {
  const auto mailbox = engine::SceneObject::Create("Mailbox")->AddComponent<NativeMailbox>();
  NativeBridge::SendMessage("Nobody", "Receive", "lost");
  NativeBridge::SendMessage("Mailbox", "Receive", "hello");
  Step();
  EXPECT_EQ(mailbox->received, "hello");
}

TEST(AddressOpener, OpensOnlyWebMailAndStoreAddresses) {
  const Sandbox sandbox;
  for (const char* bad : {"file:///etc/passwd", "--help", "ssh://host", "https://a.test/\nb", ""}) {
    EXPECT_FALSE(AddressOpener::Open(bad)) << bad;
  }
  EXPECT_TRUE(AddressOpener::Open("market://details?id=game"));
  EXPECT_THAT(AddressOpener::Opened(), ElementsAre("market://details?id=game"));
}

}  // namespace
}  // namespace platform
