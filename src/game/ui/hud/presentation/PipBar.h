#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The dot of one page.
class Pip : public Component {
  ENGINE_TYPE(Pip, Component)

 public:
  Event<int> OnPipPressed;

  void SetAsActivePip();
  void SetAsNonActivePip();
  void SetIndex(int index) { _index = index; }
  void ButtonPressed() { OnPipPressed(_index); }

 private:
  Shared<Sprite> _activeSprite, _nonActiveSprite;
  Ref<Image> _image;
  int _index = 0;
};

/// A row of such dots.
class PipBar : public Component {
  ENGINE_TYPE(PipBar, Component)

 public:
  Event<int> PipBarPressed;

  /// This position counts from 1; every other index from 0.
  void AddPip(int index);
  void SetPipAsActive(int indexOfPip);
  void SetPipAsNonActive(int indexOfPip);
  void PipPressed(int index) { PipBarPressed(index); }

 private:
  bool Has(int index) const { return index >= 0 && index < std::ssize(_pips); }

  Ref<Pip> _pipPrefab;
  std::vector<Ref<Pip>> _pips;
};

}  // namespace quillmoor
