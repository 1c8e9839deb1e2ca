#pragma once

#include "engine/core/Event.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/utils/Error.h"

namespace sdk::config {

/// A root could not be fetched or applied.
struct ConfigException : Exception {
  using Exception::Exception;
};

/// One version of a configuration root, apart from the type of its contents. A config that came
/// from the embedded copy alone has no root, token, hash or fingerprint.
class ConfigRecord {
 public:
  virtual ~ConfigRecord() = default;

  /// Empties the contents and lets the service drop its hold. Acts once.
  void Dispose();
  bool IsDisposed() const { return _disposed; }
  /// Compact JSON.
  std::string ToString() const;
  /// Takes the head of a served or stored document.
  void ReadHead(const Json& document);
  /// Throws when the JSON does not fit the type.
  virtual void ReadContents(const Json& contents) = 0;

  std::optional<std::string> Root;
  std::optional<std::string> Token;
  std::optional<std::string> Hash;
  std::optional<std::string> Fingerprint;
  bool FromCache = false;  ///< Read from the persisted copy.
  engine::Event<ConfigRecord&> OnDispose;

 protected:
  virtual Json WriteContents() const = 0;
  virtual void ClearContents() = 0;

 private:
  bool _disposed = false;
};

/// `T` is a `Json`, a record with `DescribeJson`, or anything that the engine's reflection reads.
template <class T>
class Config final : public ConfigRecord {
 public:
  void ReadContents(const Json& contents) override { Populate(contents, Contents); }

  T Contents{};

 private:
  Json WriteContents() const override { return ToJsonTree(Contents); }
  void ClearContents() override { Contents = T{}; }
};

using ConfigRecordPtr = std::shared_ptr<ConfigRecord>;
template <class T>
using ConfigPtr = std::shared_ptr<Config<T>>;

/// The stored form of a config: its head, and the given contents under "_contents".
Json StoredDocument(const ConfigRecord& config, const Json& contents);

}  // namespace sdk::config
