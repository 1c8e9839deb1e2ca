#include "platform/device/NativeBridge.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace local {

namespace {

namespace files = platform::files;
using engine::Json;
using platform::NativeArguments;

/// The phone's provider of the user id that the publisher's apps share. Its file lies outside the
/// SDKs' folder, so the id outlasts their data.
class MarroProvider : public platform::NativeObject {
 public:
  MarroProvider() {
    const std::string file = files::Join(platform::Folders::Data(), "device/shared-user-id");
    Define("getMarro", [file](const NativeArguments&) {
      const std::optional<std::string> id = files::TryRead(file);
      return id ? Json(*id) : Json();
    });
    Define("putMarro", [file](const NativeArguments& arguments) {
      const Json& id = arguments.at(0);
      id.IsNull() ? files::Delete(file) : files::Write(file, id.AsString());
      return Json();
    });
  }
};

[[maybe_unused]] const bool kRegistered = platform::NativeBridge::RegisterClass(
    "com.orvane.providermanager.MarroManager",
    [](const NativeArguments&) { return std::make_shared<MarroProvider>(); });

}  // namespace

}  // namespace local
