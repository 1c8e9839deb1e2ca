#pragma once

#include <any>
#include <functional>
#include "sdk/ads/AdConfig.h"

namespace sdk::ads::bridge {

/// Picks the network placement for a request's ad type and search options.
class IronSourcePlacementFinder {
 public:
  /// The list is kept by reference, as the configuration holds it.
  void SetupPlacements(std::shared_ptr<const std::vector<Placement>> placements) {
    Placements = std::move(placements);
  }
  std::optional<std::string> GetPlacementIdBySearchOptions(AdType type,
                                                           const AdSearchOptions* options) const;
  std::shared_ptr<PlacementMetadata> GetPlacementMetadataById(const std::string& id) const;

  std::shared_ptr<const std::vector<Placement>> Placements;

 private:
  std::optional<std::string> Search(AdType type, const AdSearchOptions& options) const;
  std::optional<std::string> Fallback(AdType type) const;
};

/// The finder's filtering and ordering; each keeps its input's order where keys tie.
class PlacementExtensions {
 public:
  static std::vector<Placement> MatchWithAdType(const std::vector<Placement>& placements,
                                                AdType type);
  static std::vector<Placement> OrderBySkipSeconds(std::vector<Placement> placements);
  static std::vector<Placement> OrderByFloorPrice(std::vector<Placement> placements);
};

/// Orders rows by named properties, as "price desc, name". Rows are tables of named values; a
/// path with dots walks nested tables.
class LinqExtensions {
 public:
  using Row = std::map<std::string, Json>;

  /// The first name that equals `name` ignoring case.
  static std::optional<std::string> SearchProperty(const Row& row, const std::string& name);
  static std::vector<Row> OrderBy(std::vector<Row> rows, const std::string& order);
};

}  // namespace sdk::ads::bridge
