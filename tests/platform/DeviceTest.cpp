/*
 * Exercises the device layer through static calls: profile, native bridge, address opening and
 * local notifications. These calls share process-wide state, so the plain tests begin with a
 * Sandbox, which resets the platform before and after them, while the scene test relies on the
 * engine fixture. Bridge messages are queued when sent and delivered by a later frame. A test that
 * changes a setting or the wall clock also puts it back itself.
 */
#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "engine/reflect/Describe.h"
#include "platform/Sandbox.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/NativeBridge.h"
#include "platform/messaging/LocalNotifications.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Device, TheProfileFollowsTheSettingsAndKeepsItsIdentity) {
  const Sandbox sandbox;
  const std::string id = Device::Profile().deviceId;
  EXPECT_EQ(Device::Profile().OperatingSystem(), "Android OS 13 / API-33");

  // A changed setting is followed by a reset before the profile is read again. The data folder
  // stays the same across that reset, and the identity must survive it.
  engine::Settings::Set("device.platform", "apple");
  Platform::Reset();
  EXPECT_EQ(Device::Profile().OperatingSystem(), "iOS 16.4");
  EXPECT_EQ(Device::Profile().deviceId, id);

  engine::Settings::Set("device.platform", "toaster");
  Platform::Reset();
  EXPECT_ANY_THROW(Device::Profile());
  // The sandbox unsets only its own data.dir, so without this line the unknown platform would
  // reach later tests.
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
    // A reply sent from inside a receiver waits for another frame: the single update below yields
    // Paid1 and Paid2, but no Echo3.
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
  // No object has this name. The message goes first to show that an undeliverable one does not
  // hold up the next.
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

TEST(LocalNotifications, KeepEveryTimeInTheDevicesZoneWhateverClockItCameFrom) {
  using engine::DateTime, engine::DateTimeKind, engine::WallClock;
  const Sandbox sandbox;
  // Restores the clock in its destructor, so that a failed ASSERT, which returns early, cannot
  // leave the fixed time behind.
  const struct TwoHoursEast {
    TwoHoursEast() { WallClock::Set(DateTime(2028, 6, 20, 8, 0, 0, DateTimeKind::Utc)); }
    ~TwoHoursEast() { WallClock::Reset(); }
  } clock;
  ASSERT_TRUE(WallClock::SetZone("GMT+02:00"));
  // The time as scheduled, and the text the file must hold for it. At two hours east, 09:00 UTC is
  // written as 11:00, while 12:00 local and an 11:00 of no stated kind keep their hour.
  struct Case {
    DateTime given;
    std::string written;
  };
  // A UTC time due in an hour is later than the local clock's ten o'clock reading, and is kept.
  const Case cases[] = {
      {DateTime(2028, 6, 20, 9, 0, 0, DateTimeKind::Utc), "2028-06-20T11:00:00.0000000+02:00"},
      {DateTime(2028, 6, 20, 12, 0, 0, DateTimeKind::Local), "2028-06-20T12:00:00.0000000+02:00"},
      {DateTime(2028, 6, 20, 11, 0, 0), "2028-06-20T11:00:00.0000000+02:00"},
  };
  for (const Case& each : cases)
    LocalNotifications::Schedule({.title = each.written, .deliveryTime = each.given});
  // Without a kind, 09:00 is read as local time, an hour before the clock's 10:00, so it is
  // dropped. Read as UTC it would be 11:00 here and would make the list one too long.
  LocalNotifications::Schedule(
      {.title = "past", .deliveryTime = DateTime(2028, 6, 20, 9, 0, 0)});  // 10:00 here

  const auto kept = files::TryRead(files::Join(Folders::Data(), "device/notifications.json"));
  ASSERT_TRUE(kept);
  const engine::Json list = engine::Json::Parse(*kept);
  ASSERT_EQ(list.Size(), std::size(cases));
  for (std::size_t i = 0; i < list.Size(); ++i) {
    EXPECT_EQ(list[i]["deliveryTime"].AsString(), cases[i].written);
    EXPECT_EQ(LocalNotifications::Pending()[i].deliveryTime.Kind(), DateTimeKind::Local);
  }
}

}  // namespace
}  // namespace platform
