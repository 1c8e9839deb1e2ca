/*
 * Names the environments, markets and platforms that the settings choose between.
 */
#pragma once

namespace sdk {

// Order matters: ServiceSettings uses the number as an index into its labels, so Qa1 (1) gives
// "qa".
enum class RuntimeEnvironment { Development, Qa1, Staging, Production };
enum class LoggingEnvironment { All, Development, Qa, Staging, Production };
enum class AnalyticsMarket { Apple, Google, Facebook, Samsung, Amazon, Flexion };
enum class BuildPlatform {
  Unknown,
  IOs,
  AndroidGoogle,
  AndroidSamsung,
  AndroidAmazon,
  AndroidFlexion,
  FacebookCloud,
  FacebookCanvas,
  Windows,
  MacOs,
  Linux,
};

}  // namespace sdk
