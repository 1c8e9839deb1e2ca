#pragma once

#include <map>
#include <vector>

#include "engine/containers/OrderedSet.h"
#include "game/Game.h"

namespace quillmoor {

class MetaGameObjectGroupIdentifier;

/// The names of some groups of scene objects.
struct MetaGameObjectGroupsMask {
  ENGINE_STRUCT(MetaGameObjectGroupsMask)
  std::vector<std::string> maskComponents;
};

/// The known group names, offered when masks are edited; nothing reads it at run time.
class MetaGameObjectGroups : public Asset {
  ENGINE_TYPE(MetaGameObjectGroups, Asset)

 public:
  const std::vector<std::string>& groupsList() const { return _groupsList; }

 private:
  std::vector<std::string> _groupsList;
};

/// Finds the scene objects of named groups, so that whole sets of HUD and room elements can be
/// hidden and shown in one call; a service for the whole run.
class MetaGameObjectGroupManager : public Object {
 public:
  /// A set: registering twice keeps one entry.
  void RegisterForGroup(Ref<MetaGameObjectGroupIdentifier> target,
                        const MetaGameObjectGroupsMask& groupMask);
  void RemoveFromGroup(Ref<MetaGameObjectGroupIdentifier> target,
                       const MetaGameObjectGroupsMask& groupMask);
  static bool ShouldExcludeItem(const MetaGameObjectGroupIdentifier& identifier,
                                const std::vector<std::string>& excludedGroups);

  /// The distinct objects of kind `T` in the groups, group by group, leaving out those also in an
  /// excluded group. An identifier's target counts when it is a `T`, or when `T` is a scene object
  /// and the target a component; with `deepSearch`, a `T` on the target's object counts too.
  template <class T>
  std::vector<Ref<T>> GetItemsInGroups(bool deepSearch,
                                       const std::vector<std::string>& excludedGroups,
                                       const std::vector<std::string>& groupNames) const {
    std::vector<Ref<T>> items;
    OrderedSet<ObjectRef> seen;
    for (const Ref<Object>& target : Targets(excludedGroups, groupNames)) {
      Ref<T> item = target.As<T>();
      if constexpr (std::is_same_v<T, SceneObject>) {
        if (!item && target.Is<Component>()) item = target.As<Component>()->sceneObject;
      } else if constexpr (std::is_base_of_v<Component, T> || std::is_abstract_v<T>) {
        if (!item && deepSearch) item = DeepSearch(target).template GetComponent<T>();
      }
      if (item && seen.insert(item).second) items.push_back(item);
    }
    return items;
  }
  template <class T>
  std::vector<Ref<T>> GetItemsInGroups(const MetaGameObjectGroupsMask& groupsMask,
                                       const MetaGameObjectGroupsMask& excludedGroups = {},
                                       bool deepSearch = false) const {
    return GetItemsInGroups<T>(deepSearch, excludedGroups.maskComponents,
                               groupsMask.maskComponents);
  }
  template <class T, class Function>
  void ExecuteActionOnGroups(const MetaGameObjectGroupsMask& groupsMask,
                             const MetaGameObjectGroupsMask& excludedGroups, Function action,
                             bool deepSearch = false) const {
    for (const Ref<T>& item : GetItemsInGroups<T>(groupsMask, excludedGroups, deepSearch))
      action(item);
  }

 private:
  /// The targets of the identifiers in the groups, in order, excluded ones left out.
  std::vector<Ref<Object>> Targets(const std::vector<std::string>& excludedGroups,
                                   const std::vector<std::string>& groupNames) const;
  /// The object to search for a deep match: the target itself, or the object of a component.
  static SceneNode& DeepSearch(const Ref<Object>& target);

  std::map<std::string, OrderedSet<Ref<MetaGameObjectGroupIdentifier>>> _groupsDictionary;
};

}  // namespace quillmoor
