/*
 * Keeps a free-form object for each popup id inside the save record. The constructor hands the
 * base the record's own store and the stored JSON found under two nested keys, and the base copies
 * the objects in. The typed getters look an id up and pass a default along, while the setters go
 * through SetValue, which changes existing objects only. Erasing or clearing therefore puts a
 * popup back to the state in which it needs InitConfigurablePopupData before a write counts.
 */
#pragma once

#include "game/Game.h"
#include "game/save/areas/live/FreeFormArea.h"

namespace quillmoor::save {

/// How often and when each configurable popup was viewed. A popup's id is the `popupZuraId` of its
/// configuration; writes for it are dropped until `InitConfigurablePopupData` has been called.
class ConfigurablePopupsSaveData : FreeFormArea {
 public:
  static constexpr char CONFIGURABLE_POPUP_SAVE_DATA_KEY[] = "configurablePopups";
  static constexpr char CONFIGURABLE_POPUP_SAVE_TABLES[] = "configurablePopupDatas";
  static constexpr char LAST_VIEWED_DATE_TIME[] = "lastViewedDateTime";
  static constexpr char VIEW_COUNT[] = "viewCount";
  static constexpr char BOOTS_SINCE_VIEW_COUNT[] = "bootsSinceViewCount";

  // Keep record a const reference: the same call also takes a reference into it, and moving it
  // into the first argument could empty it before the second is evaluated.
  ConfigurablePopupsSaveData(const Shared<ZRSlot>& record, const Json& jsonDict)
      : FreeFormArea(record, record->configurablePopups.configurablePopupDatas,
                     jsonDict[CONFIGURABLE_POPUP_SAVE_DATA_KEY][CONFIGURABLE_POPUP_SAVE_TABLES]) {}

  void InitConfigurablePopupData(std::string_view popupId) { Init(popupId); }
  /// The popup's stored object, or null.
  Json GetConfigurablePopupData(std::string_view popupId) const { return Find(popupId); }
  // Leaves no object behind, unlike ResetConfigurablePopupSaveData, which leaves an empty one.
  void CleanUpConfigurablePopupSaveData(std::string_view popupId) { _store.erase(popupId); }
  void ResetAllConfigurablePopups() { _store.clear(); }

  // The erase must come first: Init keeps an object that exists, so alone it would leave the old
  // values in place.
  void ResetConfigurablePopupSaveData(std::string_view popupId) {
    CleanUpConfigurablePopupSaveData(popupId);
    InitConfigurablePopupData(popupId);
  }

  template <class T>
  auto GetConfigurablePopupValue(std::string_view popupId, std::string_view key,
                                 T defaultValue) const {
    return TypedReads::TryGetValue(Find(popupId), key, std::move(defaultValue));
  }
  void SetConfigurablePopupValue(std::string_view popupId, std::string_view key, Json value) {
    SetValue(popupId, key, std::move(value));
  }

  // A popup with no stored date reads as DateTime::MinValue(), the earliest date there is.
  DateTime GetLastViewedDateTime(std::string_view popupId) const {
    return GetConfigurablePopupValue(popupId, LAST_VIEWED_DATE_TIME, DateTime::MinValue());
  }
  /// Takes the text of `TimeConstants::ToUniversalString`.
  void SetLastViewedDateTime(std::string_view popupId, std::string_view resetTime) {
    SetValue(popupId, LAST_VIEWED_DATE_TIME, resetTime);
  }

  int GetViewCount(std::string_view popupId) const {
    return GetConfigurablePopupValue(popupId, VIEW_COUNT, 0);
  }
  void SetViewCount(std::string_view popupId, int count) { SetValue(popupId, VIEW_COUNT, count); }

  int GetBootsSinceViewCount(std::string_view popupId) const {
    return GetConfigurablePopupValue(popupId, BOOTS_SINCE_VIEW_COUNT, 0);
  }
  void SetBootsSinceViewCount(std::string_view popupId, int count) {
    SetValue(popupId, BOOTS_SINCE_VIEW_COUNT, count);
  }
};

}  // namespace quillmoor::save
