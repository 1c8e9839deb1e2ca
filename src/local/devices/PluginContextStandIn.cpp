#include "platform/device/NativeBridge.h"

namespace local {
namespace {

using platform::NativeArguments;

/// The publisher's plug-in core on the phone: a context that its features are given, and through
/// which they answer the scene object named when it was made.
class PluginContextStandIn : public platform::NativeObject {
 public:
  explicit PluginContextStandIn(std::string receiver) : _receiver(std::move(receiver)) {
    Define("getName", [this](const NativeArguments&) { return engine::Json(_receiver); });
  }

 private:
  std::string _receiver;
};

[[maybe_unused]] const bool kRegistered = platform::NativeBridge::RegisterClass(
    "com.orvane.kq.plugin.core.engine.EnginePluginContext", [](const NativeArguments& arguments) {
      return std::make_shared<PluginContextStandIn>(arguments.at(0).AsString());
    });

}  // namespace
}  // namespace local
