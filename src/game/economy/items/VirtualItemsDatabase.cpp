/*
 * Looks up items of a catalogue asset by type, payment id or own id, and can write its lists of
 * names out as enumerations. Lookups scan the list of configurations in order and take the first
 * match, so the order of the content decides between duplicates. A separate search walks a folder
 * tree for the header that belongs to a class name.
 */
#include "game/economy/items/VirtualItemsDatabase.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "platform/storage/Files.h"

namespace quillmoor {

namespace {

namespace files = platform::files;

// Numbers start at 0 because the size is read before the line is added: "coin" and "gate" become
// "COIN = 0" and "GATE = 1". An empty list gives no text at all, which leaves the enumeration out.
std::string EnumText(std::string_view name, const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::vector<std::string> lines;
  for (const std::string& item : items)
    lines.push_back(fmt::format("\t\t{} = {}", strings::ToUpper(item), lines.size()));
  return fmt::format("\tenum class {} {{\n{}\n\t}};\n", name, strings::Join(lines, ",\n"));
}

// A folder's own headers come before those of its subfolders. ClassFileDetails::Find depends on
// this order, as it searches from the back.
void CollectHeaders(const std::string& folder, std::vector<std::string>& headers) {
  std::ranges::copy_if(files::List(folder), std::back_inserter(headers),
                       [](const std::string& path) { return path.ends_with(".h"); });
  for (const std::string& inner : files::ListFolders(folder)) CollectHeaders(inner, headers);
}

}  // namespace

ENGINE_DESCRIBE(VirtualItemParamValue) { ENGINE_FIELDS(param, value); }
ENGINE_DESCRIBE(VirtualItemConfig) {
  type.Field("itemType", &Self::type);
  ENGINE_FIELDS(id, virtualPaymentId, uiSprite, uiSpriteName, itemNameLocalizationKey,
                itemNamePluralLocalizationKey, extraParams);
}
ENGINE_DESCRIBE(VirtualItemsDatabase) {
  ENGINE_FIELDS(virtualItemIds, virtualItemTypes, virtualItemsConfig);
}

// A parameter that is present with an empty value returns an empty string, not nullopt.
std::optional<std::string> VirtualItemConfig::GetExtraValue(std::string_view param) const {
  const auto found = std::ranges::find(extraParams, param, &VirtualItemParamValue::param);
  return found == extraParams.end() ? std::nullopt : std::optional(found->value);
}

std::vector<std::string> VirtualItemsDatabase::GetVirtualItemsIdsByType(
    VirtualItemTypes type) const {
  std::vector<std::string> ids;
  for (const auto& item : virtualItemsConfig) {
    const std::string id = EnumName(item->virtualPaymentId);
    // Several configurations may share a payment id; the count check keeps the first and preserves
    // catalogue order.
    if (item->type == type && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

Shared<VirtualItemConfig> VirtualItemsDatabase::GetVirtualItemConfigByVirtualItemId(
    VirtualItemIds virtualPaymentId) const {
  const auto found =
      std::ranges::find(virtualItemsConfig, virtualPaymentId, &VirtualItemConfig::virtualPaymentId);
  return found == virtualItemsConfig.end() ? nullptr : *found;
}

Shared<VirtualItemConfig> VirtualItemsDatabase::GetVirtualItemConfigById(
    const std::string& id) const {
  const auto found = std::ranges::find(virtualItemsConfig, id, &VirtualItemConfig::id);
  return found == virtualItemsConfig.end() ? nullptr : *found;
}

// The text comes from the two name lists, not from the configurations. Doubled braces in the
// format stand for literal ones.
void VirtualItemsDatabase::SaveAsEnumFileClass(const std::string& path,
                                               const std::string& className) const {
  if (path.empty() || className.empty()) return;
  files::Write(path, fmt::format("/* {0} */\n\nstruct {0} {{\n{1}{2}}};\n", className,
                                 EnumText(ENUM_NAME_VIRTUAL_ITEM_IDS, virtualItemIds),
                                 EnumText(ENUM_NAME_VIRTUAL_ITEM_TYPES, virtualItemTypes)));
}

// The ids are copied once, here, so later changes to the database do not show. Without the asset
// the list stays empty.
VirtualItemAttribute::VirtualItemAttribute(VirtualItemTypes type) : virtualItemType(type) {
  if (const auto database = Assets::Find<VirtualItemsDatabase>("VirtualItemsDatabase"))
    virtualIds = database->GetVirtualItemsIdsByType(type);
}

std::optional<ClassFileDetails> ClassFileDetails::Find(const std::string& folder,
                                                       const std::string& className) {
  std::vector<std::string> headers;
  CollectHeaders(folder, headers);
  // The name may match anywhere in the path, folders included. Going backwards prefers the header
  // collected last.
  auto found = std::find_if(headers.rbegin(), headers.rend(), [&](const std::string& path) {
    return strings::Contains(path, className);
  });
  if (found == headers.rend()) {
    found = std::find_if(headers.rbegin(), headers.rend(), [&](const std::string& path) {
      // Files are read only when no path matched. The space after the name keeps "class Item" from
      // matching "class ItemController"; an unreadable file counts as empty.
      return strings::Contains(files::TryRead(path).value_or(""), "class " + className + " ");
    });
  }
  if (found == headers.rend()) return std::nullopt;
  return ClassFileDetails{
      .className = className, .path = *found, .updateTime = files::Info(*found).value().lastAccess};
}

}  // namespace quillmoor
