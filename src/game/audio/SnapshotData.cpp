/*
 * Looks up mixer snapshot settings by scene or by snapshot name. Both public lookups go through
 * one linear search that differs only in the field compared and the error logged.
 */
#include "game/audio/SnapshotData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {
namespace {

// The match is exact, including case. The result points into the caller's list, so it is valid
// only while that vector is neither changed nor destroyed. A failed search for scene Map logs the
// complaint with Map at its end.
const SnapshotData* FindBy(const std::vector<SnapshotData>* list, std::string SnapshotData::* field,
                           std::string_view wanted, std::string_view complaint) {
  if (!list) {
    Log::Error("List null");
    return nullptr;
  }
  const auto found = std::ranges::find(*list, wanted, field);
  if (found != list->end()) return &*found;
  Log::Error("{}{}", complaint, wanted);
  return nullptr;
}

}  // namespace

ENGINE_DESCRIBE(SnapshotData) {
  ENGINE_FIELDS(snapshotName, sceneName, masterVolume, masterSfxVolume, musicVolume, sfxVolume,
                boardSfxVolume);
}

const SnapshotData* SnapshotData::GetSnapshotForScene(const std::vector<SnapshotData>* list,
                                                      std::string_view sceneName) {
  return FindBy(list, &SnapshotData::sceneName, sceneName, "No SnapshotData found for scene ");
}

const SnapshotData* SnapshotData::GetSnapshotDataWithName(const std::vector<SnapshotData>* list,
                                                          std::string_view snapshotName) {
  return FindBy(list, &SnapshotData::snapshotName, snapshotName,
                "No SnapshotData found with name ");
}

}  // namespace quillmoor
