#pragma once

#include "engine/animation/Curve.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Path.h"

namespace engine {
class Material;
}

namespace engine::tween {

class Playback;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle on a change over time. A tween plays by itself from the frame it is made in, eases
/// `OutQuad`, and is killed when it completes. Once its target is destroyed it lapses without any
/// callback. Every member is safe on an empty handle and on a killed tween.
///
///     tween::Move(gem, slot, 0.3f).SetEase(Ease::InBack).OnComplete(this, &Chest::Close);
class Tween {
 public:
  Tween();
  Tween(std::nullptr_t) : Tween() {}
  explicit Tween(std::shared_ptr<Playback> playback);
  Tween(const Tween&);
  Tween& operator=(const Tween&);
  ~Tween();

  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  /// The curve is stretched over the tween. An empty one changes nothing.
  Tween SetEase(const Curve& curve) const;
  Tween Delay(float seconds) const;
  /// `count` passes in all; -1 for ever.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// There and back, or `count` passes in turn.
  Tween Yoyo(int count = 2) const { return Loops(count, LoopType::Yoyo); }
  /// The duration given is a speed, in units per second.
  Tween SpeedBased(bool speedBased = true) const;
  /// Ignores the time scale.
  Tween Unscaled(bool unscaled = true) const;
  Tween TimeScale(float scale) const;
  /// The end value is an offset from the start.
  Tween Relative() const;
  /// Jumps to the end value now and comes back from it.
  Tween From() const;
  /// False keeps a completed tween, to be restarted or played backwards.
  Tween AutoKill(bool autoKill) const;
  /// Also lapses with `owner`, and is found by `Kill(owner)`.
  Tween OwnedBy(ObjectRef owner) const;

  // Callbacks add to those given before. A lambda is tied to the tween's target only; the forms
  // with an owner take a method or a lambda, and skip it once that owner is destroyed.

  /// After the delay.
  Tween OnStart(Action<> callback) const;
  Tween OnUpdate(Action<> callback) const;
  /// At the end of each pass.
  Tween OnStepComplete(Action<> callback) const;
  Tween OnComplete(Action<> callback) const;
  Tween OnPause(Action<> callback) const;
  /// On completion too, after `OnComplete`.
  Tween OnKill(Action<> callback) const;
  Tween OnStart(const auto& owner, auto call) const { return OnStart(Bind(owner, call)); }
  Tween OnUpdate(const auto& owner, auto call) const { return OnUpdate(Bind(owner, call)); }
  Tween OnComplete(const auto& owner, auto call) const { return OnComplete(Bind(owner, call)); }
  Tween OnKill(const auto& owner, auto call) const { return OnKill(Bind(owner, call)); }

  Tween Pause() const;
  /// Goes on forwards.
  Tween Play() const;
  void PlayBackwards() const;
  void Restart() const;
  /// Back to the start value, paused.
  void Rewind() const;
  /// Shows a moment, counted over all loops, without callbacks.
  void Goto(float seconds, bool andPlay = false) const;
  /// Jumps to the end, with all callbacks on the way. Nothing for an endless loop.
  void Complete() const;
  void Kill(bool complete = false) const;

  /// Neither empty, killed nor lapsed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Of all loops, without the delay.
  float Duration() const;
  float Elapsed() const;

  /// `co_await tween` ends when it completes, is killed or lapses.
  Task<> AsTask() const;

  const std::shared_ptr<Playback>& GetPlayback() const { return _playback; }

