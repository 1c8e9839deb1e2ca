/*
 * Evaluates a chain of cubic segments held in local space and returns world results. Neighbouring
 * segments share a point, so segment n begins at index 3n and 7 points make 2 segments. GetPoint
 * and GetVelocity give every segment an equal share of `t` through GetCorrectedIndexAndTime, while
 * GetPointAt shares it out by measured length. GetPoint and GetVelocity need at least four points,
 * as their checked access throws otherwise.
 */
#include "game/presentation/curves/BezierSpline.h"

#include "engine/reflect/Describe.h"
#include "game/presentation/curves/QuormMath.h"

namespace quillmoor::bezier {

ENGINE_DESCRIBE(BezierCurve) {
  type.FullName("Pelvar.Quillmoor.Effects.Bezier.BezierCurve");
  ENGINE_FIELDS(_points);
}

void BezierCurve::GetCorrectedIndexAndTime(float& t, int& i) const {
  // At 1 the formula below would name a segment past the last one, so the end of the last segment
  // is chosen: with 7 points, index 3.
  if (t >= 1) {
    t = 1;
    i = int(_points.size()) - 4;
    return;
  }
  // With 7 points, 0.75 gives a place of 1.5: segment 1, local time 0.5, first index 3.
  const float place = Clamp01(t) * float(curveCount());
  const int segment = FloorToInt(place);
  t = place - float(segment);
  i = 3 * segment;
}

Vec3 BezierCurve::GetPoint(float t) const {
  int i = 0;
  GetCorrectedIndexAndTime(t, i);
  return transform->TransformPoint(QuormMath::CalcBezierPosition(
      _points.at(i), _points.at(i + 1), _points.at(i + 3), _points.at(i + 2), t, false));
}

Vec3 BezierCurve::GetPointAt(float t) const {
  if (_points.empty()) return transform->Position();
  // Too few points for a segment fall back to the first point, whatever `t` is.
  if (t <= 0 || _points.size() < 4) return transform->TransformPoint(_points.front());
  if (t >= 1) return transform->TransformPoint(_points.back());
  // Each segment is measured by a polyline of a few samples; the target length is then found in
  // the segment that holds it, by the same samples.
  constexpr int kSamples = 16;
  const int segments = curveCount();
  // Holds the running length at the end of each sample across all segments. It never decreases,
  // which the binary search below relies on.
  std::vector<float> lengths(size_t(segments * kSamples));
  float total = 0;
  for (int segment = 0; segment < segments; ++segment) {
    Vec3 previous = _points[size_t(3 * segment)];
    for (int sample = 1; sample <= kSamples; ++sample) {
      const int i = 3 * segment;
      const Vec3 point =
          QuormMath::CalcBezierPosition(_points.at(i), _points.at(i + 1), _points.at(i + 3),
                                        _points.at(i + 2), float(sample) / kSamples, false);
      total += Length(point - previous);
      lengths[size_t(segment * kSamples + sample - 1)] = total;
      previous = point;
    }
  }
  const float wanted = t * total;
  const auto at = std::ranges::lower_bound(lengths, wanted);
  // Guards against rounding that would put the wanted length beyond the last entry.
  const int index = std::min(int(at - lengths.begin()), int(lengths.size()) - 1);
  const float before = index == 0 ? 0.f : lengths[size_t(index - 1)];
  const float step = lengths[size_t(index)] - before;
  // A step of no length, from coincident points, would divide by zero.
  const float within = step > 0 ? (wanted - before) / step : 0.f;
  const int segment = index / kSamples;
  // Index 20 with `within` at 0.5 is sample 4 of segment 1, so the local time is 4.5 / 16, about
  // 0.28.
  const float local = (float(index % kSamples) + within) / kSamples;
  const int i = 3 * segment;
  return transform->TransformPoint(QuormMath::CalcBezierPosition(
      _points.at(i), _points.at(i + 1), _points.at(i + 3), _points.at(i + 2), local, false));
}

Vec3 BezierCurve::GetVelocity(float t) const {
  int i = 0;
  GetCorrectedIndexAndTime(t, i);
  // Here the points go in their stored order, unlike in the position call, which takes the end
  // before its handle.
  const Vec3 derivative = QuormMath::GetFirstDerivative(
      _points.at(i), _points.at(i + 1), _points.at(i + 2), _points.at(i + 3), t, false);
  // Subtracting the object's position removes the translation that TransformPoint adds, leaving a
  // direction.
  return Normalized(transform->TransformPoint(derivative) - transform->Position());
}

void BezierCurve::SetEndPoint(Vec3 endPointToSet, bool maintainForm) {
  if (_points.empty()) return;
  // Turning and scaling pivot on the object's origin, so the form can be kept only when the curve
  // starts there, within a distance of 1e-5.
  if (!maintainForm || SqrLength(_points.front()) >= 1e-10f) {
    _points.back() = endPointToSet;
    return;
  }
  const Vec3 drawn = _points.back() - _points.front(), wanted = endPointToSet - _points.front();
  const float length = Length(drawn) == 0 ? 1 : Length(drawn);
  // A drawn span of 2 and a wanted one of 6 set a uniform scale of 3, while the stored points stay
  // unchanged.
  transform->SetLocalScale(kOne * (Length(wanted) / length));
  transform->SetRotation(transform->Rotation() * FromToRotation(drawn, wanted));
}

}  // namespace quillmoor::bezier
