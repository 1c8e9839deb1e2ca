#pragma once

#include "sdk/common/settings/CommonSettingsBuilder.h"

/// What the targets of the SDKs' readers share: a device whose SDKs start afresh.
namespace fuzz {

/// Sets the clock to the SDK tests' date and starts the SDKs again, keeping only what is on disk,
/// as a new start of the app does.
void StartSdks(
    sdk::CommonSettingsBuilder settings = sdk::CommonSettingsBuilder::Create("quillmoor"));
/// Disposes of the SDKs and lets what they leave run out.
void StopSdks();
/// Plays frames until no request is left, as the game would go on playing; fails after 100 s.
void SettleRequests();

}  // namespace fuzz
