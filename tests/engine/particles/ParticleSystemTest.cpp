/*
 * Steps particle systems through time and checks emission, lifetimes, gravity and the stop action,
 * through particle counts and particles read back and rewritten.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {};

TEST_F(ParticleSystemTest, StopActionWaitsForTheChildrensParticles) {
  AddContent(R"({"template": "Pop",
    "components": {"ParticleSystem": {"duration": 0.1, "burst": 5, "lifetime": 0.2, "stopAction": "Destroy"}},
    "children": {"Smoke": {"components": {"ParticleSystem": {"duration": 0.5, "rate": 21, "lifetime": 1}}}}})");
  const auto systems = Spawn("Pop")->GetComponentsInChildren<ParticleSystem>();
  Step();
  EXPECT_EQ(systems[0]->ParticleCount(), 5);
  StepSeconds(0.9);
  EXPECT_EQ(systems[0]->ParticleCount(), 0);
  // A rate of 21 over 0.5 seconds gives 10.5, so ten whole particles, all still within their one
  // second.
  EXPECT_EQ(systems[1]->ParticleCount(), 10);
  // Smoke's last particle is gone by about 1.5 seconds; only then may the parent be destroyed.
  StepSeconds(0.7);
  EXPECT_FALSE(systems[0]);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindFallAndCanBeRewritten) {
  const auto system = Make<ParticleSystem>();
  system->worldSpace = true;
  system->gravity = 2;
  system->lifetime = 5;
  system->Emit(1);
  system->transform->SetPosition({9, 9, 0});
  Step(60);
  std::vector<Particle> particles = system->GetParticles();
  // After one second gravity 2 has moved it by 2 * 1 * 1 / 2 = 1 downwards, from where it was
  // emitted.
  EXPECT_NEAR(Distance(particles.at(0).position, Vec3(0, -1, 0)), 0, 1e-3);

  particles[0].remainingLifetime = 0.1f;
  system->SetParticles(particles);
  // Ten steps are about 0.17 seconds, longer than the 0.1 just given.
  Step(10);
  EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace engine
