/*
 * Builds the tweens that change a value, each a Playback that reads and writes its target through
 * an Accessor. A factory such as TweenTo makes one and hands it to Start, which puts it in the
 * running list. OnPrepare settles the start and end values, then Show turns a time into a
 * progress, asks ValueAt for the value there and writes it. OnPrepare has to come before Show and
 * MeasureDistance, as both use what it stores. Plain floats travel in the x of a Vec4, and colours
 * are blended by one number running from 0 to 1.
 */
#include "engine/tween/ValueTween.h"

#include "engine/system/Random.h"
#include "engine/tween/Playback.h"

namespace engine::tween {
namespace {

/// Only lets time pass.
class Interval : public Playback {
 public:
  using Playback::Playback;

 protected:
  void Show(double, int, Notify) override {}
};

/// Goes straight from the value it finds to an end value.
class ValuePlayback : public Playback {
 public:
  ValuePlayback(ObjectRef target, Accessor accessor, Vec4 end, float seconds)
      : Playback(target, seconds), _accessor(std::move(accessor)), _end(end) {}

 protected:
  void OnPrepare() override {
    _start = _accessor.get();
    // The offset is added before the swap, so it counts from the value found. With 2 found and an
    // end of 3, Relative gives 2 to 5, and From turns that into 5 to 2.
    if (relative) _end += _start;
    if (from) std::swap(_start, _end);
  }
  float MeasureDistance() const override { return glm::distance(_start, _end); }
  void Show(double time, int increments, Notify) override {
    Vec4 value = ValueAt(ProgressAt(time));
    // Each increment moves the whole pass on by its full distance: 2 to 5 with two increments runs
    // from 8 to 11.
    if (increments > 0) value += (_end - _start) * static_cast<float>(increments);
    _accessor.set(value);
  }
  virtual Vec4 ValueAt(float progress) const {
    // Progress 1 returns the end value itself, free of rounding. Nothing is clamped, so an ease
    // that overshoots carries the value past its ends.
    return progress == 1.f ? _end : LerpUnclamped(_start, _end, progress);
  }

  Accessor _accessor;
  Vec4 _start{};
  Vec4 _end{};
};

class AnglesPlayback : public ValuePlayback {
 public:
  using ValuePlayback::ValuePlayback;

 protected:
  // Swaps the end for the equal angle nearest the start, once the base has applied From: 350 to 10
  // becomes 350 to 370. A relative turn skips this, so an offset of 720 stays two full turns.
  void OnPrepare() override {
    ValuePlayback::OnPrepare();
    if (relative) return;
    for (int axis = 0; axis < 3; ++axis) {
      _end[axis] = _start[axis] + DeltaAngle(_start[axis], _end[axis]);
    }
  }
};

class JumpPlayback : public ValuePlayback {
 public:
  using ValuePlayback::ValuePlayback;

  float height = 0.f;
  int jumps = 1;

 protected:
  // Adds a parabola to the straight line, 0 at both ends of a hop and `height` in its middle. With
  // two jumps, progress 0.25 gives hop 0.5 and the full height, and progress 0.5 is a landing.
  Vec4 ValueAt(float progress) const override {
    const float hop = Repeat(progress * static_cast<float>(jumps), 1.f);
    return ValuePlayback::ValueAt(progress) + Vec4(kUp, 0.f) * (4.f * height * hop * (1.f - hop));
  }
};

class PathPlayback : public ValuePlayback {
 public:
  PathPlayback(ObjectRef target, Accessor accessor, std::vector<Vec3> waypoints, float seconds,
               PathType type)
      : ValuePlayback(target, std::move(accessor), Vec4{}, seconds),
        _waypoints(std::move(waypoints)),
        _type(type) {}

 protected:
  // The place found becomes the first point. Relative waypoints all count from it, not from one
  // another: from x = 1, offsets 2 and 3 give a path through 1, 3 and 4.
  void OnPrepare() override {
    const Vec3 start(_accessor.get());
    if (relative) {
      for (Vec3& point : _waypoints) point += start;
    }
    _waypoints.insert(_waypoints.begin(), start);
    _path.emplace(std::move(_waypoints), _type);
  }
  float MeasureDistance() const override { return _path->GetLength(); }
  Vec4 ValueAt(float progress) const override { return {_path->PointAt(progress), 0.f}; }

 private:
  std::vector<Vec3> _waypoints;
  PathType _type;
  std::optional<Path> _path;
};

/// Swings through offsets from the value it finds, and ends there again.
class SwingPlayback : public ValuePlayback {
 public:
  SwingPlayback(ObjectRef target, Accessor accessor, std::vector<Vec3> offsets, float seconds)
      : ValuePlayback(target, std::move(accessor), Vec4{}, seconds), _offsets(std::move(offsets)) {
    // A zero offset at each end makes the motion leave from the value found and return to it. The
    // ease is linear because ValueAt does its own timing.
    _offsets.insert(_offsets.begin(), kZero);
    _offsets.push_back(kZero);
    ease = Ease::Linear;
  }

 protected:
  void OnPrepare() override { _start = _end = _accessor.get(); }
  Vec4 ValueAt(float progress) const override {
    // Each swing is a little slower than the one before, as the motion dies down.
    const int swings = static_cast<int>(_offsets.size()) - 1;
    // With 5 swings the first takes about 10% of the time and the last about 27%. The clamp keeps
    // a negative progress out of the power, which would give NaN.
    const float place = std::pow(Clamp01(progress), 0.7f) * static_cast<float>(swings);
    // At progress 1 `place` equals `swings`, so without this limit the lookup of the next offset
    // would run past the list.
    const int swing = std::min(static_cast<int>(place), swings - 1);
    const float within = Evaluate(Ease::InOutSine, place - static_cast<float>(swing));
    return _start + Vec4(Lerp(_offsets[swing], _offsets[swing + 1], within), 0.f);
  }

