#include "game/common/reflection/ReflectionHelper.h"

#include <map>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/text/Strings.h"

namespace quillmoor {

namespace {

bool IsInTestNamespace(const Type& type) {
  const std::size_t lastPoint = type.FullName().rfind('.');
  return lastPoint != std::string::npos &&
         strings::Contains(type.FullName().substr(0, lastPoint), ".Test");
}

/// The base and every class that comes from it, in no order of their names.
ReflectionHelper::Types Lineage(const Type& baseType) {
  // Every class comes from the base, so the walk up from each stops at one already seen. Asked of
  // `Object`, this lists some thousands of classes, so what has been seen is looked up in a set.
  ReflectionHelper::Types types{&baseType};
  std::unordered_set<const Type*> seen{&baseType};
  for (const Type* concrete : Type::Derived(baseType)) {
    for (const Type* type = concrete; seen.insert(type).second; type = type->BaseType())
      types.push_back(type);
  }
  return types;
}

}  // namespace

ReflectionHelper::Types ReflectionHelper::FindDerivedTypes(const Type& baseType) {
  Types types = Lineage(baseType);
  std::ranges::sort(types, {}, &Type::Name);
  return types;
}

ReflectionHelper::Types ReflectionHelper::GetAllDerivedTypes(const Type& type) {
  Types types = FindDerivedTypes(type);
  std::erase(types, &type);
  return types;
}

ReflectionHelper::Types ReflectionHelper::FindDerivedTypesInAllAssemblies(
    const Type& baseType, bool includeAbstractTypes, bool ignoreTestNamespace) {
  Types types = FindDerivedTypes(baseType);
  std::erase_if(types, [=](const Type* type) {
    return (!includeAbstractTypes && !type->CanCreate()) ||
           (ignoreTestNamespace && IsInTestNamespace(*type));
  });
  return types;
}

const Type* ReflectionHelper::GetTypeInAllAssemblies(std::string_view typeName) {
  const Type* type = Type::Find(typeName);
  return type && type->FullName() == typeName ? type : nullptr;
}

ReflectionHelper::Types ReflectionHelper::GetTypesWithAttribute(std::string_view attribute,
                                                                bool inherit) {
  // Classes and their attributes are all described before `main`, and the walk over the some
  // thousands of them that descend from `Object` costs milliseconds, so each answer is kept.
  static std::mutex guard;
  static std::map<std::pair<std::string, bool>, Types> answers;
  const std::scoped_lock lock(guard);
  const auto key = std::pair(std::string(attribute), inherit);
  if (const auto known = answers.find(key); known != answers.end()) return known->second;

  // The few with the attribute are sorted by their names, not the thousands they are picked from.
  Types types = Lineage(Object::StaticType());
  std::erase_if(types, [=](const Type* type) {
    return type == &Object::StaticType() || !type->Attribute(attribute) ||
           (!inherit && type->BaseType()->Attribute(attribute));
  });
  std::ranges::sort(types, {}, &Type::Name);
  return answers.emplace(key, std::move(types)).first->second;
}

}  // namespace quillmoor
