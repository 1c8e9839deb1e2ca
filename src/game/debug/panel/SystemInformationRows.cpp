/*
 * Implements the row types of a debug page, which read their settings from a map of type-erased
 * values. The base Init stores the map and sets the label, and derived rows call it first because
 * they then read the stored copy. Buttons collect click listeners, while a slider converts its
 * value action into a plain press action for its nested button.
 */
#include "game/debug/panel/SystemInformationRows.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "game/debug/panel/Match3SystemInformationPage.h"

namespace quillmoor {

ENGINE_DESCRIBE(SystemInformationRow) { ENGINE_FIELDS(_textComponent); }
ENGINE_DESCRIBE(Match3SystemInformationLine) {}
ENGINE_DESCRIBE(Match3SystemInformationButton) { ENGINE_FIELDS(_button); }
ENGINE_DESCRIBE(Match3SystemInformationPageInButton) {}
ENGINE_DESCRIBE(Match3SystemInformationSlider) { ENGINE_FIELDS(_slider, _button); }
ENGINE_DESCRIBE(Match3SystemInformationTextInput) {}

namespace {

template <class T>
const T* Find(const RowConfiguration& configuration, const char* key) {
  const auto entry = configuration.find(key);
  // The pointer form of any_cast gives null on a type mismatch, so a missing key and a value of
  // another type look alike to callers. `T` must be the exact stored type: a string literal stored
  // as const char* is not found as std::string.
  return entry == configuration.end() ? nullptr : std::any_cast<T>(&entry->second);
}

}  // namespace

void SystemInformationRow::Init(RowConfiguration configuration) {
  _configuration = std::move(configuration);
  sceneObject->SetActive(true);
  // Without a label key the text component keeps the text it has; a label of another type gives an
  // empty line.
  if (_configuration.contains(LABEL)) {
    const auto* line = Find<std::string>(_configuration, LABEL);
    SetStringLine(line ? *line : std::string());
  }
}

void SystemInformationRow::SetStringLine(const std::string& line) {
  if (_textComponent) _textComponent->SetText(line);
}

std::string SystemInformationRow::StringLine() const {
  return _textComponent ? _textComponent->GetText() : std::string();
}

void Match3SystemInformationButton::Init(RowConfiguration configuration) {
  SystemInformationRow::Init(std::move(configuration));
  // Page buttons arrive without a callback here and get theirs through ExternalUpdate; a slider's
  // nested button finds its apply action in the configuration.
  if (const auto* callback = Find<Action<>>(_configuration, CALLBACK); callback && *callback) {
    _button->onClick.Add(this, *callback);
  }
}

void Match3SystemInformationButton::AddUpdateStringLineFunction(
    std::function<std::string()> updateFunc) {
  _updateFunc = std::move(updateFunc);
  // Add the press action before calling this, so the refresh comes after it in the listener list.
  _button->onClick.Add(this, [this] { RefreshStringLine(); });
}

void Match3SystemInformationButton::ExternalUpdate(Action<> callback) {
  if (callback) _button->onClick.Add(this, std::move(callback));
}

void Match3SystemInformationButton::RefreshStringLine() {
  // Buttons with a fixed label have no update function and keep their text, so refreshing them
  // does no harm.
  if (_updateFunc) SetStringLine(_updateFunc());
}

void Match3SystemInformationPageInButton::Init(RowConfiguration configuration) {
  Match3SystemInformationButton::Init(std::move(configuration));
  // A linked page starts hidden.
  if (const auto* page = Find<Ref<Match3SystemInformationPage>>(_configuration, "page");
      page && *page) {
    (*page)->sceneObject->SetActive(false);
  }
  _button->onClick.Add(this, [] { Log::Info("On Page In Button Pressed"); });
}

void Match3SystemInformationSlider::Init(RowConfiguration configuration) {
  SystemInformationRow::Init(std::move(configuration));
  // The type of the pair decides the mode: int limits give whole steps, float limits give
  // fractional ones.
  if (const auto* whole = Find<std::pair<int, int>>(_configuration, "sliderMinMax")) {
    _slider->SetWholeNumbers(true);
    _slider->SetRange(static_cast<float>(whole->first), static_cast<float>(whole->second));
  } else if (const auto* range = Find<std::pair<float, float>>(_configuration, "sliderMinMax")) {
    _slider->SetWholeNumbers(false);
    _slider->SetRange(range->first, range->second);
  }
  Action<float> apply;
  // The value action is copied out before its entry is replaced below, since `given` points into
  // that entry.
  if (const auto* given = Find<Action<float>>(_configuration, CALLBACK)) apply = *given;
  // The nested button looks for an action without arguments, so this wrapper reads the slider at
  // press time and passes its value on.
  _configuration[CALLBACK] = Action<>([slider = _slider, apply] {
    if (apply && slider) apply(slider->GetValue());
  });
  // Connected after the range is set, so set-up leaves the initial label alone.
  _slider->onValueChanged.Add(this, &Match3SystemInformationSlider::OnSliderChanged);
  RowConfiguration forButton = _configuration;
  if (const auto* label = Find<std::string>(_configuration, "buttonString")) {
    // In the button's copy the label becomes its own caption, while the slider row keeps its
    // description.
    forButton[LABEL] = *label;
  }
  if (_button) _button->Init(std::move(forButton));
}

void Match3SystemInformationSlider::OnSliderChanged(float value) {
  if (const auto* whole =
          Find<std::function<std::string(int)>>(_configuration, "sliderUpdateDescriptionFunc")) {
    // The function's stored type tells the two cases apart; for whole steps a value of 3.0 is
    // passed as 3.
    SetStringLine((*whole)(static_cast<int>(value)));
  } else if (const auto* describe = Find<std::function<std::string(float)>>(
                 _configuration, "sliderUpdateDescriptionFunc")) {
    SetStringLine((*describe)(value));
  }
}

}  // namespace quillmoor
