#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Text;

/// A choice among texts, from a list that opens over everything else.
class Dropdown : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Dropdown, Selectable)

 public:
  CallList<int> onValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  void ClearOptions() { SetOptions({}); }

  int GetValue() const { return _value; }
  /// Clamps to the options, and raises `onValueChanged` when the value differs.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return static_cast<bool>(_openList); }
  void Show();
  void Hide();
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddItem(Ref<Transform> parent, int index);
  void PlaceList(Ref<RectTransform> panel, float contentHeight) const;

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _caption;
  Ref<SceneObject> _listTemplate;  ///< A screen-filling button around a scroll view.
  Ref<SceneObject> _itemTemplate;  ///< A toggle with a text.
  Ref<SceneObject> _openList;
};

}  // namespace engine
