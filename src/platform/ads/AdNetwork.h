/*
 * Describes how the game talks to an ad-mediation network and to its separate ad-quality plug-in.
 * Requests go out through calls that mostly return nothing, and what became of them returns
 * through the listener set for that kind of ad, so a listener has to be in place before its first
 * load. Rewarded videos and interstitials are loaded first and shown later under a placement,
 * while a banner has no show call. The ad-quality plug-in instead takes its two start-up callbacks
 * inside its configuration.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Plugin.h"

namespace platform {

/// What the ad network tells about one ad it loaded or showed.
struct AdInfo {
  std::string auctionId;
  std::string adUnit;  ///< "rewarded_video", "interstitial" or "banner".
  std::string adNetwork;
  std::string instanceId;
  std::string country;
  // Empty when no revenue is known, which is not the same as 0; ToString() writes it as "null".
  std::optional<double> revenue;
  std::string ToString() const;
};

struct AdError {
  int code = 0;
  std::string description;
  std::string ToString() const;
};

/// The placement that a reward or a click came from.
struct AdNetworkPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
  std::string ToString() const;
};

// With a single size, LoadBanner's `size` leaves no choice yet; a new size needs handling in each
// implementation.
enum class BannerSize { Smart };
enum class BannerPlace { Bottom, Top };

/// The ad-mediation network's plug-in. Every notification comes on the main thread, in a later
/// frame than the call that caused it; each kind of ad has one listener, which a new one replaces.
class AdNetwork : public Plugin<AdNetwork> {
 public:
  // A member left unset is an empty std::function, and calling one throws std::bad_function_call,
  // so fill in each member or test it before the call.
  struct RewardedVideoListener {
    std::function<void(const AdInfo&)> ready;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> opened;
    std::function<void(const AdInfo&)> closed;
    // Carries the error and the ad, since an ad was there to show; loadFailed has the error alone.
    std::function<void(const AdError&, const AdInfo&)> showFailed;
    std::function<void(const AdNetworkPlacement&, const AdInfo&)> rewarded;
    std::function<void(const AdNetworkPlacement&, const AdInfo&)> clicked;
  };
  struct InterstitialListener {
    std::function<void(const AdInfo&)> ready;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> opened;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> showSucceeded;
    std::function<void(const AdError&, const AdInfo&)> showFailed;
    std::function<void(const AdInfo&)> closed;
  };
  struct BannerListener {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> screenPresented;
    std::function<void(const AdInfo&)> screenDismissed;
    std::function<void(const AdInfo&)> leftApplication;
  };

  // Virtual, so that deleting an implementation through this interface runs its own destructor.
  virtual ~AdNetwork() = default;

  /// Starts the network; `onInitialized` follows later, once.
  virtual void Init(const std::string& appKey, std::function<void()> onInitialized) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void ValidateIntegration() = 0;

  // The new listener replaces the old one whole, so pass every callback still wanted and not just
  // the changed ones.
  virtual void SetRewardedVideoListener(RewardedVideoListener listener) = 0;
  virtual void SetManualLoadRewardedVideo(bool manual) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) = 0;
  virtual void LoadRewardedVideo() = 0;
  // Returns nothing: whether the video opened, failed or earned a reward is learnt from the
  // listener, in a later frame.
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual void SetInterstitialListener(InterstitialListener listener) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placement) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual void SetBannerListener(BannerListener listener) = 0;
  virtual bool IsBannerPlacementCapped(const std::string& placement) = 0;
  // Takes the placement at the load, where the other two kinds of ad take it at the show.
  virtual void LoadBanner(BannerSize size, BannerPlace place, const std::string& placement) = 0;
  virtual void DestroyBanner() = 0;
};

/// The ad network's ad-quality plug-in.
class AdQualityPlugin : public Plugin<AdQualityPlugin> {
 public:
  /// Its start-up error codes.
  enum class InitError {
    // The numbers are written out because they are the plug-in's own codes; a new entry must not
    // shift them.
    AD_QUALITY_SDK_WAS_SHUTDOWN = 0,
    ILLEGAL_USER_ID = 1,
    ILLEGAL_APP_KEY = 2,
    EXCEPTION_ON_INIT = 3,
    NO_NETWORK_CONNECTION = 4,
    CONFIG_LOAD_TIMEOUT = 5,
    CONNECTOR_LOAD_TIMEOUT = 6,
    AD_NETWORK_VERSION_NOT_SUPPORTED_YET = 7,
    AD_NETWORK_SDK_REQUIRES_NEWER_AD_QUALITY_SDK = 8,
    AD_QUALITY_ALREADY_INITIALIZED = 9,
  };
  enum class LogLevel { NONE = 0, ERROR = 1, WARNING = 2, INFO = 3, DEBUG = 4, VERBOSE = 5 };

  struct Config {
    std::string userId;
    // Needed beside `userId`, whose empty default cannot tell "no id given" from an id that is
    // empty.
    bool userIdSet = false;
    bool testMode = false;
    LogLevel logLevel = LogLevel::INFO;
    std::function<void()> onInitSuccess;
    std::function<void(InitError error, const std::string& message)> onInitFailure;
  };

  virtual ~AdQualityPlugin() = default;

  virtual void Initialize(const std::string& appKey, Config config) = 0;
  virtual void ChangeUserId(const std::string& userId) = 0;
  virtual void SetUserConsent(bool consent) = 0;
};

}  // namespace platform
