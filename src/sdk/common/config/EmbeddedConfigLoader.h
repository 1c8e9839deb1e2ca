#pragma once

#include <functional>
#include "sdk/common/json/JsonTable.h"

namespace sdk::config {

/// Gives the copy of a root's contents that ships with the app.
class IEmbeddedConfigLoader {
 public:
  /// Throws when contents do not fit the type that they are wanted as.
  using Check = std::function<void(const Json& contents)>;

  virtual ~IEmbeddedConfigLoader() = default;
  /// A new tree each time. Null when there is no copy, or it is malformed, which is logged.
  virtual Json Load(const std::string& root, const Check& check) const = 0;
};

/// Reads the text resource "<path>/<root>".
class EngineEmbeddedConfigLoader final : public IEmbeddedConfigLoader {
 public:
  explicit EngineEmbeddedConfigLoader(const std::string& path)
      : _path(path.substr(path.starts_with('/') ? 1 : 0)) {}
  Json Load(const std::string& root, const Check& check) const override;

 private:
  std::string _path;
};

/// Reads the file "<path>/<root>.json".
class TestEmbeddedConfigLoader final : public IEmbeddedConfigLoader {
 public:
  explicit TestEmbeddedConfigLoader(std::string path) : _path(std::move(path)) {}
  Json Load(const std::string& root, const Check& check) const override;

 private:
  std::string _path;
};

class NullEmbeddedConfigLoader final : public IEmbeddedConfigLoader {
 public:
  Json Load(const std::string&, const Check&) const override { return {}; }
};

}  // namespace sdk::config
