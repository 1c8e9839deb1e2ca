/*
 * Turns simulated particles into textured quads facing the viewer. DrawParticles picks a sprite
 * and colour for each particle, Lay works out the quad's centre and half edges in world space, and
 * the corners go to the draw list. Nothing is kept between calls: wandering, tumbling and fading
 * are computed afresh from a particle's age and variation, so drawing does not alter the
 * simulation.
 */
#include "engine/particles/ParticleMesh.h"

#include "engine/animation/Noise.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultSprite = "Fx_Dot";

/// The centre of a quad, and the ways from there to its right and top edges.
struct Quad {
  Vec3 centre, right, up;
};

// An unset curve counts as 1 and leaves the product unchanged.
float OverLife(const Curve& curve, float life) {
  return curve.IsEmpty() ? 1.f : curve.Evaluate(life);
}

// `variation` selects a lane through the noise, so particles wander differently. At a frequency of
// 1 the effect reaches full strength after half a second.
Vec3 Wander(const ParticleSystem& system, const Particle& particle) {
  const float age = particle.GetAge();
  const float along = age * system.noiseFrequency;
  const float lane = particle.variation * 997.f;
  const Vec3 noise(PerlinNoise(along, lane) - 0.5f, PerlinNoise(lane, along + 31.f) - 0.5f, 0.f);
  // Growing from nothing keeps a newborn particle where it was emitted.
  return noise * (4.f * system.noise * particle.unit * Clamp01(along * 2.f));
}

Quad Lay(const ParticleSystem& system, const Particle& particle, float life, Vec2 shape,
         const ParticleView& view) {
  Vec3 position = particle.position;
  if (system.noise > 0.f) position += Wander(system, particle);
  const float scale = Length(Vec3(view.toWorld[1]));
  Vec2 half = shape * (particle.size * OverLife(system.sizeOverLife, life) * scale / 2.f);

  float angle = particle.rotation * kDegToRad;
  // A stretched quad points along its motion as the viewer sees it. At speed 4 and stretch 0.1,
  // half.x grows by 0.2, so the quad is 0.4 longer. The 0 in the fourth component keeps the
  // matrix's translation out of the velocity.
  if (system.stretch > 0.f) {
    const Vec3 velocity(view.toWorld * Vec4(particle.velocity + system.drift * particle.unit, 0.f));
    angle += std::atan2(glm::dot(velocity, view.up), glm::dot(velocity, view.right));
    half.x += Length(velocity) * system.stretch / 2.f;
  } else {
    // Without stretch, the quad rolls with the x axis of the particles' space.
    const Vec3 across(view.toWorld[0]);
    angle += std::atan2(glm::dot(across, view.up), glm::dot(across, view.right));
  }
  // Flipping is faked by squashing the height: at tumble 1 and variation 0 the quad is edge-on at
  // 0.5 s and upside down at 1 s. Variation shifts the phase.
  if (particle.tumble != 0.f) {
    half.y *= std::cos((particle.tumble * particle.GetAge() + particle.variation * 16.f) * kPi);
  }
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  return {Vec3(view.toWorld * Vec4(position, 1.f)), (view.right * cosine + view.up * sine) * half.x,
          (view.up * cosine - view.right * sine) * half.y};
}

}  // namespace

void DrawParticles(const ParticleSystem& system, const ParticleSimulation& simulation,
                   const ParticleView& view, DrawList& list) {
  const auto& sprites = system.sprites;
  const Shared<Sprite> fallback = sprites.empty() ? Assets::Find<Sprite>(kDefaultSprite) : nullptr;
  // The corners are already in world space, so a leftover transform would move them twice.
  list.ResetTransform();
  for (int i = 0; i < simulation.GetCount(); ++i) {
    const Particle particle = simulation.GetParticle(i);
    // Variation must lie in [0, 1) to stay within the list: with three sprites, 0.6 gives 1.8,
    // hence index 1.
    const Shared<Sprite>& sprite =
        sprites.empty() ? fallback
                        : sprites[static_cast<size_t>(particle.variation * sprites.size())];
    if (!sprite || !sprite->Ready()) continue;

    const float life = Clamp01(particle.GetAge() / particle.startLifetime);
    Color color = particle.color * system.colorOverLife.Evaluate(life) * view.tint;
    color.a *= OverLife(system.alphaOverLife, life);
    const auto packed = PackColor(color);
    // The longer side becomes 1, so `size` sets that side: a 64 by 32 sprite gives (1, 0.5).
    const Vec2 shape = sprite->size / std::max(sprite->size.x, sprite->size.y);
    const auto [centre, right, up] = Lay(system, particle, life, shape, view);
    const Vertex corners[] = {{centre - right - up, sprite->UvAt({0, 0}), packed},
                              {centre + right - up, sprite->UvAt({1, 0}), packed},
                              {centre + right + up, sprite->UvAt({1, 1}), packed},
                              {centre - right + up, sprite->UvAt({0, 1}), packed}};
    list.AddQuads({sprite->texture.get(), system.sharedMaterial.get()}, corners);
  }
}

}  // namespace engine
