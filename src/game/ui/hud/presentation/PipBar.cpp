/*
 * Shows a row of dots and passes their presses on: a pip sends its index through OnPipPressed, and
 * the bar raises it again as PipBarPressed.
 */
#include "game/ui/hud/presentation/PipBar.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(Pip) {
  ENGINE_FIELDS(_activeSprite, _nonActiveSprite, _image);
  ENGINE_METHODS(ButtonPressed);
}

void Pip::SetAsActivePip() { _image->sprite = _activeSprite; }

void Pip::SetAsNonActivePip() { _image->sprite = _nonActiveSprite; }

ENGINE_DESCRIBE(PipBar) {
  ENGINE_FIELDS(_pipPrefab);
  ENGINE_METHODS(AddPip, SetPipAsActive, SetPipAsNonActive);
}

void PipBar::AddPip(int index) {
  const Ref<Pip> pip = _pips.emplace_back(Instantiate(_pipPrefab, transform));
  pip->OnPipPressed.Add(this, &PipBar::PipPressed);
  // AddPip(1) gives index 0. Pips are found by their place in the list, so they have to be added
  // in order from 1.
  pip->SetIndex(index - 1);
}

void PipBar::SetPipAsActive(int indexOfPip) {
  if (Has(indexOfPip)) _pips[indexOfPip]->SetAsActivePip();
}

void PipBar::SetPipAsNonActive(int indexOfPip) {
  if (Has(indexOfPip)) _pips[indexOfPip]->SetAsNonActivePip();
}

}  // namespace quillmoor
