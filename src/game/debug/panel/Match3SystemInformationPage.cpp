/*
 * Builds the rows of one debug page by instantiating prefabs under a common handle and passing
 * each a keyed configuration. Buttons get a press action that can close the panel, runs the
 * caller's callback and then relabels the button that led to the page. Titles given as functions
 * are evaluated once for the first label and again after presses. Init must supply the parent
 * button and panel before presses can use them, and Update watches the row count to reset the
 * scrolling.
 */
#include "game/debug/panel/Match3SystemInformationPage.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/debug/panel/Match3SystemInformation.h"

namespace quillmoor {

ENGINE_DESCRIBE(Match3SystemInformationPage) {
  ENGINE_FIELDS(_linePrefab, _buttonPrefab, _sliderPrefab, _textInputPrefab, _scrollRect,
                _informationHandle);
}

namespace {

constexpr char kNewPageSuffix[] = " >>> ";

/// A slider row of whole or fractional values, whose label starts as the minimum's description.
template <class Number>
RowConfiguration SliderConfiguration(std::function<std::string(Number)> describe,
                                     Action<float> apply, Number min, Number max,
                                     const std::string& buttonDescription) {
  // The first label is worked out while `describe` is still intact, as it is moved into the
  // configuration below.
  std::string first = describe(min);
  // The stored types matter as much as the keys: the pair becomes pair<int, int> or pair<float,
  // float> after `Number`, and the slider row picks whole or fractional steps by that type.
  return {{SystemInformationRow::LABEL, std::move(first)},
          {SystemInformationRow::CALLBACK, std::move(apply)},
          {"sliderMinMax", std::pair(min, max)},
          {"sliderUpdateDescriptionFunc", std::move(describe)},
          {"buttonString", buttonDescription}};
}

}  // namespace

void Match3SystemInformationPage::Init(Ref<Match3SystemInformationButton> parentButton,
                                       Ref<Match3SystemInformation> systemInformation) {
  _parentButton = parentButton;
  _systemInformation = systemInformation;
}

template <class Row>
Ref<Row> Match3SystemInformationPage::MakeRow(Ref<SceneObject> prefab,
                                              RowConfiguration configuration) {
  // The new row becomes a child of the handle, which is where Rows() and Update() look for it.
  const Ref<SceneObject> made = Instantiate(prefab, _informationHandle.As<Transform>(), false);
  made->transform->SetLocalScale(kOne);
  const Ref<Row> row = made->GetComponent<Row>();
  // A prefab without the expected row component stops here with both names in the message, before
  // Init would use a null row.
  if (!row)
    throw std::runtime_error(
        fmt::format("The row {} has no {}", made->Name(), Row::StaticType().Name()));
  row->Init(std::move(configuration));
  return row;
}

std::vector<Ref<SystemInformationRow>> Match3SystemInformationPage::Rows() const {
  std::vector<Ref<SystemInformationRow>> rows;
  if (!_informationHandle) return rows;
  for (const Ref<Transform>& child : _informationHandle->Children()) {
    // The lookup is by the base row type, so lines, buttons and sliders are all found; children
    // without a row component are skipped.
    if (const auto row = child->sceneObject->GetComponent<SystemInformationRow>())
      rows.push_back(row);
  }
  return rows;
}

Ref<Match3SystemInformationLine> Match3SystemInformationPage::CreateInformationLine(
    const std::string& info) {
  return MakeRow<Match3SystemInformationLine>(_linePrefab, {{SystemInformationRow::LABEL, info}});
}

Action<> Match3SystemInformationPage::PressAction(
    Ref<Match3SystemInformationButton> button, Action<Ref<Match3SystemInformationButton>> callback,
    bool closeMenuOnSelect) {
  // The action holds references of its own, because closing the panel or pressing "Back" destroys
  // this page while the action is still running.
  return [page = Ref<Match3SystemInformationPage>(this), button, callback, closeMenuOnSelect] {
    // The panel is looked up before the press: closing it destroys this page.
    const Ref<Match3SystemInformation> panel = page ? page->_systemInformation : nullptr;
    // The parent button is fetched early for the same reason. After "Back" it sits on the page
    // that has just reappeared, and its label is refreshed there.
    const Ref<Match3SystemInformationButton> parent = page ? page->_parentButton : nullptr;
    if (closeMenuOnSelect && panel) panel->Close();
    // An empty callback is allowed; such a button can still close the panel and refresh its
    // parent.
    if (callback) callback(button);
    if (parent) parent->RefreshStringLine();
  };
}

Ref<Match3SystemInformationButton> Match3SystemInformationPage::CreateInformationButton(
    const std::string& info, Action<Ref<Match3SystemInformationButton>> callback,
    bool closeMenuOnSelect) {
  const Ref<Match3SystemInformationButton> button =
      MakeRow<Match3SystemInformationButton>(_buttonPrefab, {{SystemInformationRow::LABEL, info}});
  // The press action is attached after the row is made, since it passes the finished button to the
  // callback.
  button->ExternalUpdate(PressAction(button, std::move(callback), closeMenuOnSelect));
  return button;
}

Ref<Match3SystemInformationButton> Match3SystemInformationPage::AddInformationButton(
    TitleFunc afterCallackUpdateTitle, Action<Ref<Match3SystemInformationButton>> callback,
    bool closeMenuOnSelect) {
  // The title is evaluated here for the first label, before the function itself is moved into the
  // button below.
  const Ref<Match3SystemInformationButton> button =
      CreateInformationButton(afterCallackUpdateTitle(), std::move(callback), closeMenuOnSelect);
  // This adds a second click listener behind the press action, so the new title reflects what the
  // callback changed, such as a setting going from "On" to "Off".
  button->AddUpdateStringLineFunction(std::move(afterCallackUpdateTitle));
  return button;
}

Ref<Match3SystemInformationButton> Match3SystemInformationPage::CreateInformationButtonForNewPage(
    const std::string& info, Action<Ref<Match3SystemInformationButton>> callback,
    bool closeMenuOnSelect) {
  // "Debug Windows" becomes "Debug Windows >>> ".
  return CreateInformationButton(info + kNewPageSuffix, std::move(callback), closeMenuOnSelect);
}

Ref<Match3SystemInformationButton> Match3SystemInformationPage::CreateInformationButtonForNewPage(
    TitleFunc afterCallbackUpdateTitle, Action<Ref<Match3SystemInformationButton>> callback,
    bool closeMenuOnSelect) {
  return AddInformationButton(
      [title = std::move(afterCallbackUpdateTitle)] { return title() + kNewPageSuffix; },
      std::move(callback), closeMenuOnSelect);
}

Ref<Match3SystemInformationSlider> Match3SystemInformationPage::CreateSlider(
    std::function<std::string(int)> afterCallackUpdateTitle,
    Action<float> valueOfSliderWhenAppliedPressed, int minSliderValue, int maxSliderValue,
    const std::string& buttonDescription) {
  // Integer limits select whole-number steps. The description takes an int, while the apply action
  // still receives a float. With limits 1 and 5, the label starts as the description of 1.
  return MakeRow<Match3SystemInformationSlider>(
      _sliderPrefab, SliderConfiguration(std::move(afterCallackUpdateTitle),
                                         std::move(valueOfSliderWhenAppliedPressed), minSliderValue,
                                         maxSliderValue, buttonDescription));
}

Ref<Match3SystemInformationSlider> Match3SystemInformationPage::CreateFloatSlider(
    std::function<std::string(float)> afterCallackUpdateTitle,
    Action<float> valueOfSliderWhenAppliedPressed, float minSliderValue, float maxSliderValue,
    const std::string& buttonDescription) {
  // Float limits make the row fractional; they must stay floats here, as the slider recognises
  // them by type.
  return MakeRow<Match3SystemInformationSlider>(
      _sliderPrefab, SliderConfiguration(std::move(afterCallackUpdateTitle),
                                         std::move(valueOfSliderWhenAppliedPressed), minSliderValue,
                                         maxSliderValue, buttonDescription));
}

Ref<Match3SystemInformationTextInput> Match3SystemInformationPage::CreateInputText(
    Action<std::string> onInputModified, const std::string& label,
    const std::string& defaultValue) {
  return MakeRow<Match3SystemInformationTextInput>(
      _textInputPrefab, {{SystemInformationRow::LABEL, label},
                         {SystemInformationRow::CALLBACK, std::move(onInputModified)},
                         {SystemInformationRow::DEFAULT_VALUE, defaultValue}});
}

void Match3SystemInformationPage::Update() {
  const Ref<Transform> handle = _informationHandle.As<Transform>();
  if (!handle) return;
  const int count = handle->ChildCount();
  // Only the count is compared, so the tester's scroll position survives frames in which no rows
  // come or go. The stored count starts at 0, so the first rows trigger a reset too.
  if (count == _numberOfChildrenInHeirarchy) return;
  _numberOfChildrenInHeirarchy = count;
  // Back to the first row whenever rows come or go.
  if (_scrollRect) _scrollRect->SetNormalizedPosition(1, 1);
}

}  // namespace quillmoor
