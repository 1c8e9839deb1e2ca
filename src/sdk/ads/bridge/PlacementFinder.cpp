/*
 * Chooses the ad placement id that answers a request, and sorts tables of JSON values by a textual
 * order. A request is narrowed to its ad type, then matched by name or by nearness to the targets,
 * and drops to a default for that type when this yields no id. These lookups read the shared
 * `Placements` list, so it has to be set up before they can find anything. The row sorting at the
 * end stands apart from that path.
 */
#include "sdk/ads/bridge/PlacementFinder.h"

#include <cmath>
#include "engine/text/Strings.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::ads::bridge {
namespace {

const Logger& Log = LoggerManager::GetLogger(
    "Orvane.IronSourceBridgeSdk.PlacementFinder.IronSourcePlacementFinder");

// Gives the number when `EnumName` has no text, so the log line still identifies the type.
std::string TypeText(AdType type) {
  const std::string name(engine::EnumName(type));
  return name.empty() ? std::to_string(static_cast<int>(type)) : name;
}

}  // namespace

std::vector<Placement> PlacementExtensions::MatchWithAdType(
    const std::vector<Placement>& placements, AdType type) {
  std::vector<Placement> matching;
  for (const Placement& placement : placements) {
    // Placements without metadata drop out here, which is why the code working on the result may
    // dereference `Metadata` unchecked.
    if (placement.Metadata && placement.Metadata->AdType == type) matching.push_back(placement);
  }
  return matching;
}

std::vector<Placement> PlacementExtensions::OrderBySkipSeconds(std::vector<Placement> placements) {
  // Sorts from longest to shortest, so the caller finds the shortest skip time at the back. Each
  // element must have metadata.
  std::ranges::stable_sort(placements, std::greater<>(),
                           [](const Placement& each) { return each.Metadata->SkipAfterSeconds; });
  return placements;
}

std::vector<Placement> PlacementExtensions::OrderByFloorPrice(std::vector<Placement> placements) {
  std::ranges::stable_sort(placements, std::greater<>(),
                           [](const Placement& each) { return each.Metadata->FloorPrice; });
  return placements;
}

std::optional<std::string> IronSourcePlacementFinder::GetPlacementIdBySearchOptions(
    AdType type, const AdSearchOptions* options) const {
  if (!Placements || Placements->empty()) {
    Log.Error("There's no placement in settings, please double check the AdSetting.Placements.");
    return std::nullopt;
  }
  if (options) {
    // A search that ends without an id, even for a placement asked for by name, goes on to the
    // fallback instead of failing the request.
    if (auto found = Search(type, *options)) return found;
  }
  return Fallback(type);
}

std::optional<std::string> IronSourcePlacementFinder::Search(AdType type,
                                                             const AdSearchOptions& options) const {
  const std::vector<Placement> ofType = PlacementExtensions::MatchWithAdType(*Placements, type);
  if (options.TargetPlacementName) {
    for (const Placement& placement : ofType) {
      if (placement.Metadata->Name == options.TargetPlacementName) return placement.Id;
    }
    // An unknown name ends the search here; the floor price and skip time targets are not tried in
    // its place.
    return std::nullopt;
  }
  const Placement* best = nullptr;
  const auto distance = [&](const Placement& each) {
    const double price = std::fabs(each.Metadata->FloorPrice - options.TargetFloorPrice);
    const int skip =
        type == AdType::Interstitial
            ? std::abs(each.Metadata->SkipAfterSeconds - options.TargetInterstitialSkipTime)
            : 0;
    // Pairs compare the skip gap first and the price gap only on a tie. With targets of 5 seconds
    // and 1.0, an interstitial at 5 seconds and 3.0 scores (0, 2.0) and beats one at 6 seconds and
    // 1.0, which scores (1, 0.0). For other types the first part is 0, so price alone decides.
    return std::pair(skip, price);
  };
  for (const Placement& placement : ofType) {
    // The strict comparison keeps the earlier placement on equal distance. `best` points into
    // `ofType`, which must stay unchanged during the loop.
    if (!best || distance(placement) < distance(*best)) best = &placement;
  }
  return best ? best->Id : std::nullopt;
}

