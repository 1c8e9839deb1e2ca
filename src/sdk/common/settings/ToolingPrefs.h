#pragma once

#include "sdk/common/json/JsonTable.h"

namespace sdk {

// Settings of the editor tooling. They load with the common preferences and do nothing in the app.

struct PackageManagerPrefs {
  static constexpr float MinDividerPosition = 425;
  void DescribeJson(JsonTable& table) { table.Member("dividerPosition", DividerPosition); }

  float DividerPosition = MinDividerPosition;
};

struct CommonSettingsDialogPrefs {
  static constexpr float SliderMargin = 150;
  void DescribeJson(JsonTable& table) { table.Member("dividerPosition", DividerPosition); }

  float DividerPosition = SliderMargin;
};

struct PackageCatalogRepo {
  void DescribeJson(JsonTable& table) { table.Member("name", Name).Member("legacy", Legacy); }

  std::string Name;
  bool Legacy = false;
};

struct PackageCatalogPrefs {
  void DescribeJson(JsonTable& table) {
    table.Member("artifactoryUri", ArtifactoryUri)
        .Member("httpTimeout", HttpTimeout)
        .Member("artifactoryRepos", Repos)
        .Member("includePrereleaseVersions", IncludePrereleaseVersions);
  }

  std::string ArtifactoryUri = "https://packages.quillmoor.test/api";
  std::optional<int> HttpTimeout;  ///< Milliseconds.
  std::vector<PackageCatalogRepo> Repos{{.Name = "qvpm-release-local"}};
  bool IncludePrereleaseVersions = false;
};

struct EnginePackage {
  void DescribeJson(JsonTable& table) { table.Member("name", Name).Member("version", Version); }

  std::string Name;
  std::string Version;
};

struct UltToolPrefs {
  void DescribeJson(JsonTable& table) {
    table.Member("excludedPackages", ExcludedList)
        .Member("matchPackages", MatchList)
        .Member("useExclude", UseExcludeList);
  }

  std::vector<EnginePackage> ExcludedList;
  std::vector<EnginePackage> MatchList;
  bool UseExcludeList = false;
};

}  // namespace sdk
