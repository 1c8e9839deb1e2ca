#include "game/startup/assets/ContentDownloadService.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "engine/text/Strings.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(ContentDownloadConfig) {
  ENGINE_FIELDS(assetLabel, suggestedAtLevelNumber, requiredAtLevelNumber);
}

ContentDownloadService::ContentDownloadService(Shared<MemoryCard> memoryCard)
    : _memoryCard(std::move(memoryCard)) {
  const std::string address =
      std::string(QuillmoorConstants::MATCH3_CONFIG_PATH) + CONTENT_DOWNLOAD_CONFIG_PATH;
  Assets::Load<TextAsset>(address).Then(
      this, [this](Shared<TextAsset> document) { ReadConfiguration(document); });
}

void ContentDownloadService::ReadConfiguration(Shared<TextAsset> document) {
  isReady = true;
  if (!document) return;
  _contentDownloadConfigurations = FromJson<std::vector<ContentDownloadConfig>>(
      Json::Parse(document->text, CONTENT_DOWNLOAD_CONFIG_PATH));
}

std::string ContentDownloadService::PROD_SERVER_PATH() {
  return Settings::GetString("content.host", "https://content.quillmoor.test");
}

std::string ContentDownloadService::ServerPath() {
  return PROD_SERVER_PATH() + "/" +
         strings::Replace(platform::Device::Profile().appVersion, ".", "");
}

std::vector<std::string> ContentDownloadService::LabelsDue(int ContentDownloadConfig::* threshold,
                                                           bool everything) const {
  const std::string map = BlackBoard::Instance()->currentMap();
  const int nextLevel =
      _memoryCard->planetProgression->FarthestLevelFinished(map, QuillmoorConstants::LEVEL_NODES) +
      1;
  std::vector<std::string> labels;
  for (const ContentDownloadConfig& entry : _contentDownloadConfigurations) {
    if (everything || entry.*threshold <= nextLevel) labels.push_back(entry.assetLabel);
  }
  return labels;
}

Task<bool> ContentDownloadService::IsDownloadRequired() {
  const std::vector<std::string> labels = LabelsDue(&ContentDownloadConfig::requiredAtLevelNumber);
  for (const std::string& label : labels) {
    try {
      if (co_await Downloads::PendingBytesAsync({label}) > 0) co_return true;
    } catch (const std::exception& error) {
      Log::Warning("The size of \"{}\" is unknown: {}", label, error.what());
    }
  }
  co_return false;
}

bool ContentDownloadService::BeginRequiredDownloads(bool everythingRequired) {
  if (std::exchange(_requiredDownloadsInProgress, true)) return false;
  RunBatch(LabelsDue(&ContentDownloadConfig::requiredAtLevelNumber, everythingRequired))
      .Then(this, [this](bool failed) {
        _requiredDownloadsInProgress = false;
        OnAllRequiredDownloadsComplete(failed);
      });
  return true;
}

void ContentDownloadService::BeginSuggestedDownloads() {
  RunBatch(LabelsDue(&ContentDownloadConfig::suggestedAtLevelNumber))
      .Then(this, [this](bool failed) { OnAllSuggestedDownloadsComplete(failed); });
}

Task<bool> ContentDownloadService::RunBatch(std::vector<std::string> labels) {
  bool failed = false;
  std::vector<Shared<Download>> batch;
  for (const std::string& label : labels) {
    try {
      if (Downloads::PendingBytes({label}) > 0) batch.push_back(Downloads::Start({label}));
    } catch (const std::exception& error) {
      Log::Warning("The download of \"{}\" did not start: {}", label, error.what());
      failed = true;
    }
  }
  _downloadAsyncOperationHandles = batch;
  for (const Shared<Download>& download : batch) {
    if (!co_await *download) failed = true;
  }
  co_return failed;
}

float ContentDownloadService::GetRequiredDownloadsPercentComplete() const {
  if (_downloadAsyncOperationHandles.empty()) return 0;
  float sum = 0;
  for (const Shared<Download>& download : _downloadAsyncOperationHandles)
    sum += download->PercentComplete() * 100;
  return sum / static_cast<float>(_downloadAsyncOperationHandles.size());
}

}  // namespace quillmoor
