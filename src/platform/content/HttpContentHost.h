#pragma once

#include "engine/assets/Downloads.h"

namespace platform {

/// Downloads the labels named by the setting "content.remoteLabels" (a list with commas, or "*")
/// from "content.host", checks each bundle against the catalogue and keeps it in the cache folder.
/// Any other label shipped with the game, so by default nothing waits on the network.
class HttpContentHost : public engine::ContentHost {
 public:
  int64_t PendingBytes(const std::string& label) override;
  void Fetch(std::vector<std::string> labels, engine::Shared<engine::Download> download) override;
  void ClearCache() override;
};

}  // namespace platform
