// The rules that cinematic timelines must keep for taps and skips to behave.

#include <map>
#include <set>

#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/ICinematicExecutable.h"
#include "game/meta/cinematics/skip/SkipContracts.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/cinematics/tracks/DialogueTracks.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/GlobalEventSetProvider.h"
#include "game/meta/world/story/MetaBlackboard.h"

namespace harness {
namespace {

using namespace quillmoor;

/// A dialogue line below this length has no time to type.
constexpr double kShortestLine = 0.5;
/// Times are written to the millisecond; sums of them may stray by less.
constexpr double kSlack = 1e-6;

void CheckTimeline(const CatalogueEntry& entry, const TimelineAsset& timeline) {
  const auto fault = [&](const std::string& message) {
    Log::Error("{}: {}: {}", entry.source, entry.name, message);
  };
  std::vector<const TimelineClip*> lines, skippable;
  std::map<double, const TimelineClip*> actions;
  for (const Shared<TrackAsset>& track : timeline.tracks) {
    const bool isLines = track.As<DialogueLineTrack>() != nullptr;
    const bool skips = track.As<ISkipNotAllowed>() == nullptr;
    for (const TimelineClip& clip : track->clips) {
      if (isLines) lines.push_back(&clip);
      if (skips && !isLines) skippable.push_back(&clip);
      if (!clip.asset.As<ICinematicExecutableClip>()) continue;
      // The completion sorts story actions by start, in no set order among equals.
      if (const auto [other, added] = actions.emplace(clip.start, &clip); !added)
        fault(fmt::format("two story actions start at {} s", clip.start));
    }
  }
  std::ranges::sort(lines, {}, &TimelineClip::start);
  for (size_t index = 0; index < lines.size(); ++index) {
    const TimelineClip& line = *lines[index];
    if (line.duration <= kShortestLine)
      fault(fmt::format("the line at {} s lasts {} s, not more than {} s", line.start,
                        line.duration, kShortestLine));
    if (index + 1 < lines.size() && lines[index + 1]->start <= line.End() + kSlack)
      fault(fmt::format("the line at {} s has no gap before the next", line.start));
    // A hurrying tap jumps to the end of the earliest clip playing, which must be the line.
    for (const TimelineClip* other : skippable) {
      if (other->start <= line.start + kSlack && other->End() > line.start + kSlack)
        fault(fmt::format("a clip from {} s to {} s spans the line at {} s", other->start,
                          other->End(), line.start));
    }
  }
}

/// Adds the story events that the timeline's event clips send.
void CollectSentEvents(const TimelineAsset& timeline, std::set<std::string>& sent) {
  for (const Shared<TrackAsset>& track : timeline.tracks) {
    for (const TimelineClip& clip : track->clips) {
      const auto events = clip.asset.As<ExecuteBlackboardEventClip>();
      const auto behaviour = events ? events->GetBehavior() : nullptr;
      if (!behaviour) continue;
      for (const MetaEvent& event : behaviour->eventsToSend()) sent.insert(event.name);
    }
  }
}

// A room changes on the events of its list, so each must be one that some cinematic sends.
void CheckRoomEvents(const std::set<std::string>& sent) {
  const std::string list(GlobalEventSetProvider::BLACKBOARD_EVENTS);
  for (const CatalogueEntry* entry : Catalogue::All()) {
    if (entry->type != "LocationData") continue;
    const auto location = Catalogue::Load(*entry).As<LocationData>();
    const StringSet* events = location ? location->GetSet(list) : nullptr;
    if (!events) continue;
    for (const std::string& name : events->strings) {
      if (!sent.contains(name))
        Log::Error("{}: {}: no cinematic sends the room's event {}", entry->source, entry->name,
                   name);
    }
  }
}

void CheckCinematics() {
  std::set<std::string> sent;
  for (const CatalogueEntry* entry : Catalogue::All()) {
    if (entry->type != "TimelineAsset") continue;
    if (const auto timeline = Catalogue::Load(*entry).As<TimelineAsset>()) {
      CheckTimeline(*entry, *timeline);
      CollectSentEvents(*timeline, sent);
    }
  }
  CheckRoomEvents(sent);
}

const Registered<ContentCheck> kCinematics({"cinematics", CheckCinematics});

}  // namespace
}  // namespace harness
