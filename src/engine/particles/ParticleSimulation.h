#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace engine {

/// One particle, in its system's space: the emitter's own, or the world with `worldSpace`.
struct Particle {
  Vec3 position{};
  Vec3 velocity{};
  float startLifetime = 1.f;
  float remainingLifetime = 1.f;
  float size = 1.f;
  float rotation = 0.f;
  float spin = 0.f;
  float tumble = 0.f;
  Color color;
  float unit = 1.f;       ///< The length of one emitter unit in this space.
  float variation = 0.f;  ///< Random in [0, 1); picks the sprite and the wander.

  float GetAge() const { return startLifetime - remainingLifetime; }
};

/// Emits and ages particles. Motion has a closed form, so it is worked out only when somebody
/// looks: a system that is not drawn merely counts lifetimes down, with the same outcome.
class ParticleSimulation {
 public:
  /// The settings must outlive the simulation; they may change while it runs.
  explicit ParticleSimulation(const ParticleSettings& settings);

  /// Starts a first cycle, keeping the particles that are alive.
  void StartEmitting();
  void StopEmitting() { _emitting = false; }
  void Clear() { _particles.clear(); }

  /// Tells a world-space simulation where its emitter is now.
  void PlaceEmitter(const Mat4& localToWorld);
  void Advance(float seconds);
  void Emit(int count);

  bool IsEmitting() const { return _emitting; }
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  /// Seconds into the current cycle.
  float GetTime() const { return std::max(_time, 0.f); }
  int GetCount() const { return static_cast<int>(_particles.size()); }

  /// The particle as it is now; oldest first.
  Particle GetParticle(int index) const;
  void SetParticles(const std::vector<Particle>& particles);

 private:
  /// A particle whose position, velocity and rotation are those of `elapsed` seconds ago.
  struct Moving {
    Particle particle;
    float elapsed = 0.f;
  };

  void Age(float seconds);
  void RunCycles(float seconds);
  void EmitBetween(float from, float to, float frameEnd);
  void EmitAlongTravel();
  void Spawn(float age, Vec3 offset = kZero);
  float NextHeading();
  float NextRandom();
  float Draw(RandomRange range) { return LerpUnclamped(range.min, range.max, NextRandom()); }

  const ParticleSettings& _settings;
  std::vector<Moving> _particles;
  Mat4 _emitter{1.f};
  std::optional<Vec3> _previousPosition;
  std::uint32_t _random;
  float _heading;     ///< Of the last particle, as a fraction of the fan.
  float _time = 0.f;  ///< Negative during the delay.
  float _owedByTime = 0.f;
  float _owedByDistance = 0.f;
  bool _emitting = false;
};

}  // namespace engine
