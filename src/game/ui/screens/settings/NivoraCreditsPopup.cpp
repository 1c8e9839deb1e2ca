/*
 * Fills the scroll view with one text object for each category title and each name when the window
 * is about to show, then moves the view a little in each frame. The vertical position is
 * normalized: 1 is the top and 0 the end, so rolling means lowering it. _lines remembers the
 * objects made, so that the next show can destroy them before it builds its own.
 */
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/credits/CreditsData.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

/// "NivoraCreditsPopup": the credits roll from the top without end; a finger on them speeds them.
class NivoraCreditsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraCreditsPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;

 protected:
  void Update() override;

 private:
  static constexpr int kVertical = 1;

  Ref<Text> _headerTextPrefab;
  Ref<Text> _nameTextPrefab;
  Ref<ScrollView> _scrollRect;
  Ref<RectTransform> _creditsScrollObject;
  Shared<CreditsData> _nivoraCreditsData;
  float _scrollSpeed = 0.01f;  ///< The part of the list that passes each second.
  float _touchSpeedMultiplier = 2;
  float _currentScrollSpeed = 0;
  std::vector<Ref<Text>> _lines;
};

ENGINE_DESCRIBE(NivoraCreditsPopup) {
  ENGINE_FIELDS(_headerTextPrefab, _nameTextPrefab, _scrollRect, _creditsScrollObject,
                _nivoraCreditsData, _scrollSpeed, _touchSpeedMultiplier);
}

void NivoraCreditsPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // The window is reused: its list is built anew at each show.
  for (const auto& line : std::exchange(_lines, {})) {
    // The exchange has already emptied _lines, so the pushes below record this show's objects
    // alone. A reference whose object is gone is skipped.
    if (line) Destroy(line->sceneObject);
  }
  if (_nivoraCreditsData && _creditsScrollObject) {
    const auto& localized = _nivoraCreditsData->namesToLocalize;
    for (const auto& category : _nivoraCreditsData->creditsCategories) {
      const auto header = Instantiate(_headerTextPrefab, _creditsScrollObject);
      header->SetText(Localized(category.categoryTitleLocalizationKey));
      _lines.push_back(header);
      for (const auto& name : category.names) {
        const auto line = Instantiate(_nameTextPrefab, _creditsScrollObject);
        // A name is shown as written unless namesToLocalize holds the same string, which then
        // serves as its lookup key.
        const bool isKey = std::ranges::find(localized, name) != localized.end();
        line->SetText(isKey ? Localized(name) : name);
        _lines.push_back(line);
      }
    }
  }
  _currentScrollSpeed = _scrollSpeed;
  if (_scrollRect) _scrollRect->SetNormalizedPosition(kVertical, 1);
}

void NivoraCreditsPopup::Update() {
  if (!_scrollRect) return;
  _currentScrollSpeed = _scrollSpeed * (Input::IsPointerHeld() ? _touchSpeedMultiplier : 1);
  // With the default speed of 0.01 the way from 1 to the end takes about 100 seconds, or about 50
  // while a finger is held.
  const float position = std::max(
      0.f, _scrollRect->NormalizedPosition()[kVertical] - _currentScrollSpeed * Time::DeltaTime());
  // From 0.001 down the position counts as the end and jumps back to the top.
  _scrollRect->SetNormalizedPosition(kVertical, position <= 0.001f ? 1.f : position);
}

}  // namespace quillmoor
