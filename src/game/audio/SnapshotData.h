#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A mixer snapshot and the volumes that go with it in one scene.
struct SnapshotData {
  ENGINE_STRUCT(SnapshotData)

  std::string snapshotName;
  std::string sceneName;
  float masterVolume = 0;
  float masterSfxVolume = 0;
  float musicVolume = 0;
  float sfxVolume = 0;
  float boardSfxVolume = 0;

  /// These give the first match, or log an error and give null.
  static const SnapshotData* GetSnapshotForScene(const std::vector<SnapshotData>* list,
                                                 std::string_view sceneName);
  static const SnapshotData* GetSnapshotDataWithName(const std::vector<SnapshotData>* list,
                                                     std::string_view snapshotName);
};

}  // namespace quillmoor