 private:
  std::vector<Vec3> _offsets;
};

/// The number of turning points; `vibrato` is in swings per second.
int CountTurns(int vibrato, float seconds) {
  // Turning points lie between swings, hence one fewer: 10 per second over 0.5 seconds is 5 swings
  // and 4 turns. Very short or slow motions still get one turn.
  return std::max(TruncateToInt(static_cast<float>(vibrato) * seconds), 2) - 1;
}

// Falls evenly without reaching 0 at a turn: 4 turns give 1, 0.8, 0.6 and 0.4.
float FadeAt(int turn, int turns) { return 1.f - static_cast<float>(turn) / (turns + 1); }

}  // namespace

Tween TweenTo(ObjectRef target, Accessor accessor, Vec4 end, float seconds) {
  return Start(std::make_shared<ValuePlayback>(target, std::move(accessor), end, seconds));
}

Tween TweenPart(ObjectRef target, Accessor accessor, int part, float end, float seconds) {
  const auto get = [get = accessor.get, part] { return get()[part]; };
  const auto set = [accessor, part](float number) {
    // The other numbers are read afresh at each write, so changes made to them during the tween
    // survive.
    Vec4 value = accessor.get();
    value[part] = number;
    accessor.set(value);
  };
  return To(target, get, set, end, seconds);
}

Tween TweenAngles(ObjectRef target, Accessor accessor, Vec3 end, float seconds) {
  return Start(
      std::make_shared<AnglesPlayback>(target, std::move(accessor), Vec4(end, 0.f), seconds));
}

Tween TweenPunch(ObjectRef target, Accessor accessor, Vec3 punch, float seconds, int vibrato,
                 float elasticity) {
  const int turns = CountTurns(vibrato, seconds);
  std::vector<Vec3> offsets;
  for (int turn = 0; turn < turns; ++turn) {
    // Even turns go the way of the punch and odd ones to the other side. An elasticity of 0 brings
    // the odd turns back to rest only.
    const float side = turn % 2 == 0 ? 1.f : -Clamp01(elasticity);
    offsets.push_back(punch * (side * FadeAt(turn, turns)));
  }
  return Start(std::make_shared<SwingPlayback>(target, std::move(accessor), offsets, seconds));
}

Tween TweenShake(ObjectRef target, Accessor accessor, Vec3 strength, float seconds, int vibrato,
                 float randomness, bool fadeOut) {
  RandomStream& random = Random::Cosmetic();
  const int turns = CountTurns(vibrato, seconds);
  std::vector<Vec3> offsets;
  float heading = random.Range(0.f, 360.f);
  for (int turn = 0; turn < turns; ++turn) {
    // Each turn heads roughly opposite to the last. A randomness of 0 shakes along one line, while
    // 90 lets the heading change by 90 to 270 degrees.
    heading += 180.f + random.Range(-randomness, randomness);
    const Vec3 direction(std::cos(heading * kDegToRad), std::sin(heading * kDegToRad),
                         turn % 2 == 0 ? 1.f : -1.f);
    // The product is taken axis by axis, so a zero in `strength` keeps that axis still.
    offsets.push_back(direction * strength * (fadeOut ? FadeAt(turn, turns) : 1.f));
  }
  return Start(std::make_shared<SwingPlayback>(target, std::move(accessor), offsets, seconds));
}

Tween TweenPath(ObjectRef target, Accessor accessor, std::vector<Vec3> waypoints, float seconds,
                PathType type) {
  return Start(std::make_shared<PathPlayback>(target, std::move(accessor), std::move(waypoints),
                                              seconds, type));
}

Tween TweenJump(ObjectRef target, Accessor accessor, Vec3 end, float height, int jumps,
                float seconds) {
  auto jump = std::make_shared<JumpPlayback>(target, std::move(accessor), Vec4(end, 0.f), seconds);
  jump->height = height;
  jump->jumps = jumps;
  // Linear by default, so that all hops take equally long.
  jump->ease = Ease::Linear;
  return Start(jump);
}

Tween To(ObjectRef owner, std::function<float()> get, Action<float> set, float to, float seconds) {
  return TweenTo(
      owner, {[get] { return Vec4(get(), 0.f, 0.f, 0.f); }, [set](Vec4 value) { set(value.x); }},
      Vec4(to, 0.f, 0.f, 0.f), seconds);
}

Tween Float(ObjectRef owner, float from, float to, float seconds, Action<float> set) {
  // The getter returns the given number, so the tween starts there whatever the owner holds.
  return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Vector(ObjectRef owner, Vec3 from, Vec3 to, float seconds, Action<Vec3> set) {
  return TweenTo(owner,
                 {[from] { return Vec4(from, 0.f); }, [set](Vec4 value) { set(Vec3(value)); }},
                 Vec4(to, 0.f), seconds);
}

Tween Blend(ObjectRef owner, Color from, Color to, float seconds, Action<Color> set) {
  return Float(owner, 0.f, 1.f, seconds, [=](float t) { set(LerpUnclamped(from, to, t)); });
}

Tween DelayedCall(ObjectRef owner, float seconds, Action<> callback) {
  // Hooked to the end of a pass rather than to completion, so with Loops the callback repeats.
  return Start(std::make_shared<Interval>(owner, seconds)).OnStepComplete(std::move(callback));
}

}  // namespace engine::tween
