#pragma once

#include "engine/assets/Downloads.h"
#include "game/Game.h"

namespace quillmoor {

/// From which level on the content of a label is fetched in the background, and from which it must
/// be on the device.
struct ContentDownloadConfig {
  ENGINE_STRUCT(ContentDownloadConfig)

  std::string assetLabel;
  int suggestedAtLevelNumber = 0;
  int requiredAtLevelNumber = 0;
};

/// Downloads content by the level that the player has reached.
class ContentDownloadService : public Object {
 public:
  static constexpr char CONTENT_DOWNLOAD_CONFIG_PATH[] =
      "ContentDelivery/ContentDownloadConfig.json";

  /// Starts loading its configuration.
  explicit ContentDownloadService(Shared<MemoryCard> memoryCard);

  /// The content host, the setting "content.host".
  static std::string PROD_SERVER_PATH();
  /// This version's folder on the content host.
  static std::string ServerPath();

  /// Whether a required label still has bytes to fetch.
  Task<bool> IsDownloadRequired();
  /// False, changing nothing, while a required batch is running.
  bool BeginRequiredDownloads(bool everythingRequired);
  void BeginSuggestedDownloads();
  /// From 0 to 100, over the downloads of the latest batch.
  float GetRequiredDownloadsPercentComplete() const;

  /// True once the configuration has been read, or has turned out to be unreadable.
  bool isReady = false;
  /// With whether a download of the batch failed. Raised at once when there is nothing to fetch.
  Event<bool> OnAllRequiredDownloadsComplete;
  Event<bool> OnAllSuggestedDownloadsComplete;

 private:
  void ReadConfiguration(Shared<TextAsset> document);
  std::vector<std::string> LabelsDue(int ContentDownloadConfig::* threshold,
                                     bool everything = false) const;
  /// Ends when all have ended, with whether any failed.
  Task<bool> RunBatch(std::vector<std::string> labels);

  Shared<MemoryCard> _memoryCard;
  std::vector<ContentDownloadConfig> _contentDownloadConfigurations;
  bool _requiredDownloadsInProgress = false;
  std::vector<Shared<Download>> _downloadAsyncOperationHandles;
};

}  // namespace quillmoor
