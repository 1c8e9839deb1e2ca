/*
 * Computes eased progress from a fraction. Only the "in" form of each family is written out;
 * Evaluate turns it around for "out" and joins two halves for "in-out". The family and form come
 * from arithmetic on the enumerator, so the order of `Ease` must match that of Family and Form.
 */
#include "engine/animation/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Between Linear and Step, `Ease` lists each family in each of its three forms.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

// Four parabolas that meet at height 1, where the bounces land. Each lift is 1 less the square of
// the arc's half-width: 0.5 gives 0.75, 0.25 gives 0.9375.
float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float centre, float height) {
    const float offset = t * kSpan - centre;
    return offset * offset + height;
  };
  if (t < 1.f / kSpan) return arc(0.f, 0.f);
  if (t < 2.f / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case Family::Sine:
      return 1.f - std::cos(t * kPi / 2.f);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      // About 0.001 at `t` = 0, so the exact 0 at the start comes from the early return in
      // Evaluate.
      return std::exp2(10.f * (t - 1.f));
    case Family::Circ:
      return 1.f - std::sqrt(1.f - t * t);
    case Family::Elastic:
      return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * kPi / kElasticPeriod);
    case Family::Back:
      return t * t * ((overshoot + 1.f) * t - overshoot);
    case Family::Bounce:
      return 1.f - BounceOut(1.f - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float fraction, float overshoot) {
  if (fraction <= 0.f) return 0.f;
  if (fraction >= 1.f) return 1.f;
  if (ease == Ease::Linear) return fraction;
  if (ease == Ease::Step) return 0.f;

  // OutCubic is 7 places after InSine: 7 / 3 gives family 2, Cubic, and 7 % 3 gives form 1, Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / kFormCount);
  const auto form = static_cast<Form>(index % kFormCount);
  if (form == Form::In) return EaseIn(family, fraction, overshoot);
  if (form == Form::Out) return 1.f - EaseIn(family, 1.f - fraction, overshoot);

  // Each half is squeezed to half height; this keeps the swing as wide as in the other forms.
  overshoot *= 1.525f;
  if (fraction < 0.5f) return EaseIn(family, 2.f * fraction, overshoot) / 2.f;
  return 1.f - EaseIn(family, 2.f - 2.f * fraction, overshoot) / 2.f;
}

}  // namespace engine
