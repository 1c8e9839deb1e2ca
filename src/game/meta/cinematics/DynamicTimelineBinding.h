#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Binds named tracks of its director's timeline to scene objects found through the scene
/// references, when it starts and whenever a loader sets the director up.
class DynamicTimelineBinding : public Component {
  ENGINE_TYPE(DynamicTimelineBinding, Component)

 public:
  enum class DynamicTrackType {
    Animation = 0,
    TransformTween = 1,
    SelfContainedAnimation = 2,
    Object = 3
  };

  struct TimelineBindData {
    ENGINE_STRUCT(TimelineBindData)
    /// The object that suits a track of `trackType`, or none.
    Ref<Object> GetObjectInScene() const;

    std::string trackName;
    DynamicTrackType trackType = DynamicTrackType::Object;
    /// A scene reference's id.
    std::string sceneObject;
  };

  void BindTimelineTracks();
  static Shared<TrackAsset> GetTrackByName(std::string_view trackName,
                                           const Shared<TimelineAsset>& timeline);

 protected:
  void Start() override { BindTimelineTracks(); }

 private:
  Ref<PlayableDirector> _director;
  std::vector<TimelineBindData> _dynamicBindings;
};

}  // namespace quillmoor
