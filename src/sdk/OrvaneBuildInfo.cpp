/*
 * Lists the SDK modules with their versions as a table in code. The vector is built anew on each
 * call, so a caller may change its copy. Versions are text, not numbers, as the "+00008" in one of
 * them needs.
 */
#include "sdk/common/settings/LibraryBuildInfo.h"

namespace sdk {

std::vector<BuildInfo> OrvaneBuildInfo() {
  return {
      {"Orvane.CommonSdk", "1.71.0", 1743689788086},
      {"Orvane.ConfigSdk", "1.5.2", 1645056818795},
      {"Orvane.MarroSdk", "2.17.1", 1740069556670},
      {"Orvane.AnalyticsSdk", "5.15.0", 1748286877066},
      {"Orvane.Zura.Core", "1.8.39", 1740157280318},
      {"Orvane.AdsSdk", "4.2.2", 1740494411964},
      {"Orvane.AdQualitySdk", "2.2.1", 1740499165995},
      {"Orvane.IronSourceBridgeSdk", "3.0.1", 1740496281740},
      {"Orvane.ComplianceSdk", "2.4.0", 1748465163156},
      {"Orvane.PluginCore", "1.3.0+00008", 1740428343114},
      {"Orvane.StorekitSdk", "6.10.0", 1746038665520},
      {"Orvane.AppleAdNetworkSdk", "2.3.4", 1615235933147, "orvane-appleadnetworksdk"},
  };
}

}  // namespace sdk
