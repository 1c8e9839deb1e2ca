/*
 * Keeps level progress as named tracks per chapter, each with a lock, a list of levels and the
 * index of the level finished last. Loading replaces the tracks of each stored chapter, and
 * lookups then go through `GetProgression`, which answers null for a missing track. Methods that
 * write mostly go through `EnsureTrack`, which adds the track first. Level indexes start at 0, and
 * -1 stands for no level finished, so adding 1 to it gives the first level.
 */
#include "game/save/areas/progress/PlanetProgression.h"

#include <fmt/format.h>

#include "game/debug/crash/CrashlyticsController.h"
#include "game/save/container/MemorySystemLogger.h"
#include "game/save/record/StoredFields.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/time/CountdownTexts.h"

namespace quillmoor::save {

using QuillmoorConstants::LEVEL_NODES;
using QuillmoorConstants::PRIMARY_MAP_NAME;

namespace {

Shared<PlanetProgressionSlot> ReadTrack(const Json& stored) {
  const auto track = MakeShared<PlanetProgressionSlot>("");
  // Set before reading, so a stored track that says nothing about its lock counts as locked.
  track->isLocked = true;
  const StoredFields fields(stored);
  fields.Read("name", track->name)
      .Read("isLocked", track->isLocked)
      .Read("lastLevelIndexFinished", track->lastLevelIndexFinished);
  for (const Json& storedLevel : fields.Objects("levels")) {
    // The index is preset from the number of levels read so far, so it must be taken before the
    // push: the third entry gets 2 unless it stores an index of its own.
    const auto level = MakeShared<LevelSlot>();
    // Old saves list every level in order, without an index.
    level->levelIndex = static_cast<int>(track->levels.size());
    StoredFields(storedLevel)
        .Read("score", level->score)
        .Read("stars", level->stars)
        .Read("retries", level->retries)
        .Read("levelIndex", level->levelIndex);
    track->levels.push_back(level);
  }
  // Runs after the loop because the preset index above relies on the list still holding every
  // entry read.
  track->TrimLevelList();
  return track;
}

}  // namespace

PlanetProgression::PlanetProgression(Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)) {
  const Json& stored = jsonDict["progression"];
  // A missing or empty progression leaves the slot's tracks untouched.
  if (stored.IsObject() && stored.Size() > 0) Deserialize(stored);
}

void PlanetProgression::Deserialize(const Json& stored) {
  MemorySystemLogger::Log("Deserializing the planet progression");
  for (const std::string& chapter : stored.Members().Keys()) {
    // Empties the chapter's list first, so loading again does not double its tracks. Chapters that
    // the stored object does not mention keep theirs.
    ZRSlot::Tracks& tracks = slot->progression[chapter] = {};
    for (const Json& storedTrack : StoredFields(stored).Objects(chapter)) {
      // Tracks are found by name alone, so one without a name is left out.
      if (auto track = ReadTrack(storedTrack); !track->name.empty()) tracks.push_back(track);
    }
  }
}

bool PlanetProgression::ExistProgression(std::string_view chapter,
                                         std::string_view progressionKey) const {
  return !chapter.empty() && GetProgression(chapter, progressionKey);
}

Shared<PlanetProgressionSlot> PlanetProgression::GetProgression(
    std::string_view chapter, std::string_view progressionKey) const {
  // If two tracks share a name, the first is used and the other is never reached.
  for (const auto& track : slot->progression.GetOr(chapter)) {
    if (track->name == progressionKey) return track;
  }
  return nullptr;
}

PlanetProgressionSlot& PlanetProgression::EnsureTrack(std::string_view chapter,
                                                      std::string_view progressionKey) {
  if (const auto track = GetProgression(chapter, progressionKey)) return *track;
  // Each track is held by its own shared pointer, so the reference returned stays valid when the
  // chapter's list grows.
  return *slot->progression[chapter].emplace_back(
      MakeShared<PlanetProgressionSlot>(std::string(progressionKey)));
}

bool PlanetProgression::AddProgression(std::string_view chapter, std::string_view progressionKey) {
  if (GetProgression(chapter, progressionKey)) {
    OnUpdatedProgression();
    return false;
  }
  EnsureTrack(chapter, progressionKey);
  return true;
}

bool PlanetProgression::LockProgression(std::string_view chapter, std::string_view progressionKey,
                                        bool isLocked) {
  EnsureTrack(chapter, progressionKey).isLocked = isLocked;
  return true;
}

bool PlanetProgression::IsLockedProgression(std::string_view chapter,
                                            std::string_view progressionKey) {
  // Asking about a missing track changes the save: the track is added as locked, which also
  // ensures that the lookup below is not null.
  if (!GetProgression(chapter, progressionKey)) LockProgression(chapter, progressionKey, true);
  return GetProgression(chapter, progressionKey)->isLocked;
}

int PlanetProgression::FarthestLevelFinished(std::string_view chapter,
                                             std::string_view progressionKey) const {
  const auto track = GetProgression(chapter, progressionKey);
  return track ? track->farthestLevelFinished() : -1;
}

