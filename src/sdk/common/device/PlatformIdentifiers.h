/*
 * Defines identifiers that pair a kind with a text, sources that read them, and factories that
 * cache what a source gives and hand it out in a future. The factory asks its source through one
 * interface, so it works alike for Android and for a source that knows nothing. Listeners of
 * IdentifiersChanged must ask the factory again, as the event carries no value.
 */
#pragma once

#include "engine/core/Event.h"
#include "sdk/common/executor/IExecutor.h"
#include "sdk/common/json/JsonTable.h"

namespace sdk {

enum class DeviceIdType { Unknown, AppleIdfv, AndroidId };
enum class AdvertisingIdType { Unknown, AppleIdfa, GoogleAdvertisingId, AmazonAdvertisingId };

/// An identifier and its kind. The default one is unknown.
template <class Kind>
struct Identifier {
  // Keeps kind and id consistent: an unknown kind or an empty id gives the default identifier.
  // Create(AndroidId, "") is therefore Unknown without an id, and equals UnknownDeviceId.
  static Identifier Create(Kind type, const std::string& id) {
    return type == Kind::Unknown || id.empty() ? Identifier() : Identifier{type, id};
  }
  std::string ToString() const {
    return Json::Object({{"Type", engine::EnumName(Type)}, {"Id", ToJsonTree(Id)}}).Dump();
  }
  bool operator==(const Identifier&) const = default;

  Kind Type = Kind::Unknown;
  std::optional<std::string> Id;
};

using DeviceId = Identifier<DeviceIdType>;
using AdvertisingId = Identifier<AdvertisingIdType>;
// Inline, so that the whole program shares one object.
inline const DeviceId UnknownDeviceId;
inline const AdvertisingId UnknownAdvertisingId;

struct PlatformIdentifiers {
  // The prefix is needed because the member hides the type of the same name.
  sdk::DeviceId DeviceId;
  sdk::AdvertisingId AdvertisingId;
};

/// Reads the identifiers from the phone.
class IPlatformIdentifiersNative {
 public:
  virtual ~IPlatformIdentifiersNative() = default;
  virtual sdk::DeviceId DeviceId() const = 0;
  virtual sdk::AdvertisingId AdvertisingId() const = 0;
};

/// Android's identifiers. A player who limits ad tracking has an unknown advertising id.
class GooglePlatformIdentifiersNative final : public IPlatformIdentifiersNative {
 public:
  sdk::DeviceId DeviceId() const override;
  sdk::AdvertisingId AdvertisingId() const override;
};

// Returns default identifiers, which compare equal to the unknown constants.
class UnknownPlatformIdentifiersNative final : public IPlatformIdentifiersNative {
 public:
  sdk::DeviceId DeviceId() const override { return {}; }
  sdk::AdvertisingId AdvertisingId() const override { return {}; }
};

class IPlatformIdentifiersFactory {
 public:
  virtual ~IPlatformIdentifiersFactory() = default;
  virtual IFuture<PlatformIdentifiers> GetPlatformIdentifiers() = 0;
  virtual sdk::DeviceId DeviceId() const = 0;
  /// Has the advertising id read anew, and raises `IdentifiersChanged`.
  virtual void Refresh() = 0;

  engine::Event<> IdentifiersChanged;
};

/// Reads the device id once, and the advertising id once between refreshes.
class PlatformIdentifiersFactory : public IPlatformIdentifiersFactory {
 public:
  PlatformIdentifiersFactory(std::shared_ptr<IPlatformIdentifiersNative> nativeIds,
                             ExecutorPtr executor);

  IFuture<PlatformIdentifiers> GetPlatformIdentifiers() override;
  // Available at once, without a future, because the constructor has already read it.
  sdk::DeviceId DeviceId() const override { return _deviceId; }
  void Refresh() override;

 private:
  // Must stay declared before _deviceId, whose initialiser calls through it: members are
  // initialised in the order of declaration.
  std::shared_ptr<IPlatformIdentifiersNative> _nativeIds;
  ExecutorPtr _executor;
  sdk::DeviceId _deviceId;
  // Empty until the first request and again after a refresh. An unknown advertising id is kept
  // too, so a failed read is not repeated by itself.
  std::optional<PlatformIdentifiers> _identifiers;
};

/// Knows neither identifier.
class NullPlatformIdentifiersFactory final : public PlatformIdentifiersFactory {
 public:
  // Inherits the caching and the event: a refresh still raises IdentifiersChanged, though both ids
  // stay unknown.
  explicit NullPlatformIdentifiersFactory(ExecutorPtr executor)
      : PlatformIdentifiersFactory(std::make_shared<UnknownPlatformIdentifiersNative>(),
                                   std::move(executor)) {}
};

}  // namespace sdk
