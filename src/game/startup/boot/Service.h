#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "game/Game.h"

namespace quillmoor {

/// The registry of the game's plain services. A service is found only under the type that it was
/// registered with, whatever its own class.
class Service {
 public:
  /// Registers once; a second registration of the type throws. Name the type: `Set<IFoo>(foo)`.
  template <class T>
  static void Set(std::type_identity_t<Shared<T>> instance) {
    Register(SlotOf<T>(), std::move(instance));
  }

  /// The registered service, or none. `T` need only be declared.
  template <class T>
  static Shared<T> Get() {
    return std::static_pointer_cast<T>(SlotOf<T>().instance);
  }

  template <class T>
  static bool IsSet() {
    return SlotOf<T>().instance != nullptr;
  }

  /// Unregisters every service, the newest first.
  static void ResetAll();

 private:
  /// The slot of one service type.
  struct ServiceWrapper {
    void Unset() { instance.reset(); }

    std::shared_ptr<void> instance;
  };

  template <class T>
  static ServiceWrapper& SlotOf() {
    // Never destroyed: at exit, services would otherwise end in no particular order.
    static ServiceWrapper& slot = *new ServiceWrapper;
    return slot;
  }

  static void Register(ServiceWrapper& slot, std::shared_ptr<void> instance);

  static inline std::vector<ServiceWrapper*> serviceWrapperList;  ///< In order of registration.
};

}  // namespace quillmoor
