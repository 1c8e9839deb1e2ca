/*
 * Plays an ad network inside the game: it decides whether an ad fills or shows, draws it with
 * StandInAdView and tells the game's listeners. Most outcomes are settled during the call and
 * reported by closures posted to the frame loop, which hold the network by shared pointer.
 * Rewarded and interstitial ads share Load, Show and one view slot, while the banner has its own.
 * Init's posted step must have run before a rewarded or interstitial load can fill, and a show
 * needs a filled load before it. The ad-quality plug-in works apart from this and shares only the
 * AdMediation record.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Enum.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/text/Strings.h"
#include "local/devices/StandInAdView.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/AdNetwork.h"

namespace local {
namespace {

using engine::Settings;
using platform::AdError;
using platform::AdInfo;
using platform::AdMediation;

/// The ad-mediation network on a desktop. It fills from a small house campaign and draws its ads
/// over the game. Settings script it: "ads.network.start" ("never" leaves it starting for good),
/// "ads.network.fill" ("no" for no fill), "ads.network.show" ("fail"), "ads.network.capped" (the
/// placements it calls capped, with commas) and "ads.network.seconds" (the film's length).
/// "ads.network.chaos" (0 to 1) is the share of loads that find no fill, of shows that fail and of
/// films that the player closes early, drawn from the services' random stream.
class AdNetworkStandIn final : public platform::AdNetwork,
                               public std::enable_shared_from_this<AdNetworkStandIn> {
 public:
  void Init(const std::string& appKey, std::function<void()> onInitialized) override {
    AdMediation::Edit().appKey = appKey;
    // With "never" the app key is still recorded, but `onInitialized` is not called and `_started`
    // stays false, so rewarded and interstitial loads find no fill.
    if (Settings::GetString("ads.network.start", "now") == "never") return;
    Later([this, self = shared_from_this(), onInitialized] {
      // Set before the callback, so that a load made from inside `onInitialized` can already fill.
      _started = true;
      if (onInitialized) onInitialized();
    });
  }
  void SetUserId(const std::string& userId) override { AdMediation::Edit().userId = userId; }
  void SetConsent(bool consent) override { AdMediation::SetConsent(consent); }
  void SetMetaData(const std::string& key, const std::string& value) override {
    AdMediation::SetMetaData(key, value);
  }
  void ValidateIntegration() override {}

  void SetRewardedVideoListener(RewardedVideoListener listener) override {
    _rewarded = std::move(listener);
  }
  // The argument changes nothing: a rewarded ad becomes ready only through LoadRewardedVideo.
  void SetManualLoadRewardedVideo(bool) override {}
  bool IsRewardedVideoAvailable() override { return _rewardedReady; }
  bool IsRewardedVideoPlacementCapped(const std::string& placement) override {
    return Capped(placement);
  }
  void LoadRewardedVideo() override { Load(_rewarded, _rewardedReady, "rewarded_video"); }
  void ShowRewardedVideo(const std::string& placement) override {
    // The lambda holds a bare `this`; Show stores it only in closures that also hold a shared
    // pointer to the network.
    Show(placement, "rewarded_video", _rewardedReady, [this](const AdInfo& info, Outcome outcome) {
      switch (outcome) {
        case Outcome::Failed:
          return Call(_rewarded.showFailed, ShowFailure(), info);
        case Outcome::Opened:
          return Call(_rewarded.opened, info);
        case Outcome::Clicked:
          return Call(_rewarded.clicked, Reward(), info);
        // The reward hangs on the film's completion and not on its closing.
        case Outcome::Completed:
          return Call(_rewarded.rewarded, Reward(), info);
        case Outcome::Closed:
          return Call(_rewarded.closed, info);
      }
    });
  }

  void SetInterstitialListener(InterstitialListener listener) override {
    _interstitial = std::move(listener);
  }
  bool IsInterstitialReady() override { return _interstitialReady; }
  bool IsInterstitialPlacementCapped(const std::string& placement) override {
    return Capped(placement);
  }
  void LoadInterstitial() override { Load(_interstitial, _interstitialReady, "interstitial"); }
  void ShowInterstitial(const std::string& placement) override {
    Show(placement, "interstitial", _interstitialReady,
         [this](const AdInfo& info, Outcome outcome) {
           switch (outcome) {
             case Outcome::Failed:
               return Call(_interstitial.showFailed, ShowFailure(), info);
             // One outcome feeds two callbacks here, `opened` first and then `showSucceeded`.
             case Outcome::Opened:
               Call(_interstitial.opened, info);
               return Call(_interstitial.showSucceeded, info);
             case Outcome::Clicked:
               return Call(_interstitial.clicked, info);
             // Nothing is reported for a finished interstitial; the listener hears of its closing
             // instead.
             case Outcome::Completed:
               return;
             case Outcome::Closed:
               return Call(_interstitial.closed, info);
           }
         });
  }

  void SetBannerListener(BannerListener listener) override { _banner = std::move(listener); }
  bool IsBannerPlacementCapped(const std::string& placement) override { return Capped(placement); }
  void LoadBanner(platform::BannerSize, platform::BannerPlace, const std::string&) override {
    ++AdMediation::Edit().loads;
    const AdInfo info = Info("banner");
    const bool filled = Fills();
    Later([this, self = shared_from_this(), info, filled] {
      if (filled) {
        // A banner already on screen is reused: a further load reports `loaded` again but leaves
        // the view alone, whose clicks go on carrying the AdInfo of the load that made it.
        if (!_bannerView) {
          // The length of 1e9 seconds is over 31 years, so the banner does not run out while the
          // game is open.
          _bannerView =
              StandInAdView::Show("StandInBanner", {.title = "Lantern Ferry"}, 1e9f,
                                  {.clicked = [this, self, info] { Call(_banner.clicked, info); },
                                   .closed = [](bool) {}});
        }
        Call(_banner.loaded, info);
      } else {
        Call(_banner.loadFailed, NoFill());
      }
    });
  }
  void DestroyBanner() override {
    if (_bannerView) engine::Destroy(_bannerView->sceneObject);
    // Emptying the reference lets the next filled load make a new view.
    _bannerView = {};
  }

 private:
  enum class Outcome { Failed, Opened, Clicked, Completed, Closed };

  // Callbacks the game left unset are skipped, so a listener may fill in only those it needs.
  template <class Function, class... Args>
  static void Call(const Function& function, const Args&... args) {
    if (function) function(args...);
  }
  // Posting means a listener is not called from inside the game's own call to the network.
  static void Later(std::function<void()> action) { engine::FrameLoop::Post(std::move(action)); }
  // The setting is tested first, so a scripted "no" takes no number from the random stream.
  static bool Fills() { return Settings::GetString("ads.network.fill", "yes") != "no" && !Chaos(); }
  static bool Chaos() {
    const double chaos = Settings::GetDouble("ads.network.chaos", 0);
    // At 0 no number is drawn, which leaves the shared stream undisturbed. With 0.25, a draw of
    // 0.1 hits and one of 0.6 does not.
    return chaos > 0 && engine::Random::Services().NextDouble() < chaos;
  }
  static AdError NoFill() { return {.code = 509, .description = "No ads to show"}; }
  static AdError ShowFailure() { return {.code = 520, .description = "The ad could not be shown"}; }
  static platform::AdNetworkPlacement Reward() {
    return {.name = "DefaultRewardedVideo", .rewardName = "Reward", .rewardAmount = 1};
  }
  static bool Capped(const std::string& placement) {
    const auto capped = engine::strings::Split(Settings::GetString("ads.network.capped", ""), ',');
    // Whole names are compared: "daily,bonus" caps "daily" and "bonus" but not "daily2".
    return std::ranges::find(capped, placement) != capped.end();
  }

  AdInfo Info(const std::string& adUnit) {
    // The counter is shared by all kinds and moves on with every load and show, filled or not. The
    // first load gets "house-1", and showing that ad next gets "house-2", so the two ids differ.
    return {.auctionId = "house-" + std::to_string(++_auctions),
            .adUnit = adUnit,
            .adNetwork = "house",
            .instanceId = "quillmoor-house",
            .country = "US",
            .revenue = 0.012};
  }

  /// One loaded ad per kind, which `ready` keeps; the listener always hears, a frame later,
  /// whether it filled.
  template <class Listener>
  void Load(const Listener& listener, bool& ready, const std::string& unit) {
    ++AdMediation::Edit().loads;
    const bool filled = _started && Fills();
    const AdInfo info = Info(unit);
    // The answer keeps the network alive until it has been given.
    Later([self = shared_from_this(), &listener, &ready, filled, info] {
      // Written before the listener is told, so the game may show the ad straight from its `ready`
      // callback. A load without fill also clears an ad that was ready before.
      ready = filled;
      if (filled) {
        Call(listener.ready, info);
      } else {
        Call(listener.loadFailed, NoFill());
      }
    });
  }

  void Show(const std::string& placement, const std::string& unit, bool& ready,
            std::function<void(const AdInfo&, Outcome)> tell) {
    ++AdMediation::Edit().shows;
    const AdInfo info = Info(unit);
    // The tests stop at the first reason to fail, so a chaos number is drawn only when nothing
    // else forbids the show. A failed show leaves `ready` as it was, and a loaded ad can be tried
    // again.
    const bool fails = !ready || Capped(placement) || _adView ||
                       Settings::GetString("ads.network.show", "yes") == "fail" || Chaos();
    if (fails)
      return Later([self = shared_from_this(), tell, info] { tell(info, Outcome::Failed); });
    // The ad is used up at once rather than when its view opens, so a second show of the same kind
    // in this frame fails.
    ready = false;
    const float seconds = static_cast<float>(Settings::GetDouble("ads.network.seconds", 5));
    const bool rewarded = unit == "rewarded_video";
    // This draw is separate from the one above: with chaos at 0.5, about 50 of 100 shows fail and
    // about 25 of the rest close early.
    const bool closedEarly = Chaos();
    Later([this, self = shared_from_this(), tell, info, seconds, rewarded, closedEarly] {
      // `Opened` is told before the view exists, so it comes ahead of whatever the view reports.
      tell(info, Outcome::Opened);
      _adView = StandInAdView::Show(
          rewarded ? "StandInRewardedAd" : "StandInInterstitialAd",
          {.title = "Lantern Ferry",
           .body = rewarded ? "Row the otter's lantern boat across the lake. Watch to the end for "
                              "your reward!"
                            : "Row the otter's lantern boat across the lake."},
          seconds,
          {.completed = [self, tell, info] { tell(info, Outcome::Completed); },
           .clicked = [self, tell, info] { tell(info, Outcome::Clicked); },
           // The player is back in the game a frame after the ad has gone.
           .closed =
               [this, self, tell, info](bool) {
                 // Emptied before `Closed` is posted, so a listener that shows the next ad from
                 // its `closed` callback is not refused because of this one.
                 _adView = {};
                 Later([self, tell, info] { tell(info, Outcome::Closed); });
               }});
      // This has to follow the assignment to `_adView`; otherwise the reset made on closing could
      // be overwritten by the view just closed.
      if (closedEarly && _adView) _adView->Close();
    });
  }

  RewardedVideoListener _rewarded;
  InterstitialListener _interstitial;
  BannerListener _banner;
  bool _started = false;
  bool _rewardedReady = false;
  bool _interstitialReady = false;
  int _auctions = 0;
  // Set while a rewarded or interstitial ad is up, which makes further shows of either kind fail.
  engine::Ref<StandInAdView> _adView;
  engine::Ref<StandInAdView> _bannerView;
};

/// The ad-quality plug-in on a desktop: it records its start. "ads.quality.fail" names an error
/// code to fail with instead.
class AdQualityStandIn final : public platform::AdQualityPlugin {
 public:
  void Initialize(const std::string& appKey, Config config) override {
    const std::string failure = Settings::GetString("ads.quality.fail", "");
    // The closure copies all it needs and does not hold the plug-in, so it can still run after the
    // plug-in has gone. It ends in one result: a scripted failure first, then a missing app key,
    // then success.
    Later([config, appKey, failure] {
      if (!failure.empty()) {
        // A name that is no InitError still fails the start, as EXCEPTION_ON_INIT.
        const auto code =
            engine::ParseEnum<InitError>(failure).value_or(InitError::EXCEPTION_ON_INIT);
        if (config.onInitFailure) config.onInitFailure(code, "The stand-in was told to fail");
        return;
      }
      if (appKey.empty()) {
        if (config.onInitFailure) config.onInitFailure(InitError::ILLEGAL_APP_KEY, "No app key");
        return;
      }
      // Recorded before `onInitSuccess`, so the callback already finds the start in the
      // AdMediation record.
      AdMediation::Edit().qualityStarted = true;
      AdMediation::Edit().qualityUserId = config.userId;
      if (config.onInitSuccess) config.onInitSuccess();
    });
  }
  void ChangeUserId(const std::string& userId) override {
    AdMediation::Edit().qualityUserId = userId;
  }
  void SetUserConsent(bool) override {}

 private:
  static void Later(std::function<void()> action) { engine::FrameLoop::Post(std::move(action)); }
};

// These constants exist for their initialisers, which register both classes during static
// initialisation; their values are not read.
[[maybe_unused]] const bool kNetworkRegistered = platform::AdNetwork::Register<AdNetworkStandIn>();
[[maybe_unused]] const bool kQualityRegistered =
    platform::AdQualityPlugin::Register<AdQualityStandIn>();

}  // namespace
}  // namespace local