int PlanetProgression::LastLevelIndexFinished(std::string_view chapter,
                                              std::string_view progressionKey) const {
  // This is the level finished most recently, not the highest: replaying level 2 after level 7
  // gives 2.
  const auto track = GetProgression(chapter, progressionKey);
  return track ? track->lastLevelIndexFinished : -1;
}

Shared<LevelSlot> PlanetProgression::GetLevelInfo(std::string_view chapter,
                                                  std::string_view progressionKey,
                                                  int levelIndex) const {
  // A missing track leaves a breadcrumb, whereas a level missing from an existing track is passed
  // on as the track reports it. The breadcrumb numbers levels from 1, so index 0 appears as 1.
  if (const auto track = GetProgression(chapter, progressionKey))
    return track->GetAbstractLevelSlot(levelIndex);
  CrashlyticsController::SendBreadCrum(
      fmt::format("Saved Planet Level info {}  is null in {}", levelIndex + 1, chapter));
  return nullptr;
}

bool PlanetProgression::AddOrUpdateProgression(std::string_view chapter,
                                               std::string_view progressionKey, int levelIndex,
                                               int stars, int score) {
  PlanetProgressionSlot& track = EnsureTrack(chapter, progressionKey);
  track.PushLevelSlotToProgression({{.stars = stars, .score = score}, levelIndex});
  // Stored before the event is raised, so that listeners already see the new result.
  track.lastLevelIndexFinished = levelIndex;
  OnUpdatedProgression();
  return true;
}

void PlanetProgression::UpdateLevelRetryCounter(std::string_view chapter,
                                                std::string_view progressionKey, int levelIndex) {
  PlanetProgressionSlot& track = EnsureTrack(chapter, progressionKey);
  // A level with a slot just counts up. Without one, a slot is added only beyond the farthest
  // finished level: with 4 as the farthest, level 5 starts at 1 retry, while level 3 is not
  // counted.
  if (const auto level = track.GetAbstractLevelSlot(levelIndex)) {
    ++level->retries;
  } else if (track.farthestLevelFinished() < levelIndex) {
    track.PushLevelSlotToProgression({{.retries = 1}, levelIndex});
  }
}

void PlanetProgression::ResetProgression(std::string_view chapter) {
  // Only the `LEVEL_NODES` track is emptied. The track itself and its lock stay, as do the
  // chapter's other tracks.
  const auto track = GetProgression(chapter, LEVEL_NODES);
  if (!track) return;
  track->lastLevelIndexFinished = -1;
  track->levels.clear();
}

int PlanetProgression::GetNextLevelFromChapter(std::string_view chapter) const {
  const int farthest = FarthestLevelFinished(chapter, LEVEL_NODES);
  // Calling an empty `std::function` throws, so with no map to answer the count is 0 and the
  // farthest level is returned unchanged, even when that is -1.
  const int nodes = levelMapNodeCount ? levelMapNodeCount() : 0;
  // Stops at the last node: with 10 nodes, a farthest level of 8 gives 9, and 9 stays 9.
  return farthest + 1 < nodes ? farthest + 1 : farthest;
}

std::vector<std::string> PlanetProgression::GetProgressionNames() const {
  return slot->progression.Keys();
}

int PlanetProgression::GetStarsAchievedUntilLevel(std::string_view chapter,
                                                  std::string_view progressionKey,
                                                  int farthestLevelIndex) const {
  const auto track = GetProgression(chapter, progressionKey);
  if (!track) return 0;
  int stars = 0;
  for (const auto& level : track->levels) {
    // The bound is inclusive: with 3, 2 and 1 stars on levels 0, 1 and 2, a bound of 1 gives 5.
    if (level->levelIndex <= farthestLevelIndex) stars += level->stars;
  }
  return stars;
}

int PlanetProgression::GetStarsAchievedUntilFarthestLevel(std::string_view chapter,
                                                          std::string_view progression) const {
  // `progression` only sets the bound; the stars are summed from `LEVEL_NODES`.
  return GetStarsAchievedUntilLevel(chapter, LEVEL_NODES,
                                    FarthestLevelFinished(chapter, progression));
}

int PlanetProgression::GetRetriesForCurrentLevel() const {
  // The current level is the one after the farthest finished, or level 0 when there is no track
  // yet. It has no slot until something is recorded for it, which counts as 0 retries.
  const int current = FarthestLevelFinished(PRIMARY_MAP_NAME, LEVEL_NODES) + 1;
  const auto level = GetLevelInfo(PRIMARY_MAP_NAME, LEVEL_NODES, current);
  return level ? level->retries : 0;
}

int PlanetProgression::GetFirstExpertLevel(std::string_view chapter, int maxlevelIndex) const {
  const auto track = GetProgression(chapter, LEVEL_NODES);
  if (!track) return maxlevelIndex;
  for (const auto& level : track->levels) {
    // Goes by list order and skips levels with no stars. With a maximum of 10, a first one-star
    // level at 12 gives 10.
    if (level->stars == 1) return std::min(level->levelIndex, maxlevelIndex);
  }
  return maxlevelIndex;
}

int PlanetProgression::GetSecondsToRefillLives(DateTime time) {
  return CountdownTexts::GetSeconds(time);
}

}  // namespace quillmoor::save
