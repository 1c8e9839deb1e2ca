#include "game/map/LevelMapSkinData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelMapSkinData) {}

Task<> LevelMapSkinData::Load() {
  if (_isLoaded || _isLoading) return CompletedTask();
  _isLoading = true;
  _loadAssetTasks.clear();
  return WaitForLoads();
}

// An error while waiting leaves it loading, so that a later load does not start again over it.
Task<> LevelMapSkinData::WaitForLoads() {
  co_await WhenAll(_loadAssetTasks);
  _isLoaded = true;
  _isLoading = false;
}

}  // namespace quillmoor
