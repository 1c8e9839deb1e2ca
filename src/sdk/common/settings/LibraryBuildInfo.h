#pragma once

#include "sdk/common/json/JsonTable.h"

namespace sdk {

/// The name, version and build time of one SDK library.
struct BuildInfo {
  using Versions = engine::OrderedMap<std::string, std::string>;
  void DescribeJson(JsonTable& table);

  std::string Name;
  std::string Version;
  std::optional<int64_t> BuildTime;  ///< Milliseconds since 1970.
  std::optional<std::string> Organization;
  std::optional<Versions> Dependencies;
  std::optional<Versions> OptionalDependencies;
};

/// The record of every library of the family; the list is in sdk/OrvaneBuildInfo.cpp.
std::vector<BuildInfo> OrvaneBuildInfo();

/// The SDK libraries of this app, listed once for each app version and kept in a file.
class LibraryBuildInfo {
 public:
  using Libraries = engine::OrderedMap<std::string, BuildInfo>;

  /// With an empty `storePath` no file is kept.
  LibraryBuildInfo(std::string appVersion, const std::string& storePath);

  std::vector<BuildInfo> Get() { return List().Values(); }
  /// An unknown library throws.
  const BuildInfo& ForAssembly(const std::string& name) { return List().at(name); }

 private:
  const Libraries& List();
  std::optional<Libraries> ReadStored() const;
  void Store() const;

  std::string _appVersion;
  std::string _file;
  std::optional<Libraries> _list;
};

}  // namespace sdk
