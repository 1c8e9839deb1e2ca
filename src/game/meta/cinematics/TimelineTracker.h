#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The named sub-directors of the cinematic template, by which timelines find its parts.
class TimelineTracker : public Component {
  ENGINE_TYPE(TimelineTracker, Component)

 public:
  struct TimelineDirectorLink {
    ENGINE_STRUCT(TimelineDirectorLink)
    TimelineDirectorLink() = default;
    explicit TimelineDirectorLink(Ref<PlayableDirector> director);

    Ref<PlayableDirector> timelineDirector;
    std::string timelineStringName;
    /// The name as the director's reference table keys it.
    std::string timelinePropertyName;
  };

  Ref<PlayableDirector> GetDirector(std::string_view timelineName) const;
  std::string GetPropertyName(std::string_view timelineName) const;
  std::vector<TimelineDirectorLink> TraverseLinks() const;
  bool PopulateDictionary(const std::vector<TimelineDirectorLink>& links);

 protected:
  void Awake() override;

 private:
  void RebuildList();

  std::vector<TimelineDirectorLink> _availableTimelines;
  OrderedMap<std::string, TimelineDirectorLink> _directorsDictionary;
};

}  // namespace quillmoor
