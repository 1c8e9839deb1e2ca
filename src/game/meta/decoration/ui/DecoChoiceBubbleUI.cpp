/*
 * Fills a row with bubbles for decoration choices, loads their pictures and skins, and passes
 * presses on to the row's listeners. Load builds one model per choice from the provider and hands
 * the row to the recycling controller as the source of those models; through each model the row
 * also serves the skins. A bubble's Populate loads its skin and picture, then compares its choice
 * with the row's active one. A press travels through the static OnChoiceUISelected event to the
 * row's own OnDecoChoicePressed. Loaded skins stay in a cache shared by the row's bubbles until
 * the row is destroyed.
 */
#include "game/meta/decoration/ui/DecoChoiceBubbleUI.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "game/audio/AudioManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceSkin.h"
#include "game/meta/decoration/model/DecoChoiceSupport.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceUI) {
  ENGINE_FIELDS(_skinType, _decoChoiceUI, _selectionHighlight, _selectionBackground,
                _selectedStatusColor, _unselectedStatusColor, _onDecoChoicePressedAudio);
  ENGINE_METHODS(OnDecoChoicePressed);
}
ENGINE_DESCRIBE(DecoChoiceBubbleRecycleListController) {}
ENGINE_DESCRIBE(DecoChoiceBubbleUI) {
  ENGINE_FIELDS(_prefabAssetReference, _decoChoiceBubbleRecycleListController, _scrollRect,
                _minItemsForScrolling);
}

// One bubble.

Task<> DecoChoiceUI::Populate(Shared<DecoChoiceUIModel> model) {
  // Bubbles are recycled, so the image may still hold the previous choice's picture; it stays off
  // until the new one has been loaded.
  if (_decoChoiceUI) _decoChoiceUI->SetEnabled(false);
  decoChoice = model->decoChoice;
  if (decoChoice && model->decoChoiceUISkinProvider) {
    const auto skin = decoChoice->skinDictionary.find(_skinType);
    if (skin != decoChoice->skinDictionary.end())
      _decoChoiceSkin =
          co_await model->decoChoiceUISkinProvider->GetDecoChoiceSkinFor(skin->second);
  }
  co_await SetupInternalComponents();
  if (_decoChoiceUI) _decoChoiceUI->SetEnabled(true);
  // Read after the loads, so that a change of the active choice made while they ran is still seen.
  // The comparison is by identity of the choice object, and a bubble without a choice is never
  // selected.
  selected = decoChoice && model->activeContext() == decoChoice;
  UpdateUIForSelectedStatus();
}

Task<> DecoChoiceUI::SetupInternalComponents() {
  if (!decoChoice || !_decoChoiceUI) co_return;
  const Shared<Sprite> sprite =
      co_await Assets::Load<Sprite>(decoChoice->spriteReference.RuntimeKey()).AsTask();
  // Tested again because the image may have gone while the sprite was loading.
  if (_decoChoiceUI) _decoChoiceUI->sprite = sprite;
}

void DecoChoiceUI::UpdateUIForSelectedStatus() {
  if (_selectionHighlight) _selectionHighlight->SetActive(selected);
  if (_selectionBackground)
    _selectionBackground->color = selected ? _selectedStatusColor : _unselectedStatusColor;
}

void DecoChoiceUI::OnDecoChoicePressed() {
  if (!_onDecoChoicePressedAudio.empty()) AudioManager::Play(_onDecoChoicePressedAudio);
  OnChoiceUISelected(this);
}

Task<> DecoChoiceUI::Dispose() {
  co_await RecyclingListAdapterBase::Dispose();
  // The release goes through the choice's own reference, so it has to come before the choice is
  // dropped.
  if (decoChoice) decoChoice->spriteReference.ReleaseAsset();
  decoChoice = nullptr;
}

void DecoChoiceUI::OnDestroy() {
  if (_decoChoiceUI && _decoChoiceUI->sprite) _decoChoiceUI->sprite = nullptr;
}

// The row.

void DecoChoiceBubbleUI::Awake() {
  // The event is static and outlives the row, which is why OnDestroy must remove this handler.
  DecoChoiceUI::OnChoiceUISelected.Add(this, &DecoChoiceBubbleUI::HandleDecoChoicePressed);
}

void DecoChoiceBubbleUI::OnDestroy() {
  DecoChoiceUI::OnChoiceUISelected.Remove(this, &DecoChoiceBubbleUI::HandleDecoChoicePressed);
  if (_decoChoiceUIPrefab) {
    _decoChoiceUIPrefab = nullptr;
    _prefabAssetReference.ReleaseAsset();
  }
  CleanSkins();
}

void DecoChoiceBubbleUI::HandleDecoChoicePressed(Ref<DecoChoiceUI> element) {
  OnDecoChoicePressed(element);
}

