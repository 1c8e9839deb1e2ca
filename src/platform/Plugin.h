#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace platform {

/// The base of a phone plug-in's interface: the one implementation that the build registers, and
/// its instance, made at first use. `class SupportDesk : public Plugin<SupportDesk> { ... };`
template <class Interface>
class Plugin {
 public:
  using Factory = std::function<std::shared_ptr<Interface>()>;

  /// The plug-in of this build, made at first use; none where no implementation is registered.
  static std::shared_ptr<Interface> Instance() {
    Slot& slot = TheSlot();
    if (!slot.instance && slot.factory) slot.instance = slot.factory();
    return slot.instance;
  }
  /// Returns true, so that an implementation can register itself while initialising a static.
  static bool Register(Factory factory) {
    TheSlot().factory = std::move(factory);
    return true;
  }
  /// Registers an implementation made with no arguments:
  /// `const bool kRegistered = AdNetwork::Register<AdNetworkStandIn>();`.
  template <std::derived_from<Interface> Implementation>
  static bool Register() {
    return Register([] { return std::make_shared<Implementation>(); });
  }
  /// Forgets the instance, so that the next use makes a new one.
  static void Reset() { TheSlot().instance.reset(); }

 private:
  struct Slot {
    Factory factory;
    std::shared_ptr<Interface> instance;
  };
  static Slot& TheSlot() {
    static Slot slot;
    return slot;
  }
};

}  // namespace platform
