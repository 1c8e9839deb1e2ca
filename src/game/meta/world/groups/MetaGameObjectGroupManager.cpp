/*
 * Keeps a dictionary from group name to the set of identifiers registered under it, and answers
 * queries across several groups. Registration and removal edit one set per name in the mask.
 * Targets walks the sets in the order the names are given, and the header's templates turn its
 * result into typed items without duplicates.
 */
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/groups/MetaGameObjectGroupIdentifier.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameObjectGroupsMask) { ENGINE_FIELDS(maskComponents); }
ENGINE_DESCRIBE(MetaGameObjectGroups) { ENGINE_FIELDS(_groupsList); }

void MetaGameObjectGroupManager::RegisterForGroup(Ref<MetaGameObjectGroupIdentifier> target,
                                                  const MetaGameObjectGroupsMask& groupMask) {
  // operator[] creates the set when a name is registered for the first time.
  for (const std::string& name : groupMask.maskComponents) _groupsDictionary[name].insert(target);
}

void MetaGameObjectGroupManager::RemoveFromGroup(Ref<MetaGameObjectGroupIdentifier> target,
                                                 const MetaGameObjectGroupsMask& groupMask) {
  for (const std::string& name : groupMask.maskComponents) _groupsDictionary[name].erase(target);
}

bool MetaGameObjectGroupManager::ShouldExcludeItem(const MetaGameObjectGroupIdentifier& identifier,
                                                   const std::vector<std::string>& excludedGroups) {
  for (const std::string& name : identifier.mask().maskComponents)
    if (std::ranges::find(excludedGroups, name) != excludedGroups.end()) return true;
  return false;
}

std::vector<Ref<Object>> MetaGameObjectGroupManager::Targets(
    const std::vector<std::string>& excludedGroups,
    const std::vector<std::string>& groupNames) const {
  std::vector<Ref<Object>> targets;
  // An identifier in two of the named groups yields its target twice here; GetItemsInGroups drops
  // the repeat.
  for (const std::string& name : groupNames) {
    // find is used because operator[] would add an empty group for an unknown name, which a const
    // method cannot do.
    const auto group = _groupsDictionary.find(name);
    if (group == _groupsDictionary.end()) continue;
    for (const Ref<MetaGameObjectGroupIdentifier>& identifier : group->second) {
      if (!identifier || ShouldExcludeItem(*identifier, excludedGroups)) continue;
      if (const Ref<Object> target = identifier->targetValue()) targets.push_back(target);
    }
  }
  return targets;
}

SceneNode& MetaGameObjectGroupManager::DeepSearch(const Ref<Object>& target) {
  return *target.As<SceneNode>();
}

}  // namespace quillmoor
