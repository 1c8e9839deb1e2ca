/*
 * Keeps a dictionary of directors by name, with a list beside it that mirrors it. Awake fills the
 * dictionary from the list, PopulateDictionary adds directors later, and both then rebuild the
 * list from the dictionary. Lookups read the dictionary, so they find nothing before one of these
 * has run.
 */
#include "game/meta/cinematics/TimelineTracker.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"

namespace quillmoor {

ENGINE_DESCRIBE(TimelineTracker::TimelineDirectorLink) {
  ENGINE_FIELDS(timelineDirector, timelineStringName, timelinePropertyName);
}
ENGINE_DESCRIBE(TimelineTracker) { ENGINE_FIELDS(_availableTimelines); }

// Both names come from the director itself; without a director they stay empty.
TimelineTracker::TimelineDirectorLink::TimelineDirectorLink(Ref<PlayableDirector> director)
    : timelineDirector(director) {
  if (!director) return;
  timelineStringName = director->Name();
  timelinePropertyName = timelineStringName;
}

// Links without a director or a name are dropped. When two share a name, the later one replaces
// the earlier.
void TimelineTracker::Awake() {
  _directorsDictionary.clear();
  for (const TimelineDirectorLink& link : _availableTimelines) {
    if (!link.timelineDirector || link.timelineStringName.empty()) continue;
    _directorsDictionary[link.timelineStringName] = link;
  }
  RebuildList();
}

void TimelineTracker::RebuildList() {
  _availableTimelines.clear();
  for (const auto& [name, link] : _directorsDictionary) _availableTimelines.push_back(link);
}

Ref<PlayableDirector> TimelineTracker::GetDirector(std::string_view timelineName) const {
  const auto found = _directorsDictionary.find(std::string(timelineName));
  return found != _directorsDictionary.end() ? found->second.timelineDirector
                                             : Ref<PlayableDirector>();
}

std::string TimelineTracker::GetPropertyName(std::string_view timelineName) const {
  const auto found = _directorsDictionary.find(std::string(timelineName));
  return found != _directorsDictionary.end() ? found->second.timelinePropertyName : std::string();
}

std::vector<TimelineTracker::TimelineDirectorLink> TimelineTracker::TraverseLinks() const {
  std::vector<TimelineDirectorLink> links;
  for (const auto& [name, link] : _directorsDictionary) {
    if (link.timelineDirector) links.push_back(link);
  }
  return links;
}

// Names are taken afresh from each director, so those carried by the given links are ignored and
// an entry of the same name is replaced. The result is true if at least one link had a director.
bool TimelineTracker::PopulateDictionary(const std::vector<TimelineDirectorLink>& links) {
  bool stored = false;
  for (const TimelineDirectorLink& link : links) {
    if (!link.timelineDirector) continue;
    const TimelineDirectorLink named(link.timelineDirector);
    _directorsDictionary[named.timelineStringName] = named;
    stored = true;
  }
  RebuildList();
  return stored;
}

}  // namespace quillmoor
