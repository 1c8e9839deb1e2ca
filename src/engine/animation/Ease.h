#pragma once

namespace engine {

/// The standard easing equations. Content names them as they are spelled here.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Step,  ///< Holds the start value and jumps at the very end.
};

/// How far the "back" eases swing past their ends unless told otherwise (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `fraction`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float fraction, float overshoot = kDefaultOvershoot);

}  // namespace engine
