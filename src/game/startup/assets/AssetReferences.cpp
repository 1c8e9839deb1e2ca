#include "game/startup/assets/AssetReferences.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/Downloads.h"

namespace quillmoor {

Task<> AssetReferenceExtension::DownloadDependencies(AssetReference reference) {
  const auto entries = Catalogue::Find(reference.address);
  if (entries.empty() || Downloads::PendingBytes(entries.front()->labels) == 0) co_return;
  const Shared<Download> download = Downloads::Start(entries.front()->labels);
  co_await *download;
}

}  // namespace quillmoor
