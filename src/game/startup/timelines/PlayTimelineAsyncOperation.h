#pragma once

#include "engine/timeline/PlayableDirector.h"
#include "game/Game.h"

namespace quillmoor {

/// Starts a director at once; awaiting it gives the director when that has stopped.
class PlayTimelineAsyncOperation {
 public:
  explicit PlayTimelineAsyncOperation(Ref<PlayableDirector> director) {
    const TaskSource<Ref<PlayableDirector>> source;
    _task = source.AsTask();
    const auto handler = director->stopped.Add(
        director, [source](Ref<PlayableDirector> stopped) { source.SetResult(stopped); });
    _task.OnDone(director, [director, handler] { director->stopped.Remove(handler); });
    director->Play();
  }

  bool IsCompleted() const { return _task.IsDone(); }
  Ref<PlayableDirector> GetResult() const { return _task.Result(); }
  Task<Ref<PlayableDirector>> AsTask() const { return _task; }

 private:
  Task<Ref<PlayableDirector>> _task;
};

}  // namespace quillmoor
