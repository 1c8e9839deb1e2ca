/*
 * Checks that particle systems take their colour from the destroy effect they hang under.
 * SparksUnder builds the parent effect and its child sparks, a test adds one of the two colour
 * changers, and the colour is read after a Step.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/render/tiles/effects/EffectTints.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "support/EngineTest.h"

namespace quillmoor {

/// An effect that does nothing but carry its colour.
class TintedTestEffect : public DestroyEffect {
  ENGINE_TYPE(TintedTestEffect, DestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile>, const ValueList&) override {}
};

ENGINE_DESCRIBE(TintedTestEffect) {}

namespace {

using EffectTintsTest = EngineTest;

// The colour sits on the parent and the particles on the child, so a changer added to the sparks
// has to look up the hierarchy for it.
Ref<ParticleSystem> SparksUnder(int destroyColor) {
  const auto effect = SceneObject::Create("Effect");
  effect->AddComponent<TintedTestEffect>()->destroyColor = destroyColor;
  const auto sparks = SceneObject::Create("Sparks");
  sparks->transform->SetParent(effect->transform);
  return sparks->AddComponent<ParticleSystem>();
}

TEST_F(EffectTintsTest, ParticlesTakeTheGradientOfTheColourThatTheEffectDestroys) {
  const auto sparks = SparksUnder(2);
  sparks->AddComponent<ZRParticlesColorChanger>()->colorKey = "ScoreText";
  Step();
  EXPECT_EQ(sparks->color, ColorsAsset::Current()->GetColorType(2).GetColor("ScoreText"));
}

TEST_F(EffectTintsTest, AChosenTintIsTakenFromItsListOrFromItsBrother) {
  const std::vector<Color> six{Color::Black(), Color{0, 1, 0, 1}, Color::Black(),
                               Color::Black(), Color::Black(),    Color::Black()};
  const auto tint = [&](int destroyColor) {
    const auto sparks = SparksUnder(destroyColor);
    sparks->color = Color{1, 1, 1, 1};
    const auto tinter = sparks->AddComponent<ZRSpecificParticlesColorChanger>();
    tinter->particles = {sparks};
    tinter->colors = six;
    return tinter;
  };
  // Colours count from 1: destroyColor 2 takes the second entry, green. 7 lies past the six
  // entries, so those particles keep the white they started with.
  const auto second = tint(2);
  const auto seventh = tint(7);
  Step();
  EXPECT_EQ(second->particles[0]->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(seventh->particles[0]->color, (Color{1, 1, 1, 1}));

  const auto brother = tint(0);
  // With a destroyColor of 0 the tinter has no colour of its own; it takes over the 2 its brother
  // worked out and then uses its own list.
  brother->brotherTinter = second;
  Step();
  EXPECT_EQ(brother->effectColor, 2);
  EXPECT_EQ(brother->particles[0]->color, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace quillmoor
