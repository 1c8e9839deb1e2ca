#pragma once

#include "sdk/common/json/JsonTable.h"

namespace sdk {

// Settings of the editor tooling. They load with the common preferences and do nothing in the app.
// Each `Load` says whether it found or made something that the preferences should save.

struct PackageManagerPrefs {
  static constexpr float MinDividerPosition = 425;
  void DescribeJson(JsonTable& table) { table.Member("dividerPosition", DividerPosition); }
  /// Whether the editor's preferences hold "pacakgeManager" (spelled so).
  bool Load();

  float DividerPosition = MinDividerPosition;
};

struct CommonSettingsDialogPrefs {
  static constexpr float SliderMargin = 150;
  void DescribeJson(JsonTable& table) { table.Member("dividerPosition", DividerPosition); }
  /// Whether the editor's preferences hold "commonSettingsDialog".
  bool Load();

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
  /// Fills the object from the editor's "packageCatalog", if there is one; either way a catalog
  /// without repositories gets the default one.
  bool Load();
  void SetDefaults();

  static constexpr const char* DefaultUri = "https://packages.quillmoor.test/api";

  std::string ArtifactoryUri = DefaultUri;
  std::optional<int> HttpTimeout;  ///< Milliseconds.
  std::optional<std::vector<PackageCatalogRepo>> Repos;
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
  /// Makes each missing list: true when one was missing, the excluded one first.
  bool Load();

  std::optional<std::vector<EnginePackage>> ExcludedList;
  std::optional<std::vector<EnginePackage>> MatchList;
  bool UseExcludeList = false;
};

}  // namespace sdk