std::optional<std::string> IronSourcePlacementFinder::Fallback(AdType type) const {
  // `None` gives up without logging, whereas a type with no branch below ends in the error.
  if (type == AdType::None) return std::nullopt;
  const std::vector<Placement> ofType = PlacementExtensions::MatchWithAdType(*Placements, type);
  std::optional<std::string> chosen;
  if (type == AdType::Interstitial) {
    const auto ordered = PlacementExtensions::OrderBySkipSeconds(ofType);
    // The order is descending, so the back is the shortest skip time, and the last listed one
    // among equals. The other branch takes the lowest floor price the same way.
    if (!ordered.empty()) chosen = ordered.back().Id;
  } else if (type == AdType::Banner || type == AdType::RewardedVideo) {
    const auto ordered = PlacementExtensions::OrderByFloorPrice(ofType);
    if (!ordered.empty()) chosen = ordered.back().Id;
  }
  if (!chosen) {
    Log.Error("There's no fallback placement ID for " + TypeText(type) +
              ", please double check the AdSetting.Placements.");
  }
  return chosen;
}

std::shared_ptr<PlacementMetadata> IronSourcePlacementFinder::GetPlacementMetadataById(
    const std::string& id) const {
  if (!Placements) return nullptr;
  for (const Placement& placement : *Placements) {
    // The first match ends the search even if its metadata is null, so a null result does not
    // prove that the id is unknown.
    if (placement.Id == id) return placement.Metadata;
  }
  return nullptr;
}

std::optional<std::string> LinqExtensions::SearchProperty(const Row& row, const std::string& name) {
  const std::string wanted = engine::strings::ToLower(name);
  for (const auto& [key, value] : row) {
    // Returns the row's own spelling, which `at` needs afterwards. The map is sorted, so of
    // "Price" and "price" the capital one is found first.
    if (engine::strings::ToLower(key) == wanted) return key;
  }
  return std::nullopt;
}

std::vector<LinqExtensions::Row> LinqExtensions::OrderBy(std::vector<Row> rows,
                                                         const std::string& order) {
  struct Key {
    std::vector<std::string> path;
    bool descending = false;
  };
  std::vector<Key> keys;
  for (const std::string& raw : engine::strings::Split(order, ',')) {
    const std::string item(engine::strings::Trim(raw));
    if (item.empty()) continue;
    const std::string upper = engine::strings::ToUpper(item);
    const std::string path = item.substr(0, item.find(' '));
    // "price desc, store.name" becomes the path [price] descending and the path [store, name]
    // ascending.
    keys.push_back({engine::strings::Split(path, '.'), upper.ends_with("DESC")});
  }
  // A path that the rows do not have is left out.
  const auto resolve = [](const Row& row,
                          const std::vector<std::string>& path) -> std::optional<Json> {
    const Row* level = &row;
    Json value;
    Row nested;
    for (size_t index = 0; index < path.size(); ++index) {
      const auto name = SearchProperty(*level, path[index]);
      if (!name) return std::nullopt;
      value = level->at(*name);
      if (index + 1 < path.size()) {
        if (!value.IsObject()) return std::nullopt;
        // From the second step on, `level` already points at `nested`, so `value` has to be taken
        // from it before this clear.
        nested.clear();
        for (const auto& [member, inner] : value.Members()) nested[member] = inner;
        level = &nested;
      }
    }
    return value;
  };
  // The first row alone decides which keys stay. The empty check comes first so that `rows[0]` is
  // not touched when there are no rows.
  std::erase_if(keys, [&](const Key& key) { return rows.empty() || !resolve(rows[0], key.path); });
  std::ranges::stable_sort(rows, [&](const Row& left, const Row& right) {
    for (const Key& key : keys) {
      const Json a = resolve(left, key.path).value_or(Json());
      const Json b = resolve(right, key.path).value_or(Json());
      // Two numbers compare by value, putting 9 before 10; other pairs compare by their dumped
      // text.
      const bool less =
          a.IsNumber() && b.IsNumber() ? a.AsDouble() < b.AsDouble() : a.Dump() < b.Dump();
      const bool greater =
          a.IsNumber() && b.IsNumber() ? a.AsDouble() > b.AsDouble() : a.Dump() > b.Dump();
      // A tie moves on to the next key. Rows that tie on all keys keep their input order, as the
      // sort is stable.
      if (less || greater) return key.descending ? greater : less;
    }
    return false;
  });
  return rows;
}

}  // namespace sdk::ads::bridge
