#pragma once

#include <vector>
#include "sdk/common/json/JsonTable.h"
#include "sdk/common/settings/ServiceSettings.h"
#include "sdk/common/utils/Error.h"

namespace sdk::ads {

/// The kind of an ad; logged by name.
enum class AdType { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3 };
enum class BannerPosition { Bottom = 0, Top = 1 };

/// What a placement serves. Equal when every field is; NaN floor prices are equal too.
class PlacementMetadata {
 public:
  PlacementMetadata() = default;
  PlacementMetadata(ads::AdType adType, std::string name, int skipAfterSeconds, float floorPrice)
      : AdType(adType),
        Name(std::move(name)),
        SkipAfterSeconds(skipAfterSeconds),
        FloorPrice(floorPrice) {}

  bool operator==(const PlacementMetadata& other) const;
  int32_t Hash() const;
  void DescribeJson(JsonTable& table);

  ads::AdType AdType = ads::AdType::None;  ///< By number in JSON.
  std::optional<std::string> Name;
  int SkipAfterSeconds = 0;
  float FloorPrice = 0;
};

/// One network placement (ad unit).
class Placement {
 public:
  Placement() = default;
  Placement(std::optional<std::string> id, std::shared_ptr<PlacementMetadata> metadata)
      : Id(std::move(id)), Metadata(std::move(metadata)) {}
  void DescribeJson(JsonTable& table) { table.Member("id", Id).Member("metadata", Metadata); }

  std::optional<std::string> Id;
  std::shared_ptr<PlacementMetadata> Metadata;
};

/// What a trigger asks of a placement.
class AdSearchOptions {
 public:
  /// Read from JSON: everything zero.
  AdSearchOptions() = default;
  AdSearchOptions(int skipTime, float floorPrice, std::optional<std::string> placementName)
      : TargetInterstitialSkipTime(skipTime),
        TargetFloorPrice(floorPrice),
        TargetPlacementName(std::move(placementName)) {}
  static std::shared_ptr<AdSearchOptions> Wanted(int skipTime = 15, float floorPrice = 0.01f,
                                                 std::optional<std::string> name = std::nullopt) {
    return std::make_shared<AdSearchOptions>(skipTime, floorPrice, std::move(name));
  }
  static std::shared_ptr<AdSearchOptions> FromPlacementMetadata(const PlacementMetadata& metadata) {
    return Wanted(metadata.SkipAfterSeconds, metadata.FloorPrice, metadata.Name);
  }
  void DescribeJson(JsonTable& table) {
    table.Member("target_interstitial_skip_time", TargetInterstitialSkipTime)
        .Member("target_floor_price", TargetFloorPrice)
        .Member("target_placement_name", TargetPlacementName);
  }

  int TargetInterstitialSkipTime = 0;
  float TargetFloorPrice = 0;
  std::optional<std::string> TargetPlacementName;
};

/// A named moment of the game at which it asks for ads.
class Trigger {
 public:
  void DescribeJson(JsonTable& table) {
    table.Member("name", Name)
        .Member("is_available", IsAvailable)
        .Member("reward_ad_daily_cap", RewardAdDailyCap)
        .Member("ad_search_options", AdSearchOptions);
  }

  std::string Name;
  bool IsAvailable = false;
  int RewardAdDailyCap = 0;  ///< 0 means no cap.
  std::shared_ptr<ads::AdSearchOptions> AdSearchOptions;
};

/// The placements the SDK may use and the triggers the game asks for ads by.
class AdConfig {
 public:
  void DescribeJson(JsonTable& table) {
    table.Member("placements", Placements).Member("triggers", Triggers);
  }

  std::optional<std::vector<Placement>> Placements;
  std::optional<std::vector<Trigger>> Triggers;
};

using AdConfigPtr = std::shared_ptr<AdConfig>;

class AdSettings final : public ServiceSettings {
 public:
  void DescribeJson(JsonTable& table) override {
    table.Member("mediation_app_id", MediationAppId)
        .Member("enable_ad_audio", EnableAdAudio)
        .Member("enable_auto_reloading", EnableAutoReloading)
        .Member("banner_position", BannerPosition);
  }

  std::string MediationAppId;
  bool EnableAdAudio = true;        ///< Carried only.
  bool EnableAutoReloading = true;  ///< Load a new full-screen ad after one closed.
  ads::BannerPosition BannerPosition = ads::BannerPosition::Bottom;
  engine::TimeSpan RewardAdCountMaxAge = engine::TimeSpan::FromDays(1);  ///< The caps' window.
};

class AdSettingsBuilder {
 public:
  static AdSettingsBuilder Create() { return {}; }
  AdSettingsBuilder& MediationAppId(std::string id) {
    return Set(_settings->MediationAppId, std::move(id));
  }
  AdSettingsBuilder& EnableAdAudio(bool on) { return Set(_settings->EnableAdAudio, on); }
  AdSettingsBuilder& EnableAutoReloading(bool on) {
    return Set(_settings->EnableAutoReloading, on);
  }
  AdSettingsBuilder& BannerPosition(ads::BannerPosition at) {
    return Set(_settings->BannerPosition, at);
  }
  /// The object itself, not a copy.
  std::shared_ptr<AdSettings> Build() const { return _settings; }

 private:
  template <class T>
  AdSettingsBuilder& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
  std::shared_ptr<AdSettings> _settings = std::make_shared<AdSettings>();
};

struct AdConfigResolverException : Exception {
  using Exception::Exception;
};

struct AdMediationServiceException : Exception {
  using Exception::Exception;
};

}  // namespace sdk::ads
