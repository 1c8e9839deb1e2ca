#include "engine/physics/TriggerPass.h"

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A fast volume is tested at least this often along its way, in world units: well under a cell.
constexpr float kSweepStep = 0.2f;
constexpr int kMaxSweepSteps = 256;
/// Distances that differ by rounding alone must not decide an order.
constexpr float kOrderPrecision = 1000;

std::vector<Collider*> enabledColliders;
/// Beside each enabled collider, in the same order, what a pass first asks of it: its bounds and
/// when it last changed, packed together so that a volume's look at all of them stays in the cache.
struct Reach {
  Vec3 min, max;
  uint64_t changedAt = 0;
  uint64_t contactMark = 0;
};
std::vector<Reach> reaches;
uint64_t changeCount = 0;
uint64_t testCount = 0;
uint64_t markCount = 0;

const FrameSystem kTriggers(Phase::Triggers, "triggers", &TriggerPass::RunAll);

bool Apart(Vec3 min, Vec3 max, Vec3 otherMin, Vec3 otherMax) {
  return otherMax.x < min.x || otherMin.x > max.x || otherMax.y < min.y || otherMin.y > max.y ||
         otherMax.z < min.z || otherMin.z > max.z;
}

void RefreshShapes() {
  for (Collider* collider : enabledColliders) collider->GetShape();
}

}  // namespace

void TriggerPass::Add(Collider& collider) {
  collider._listedAt = enabledColliders.size();
  enabledColliders.push_back(&collider);
  reaches.push_back({collider._min, collider._max, collider._changedAt});
}

void TriggerPass::Remove(Collider& collider) {
  const size_t at = std::exchange(collider._listedAt, Collider::kUnlisted);
  if (at >= enabledColliders.size()) return;
  enabledColliders.erase(enabledColliders.begin() + std::ptrdiff_t(at));
  reaches.erase(reaches.begin() + std::ptrdiff_t(at));
  for (size_t index = at; index < enabledColliders.size(); ++index) {
    enabledColliders[index]->_listedAt = index;
  }
}

void TriggerPass::Changed(const Collider& collider) {
  if (collider._listedAt >= reaches.size()) return;
  Reach& reach = reaches[collider._listedAt];
  reach.min = collider._min;
  reach.max = collider._max;
  reach.changedAt = collider._changedAt;
}

const std::vector<Collider*>& TriggerPass::Colliders() { return enabledColliders; }
uint64_t TriggerPass::NextChange() { return ++changeCount; }
uint64_t TriggerPass::TestCount() { return testCount; }

void TriggerPass::RunAll() {
  ColliderList volumes;
  for (Collider* collider : enabledColliders) {
    if (collider->isTrigger) volumes.push_back(collider);
  }
  if (volumes.empty()) return;
  RefreshShapes();
  for (const Ref<Collider>& volume : volumes) {
    if (volume && volume->IsActiveAndEnabled()) TriggerPass(*volume).Run(true);
  }
}

void TriggerPass::RunFor(Collider& volume) {
  RefreshShapes();
  TriggerPass(volume).Run(false);
}

TriggerPass::TriggerPass(Collider& volume) : _volume(volume), _enabledAt(volume._enabledAt) {}

void TriggerPass::Run(bool reportsStays) {
  std::erase_if(_volume._contacts, [](const Collider::Contact& contact) {
    return !contact.other || !contact.other->IsActiveAndEnabled() ||
           contact.other->_enabledAt != contact.enabledAt;
  });
  PlanSweep();
  FindChanges();

  // New contacts were appended, so the others come first.
  ColliderList stayed;
  for (size_t i = 0; reportsStays && i + _entered.size() < _volume._contacts.size(); ++i) {
    stayed.push_back(_volume._contacts[i].other);
  }
  SortOutwards(_left);
  SortOutwards(_entered);
  Report(_left, &ITriggerListener::OnTriggerExit);
  Report(_entered, &ITriggerListener::OnTriggerEnter);
  Report(stayed, &ITriggerListener::OnTriggerStay);
}

void TriggerPass::PlanSweep() {
  const Shape& shape = _volume.GetShape();
  const Vec3 position = _volume.transform->Position();
  _origin = _volume._sweptFrom ? _volume._sweptFromOrigin : position;
  _min = _volume._min;
  _max = _volume._max;

  if (const std::optional<Shape>& from = _volume._sweptFrom) {
    const int steps = std::min(CeilToInt(from->TravelTo(shape) / kSweepStep), kMaxSweepSteps);
    for (int step = 1; step < steps; ++step) {
      const Shape between = from->Towards(shape, float(step) / steps);
      const Bounds bounds = between.GetBounds();
      _way.push_back({between, bounds.Min(), bounds.Max()});
      _min = glm::min(_min, bounds.Min());
      _max = glm::max(_max, bounds.Max());
    }
  }
  _volume._sweptFrom = shape;
  _volume._sweptFromOrigin = position;
}

