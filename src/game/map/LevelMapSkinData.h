#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The look of a level map, as a journey's skin carries it into the map. It has nothing to load of
/// its own: it only marks the map's skin as loaded, beside the journey's other assets.
class LevelMapSkinData : public Asset {
  ENGINE_TYPE(LevelMapSkinData, Asset)

 public:
  /// Completes at once when it is loaded or loading already.
  Task<> Load();
  void LoadAssets() {}

  bool isLoaded() const { return _isLoaded; }
  bool isLoading() const { return _isLoading; }

 private:
  Task<> WaitForLoads();

  bool _isLoaded = false;
  bool _isLoading = false;
  std::vector<Task<>> _loadAssetTasks;
};

}  // namespace quillmoor
