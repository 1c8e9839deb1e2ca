/*
 * Keeps the player's advertising consent in a JSON object that is loaded from a file on
 * construction and written back when an answer is stored or cleared. The first sheet either
 * accepts everything or leads to the second, whose two buttons both leave advertising off. Sheet
 * answers pass through Answer, which stores before it reports. Status derives what callers see
 * from that object and the region setting.
 */
#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "engine/system/Settings.h"
#include "local/devices/StandInSheet.h"
#include "platform/accounts/ConsentPlatform.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace local {
namespace {

namespace files = platform::files;
using engine::Json;
using engine::Settings;
using platform::Consent;
using platform::ConsentInteraction;
using platform::ConsentResponse;
using platform::ConsentStatus;

constexpr char kAdVendor[] = "9dchbL797";

std::string StateFile() { return files::Join(platform::Folders::Data(), "device/consent.json"); }

/// The consent-management platform on a desktop. Its two layers are sheets over the game; the
/// player's answer is kept in the data folder. The player is outside the platform's region unless
/// "consent.region" is "in".
class ConsentPlatformStandIn : public platform::ConsentPlatform {
 public:
  // A missing file, broken JSON and JSON that is not an object all end as an empty object, the
  // state of a player who has not answered. A new controller id is 10 random bytes written as 20
  // hex digits; it reaches the file with the next Save.
  ConsentPlatformStandIn() {
    _state = Json::TryParse(files::TryRead(StateFile()).value_or("")).value_or(Json::Object());
    if (!_state.IsObject()) _state = Json::Object();
    if (_state["controllerId"].StringOr().empty())
      _state.Set("controllerId", platform::ToHex(platform::crypto::RandomBytes(10)));
  }

  void Initialize(ReadyCallback onReady, ErrorCallback) override {
    // Readiness is posted, not set at once: IsInitialized stays false until the frame loop runs
    // this, just before onReady is called.
    engine::FrameLoop::Post([this, onReady] {
      _initialized = true;
      onReady(Status());
    });
  }
  bool IsInitialized() const override { return _initialized; }

  void ShowFirstLayer(const platform::ConsentBannerSettings& settings,
                      ResponseCallback onAnswer) override {
    StandInSheet::Show("ConsentFirstLayerSheet",
                       {.title = "Your privacy",
                        .body = "We and our partners use data to keep the game running and to show "
                                "ads that suit you.",
                        .accept = "Accept all",
                        .refuse = "More choices"},
                       [this, settings, onAnswer](bool accepted) {
                         // Refusing here stores nothing, because it only opens the second layer.
                         // If neither template exists, Show answers false both times, and the
                         // player ends up with DenyAll.
                         if (accepted) return Answer(ConsentInteraction::AcceptAll, true, onAnswer);
                         ShowSecondLayer(settings, onAnswer);
                       });
  }

  void ShowSecondLayer(const platform::ConsentBannerSettings&, ResponseCallback onAnswer) override {
    StandInSheet::Show("ConsentSecondLayerSheet",
                       {.title = "Privacy settings",
                        .body = "Essential services stay on. Advertising partners: off.",
                        .accept = "Save my choices",
                        .refuse = "Deny all"},
                       [this, onAnswer](bool saved) {
                         // Both buttons store false, as the sheet offers no way to switch the
                         // partners on; only the reported interaction tells them apart.
                         Answer(saved ? ConsentInteraction::Granular : ConsentInteraction::DenyAll,
                                false, onAnswer);
                       });
  }

  void DenyAllForUser() override { Keep(false); }

  void GetTCFData(std::function<void(const std::string&)> onData) override {
    // The string is chosen before the post, so a consent change made between this call and the
    // callback does not alter what is delivered.
    const std::string tcString =
        _state["adConsent"].BoolOr() ? "CPquillmoorAAAA" : "CPquillmoorZZZZ";
    engine::FrameLoop::Post([onData, tcString] { onData(tcString); });
  }
  std::string GetControllerId() const override { return _state["controllerId"].StringOr(); }

  void ClearUserSession(ReadyCallback onSuccess, ErrorCallback) override {
    // The controller id is left in place, so the player keeps the same id after the reset while
    // the consent question is open again.
    _state.Remove("answered");
    _state.Remove("adConsent");
    Save();
    engine::FrameLoop::Post([this, onSuccess] { onSuccess(Status()); });
  }

 private:
  // The region affects only the published app id, not whether consent should be collected. With
  // the region "out" the id is "quillmoor-elsewhere", even if "consent.publishedAppId" is set.
  ConsentStatus Status() const {
    const bool inRegion = Settings::GetString("consent.region", "out") == "in";
    return {.shouldCollectConsent = !_state["answered"].BoolOr(),
            .consents = {Consent{.templateId = kAdVendor,
                                 .status = _state["adConsent"].BoolOr(),
                                 .dataProcessor = "Ad mediation",
                                 .type = "EXPLICIT",
                                 .version = "1.0.0"}},
            .publishedApps = {
                inRegion ? Settings::GetString("consent.publishedAppId", "quillmoor-consent")
                         : std::string("quillmoor-elsewhere")}};
  }

  void Answer(ConsentInteraction interaction, bool adConsent, const ResponseCallback& onAnswer) {
    // Keep has to come first: Status reads _state, so in the other order the response would carry
    // the previous answer's consent.
    Keep(adConsent);
    onAnswer({.interaction = interaction,
              .consents = Status().consents,
              .controllerId = GetControllerId()});
  }

  void Keep(bool adConsent) {
    _state.Set("answered", true);
    _state.Set("adConsent", adConsent);
    Save();
  }

  void Save() const { files::TryWrite(StateFile(), _state.Dump()); }

  // An object from the end of the constructor on, with the keys "controllerId", "answered" and
  // "adConsent".
  Json _state;
  bool _initialized = false;
};

[[maybe_unused]] const bool kRegistered =
    platform::ConsentPlatform::Register<ConsentPlatformStandIn>();

}  // namespace
}  // namespace local
