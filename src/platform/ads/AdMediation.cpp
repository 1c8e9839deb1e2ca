#include "platform/ads/AdMediation.h"

#include "engine/core/Log.h"

namespace platform {
namespace {

AdMediation::State& TheState() {
  static AdMediation::State state;
  return state;
}

}  // namespace

// On the desktop there is no network to tell; the choices are kept and logged.
void AdMediation::SetConsent(bool consent) {
  TheState().consent = consent;
  engine::Log::Info("Ad mediation: consent {}", consent);
}

void AdMediation::SetSegment(std::map<std::string, std::string> customFields) {
  TheState().segment = std::move(customFields);
}

void AdMediation::SetMetaData(const std::string& key, const std::string& value) {
  TheState().metaData[key] = value;
}

const AdMediation::State& AdMediation::Current() { return TheState(); }
AdMediation::State& AdMediation::Edit() { return TheState(); }
void AdMediation::Reset() { TheState() = {}; }

}  // namespace platform
