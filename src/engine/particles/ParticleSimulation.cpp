/*
 * Spawns particles from elapsed time, distance travelled, bursts and direct calls, and stores each
 * with a starting state and the seconds since then. Advance ages the living first, then emits for
 * the emitter's travel, then for the time that passed; each route ends in Spawn. Motion is worked
 * out in GetParticle from the stored state and the current settings, so a change to gravity, drag
 * or drift also redraws the past path of living particles. In world space PlaceEmitter has to come
 * before spawning.
 */
#include "engine/particles/ParticleSimulation.h"

namespace engine {
namespace {

constexpr float kShortestCycle = 0.01f;
constexpr float kLeastDrag = 0.01f;

/// Seeds follow the order of creation, so particles never disturb the game's random streams.
std::uint32_t NextSeed() {
  static std::uint32_t seed = 0;
  return seed += 0x9E3779B9u;
}

/// Removes the whole part of a running total and returns it.
int TakeWhole(float& total) {
  const int whole = FloorToInt(total);
  total -= static_cast<float>(whole);
  return whole;
}

}  // namespace

ParticleSimulation::ParticleSimulation(const ParticleSettings& settings)
    : _settings(settings), _random(NextSeed()), _heading(NextRandom()) {}

// Prewarming runs the delay and one longest lifetime in a single Advance, which also ages
// particles still alive. Forgetting the previous position keeps a move made in between from
// counting as travel.
void ParticleSimulation::StartEmitting() {
  _emitting = true;
  _time = -_settings.delay;
  _owedByTime = 0.f;
  _owedByDistance = 0.f;
  _previousPosition.reset();
  if (_settings.prewarm && _settings.loop) Advance(_settings.delay + _settings.lifetime.max);
}

void ParticleSimulation::PlaceEmitter(const Mat4& localToWorld) { _emitter = localToWorld; }

void ParticleSimulation::Advance(float seconds) {
  // New particles arrive with their age already set, so ageing after emission would count this
  // step twice for them.
  Age(seconds);
  if (!_emitting) return;
  if (_settings.rateOverDistance > 0.f) EmitAlongTravel();
  RunCycles(seconds);
}

void ParticleSimulation::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(0.f);
}

void ParticleSimulation::Age(float seconds) {
  bool anyDied = false;
  for (Moving& moving : _particles) {
    moving.elapsed += seconds;
    moving.particle.remainingLifetime -= seconds;
    anyDied |= moving.particle.remainingLifetime <= 0.f;
  }
  if (!anyDied) return;
  std::erase_if(_particles,
                [](const Moving& moving) { return moving.particle.remainingLifetime <= 0.f; });
}

void ParticleSimulation::RunCycles(float seconds) {
  // The lower limit lets the loop below end when the setting is zero.
  const float duration = std::max(_settings.duration, kShortestCycle);
  float from = _time;
  _time += seconds;
  // With a duration of 1, a step of 0.3 from 0.9 emits for 0.9 to 1, then for 0 to 0.2. Passing
  // the uncut _time as the frame's end makes ages include what ran past the cycle.
  while (_time >= duration) {
    EmitBetween(from, duration, _time);
    if (!_settings.loop) {
      _time = duration;
      _emitting = false;
      return;
    }
    _time -= duration;
    from = 0.f;
  }
  EmitBetween(from, _time, _time);
}

void ParticleSimulation::EmitBetween(float from, float to, float frameEnd) {
  from = std::max(from, 0.f);
  if (to <= from) return;

  const auto fire = [&](ParticleBurst burst) {
    // The span is half open, so a burst on the border of two frames fires once, and one at or
    // after the duration never fires.
    if (burst.time < from || burst.time >= to) return;
    for (int i = 0; i < burst.count; ++i) Spawn(frameEnd - burst.time);
  };
  fire({0.f, _settings.burst});
  for (const ParticleBurst& burst : _settings.bursts) fire(burst);

  _owedByTime += _settings.rate * (to - from);
  for (int left = TakeWhole(_owedByTime); left > 0; --left) {
    // At rate 10, a span of 0.25 with nothing owed before gives two particles and leaves 0.5 owed.
    // If the span ends the frame, their ages are 0.15 and 0.05, oldest first.
    Spawn(frameEnd - to + (_owedByTime + static_cast<float>(left - 1)) / _settings.rate);
  }
}

