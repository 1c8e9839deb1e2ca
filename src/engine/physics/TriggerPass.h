#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Knows the enabled colliders, and finds and reports what one trigger volume has entered and left.
class TriggerPass {
 public:
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  /// In the order in which they were enabled.
  static const std::vector<Collider*>& Colliders();
  static uint64_t NextChange();
  /// Called when a listed collider's bounds or change count are set anew.
  static void Changed(const Collider& collider);

  /// The frame's step: every trigger in turn.
  static void RunAll();
  static void RunFor(Collider& volume);

  /// How many exact overlap tests have been made so far.
  static uint64_t TestCount();

 private:
  using Callback = void (ITriggerListener::*)(Ref<Collider>);
  using ColliderList = std::vector<Ref<Collider>>;
  enum class Touch { None, Passed, Inside };

  explicit TriggerPass(Collider& volume);

  void PlanSweep();
  void FindChanges();
  void Examine(Collider& other);
  Touch Test(const Collider& other) const;
  void SortOutwards(ColliderList& colliders) const;
  void Report(const ColliderList& colliders, Callback callback) const;
  void Run(bool reportsStays);

  Collider& _volume;
  const uint64_t _enabledAt;
  uint64_t _mark = 0;  ///< What the volume's contacts carry during this pass.
  Vec3 _origin{};
  /// A place of the volume on its way since the last test, and the corners of the box around it.
  struct Step {
    Shape shape;
    Vec3 min{}, max{};
  };
  std::vector<Step> _way;  ///< Where the volume was since the last test, its present place apart.
  Vec3 _min{}, _max{};     ///< Around all of that.
  ColliderList _entered, _left;
};

}  // namespace engine
