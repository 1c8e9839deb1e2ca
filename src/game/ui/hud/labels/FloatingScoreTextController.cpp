/*
 * Enabling the label starts three routines side by side: one runs the gradient after a wait, one
 * lifts the label and one hides it when its time is up. `Update` turns the shared `animValue` into
 * a colour. The ZR variant has an empty gradient routine, so its `animValue` comes from the slide
 * alone.
 */
#include "game/ui/hud/labels/FloatingScoreTextController.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(FloatingScoreTextController) {
  ENGINE_FIELDS(colorGradient, text, timeDisplayed, timeFading);
}

void FloatingScoreTextController::OnEnable() {
  animValue = 0;
  StartRoutine(AnimateGradient());
  StartRoutine(SlideUp());
  StartRoutine(AutoDestroy());
}

void FloatingScoreTextController::Update() {
  gradientValue = colorGradient.Evaluate(animValue);
  if (text) text->color = gradientValue;
}

Routine FloatingScoreTextController::AnimateGradient() {
  co_await Seconds(timeDisplayed);
  for (float elapsed = 0; elapsed <= timeFading;) {
    if (text) text->color = colorGradient.Evaluate(animValue);
    elapsed += Time::DeltaTime();
    animValue = elapsed / timeFading;
    co_await NextFrame();
  }
}

Routine FloatingScoreTextController::SlideUp() {
  constexpr float kRise = 0.3f;
  // The rise begins wherever the label stands now, so it has to be placed before it is enabled.
  const Vec3 start = transform->Position();
  const float life = timeDisplayed + timeFading;
  for (float elapsed = 0; elapsed <= life;) {
    elapsed += Time::DeltaTime();
    // With the default times the life is 3 seconds, so after 1.5 the value is 0.5 and the label is
    // 0.15 units up. The loop tests before it adds the frame's time, so the last value can pass 1
    // slightly.
    animValue = elapsed / life;
    transform->SetPosition(Lerp(start, start + kUp * kRise, animValue));
    co_await NextFrame();
  }
}

Routine FloatingScoreTextController::AutoDestroy() {
  co_await Seconds(timeDisplayed + timeFading);
  sceneObject->SetActive(false);
}

ENGINE_DESCRIBE(ZRFloatingScoreTextController) { ENGINE_FIELDS(_tinted); }

void ZRFloatingScoreTextController::Update() {
  gradientValue = colorGradient.Evaluate(animValue);
  for (const Ref<Graphic>& digit : _tinted) digit->color = gradientValue;
}

}  // namespace quillmoor
