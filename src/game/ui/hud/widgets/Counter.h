#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// A number that can count to a new value and punch.
class Counter : public Component {
  ENGINE_TYPE(Counter, Component)

 public:
  using QuantityFormatStringFunction = std::function<std::string(int)>;

  Event<Ref<Counter>> OnAnimationComplete;
  /// `GetNumberFormattedString` while empty.
  QuantityFormatStringFunction formatStringFunction;
  int value = 0;  ///< The number shown. Read only.
  Ref<Text> _counterText;
  float _punchTime = 0.25f;

  void Set(int newValue);
  /// Also puts the default format back.
  void SetAndInit(int newValue);
  void SetFloat(float newValue) { Set(FloorToInt(newValue)); }
  void SetCountTo(int newValue, float duration);
  void SetPunch(int newValue);
  void Add(int delta) { Set(value + delta); }
  void AddCountTo(int delta, float duration) { SetCountTo(value + delta, duration); }
  void AddPunch(int delta) { SetPunch(value + delta); }

  std::string GetNumberFormattedString(int amount) const;

 private:
  void StopAnimation();

  std::string _counterFormatString = "{0}";
  Ease _countEase = Ease::OutCubic;
  float _punchScale = 0.25f;
  int _punchVibrato = 5;
  float _punchElasticity = 0;
  tween::Tween _tween;
};

}  // namespace quillmoor
