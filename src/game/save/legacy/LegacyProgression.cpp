/*
 * Keeps the earlier game's progress as chapters of named tracks, where a level's place in its
 * track's list is its index. The constructor rebuilds the chapters from the stored object. After
 * that, queries go through `GetProgression`, which adds nothing, and changes through
 * `EnsureTrack`, which adds what is missing. Two queries also look outside this record, one at the
 * current save's progress and one at the chapter's map.
 */
#include "game/save/legacy/LegacyProgression.h"

#include "game/match3/levels/LevelsJson.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/StoredFields.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor::save::none {

using QuillmoorConstants::LEVEL_NODES;

namespace {

// A stored track without a lock flag reads as locked, while one that `EnsureTrack` adds starts
// unlocked.
ProgressionSlot ReadTrack(const Json& stored) {
  ProgressionSlot track{stored["name"].StringOr(), stored["isLocked"].BoolOr(true)};
  for (const Json& level : StoredFields(stored).Objects("levels"))
    track.levels.push_back({level["stars"].IntOr(), level["score"].IntOr()});
  return track;
}

}  // namespace

Progression::Progression(Shared<ZRSlot_None> record, const Json& jsonDict)
    : slot(std::move(record)) {
  for (const std::string& chapter : StoredFields(jsonDict).Members("progression").Keys()) {
    // The assignment empties the chapter's entry and yields a reference to it, so the tracks
    // pushed below land in the record. A chapter without usable tracks stays as an empty entry.
    auto& tracks = slot->progression[chapter] = {};
    for (const Json& stored : StoredFields(jsonDict["progression"]).Objects(chapter)) {
      // Tracks are looked up by name, so one without a name is dropped.
      if (ProgressionSlot track = ReadTrack(stored); !track.name.empty()) tracks.push_back(track);
    }
  }
}

ProgressionSlot* Progression::GetProgression(std::string_view chapter, std::string_view key) const {
  auto* tracks = slot->progression.Find(chapter);
  if (!tracks) return nullptr;
  const auto found = std::ranges::find(*tracks, key, &ProgressionSlot::name);
  return found == tracks->end() ? nullptr : &*found;
}

ProgressionSlot& Progression::EnsureTrack(std::string_view chapter, std::string_view key) {
  if (ProgressionSlot* track = GetProgression(chapter, key)) return *track;
  // Indexing adds the chapter too when it is new.
  return slot->progression[chapter].emplace_back(ProgressionSlot{std::string(key)});
}

bool Progression::AddProgression(std::string_view chapter, std::string_view key) {
  // Asked before `EnsureTrack` runs, because afterwards the track exists in either case.
  const bool exists = ExistProgression(chapter, key);
  if (exists) OnUpdatedProgression();
  EnsureTrack(chapter, key);
  return !exists;
}

int Progression::FarthestLevelFinished(std::string_view chapter, std::string_view key) const {
  const ProgressionSlot* track = GetProgression(chapter, key);
  return track ? track->farthestLevelFinished() : -1;
}

const LevelSlot* Progression::GetLevelInfo(std::string_view chapter, std::string_view key,
                                           int levelIndex) const {
  // A missing track has -1 as its farthest level, so no index gets past this line and the pointer
  // below is not null.
  if (levelIndex < 0 || levelIndex > FarthestLevelFinished(chapter, key)) return nullptr;
  return &GetProgression(chapter, key)->levels[levelIndex];
}

bool Progression::AddOrUpdateProgression(std::string_view chapter, std::string_view key,
                                         int levelIndex, int stars, int score) {
  std::vector<LevelSlot>& levels = EnsureTrack(chapter, key).levels;
  // With three levels stored, 0 to 2 are overwritten, 3 is appended and 4 is refused, as level 3
  // would be missing.
  if (levelIndex < 0 || levelIndex > std::ssize(levels)) return false;
  if (levelIndex == std::ssize(levels)) levels.emplace_back();
  // The new result replaces the old one even when it is lower; nothing is compared here.
  levels[levelIndex] = {stars, score};
  OnUpdatedProgression();
  return true;
}

// The bound is included: 2 adds up levels 0, 1 and 2, and -1 gives 0. Levels without a result add
// nothing.
int Progression::GetStarsAchievedUntilLevel(std::string_view chapter, std::string_view key,
                                            int farthestLevelIndex) const {
  int stars = 0;
  for (int index = 0; index <= farthestLevelIndex; ++index) {
    if (const LevelSlot* level = GetLevelInfo(chapter, key, index)) stars += level->stars;
  }
  return stars;
}

int Progression::GetStarsAchievedUntilFarthestLevel(std::string_view chapter,
                                                    std::string_view progression) const {
  // The named track only decides how far to count, and it is read from the current save. The stars
  // come from this record's `LEVEL_NODES` track.
  const int farthest =
      Service::Get<MemoryCard>()->planetProgression->FarthestLevelFinished(chapter, progression);
  return GetStarsAchievedUntilLevel(chapter, LEVEL_NODES, farthest);
}

// With stars 3, 2, 1 and a bound of 5 the result is 2. The bound itself comes back when no level
// below it has exactly one star.
int Progression::GetFirstExpertLevel(std::string_view chapter, int maxlevelIndex) const {
  for (int index = 0; index < maxlevelIndex; ++index) {
    const LevelSlot* level = GetLevelInfo(chapter, LEVEL_NODES, index);
    if (level && level->stars == 1) return index;
  }
  return maxlevelIndex;
}

int Progression::GetNextLevelFromChapter(std::string_view chapter) const {
  const int farthest = FarthestLevelFinished(chapter, LEVEL_NODES);
  if (farthest < 0) return 0;
  const auto map = GameManager::Instance()->gameChapters.GetOr(chapter);
  // On a map of 10 nodes, farthest level 4 gives 5, but 9 stays 9 because there is no node 10.
  // Without a map the farthest level is returned as well.
  return map && farthest + 1 < std::ssize(map->levelNodes()) ? farthest + 1 : farthest;
}

}  // namespace quillmoor::save::none
