/*
 * Swings the alpha of one material colour up and down between two bounds, in a regular band or a
 * full-power band. InitComponent finds the renderer and its material and starts one of the two
 * pulses; FullPower and RegularPower then swap the single running routine, whose handle is
 * colorUpdate. InitComponent has to come first, because a pulse without a material ends at once.
 */
#include "game/ui/hud/layout/actors/GlowLooper.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(GlowLooper) {
  ENGINE_FIELDS(_renderer, colorProperty, AutoInitComponent, minRegularValue, maxRegularValue,
                speedRegularValue, minFullValue, maxFullValue, speedFullValue, startAtFullPower);
  ENGINE_METHODS(FullPower, RegularPower);
}

void GlowLooper::OnEnable() {
  // With the flag off, the owner must call InitComponent itself, also to restart the pulse after a
  // disable has stopped it.
  if (AutoInitComponent) InitComponent();
}

void GlowLooper::OnDisable() { colorUpdate.Stop(); }

void GlowLooper::InitComponent() {
  if (!_renderer) _renderer = GetComponent<Renderer>();
  myMaterial = _renderer ? _renderer->OwnMaterial() : nullptr;
  if (startAtFullPower) {
    FullPower();
  } else {
    RegularPower();
  }
}

void GlowLooper::FullPower() {
  // The old pulse must end first, or both would write the alpha each frame.
  colorUpdate.Stop();
  colorUpdate = StartRoutine(Pulse(minFullValue, maxFullValue, speedFullValue));
}

void GlowLooper::RegularPower() {
  colorUpdate.Stop();
  colorUpdate = StartRoutine(Pulse(minRegularValue, maxRegularValue, speedRegularValue));
}

Routine GlowLooper::Pulse(float least, float most, float speed) {
  if (!myMaterial) co_return;
  // Starts from the material's present alpha, so a change of band does not jump. Red, green and
  // blue are also kept from here and written back each frame.
  const Color start = myMaterial->GetColor(colorProperty);
  float alpha = start.a;
  bool falling = alpha >= most;
  while (myMaterial) {
    // Speed is alpha per second: the default regular band, 0.1 to 0.5 at 0.5, takes 0.8 seconds
    // each way.
    alpha = std::clamp(alpha + (falling ? -speed : speed) * Time::DeltaTime(), 0.f, 1.f);
    Color color = start;
    color.a = alpha;
    myMaterial->SetColor(colorProperty, color);
    // The direction turns after a bound is reached, so the alpha may pass it by up to one step.
    if (alpha >= most) falling = true;
    if (alpha <= least) falling = false;
    co_await NextFrame();
  }
}

}  // namespace quillmoor