void ParticleSimulation::EmitAlongTravel() {
  const Vec3 position(_emitter[3]);
  const Vec3 backwards = _previousPosition.value_or(position) - position;
  _previousPosition = position;
  const float unit = Length(Vec3(_emitter[1]));
  if (unit <= 0.f) return;

  _owedByDistance += _settings.rateOverDistance * Length(backwards) / unit;
  // The whole part is taken before the cap, so the surplus of a long jump is dropped and not
  // carried over.
  const int count = std::min(TakeWhole(_owedByDistance), _settings.maxParticles);
  for (int i = count - 1; i >= 0; --i) Spawn(0.f, backwards * (static_cast<float>(i) / count));
}

void ParticleSimulation::Spawn(float age, Vec3 offset) {
  if (GetCount() >= _settings.maxParticles) return;
  Particle particle;
  particle.startLifetime = Draw(_settings.lifetime);
  particle.remainingLifetime = particle.startLifetime - age;
  if (particle.remainingLifetime <= 0.f) return;

  const float angle = (_settings.direction + (NextHeading() - 0.5f) * _settings.spread) * kDegToRad;
  const Vec3 heading(std::cos(angle), std::sin(angle), 0.f);
  const Vec3 inBox{NextRandom() - 0.5f, NextRandom() - 0.5f, NextRandom() - 0.5f};
  particle.position = heading * Draw(_settings.radius) + inBox * _settings.box;
  particle.velocity = heading * Draw(_settings.speed);
  particle.size = Draw(_settings.size);
  particle.rotation = Draw(_settings.rotation);
  particle.spin = Draw(_settings.spin);
  particle.tumble = Draw(_settings.tumble);
  particle.variation = NextRandom();
  particle.color = _settings.color;
  if (const auto& colors = _settings.colors; !colors.empty()) {
    particle.color = particle.color * colors[static_cast<size_t>(NextRandom() * colors.size())];
  }
  // Local particles keep a unit of 1 and meet the emitter's matrix when drawn. World ones take it
  // in here, with a w of 0 so that the emitter's position does not shift the velocity.
  if (_settings.worldSpace) {
    particle.position = Vec3(_emitter * Vec4(particle.position, 1.f)) + offset;
    particle.velocity = Vec3(_emitter * Vec4(particle.velocity, 0.f));
    particle.unit = Length(Vec3(_emitter[1]));
    particle.size *= particle.unit;
  }
  _particles.push_back({particle, age});
}

Particle ParticleSimulation::GetParticle(int index) const {
  auto [particle, time] = _particles.at(index);
  const Vec3 pull(0.f, -_settings.gravity * particle.unit, 0.f);
  // The other branch divides by the drag, so a tiny one falls back to motion without drag.
  if (_settings.drag < kLeastDrag) {
    particle.position += (particle.velocity + pull * (time / 2.f)) * time;
    particle.velocity += pull * time;
  } else {
    // The velocity decays towards the one at which drag and gravity cancel.
    const Vec3 terminal = pull / _settings.drag;
    const Vec3 excess = particle.velocity - terminal;
    // From rest with a pull of -10 and a drag of 1, one second gives a velocity of about -6.3 and
    // a fall of about 3.7.
    const float decay = std::exp(-_settings.drag * time);
    particle.position += terminal * time + excess * ((1.f - decay) / _settings.drag);
    particle.velocity = terminal + excess * decay;
  }
  particle.position += _settings.drift * (particle.unit * time);
  particle.rotation += particle.spin * time;
  return particle;
}

void ParticleSimulation::SetParticles(const std::vector<Particle>& particles) {
  _particles.clear();
  for (const Particle& particle : particles) {
    // Elapsed time starts at 0 here, so the given state counts as the present one.
    if (particle.remainingLifetime > 0.f) _particles.push_back({particle});
  }
}

float ParticleSimulation::NextHeading() {
  // Golden-ratio steps fill the fan evenly; pure chance makes a small burst lopsided.
  _heading = Repeat(_heading + std::numbers::phi_v<float> + Draw({-0.04f, 0.04f}), 1.f);
  return _heading;
}

float ParticleSimulation::NextRandom() {
  _random = _random * 747796405u + 2891336453u;
  const std::uint32_t mixed = (_random ^ _random >> 16) * 0x7FEB352Du;
  // A float holds 24 bits exactly, so the result stays below 1, which keeps the colour index in
  // Spawn within its list.
  return static_cast<float>(mixed >> 8) / static_cast<float>(1 << 24);
}

}  // namespace engine