// A pair of which neither side has changed since the last test is not looked at again, nor a
// collider outside the volume's way that is not one of its contacts, which could only be missed.
void TriggerPass::FindChanges() {
  const uint64_t testedAt = std::exchange(_volume._testedAt, changeCount);
  const bool looksAtAll = _volume._changedAt > testedAt ||
                          std::ranges::any_of(_volume._contacts, &Collider::Contact::isPassed);
  if (!looksAtAll && changeCount == testedAt) return;
  _mark = ++markCount;
  for (const Collider::Contact& contact : _volume._contacts) {
    contact.other->_contactMark = _mark;
    if (contact.other->_listedAt < reaches.size())
      reaches[contact.other->_listedAt].contactMark = _mark;
  }
  for (size_t index = 0; index < reaches.size(); ++index) {
    const Reach& reach = reaches[index];
    if (!looksAtAll && reach.changedAt <= testedAt) continue;
    if (reach.contactMark != _mark && Apart(_min, _max, reach.min, reach.max)) continue;
    Examine(*enabledColliders[index]);
  }
}

// Of the many colliders looked at, few are contacts: only those marked as such are sought among
// them.
void TriggerPass::Examine(Collider& other) {
  const Touch touch = Test(other);
  auto& contacts = _volume._contacts;
  if (other._contactMark != _mark) {
    if (touch == Touch::None) return;
    contacts.push_back({&other, other._enabledAt, touch == Touch::Passed});
    _entered.push_back(&other);
    return;
  }
  const uint32_t id = other.InstanceId();
  const auto known = std::ranges::find_if(contacts, [id](const Collider::Contact& contact) {
    return contact.other.InstanceId() == id;
  });
  if (touch == Touch::Inside) {
    known->isPassed = false;
  } else {
    contacts.erase(known);
    _left.push_back(&other);
  }
}

TriggerPass::Touch TriggerPass::Test(const Collider& other) const {
  if (Apart(_min, _max, other._min, other._max)) return Touch::None;
  if (other.sceneObject == _volume.sceneObject) return Touch::None;
  if (!_volume.detects.Contains(other.sceneObject->Layer())) return Touch::None;

  const auto overlaps = [&](const Shape& shape) {
    ++testCount;
    return shape.Overlaps(other._shape);
  };
  if (overlaps(_volume._shape)) return Touch::Inside;
  // A long way, as a board's sliding in makes of its cells' volumes, has many steps that lie clear
  // of the other by their boxes alone: shapes that overlap always sink into each other's boxes.
  const bool passed = std::ranges::any_of(_way, [&](const Step& step) {
    return !Apart(step.min, step.max, other._min, other._max) && overlaps(step.shape);
  });
  return passed ? Touch::Passed : Touch::None;
}

// By distance from the volume's origin; then top to bottom and left to right, as a board is read.
// Each collider's place in that order is worked out once, not at every comparison.
void TriggerPass::SortOutwards(ColliderList& colliders) const {
  if (colliders.size() < 2) return;
  using Order = std::array<int64_t, 4>;
  std::vector<std::pair<Order, Ref<Collider>>> ordered;
  ordered.reserve(colliders.size());
  for (const Ref<Collider>& collider : colliders) {
    const Vec3 place = collider->_shape.center;
    ordered.push_back({{RoundToInt(Distance(place, _origin) * kOrderPrecision),
                        RoundToInt(-place.y * kOrderPrecision),
                        RoundToInt(place.x * kOrderPrecision), collider.InstanceId()},
                       collider});
  }
  std::ranges::sort(ordered, {}, &std::pair<Order, Ref<Collider>>::first);
  for (size_t i = 0; i < ordered.size(); ++i) colliders[i] = ordered[i].second;
}

// A listener may switch off or destroy either side, which ends what is reported of it.
void TriggerPass::Report(const ColliderList& colliders, Callback callback) const {
  if (colliders.empty()) return;
  const auto tell = [callback](const std::vector<Ref<ITriggerListener>>& listeners, Collider& of) {
    for (const Ref<ITriggerListener>& listener : listeners) {
      if (listener) Guarded("trigger", [&] { ((*listener).*callback)(&of); });
    }
  };
  const auto listeners = _volume.GetComponents<ITriggerListener>();
  for (const Ref<Collider>& other : colliders) {
    if (!_volume.IsActiveAndEnabled() || _volume._enabledAt != _enabledAt) return;
    if (!other || !other->IsActiveAndEnabled()) continue;
    tell(listeners, *other);
    // Another trigger is told by its own pass.
    if (other && !other->isTrigger) tell(other->GetComponents<ITriggerListener>(), _volume);
  }
}

}  // namespace engine