 private:
  std::shared_ptr<Playback> _playback;
};

// Transforms. `node` is an object or any of its components; the tween's target is its transform.

Tween Move(Ref<SceneNode> node, Vec3 position, float seconds);
Tween MoveX(Ref<SceneNode> node, float x, float seconds);
Tween MoveY(Ref<SceneNode> node, float y, float seconds);
Tween MoveZ(Ref<SceneNode> node, float z, float seconds);
Tween LocalMove(Ref<SceneNode> node, Vec3 position, float seconds);
Tween LocalMoveX(Ref<SceneNode> node, float x, float seconds);
Tween LocalMoveY(Ref<SceneNode> node, float y, float seconds);
/// From where it is through the waypoints, at an even speed.
Tween MovePath(Ref<SceneNode> node, std::vector<Vec3> waypoints, float seconds,
               PathType type = PathType::CatmullRom);
Tween LocalMovePath(Ref<SceneNode> node, std::vector<Vec3> waypoints, float seconds,
                    PathType type = PathType::CatmullRom);
Tween Jump(Ref<SceneNode> node, Vec3 position, float height, int jumps, float seconds);

Tween Scale(Ref<SceneNode> node, Vec3 scale, float seconds);
Tween Scale(Ref<SceneNode> node, float scale, float seconds);
Tween ScaleX(Ref<SceneNode> node, float x, float seconds);
Tween ScaleY(Ref<SceneNode> node, float y, float seconds);
Tween ScaleZ(Ref<SceneNode> node, float z, float seconds);

/// The shorter way round; with `Relative`, by any angle.
Tween Rotate(Ref<SceneNode> node, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<SceneNode> node, Vec3 degrees, float seconds);
Tween LookAt(Ref<SceneNode> node, Vec3 point, float seconds);

// These swing about the local value they find and end on it. `vibrato` is in swings per second;
// `elasticity` (0 to 1) is how far a punch swings to the other side.

Tween PunchScale(Ref<SceneNode> node, Vec3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1.f);
Tween PunchPosition(Ref<SceneNode> node, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1.f);
Tween PunchRotation(Ref<SceneNode> node, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1.f);
/// A single strength shakes in x and y.
Tween ShakePosition(Ref<SceneNode> node, float seconds, float strength, int vibrato = 10,
                    float randomness = 90.f, bool fadeOut = true);
Tween ShakePosition(Ref<SceneNode> node, float seconds, Vec3 strength, int vibrato = 10,
                    float randomness = 90.f, bool fadeOut = true);
Tween ShakeRotation(Ref<SceneNode> node, float seconds, Vec3 strength, int vibrato = 10,
                    float randomness = 90.f, bool fadeOut = true);
Tween ShakeScale(Ref<SceneNode> node, float seconds, Vec3 strength, int vibrato = 10,
                 float randomness = 90.f, bool fadeOut = true);

// Canvas rectangles.

Tween AnchoredMove(Ref<SceneNode> node, Vec2 position, float seconds);
Tween AnchoredMoveX(Ref<SceneNode> node, float x, float seconds);
Tween AnchoredMoveY(Ref<SceneNode> node, float y, float seconds);
Tween SizeDelta(Ref<SceneNode> node, Vec2 size, float seconds);

// Looks and sound. `node` is a canvas group, graphic, sprite renderer or audio source, or an object
// that has one; that component is the tween's target.

Tween Fade(Ref<SceneNode> node, float alpha, float seconds);
Tween Tint(Ref<SceneNode> node, Color color, float seconds);
Tween Volume(Ref<SceneNode> node, float volume, float seconds);
Tween MaterialFloat(Ref<Material> material, std::string property, float value, float seconds);
Tween MaterialColor(Ref<Material> material, std::string property, Color color, float seconds);
/// Any described number: `tween::Field(image, "fillAmount", 1, 0.5f)`.
Tween Field(ObjectRef object, std::string_view field, float value, float seconds);

// Plain values. A null owner never lapses.

Tween Float(ObjectRef owner, float from, float to, float seconds, Action<float> set);
Tween Vector(ObjectRef owner, Vec3 from, Vec3 to, float seconds, Action<Vec3> set);
Tween Blend(ObjectRef owner, Color from, Color to, float seconds, Action<Color> set);
/// Reads the value to start from when the tween starts.
Tween To(ObjectRef owner, std::function<float()> get, Action<float> set, float to, float seconds);

/// In game time; add `Unscaled()` for real time. Never calls inside this call.
Tween DelayedCall(ObjectRef owner, float seconds, Action<> callback);

// By target or owner. A scene object stands for all of its components. They return how many
// tweens they found.

int Kill(ObjectRef target, bool complete = false);
int Complete(ObjectRef target);
int Rewind(ObjectRef target);
int Pause(ObjectRef target);
int Play(ObjectRef target);
bool IsTweening(ObjectRef target);
int KillAll(bool complete = false);

}  // namespace engine::tween
