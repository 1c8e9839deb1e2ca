/*
 * Shows a card for each new quest and reuses the cards from one list to the next. AddNextTask
 * takes a card from GetPopup at once, and FillCard gives it its title and pictures when the loads
 * are done. _cards keeps the cards made so far, _conversationTaskPool just the free ones, and
 * _questDatasToRelease gets an entry for each finished fill. Clear hides the cards, refills the
 * pool and releases the pictures, and it also runs on destruction.
 */
#include "game/meta/cinematics/conversation/ConversationTaskManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "game/audio/AudioManager.h"
#include "game/meta/poi/PoiType.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationTaskPopup) {
  ENGINE_FIELDS(taskTitle, taskIcon, _background, _backing, _travelQuestTaskBackground,
                _travelQuestBodyTextColor, _audioEvent);
}
ENGINE_DESCRIBE(ConversationTaskManager) {
  ENGINE_FIELDS(_taskUIHeader, _conversationManagerTimelineHolder, _basePopup, _newTaskText);
}

// A card.

void ConversationTaskPopup::ResetLook() {
  // The first call only records the look, so it must come before the first SetTask or a travel
  // look would be kept as the default. GetPopup ensures this by calling it on each card it hands
  // out.
  if (!_defaultLookKept) {
    _defaultLookKept = true;
    _defaultBackground = _background ? _background->sprite : nullptr;
    _defaultTitleColor = taskTitle ? taskTitle->color : Color::White();
    _defaultIconColor = taskIcon ? taskIcon->color : Color::White();
    return;
  }
  if (_background) _background->sprite = _defaultBackground;
  if (taskTitle) taskTitle->color = _defaultTitleColor;
  if (taskIcon) taskIcon->color = _defaultIconColor;
}

// Sets the travel background and colours for two quest types and does not put the defaults back
// for the others, so it relies on ResetLook having run on the card.
void ConversationTaskPopup::SetTask(Shared<QuestData> questData, Shared<Sprite> icon,
                                    Shared<Sprite> backing) {
  if (!questData) return;
  if (taskTitle) taskTitle->SetText(Localized(questData->uid()));
  if (taskIcon && icon) taskIcon->sprite = icon;
  if (_backing && backing) _backing->sprite = backing;
  if (questData->poiType == PoiType::LookExamine || questData->poiType == PoiType::TravelQuest) {
    if (_background) _background->sprite = _travelQuestTaskBackground;
    if (taskTitle) taskTitle->color = _travelQuestBodyTextColor;
    if (taskIcon) taskIcon->color = _travelQuestBodyTextColor;
  }
  if (!_audioEvent.empty()) AudioManager::Play(_audioEvent);
}

// The list.

bool ConversationTaskManager::isDisplayingNextTask() const {
  return _conversationManagerTimelineHolder && _conversationManagerTimelineHolder->ActiveSelf();
}

void ConversationTaskManager::UpdateNewTaskText(int taskCount) {
  if (!_newTaskText) return;
  // A count of 1 takes the singular header, 2 or more the plural.
  _newTaskText->SetText(Localized(taskCount > 1 ? PLURAL_NEW_TASK_HEADER_LOCALIZATION_KEY
                                                : SINGULAR_NEW_TASK_HEADER_LOCALIZATION_KEY));
}

void ConversationTaskManager::AddNextTask(Shared<QuestData> questData) {
  if (_taskUIHeader && !_taskUIHeader->ActiveSelf()) _taskUIHeader->SetActive(true);
  // The card is taken before any loading starts, so cards stand in the order of the calls and not
  // in the order their pictures arrive.
  FillCard(GetPopup(), std::move(questData));
}

// A pooled card is given the template's look again, so a travel look does not stay on it.
Ref<ConversationTaskPopup> ConversationTaskManager::GetPopup() {
  Ref<ConversationTaskPopup> card;
  if (!_conversationTaskPool.empty()) {
    card = _conversationTaskPool.front();
    _conversationTaskPool.pop_front();
  } else if (_basePopup) {
    card = Instantiate(_basePopup, transform, false);
    _cards.push_back(card);
  }
  if (!card) return {};
  card->ResetLook();
  card->sceneObject->SetActive(true);
  // A reused card still has its old place among the siblings; moving it last keeps the newest task
  // at the end.
  card->transform->SetAsLastSibling();
  return card;
}

Task<> ConversationTaskManager::FillCard(Ref<ConversationTaskPopup> card,
                                         Shared<QuestData> questData) {
  if (!card || !questData || !questData->poiBubbleConfigurator) co_return;
  // This refers into the quest's configurator. questData is a by-value parameter, so the coroutine
  // itself keeps the quest alive across the waits below.
  const auto& look = *questData->poiBubbleConfigurator;
  // A bubble look may leave out its pictures; the card then keeps the template's.
  const Shared<Sprite> icon = AssetReferenceExtension::IsNullOrEmpty(look.iconReference)
                                  ? nullptr
                                  : co_await look.iconReference.LoadAssetAsync().AsTask();
  const Shared<Sprite> backing = AssetReferenceExtension::IsNullOrEmpty(look.backingReference)
                                     ? nullptr
                                     : co_await look.backingReference.LoadAssetAsync().AsTask();
  // Listed before the card is tested, so Clear releases the pictures even if the card has gone.
  _questDatasToRelease.push_back(questData);
  // The card may have been destroyed while the pictures loaded, so it is tested a second time.
  if (card) card->SetTask(questData, icon, backing);
  RecalculateLayout();
}

void ConversationTaskManager::Clear() {
  if (_taskUIHeader) _taskUIHeader->SetActive(false);
  // The pool is emptied and rebuilt from _cards, which brings back the cards in use without
  // listing a free one twice.
  _conversationTaskPool.clear();
  for (const auto& card : _cards) {
    if (!card) continue;
    card->sceneObject->SetActive(false);
    _conversationTaskPool.push_back(card);
  }
  for (const Shared<QuestData>& quest : _questDatasToRelease) {
    if (!quest->poiBubbleConfigurator) continue;
    quest->poiBubbleConfigurator->iconReference.ReleaseAsset();
    quest->poiBubbleConfigurator->backingReference.ReleaseAsset();
  }
  _questDatasToRelease.clear();
}

void ConversationTaskManager::RecalculateLayout() {
  if (const auto rect = transform.As<RectTransform>()) Layout::RebuildNow(rect);
}

void ConversationTaskManager::OnDestroy() { Clear(); }

}  // namespace quillmoor
