#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Plugin.h"

namespace platform {

/// One vendor's consent, as the consent platform records it.
struct Consent {
  std::string templateId;
  bool status = false;
  std::string dataProcessor;
  std::string type;
  std::string version;
  bool isEssential = false;
};

/// What the consent platform knows once it is ready.
struct ConsentStatus {
  bool shouldCollectConsent = false;
  std::vector<Consent> consents;
  std::vector<std::string> publishedApps;  ///< The first decides the region.
};

enum class ConsentInteraction { AcceptAll, DenyAll, Granular, NoInteraction };

/// The player's answer in a consent layer.
struct ConsentResponse {
  ConsentInteraction interaction = ConsentInteraction::NoInteraction;
  std::vector<Consent> consents;
  std::string controllerId;
};

/// How the layers look; what is left empty takes the platform's defaults.
struct ConsentBannerSettings {
  bool disableSystemBackButton = false;
  std::string statusBarColor;
  bool windowFullscreen = false;
  bool firstLayerCentered = false;
  std::string firstLayerHeaderImage;
  bool secondLayerHideCloseButton = false;
  std::string variantName;
};

/// The consent-management platform's SDK. Every callback comes on the main thread, in a later
/// frame.
class ConsentPlatform : public Plugin<ConsentPlatform> {
 public:
  using ReadyCallback = std::function<void(const ConsentStatus&)>;
  using ErrorCallback = std::function<void(const std::string& message)>;
  using ResponseCallback = std::function<void(const ConsentResponse&)>;

  virtual ~ConsentPlatform() = default;

  virtual void Initialize(ReadyCallback onReady, ErrorCallback onError) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ShowFirstLayer(const ConsentBannerSettings& settings, ResponseCallback onAnswer) = 0;
  virtual void ShowSecondLayer(const ConsentBannerSettings& settings,
                               ResponseCallback onAnswer) = 0;
  virtual void DenyAllForUser() = 0;
  /// The consent string of the transparency framework.
  virtual void GetTCFData(std::function<void(const std::string& tcString)> onData) = 0;
  virtual std::string GetControllerId() const = 0;
  virtual void ClearUserSession(ReadyCallback onSuccess, ErrorCallback onError) = 0;
};

}  // namespace platform
