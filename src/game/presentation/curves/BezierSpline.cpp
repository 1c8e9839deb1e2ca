#include "game/presentation/curves/BezierSpline.h"

#include "engine/reflect/Describe.h"
#include "game/presentation/curves/QuormMath.h"

namespace quillmoor::bezier {

ENGINE_DESCRIBE(BezierCurve) {
  type.FullName("Pelvar.Quillmoor.Effects.Bezier.BezierCurve");
  ENGINE_FIELDS(_points);
}

void BezierCurve::GetCorrectedIndexAndTime(float& t, int& i) const {
  if (t >= 1) {
    t = 1;
    i = int(_points.size()) - 4;
    return;
  }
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

Vec3 BezierCurve::GetVelocity(float t) const {
  int i = 0;
  GetCorrectedIndexAndTime(t, i);
  const Vec3 derivative = QuormMath::GetFirstDerivative(
      _points.at(i), _points.at(i + 1), _points.at(i + 2), _points.at(i + 3), t, false);
  return Normalized(transform->TransformPoint(derivative) - transform->Position());
}

void BezierCurve::SetEndPoint(Vec3 endPointToSet, bool maintainForm) {
  if (_points.empty()) return;
  if (!maintainForm || SqrLength(_points.front()) >= 1e-10f) {
    _points.back() = endPointToSet;
    return;
  }
  const Vec3 drawn = _points.back() - _points.front(), wanted = endPointToSet - _points.front();
  const float length = Length(drawn) == 0 ? 1 : Length(drawn);
  transform->SetLocalScale(kOne * (Length(wanted) / length));
  transform->SetRotation(transform->Rotation() * FromToRotation(drawn, wanted));
}

}  // namespace quillmoor::bezier
