#pragma once

#include "engine/math/Math.h"

namespace engine {

class DrawList;
class ParticleSimulation;
class ParticleSystem;

/// Where a system's particles are seen from.
struct ParticleView {
  Mat4 toWorld{1.f};  ///< From the space that the particles move in.
  Vec3 right = kRight;
  Vec3 up = kUp;
  Color tint = Color::White();
};

/// Adds a quad that faces the viewer for each particle, in world space.
void DrawParticles(const ParticleSystem& system, const ParticleSimulation& simulation,
                   const ParticleView& view, DrawList& list);

}  // namespace engine
