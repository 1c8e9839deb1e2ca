#pragma once

#include <memory>

namespace platform::detail {

/// The one registered implementation of a phone plug-in's interface, and its instance, made at
/// first use.
template <class Interface>
struct PluginSlot {
  static PluginSlot& Get() {
    static PluginSlot slot;
    return slot;
  }
  static std::shared_ptr<Interface> Instance() {
    PluginSlot& slot = Get();
    if (!slot.instance && slot.factory) slot.instance = slot.factory();
    return slot.instance;
  }
  static bool Register(typename Interface::Factory factory) {
    Get().factory = std::move(factory);
    return true;
  }
  static void Reset() { Get().instance.reset(); }

  typename Interface::Factory factory;
  std::shared_ptr<Interface> instance;
};

}  // namespace platform::detail
