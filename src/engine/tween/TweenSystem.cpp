// The running tweens: stepping them each frame, and finding them by target.

#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/tween/Playback.h"

namespace engine::tween {
namespace {

/// In order of creation. Killed and nested ones stay until the end of the next step.
std::vector<std::shared_ptr<Playback>> running;

bool IsRetired(const std::shared_ptr<Playback>& playback) {
  return playback->IsKilled() || playback->nested;
}

void StepTweens() {
  // Tweens made by callbacks wait for the next frame.
  const size_t count = running.size();
  for (size_t i = 0; i < count; ++i) {
    if (IsRetired(running[i])) continue;
    Playback& playback = *running[i];
    const bool sound = !playback.HasLapsed() && Guarded("tween", [&playback] {
      if (!playback.IsPlaying()) return;
      playback.Advance(playback.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
    if (!sound) playback.Kill();
  }
  std::erase_if(running, &IsRetired);
}

void DropTweens() { running.clear(); }

const FrameSystem kTweens(Phase::Tweens, "tweens", &StepTweens);
const FrameSystem kDropTweens(Phase::Shutdown, "tweens", &DropTweens);

bool IsOrBelongsTo(const ObjectRef& candidate, const ObjectRef& target) {
  if (candidate == target) return true;
  const auto* node = dynamic_cast<const SceneNode*>(candidate.Peek());
  return node && ObjectRef(node->sceneObject) == target;
}

std::vector<Tween> TweensOf(const ObjectRef& target) {
  std::vector<Tween> found;
  if (!target.IsAssigned()) return found;
  for (const auto& playback : running) {
    if (IsRetired(playback)) continue;
    if (IsOrBelongsTo(playback->target, target) || IsOrBelongsTo(playback->owner, target)) {
      found.emplace_back(playback);
    }
  }
  return found;
}

int ForEach(const std::vector<Tween>& tweens, const Action<const Tween&>& action) {
  for (const Tween& tween : tweens) action(tween);
  return static_cast<int>(tweens.size());
}

}  // namespace

Tween Start(std::shared_ptr<Playback> playback) {
  if (running.size() == running.capacity()) {
    // The list lasts the run and grows at the busiest moment of any screen, so its room is made
    // apart from the screens' blocks, where it would hold a page of them after they have gone.
    const LastingMemory lasting;
    running.reserve(std::max<size_t>(64, 2 * running.capacity()));
  }
  running.push_back(playback);
  return Tween(std::move(playback));
}

int Kill(ObjectRef target, bool complete) {
  return ForEach(TweensOf(target), [complete](const Tween& tween) { tween.Kill(complete); });
}

int Complete(ObjectRef target) { return ForEach(TweensOf(target), &Tween::Complete); }
int Rewind(ObjectRef target) { return ForEach(TweensOf(target), &Tween::Rewind); }
int Pause(ObjectRef target) { return ForEach(TweensOf(target), &Tween::Pause); }
int Play(ObjectRef target) { return ForEach(TweensOf(target), &Tween::Play); }

bool IsTweening(ObjectRef target) {
  return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying);
}

int KillAll(bool complete) {
  std::vector<Tween> all;
  for (const auto& playback : running) {
    if (!IsRetired(playback)) all.emplace_back(playback);
  }
  return ForEach(all, [complete](const Tween& tween) { tween.Kill(complete); });
}

}  // namespace engine::tween
