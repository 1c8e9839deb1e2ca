#pragma once

#include "sdk/common/config/Config.h"
#include "sdk/common/context/ICommonContext.h"

namespace sdk::config {

/// Serves named configuration documents ("roots") from the configuration server, falling back to
/// the copy persisted last time or to the one shipped with the app.
class IConfigService {
 public:
  virtual ~IConfigService() = default;

  /// The first call for a root asks the server; later ones share its answer until `Refresh`. Always
  /// ask for one root with one type.
  template <class T>
  IFuture<ConfigPtr<T>> GetRoot(const std::string& root) {
    const RootType type{
        .create = []() -> ConfigRecordPtr { return std::make_shared<Config<T>>(); },
        .box =
            [](const ConfigRecordPtr& config) {
              return std::any(std::static_pointer_cast<Config<T>>(config));
            },
        .unbox = [](const std::any& boxed) -> ConfigRecordPtr {
          return sdk::detail::Unbox<ConfigPtr<T>>(boxed);
        },
    };
    return IFuture<ConfigPtr<T>>(GetRoot(root, type));
  }

  /// Makes the next `GetRoot` of every root ask the server again.
  virtual void Refresh() = 0;
  /// An older form; use `GetRoot` and `Refresh` instead.
  template <class T>
  IFuture<ConfigPtr<T>> OpenRoot(const std::string& root) {
    Refresh();
    return GetRoot<T>(root);
  }

  /// Adds to the context by which the server chooses a version.
  virtual void AddContextProvider(const ContextAccumulator::PlainProvider& provider) = 0;
  virtual void RemoveContextProvider(const ContextAccumulator::PlainProvider& provider) = 0;

 protected:
  /// All that the service needs to know of a root's type.
  struct RootType {
    ConfigRecordPtr (*create)();
    std::any (*box)(const ConfigRecordPtr&);
    ConfigRecordPtr (*unbox)(const std::any&);
  };

  virtual FutureState GetRoot(const std::string& root, const RootType& type) = 0;
};

}  // namespace sdk::config
