#pragma once

#include <memory>
#include <optional>
#include <string>

namespace sdk::marro {

class IMarroLocalPersister;
class IMarroNative;

/// An id, or none.
using Marro = std::optional<std::string>;

/// The user id that the publisher's apps share on one device.
class IMarroService {
 public:
  virtual ~IMarroService() = default;
  virtual Marro GetMarro() = 0;
  /// The id to know the user by: the shared one, unless the user is restricted.
  virtual Marro GetIdentifier() = 0;
  virtual Marro GenerateNewMarroForTestingOnly() = 0;
};

/// Gives under-age users an id that is not shared with other apps.
class IMarroCoppa {
 public:
  virtual ~IMarroCoppa() = default;
  virtual Marro RestrictedDeviceId() const = 0;
};

class NullMarroCoppa final : public IMarroCoppa {
 public:
  Marro RestrictedDeviceId() const override { return std::nullopt; }
};

/// Looks for the id in memory, the local store and the phone's provider, and makes one last of all.
class MarroService : public IMarroService {
 public:
  /// Reads the id and adds it to the common context, once for each live scope.
  static void Init();
  /// Calls `Init` first.
  static std::shared_ptr<IMarroService> Service();

  MarroService(std::shared_ptr<IMarroNative> native, std::shared_ptr<IMarroCoppa> coppa,
               std::shared_ptr<IMarroLocalPersister> persister)
      : _marroNativeImpl(std::move(native)),
        _coppa(std::move(coppa)),
        _persister(std::move(persister)) {}

  Marro GetMarro() override;
  Marro GetIdentifier() override;
  Marro GenerateNewMarroForTestingOnly() override;

 private:
  void AskProvider();

  std::shared_ptr<IMarroNative> _marroNativeImpl;
  std::shared_ptr<IMarroCoppa> _coppa;
  std::shared_ptr<IMarroLocalPersister> _persister;
  Marro _marro;
};

/// The service as the engine's builds make it.
class EngineMarroService final : public MarroService {
 public:
  using MarroService::MarroService;
};

/// An older entry point; use `MarroService::Service` instead.
struct MarroManager {
  static Marro GetMARRO() { return MarroService::Service()->GetMarro(); }
};

}  // namespace sdk::marro
