#pragma once

#include <string>

#include "engine/animation/Curve.h"
#include "engine/math/Math.h"

/// The formulas behind curved flights, over the core library's own.
namespace quillmoor::QuormMath {

/// A point of the cubic from `a` to `b`. Relative handles are offsets from their end points.
engine::Vec3 CalcBezierPosition(engine::Vec3 a, engine::Vec3 aHandle, engine::Vec3 b,
                                engine::Vec3 bHandle, float interp, bool relativeHandle = true);
engine::Vec3 GetFirstDerivative(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                float t, bool relativeHandle = true);

/// The curve's value, or `interp` itself when the curve has no keys.
float EvaluateCurve(float interp, const engine::Curve& curve);
float UnclampedLerp(float fromValue, float toValue, float interp);

/// "RRGGBBAA", each channel rounded down.
std::string ColorToHex(engine::Color color);
std::string ColorInterpToHex(float interp);

/// Advances a damped spring exactly, so that it is stable for a time step of any length.
void CalcDampedSimpleHarmonicMotion(float& pPos, float& pVel, float equilibriumPos, float deltaTime,
                                    float angularFrequency, float dampingRatio);

}  // namespace quillmoor::QuormMath
