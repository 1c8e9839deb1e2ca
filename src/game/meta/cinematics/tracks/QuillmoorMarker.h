#pragma once

#include "engine/timeline/Marker.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"

namespace quillmoor {

/// A marker through which a timeline calls the cinematic that plays it.
class QuillmoorMarker : public Marker {
  ENGINE_TYPE(QuillmoorMarker, Marker)

 public:
  enum class NotificationFlags { None = 0, Retroactive = 2, TriggerOnce = 4 };

  int flags() const;
  bool IsRetroactive() const override { return _isRetroactive; }
  bool TriggersOnce() const override { return _shouldTriggerOnce; }
  virtual void Process(Ref<Cinematic> cinematic) {}

  std::string id;

 protected:
  bool _isRetroactive = true;
  bool _shouldTriggerOnce = true;
};

/// The markers of a cinematic, sent to the `Cinematic` it is bound to.
class QuillmoorMarkerTrack : public MarkerTrack {
  ENGINE_TYPE(QuillmoorMarkerTrack, MarkerTrack)
};

/// Shows one of the cinematic's loaded objects up close, or clears what was shown.
class ExamineObjectMarker : public QuillmoorMarker {
  ENGINE_TYPE(ExamineObjectMarker, QuillmoorMarker)

 public:
  void Process(Ref<Cinematic> cinematic) override;

  std::string objectToExamineName;
};

}  // namespace quillmoor
