/*
 * Keeps a choice as an index into a list of strings and shows the options in a list made from
 * templates on the root canvas. Each new index goes through `SetValueWithoutNotify`, which clamps
 * it and updates the caption. `Show` fills the list, lays it out, and only then measures and
 * places it; `Hide` destroys it.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

ENGINE_DESCRIBE(Dropdown) {
  ENGINE_FIELDS(onValueChanged);
  type.Field("options", &Self::_options).Field("value", &Self::_value);
  type.Field("caption", &Self::_caption);
  type.Field("listTemplate", &Self::_listTemplate).Field("itemTemplate", &Self::_itemTemplate);
  ENGINE_METHODS(SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // The open list's items hold indices into the old options, so it has to go.
  Hide();
  SetValueWithoutNotify(_value);
}

void Dropdown::AddOption(std::string option) {
  _options.push_back(std::move(option));
  SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
  const int before = _value;
  SetValueWithoutNotify(index);
  // Compares after clamping: asking for 9 while on the last of three options raises nothing.
  if (_value != before) onValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Without options the inner minimum is -1 and the outer maximum makes it 0, so the caption has
  // to check for an empty list before indexing.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show() {
  const Ref<Canvas> canvas = Canvas::RootOf(*this);
  if (IsOpen() || !canvas || _options.empty()) return;
  _openList = Instantiate(_listTemplate, canvas->transform);
  _openList->SetLayerRecursively(sceneObject->Layer());
  _openList->GetComponent<Canvas>()->sortingLayer = canvas->sortingLayer;
  _openList->GetComponent<Button>()->onClick.Add(this, &Dropdown::Hide);
  const Ref<ScrollView> scroll = _openList->GetComponentInChildren<ScrollView>();
  for (int i = 0; i < std::ssize(_options); ++i) AddItem(scroll->content, i);
  // The content's height is read just below, so the layout cannot wait.
  Layout::RebuildNow(scroll->content);
  // The height of the view outside its viewport: a view of 300 around a viewport of 280 adds 20 to
  // the content.
  const float frame = RectOf(scroll)->Size().y - RectOf(scroll->content->Parent())->Size().y;
  PlaceList(RectOf(scroll), scroll->content->Size().y + frame);
  // The first option gives 1 and the last 0; index 1 of five gives 0.75.
  scroll->SetNormalizedPosition(1, 1 - InverseLerp(0, _options.size() - 1.f, _value));
}

void Dropdown::Hide() {
  if (!IsOpen()) return;
  _openList->SetActive(false);
  Destroy(std::exchange(_openList, nullptr));
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Show();
}

void Dropdown::OnEnable() { SetValueWithoutNotify(_value); }

void Dropdown::OnDisable() {
  Base::OnDisable();
  Hide();
}

void Dropdown::AddItem(Ref<Transform> parent, int index) {
  const Ref<SceneObject> item = Instantiate(_itemTemplate, parent);
  item->GetComponentInChildren<Text>()->SetText(_options[index]);
  const Ref<Toggle> toggle = item->GetComponent<Toggle>();
  // Set silently, so that marking the current option does not count as picking it.
  toggle->SetIsOnWithoutNotify(index == _value);
  toggle->onValueChanged.Add(this, [this, index] {
    // Closes first, so that listeners to the new value find the list gone.
    Hide();
    SetValue(index);
  });
}

/// Under the control, or over it where there is more room.
void Dropdown::PlaceList(Ref<RectTransform> panel, float contentHeight) const {
  const Ref<RectTransform> screen = RectOf(panel->Parent());
  const auto corners = rectTransform()->WorldCorners();
  const Vec2 min = screen->InverseTransformPoint(corners[0]);
  const Vec2 max = screen->InverseTransformPoint(corners[2]);
  const float below = min.y - screen->LocalRect().Min().y;
  const float above = screen->LocalRect().Max().y - max.y;
  // With 300 of content, a template 200 high, 120 below and 400 above, the height is 200; that
  // does not fit below, so the list opens upwards from the control's top edge.
  const float height = std::min({contentHeight, panel->Size().y, std::max(below, above)});
  // With the pivot at the lower left, the position set last is that corner's.
  panel->SetPivot({0, 0});
  panel->SetSize({max.x - min.x, height});
  panel->SetLocalPosition({min.x, height <= below ? min.y - height : max.y, 0});
}

}  // namespace engine
