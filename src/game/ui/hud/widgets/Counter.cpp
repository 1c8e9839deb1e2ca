/*
 * Shows a whole number that can jump, count or punch. SetCountTo ends in SetPunch, whose end
 * raises OnAnimationComplete. Both keep their animation in _tween, so a new one replaces the old;
 * a plain Set leaves a running count going, and its next step writes over the value.
 */
#include "game/ui/hud/widgets/Counter.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/ui/graphics/Text.h"

namespace quillmoor {

ENGINE_DESCRIBE(Counter) {
  ENGINE_FIELDS(_counterFormatString, _counterText, _countEase, _punchScale, _punchTime,
                _punchVibrato, _punchElasticity);
}

std::string Counter::GetNumberFormattedString(int amount) const {
  // The number is grouped first, then placed in the counter's own pattern.
  return Format(_counterFormatString, Format("{0:N0}", amount));
}

void Counter::Set(int newValue) {
  value = newValue;
  _counterText->SetText(formatStringFunction ? formatStringFunction(value)
                                             : GetNumberFormattedString(value));
}

void Counter::SetAndInit(int newValue) {
  formatStringFunction = nullptr;
  Set(newValue);
}

void Counter::StopAnimation() {
  _tween.Kill();
  // A punch cut short would leave the label at an odd size.
  _counterText->transform->SetLocalScale(kOne);
}

void Counter::SetCountTo(int newValue, float duration) {
  StopAnimation();
  const int from = value;
  const double distance = static_cast<double>(newValue) - from;
  // A step of 1 has no numbers between to show: 7 to 8 punches straight away, 7 to 9 counts.
  if (std::abs(distance) < 2) return SetPunch(newValue);
  // The fraction is tweened, since a float cannot hold a large balance exactly.
  _tween = tween::Float(this, 0, 1, duration,
                        [=, this](float part) { Set(FloorToInt(from + distance * part)); })
               .SetEase(_countEase)
               .OnComplete([=, this] { SetPunch(newValue); });
}

void Counter::SetPunch(int newValue) {
  Set(newValue);
  StopAnimation();
  _tween = tween::PunchScale(_counterText, Vec3(_punchScale), _punchTime, _punchVibrato,
                             _punchElasticity)
               .OnComplete(this, [this] { OnAnimationComplete(this); });
}

}  // namespace quillmoor