Task<> DecoChoiceBubbleUI::Load(Ref<IDecoChoiceBundleProvider> provider,
                                Shared<DecoChoice> activeChoice) {
  _decoChoiceBundleProvider = provider;
  if (!provider) co_return;
  _activeDecoChoice = std::move(activeChoice);
  const Ref<SceneObject> prefab =
      co_await Assets::Load<SceneObject>(_prefabAssetReference.RuntimeKey()).AsTask();
  _decoChoiceUIPrefab = prefab ? prefab->GetComponent<DecoChoiceUI>() : nullptr;
  // A picker opened again lists only its new question's choices.
  _decoChoiceUIModels.clear();
  const int count = provider->count();
  for (int index = 0; index < count; ++index)
    _decoChoiceUIModels.push_back(MakeShared<DecoChoiceUIModel>(
        provider->DecoChoiceAt(index),
        [self = Ref<DecoChoiceBubbleUI>(this)] {
          // The getter asks the row at each call, so UpdateActiveDecoChoice needs no new models. A
          // model may outlast the row; the getter then yields no active choice.
          return self ? self->GetActiveContext() : nullptr;
        },
        this));
  if (_decoChoiceBubbleRecycleListController)
    co_await _decoChoiceBubbleRecycleListController->Setup(
        SharedFrom(this).As<DecoChoiceBubbleUI>(), _decoChoiceUIPrefab);
  // With the default of 3, three choices stay fixed and a fourth turns scrolling on. A negative
  // minimum turns scrolling off for any count.
  if (_scrollRect)
    _scrollRect->SetEnabled(_minItemsForScrolling >= 0 && count > _minItemsForScrolling);
  Layout::RebuildNow(transform.As<RectTransform>());
}

void DecoChoiceBubbleUI::UpdateActiveDecoChoice(Shared<DecoChoice> choice) {
  _activeDecoChoice = std::move(choice);
  UpdateView();
}

void DecoChoiceBubbleUI::UpdateView() {
  if (_decoChoiceBubbleRecycleListController)
    _decoChoiceBubbleRecycleListController->RefreshView(true);
}

void DecoChoiceBubbleUI::Sort(
    std::function<int(const Shared<DecoChoice>&, const Shared<DecoChoice>&)> comparison) {
  if (!comparison)
    comparison = [](const Shared<DecoChoice>& a, const Shared<DecoChoice>& b) {
      return DecoChoiceSupport::CompareTo(a, b, nullptr, DecoChoiceSortingTechnique::All);
    };
  // A stable sort keeps choices that compare as equal in the order they already had.
  std::stable_sort(_decoChoiceUIModels.begin(), _decoChoiceUIModels.end(),
                   [&](const Shared<DecoChoiceUIModel>& a, const Shared<DecoChoiceUIModel>& b) {
                     return comparison(a->decoChoice, b->decoChoice) < 0;
                   });
}

Shared<DecoChoiceUIModel> DecoChoiceBubbleUI::GetItemOnIndex(int index) const {
  if (index < 0 || index >= GetLength()) return nullptr;
  return _decoChoiceUIModels[index];
}

Task<Shared<DecoChoiceSkin>> DecoChoiceBubbleUI::GetDecoChoiceSkinFor(
    AssetReferenceDecoChoiceSkin skinReference) {
  if (AssetReferenceExtension::IsNullOrEmpty(skinReference)) co_return nullptr;
  const std::string key = skinReference.RuntimeKey();
  if (key.empty()) co_return nullptr;
  if (const auto found = _loadedSkins.find(key); found != _loadedSkins.end())
    co_return found->second.second;
  const Shared<DecoChoiceSkin> loaded = co_await Assets::Load<DecoChoiceSkin>(key).AsTask();
  if (!loaded) co_return nullptr;
  // The list's own copy, so that the pictures it loads are released with the list.
  const auto copy = MakeShared<DecoChoiceSkin>(*loaded);
  co_await copy->LoadSkin();
  // Looked up a second time because two bubbles can ask for the same key before either load has
  // finished. The pair stored first stays, and both bubbles receive the same copy.
  if (const auto found = _loadedSkins.find(key); found != _loadedSkins.end())
    co_return found->second.second;
  _loadedSkins[key] = {loaded, copy};
  co_return copy;
}

Shared<Sprite> DecoChoiceBubbleUI::GetLoadingImageSprite() const {
  return _decoChoiceBundleProvider ? _decoChoiceBundleProvider->GetChoiceLoadingSprite() : nullptr;
}

void DecoChoiceBubbleUI::CleanSkins() {
  for (auto& [key, pair] : _loadedSkins) {
    // ReleaseSkin is called on the row's copy, the one LoadSkin was called on; the loaded original
    // is merely let go.
    if (pair.second) pair.second->ReleaseSkin();
    pair.second = nullptr;
    pair.first = nullptr;
  }
  _loadedSkins.clear();
}

}  // namespace quillmoor
