/*
 * Runs a burst in three stages: pictures are created around the middle, spring outwards, and after
 * a wait leave one by one along curves to the destination. Each departing picture gets its own
 * curve animator, whose completion callback counts the arrivals down. The last arrival, or the
 * lack of a usable destination, leads to the single ending that raises the final events and
 * destroys the object. Sprite, size, count and destination must therefore be set before Run.
 */
#include "game/economy/flights/RewardFXRoot.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/ui/Ui.h"
#include "game/economy/flights/RewardParticle.h"
#include "game/presentation/curves/BezierCurveAnimator.h"

namespace quillmoor {

namespace {

// Counts from a picture's arrival. The last picture does not get this time, since the whole burst
// is destroyed when it lands.
constexpr float kSecondsToKeepArrivals = 2;

float Draw(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }

// Zero degrees gives (0, length) and 90 gives (-length, 0), which is why angles run anticlockwise
// from straight up.
Vec2 Polar(float degrees, float length) {
  const float angle = glm::radians(degrees);
  return {-length * std::sin(angle), length * std::cos(angle)};
}

}  // namespace

ENGINE_DESCRIBE(RewardFXRoot) {
  ENGINE_FIELDS(_numParticles, _maxParticles, _initialSpawnRadius, _destinationRadius,
                _rotationAmountPerIteration, _rangeInDegreeForInitialPositionRandomization,
                _rangeInDegreeForDestinationPositionRandomization,
                _rangeInVariableLengthForDestinationPositionRandomization,
                _rangeTimeInSecondsFromInitialToDestination, _rangeInUnitForCoinScaleRandomization,
                _modifySizeWithRandomScale, _easeForInitialPositionToExplosionPosition,
                _timeToWaitUntilGoToHud, _timeForEachParticleInSecondsToGetToHUD,
                _timeToGrabTheNextParticleTowardDestination, _animationMaxDurationInSeconds,
                _endOfAnimationRewardParticleScale, _keepBezierCurveShape, _bezierCurveAnimator,
                _rewardParticlePrefab, _destinationTransform, _particleSprite, _impactVfxRef,
                _impactFinalVfxRef);
  ENGINE_METHODS(Run);
}

void RewardFXRoot::Run() {
  // Ends through the usual path, so listeners still hear an arrival and a completion.
  if (!HasDestination()) return Finish();
  Reset();
  CreateRewardParticles();
  Explode();
}

void RewardFXRoot::Reset() {
  // The lists are emptied before their objects are destroyed, so a repeated call finds nothing
  // left to destroy.
  for (const auto& particle : std::exchange(_particles, {})) Destroy(particle->sceneObject);
  for (const auto& animator : std::exchange(_rewardParticleAnimators, {}))
    Destroy(animator->sceneObject);
}

void RewardFXRoot::CreateRewardParticles() {
  for (int i = 0; i < _numParticles; ++i) {
    const float scale = GetRandomScaleForPrizeParticle();
    std::optional<Vec2> size = _fixedSize;
    // A fixed size replaces the scale in the particle, so the random scale counts only if it is
    // multiplied in here: 100 by 80 with a scale of 1.2 becomes 120 by 96.
    if (size && _modifySizeWithRandomScale) *size *= scale;
    const auto particle = Instantiate(_rewardParticlePrefab, transform);
    particle->Init({.sprite = _particleSprite,
                    .size = size,
                    .scale = scale,
                    .initialPosition = GetInitialSpawnPosition(i),
                    .explosionEndPosition = GetExplosionDestinationPosition(i),
                    .seconds = GetRandomSecondsFromInitialToDestination(),
                    .ease = _easeForInitialPositionToExplosionPosition});
    _particles.push_back(particle);
  }
}

// The wait before departure starts together with the springs, not after them. A spring longer than
// that wait is cut short when its picture is sent.
void RewardFXRoot::Explode() {
  for (const auto& particle : _particles) particle->Explode();
  StartRoutine(Depart());
}

// Pictures are spread by index: with a step of 30 degrees, picture 3 starts at 90 degrees plus its
// random offset.
Vec2 RewardFXRoot::GetInitialSpawnPosition(int i) const {
  return Polar(
      _rotationAmountPerIteration * float(i) + Draw(_rangeInDegreeForInitialPositionRandomization),
      _initialSpawnRadius);
}

Vec2 RewardFXRoot::GetExplosionDestinationPosition(int i) const {
  const float angle = _rotationAmountPerIteration * float(i) +
                      Draw(_rangeInDegreeForDestinationPositionRandomization);
  // The drawn length is a percentage: a radius of 200 and a draw of 50 put the picture 100 from
  // the middle.
  return Polar(angle, _destinationRadius *
                          Draw(_rangeInVariableLengthForDestinationPositionRandomization) / 100);
}

float RewardFXRoot::GetRandomScaleForPrizeParticle() const {
  return Draw(_rangeInUnitForCoinScaleRandomization);
}

float RewardFXRoot::GetRandomSecondsFromInitialToDestination() const {
  return Draw(_rangeTimeInSecondsFromInitialToDestination);
}

// Asked again after the wait and before each impact effect, since the counter can be hidden or
// destroyed in the meantime.
bool RewardFXRoot::HasDestination() const {
  return _destinationTransform && _destinationTransform->sceneObject->ActiveInHierarchy();
}

Routine RewardFXRoot::Depart() {
  co_await Seconds(_timeToWaitUntilGoToHud);
  if (!HasDestination()) co_return Finish();

  // From here on the burst belongs to the counter's hierarchy and moves along with it.
  transform->SetParent(_destinationTransform);
  // Set to the full number before the first departure. Counting pictures only as they leave would
  // let an early arrival reach zero and end the burst while others still wait.
  _currentNumberOfParticlesWaitingToComplete = std::ssize(_particles);
  // Taken before the list shrinks, so the curve is read at even steps: five pictures read it at 0,
  // 0.2, 0.4, 0.6 and 0.8.
  const auto count = static_cast<float>(_particles.size());
  const float pause = _timeForEachParticleInSecondsToGetToHUD * PauseModifier(count);
  for (float departed = 0; !_particles.empty(); ++departed) {
    Send(_particles.back());
    _particles.pop_back();
    co_await Seconds(pause *
                     _timeToGrabTheNextParticleTowardDestination.Evaluate(departed / count));
  }
}

// Treats the curve as a straight line from its first key to its last and multiplies the mean value
// by the count. Keys of 1 and 3 with 20 pictures give 40; against a maximum of 30 the pause
// shrinks to 0.75 of itself. A curve without keys leaves the pause unchanged.
float RewardFXRoot::PauseModifier(float count) const {
  const std::vector<Keyframe>& keys = _timeToGrabTheNextParticleTowardDestination.keys;
  const float total = keys.empty() ? 0 : (keys.front().value + keys.back().value) / 2 * count;
  return total > _animationMaxDurationInSeconds ? _animationMaxDurationInSeconds / total : 1;
}

void RewardFXRoot::Send(Ref<RewardParticle> particle) {
  // The spring may still be running, and it would compete with the curve for the picture's
  // position.
  particle->KillAllPreviousAnimations();
  const auto animator =
      _rewardParticleAnimators.emplace_back(Instantiate(_bezierCurveAnimator, transform));
  animator->transform->SetPosition(particle->transform->Position());
  // Without a fixed size the picture carries its random scale in its transform, and the flight
  // starts from that scale.
  if (!_fixedSize) animator->SetUniformMinimumScale(particle->GetUniformScale());
  animator->SetUniformMaximumScale(_endOfAnimationRewardParticleScale);
  // Depends on the animator already standing at the picture's position, because the end point is
  // expressed in its local space. Depth is dropped to keep the flight flat.
  const Vec3 end = animator->transform->InverseTransformPoint(_destinationTransform->Position());
  animator->SetEndPoint({end.x, end.y, 0}, _keepBezierCurveShape);
  animator->AddObject(particle->transform,
                      Bind(this, &RewardFXRoot::OnParticleToHudAnimationCompleted));
  particle->StartAlphaOut(animator->animationTime());
}

void RewardFXRoot::OnParticleToHudAnimationCompleted(Ref<Transform> particle) {
  // The last arrival skips the lines below because the ending raises its own update. Three
  // pictures thus give two updates here and one there.
  if (--_currentNumberOfParticlesWaitingToComplete <= 0) return Finish();
  OnRewardFXRootUpdate();
  Destroy(particle->sceneObject, kSecondsToKeepArrivals);
  PlayImpact(_impactVfxRef);
}

void RewardFXRoot::PlayImpact(const AssetReference& effect) const {
  // The effect is created at the destination and not under the burst, which is destroyed right
  // after the final one.
  if (HasDestination() && effect.IsKeyValid()) effect.InstantiateAsync(_destinationTransform);
}

// The update comes before the completion, so a listener for the first hit is served first even
// with a single picture or none.
void RewardFXRoot::Finish() {
  OnRewardFXRootUpdate();
  PlayImpact(_impactFinalVfxRef);
  OnRewardFXRootComplete();
  Destroy(sceneObject);
}

}  // namespace quillmoor
