/*
 * Counts a displayed number to a new target over a fixed time, whatever the distance, and disables
 * itself when done.
 */
#include "game/ui/hud/counters/CounterTweener.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

ENGINE_DESCRIBE(CounterTweener) { ENGINE_FIELDS(text, currentCounter, speed, toStringFormat); }

// Starts from the number now on show, so a change in mid-count does not jump.
void CounterTweener::SetCounter(int newTargetCounter) {
  timeCount = 0;
  fromCounter = currentCounter;
  targetCounter = newTargetCounter;
  SetEnabled(true);
}

void CounterTweener::InitOnCounterChanged(int oldTargetCounter) {
  currentCounter = oldTargetCounter;
  text->SetText(std::to_string(currentCounter));
}

void CounterTweener::Update() {
  if (targetCounter == currentCounter || timeCount >= 1) return SetEnabled(false);
  timeCount = Clamp01(timeCount + Time::DeltaTime() * speed);
  // Rounds up: from 0 to 10, a quarter of the way is 2.5 and shows 3. At 1 it is exactly the
  // target.
  currentCounter = CeilToInt(Lerp<double>(fromCounter, targetCounter, timeCount));
  const Ref<Localization> table = Localization::Current();
  text->SetText(table ? table->GetNumberFormatted(currentCounter)
                      : FormatValue(currentCounter, toStringFormat));
}

}  // namespace quillmoor
