#pragma once

#include "engine/reflect/Type.h"
#include "game/Game.h"

namespace quillmoor {

/// Look-ups over the classes that describe themselves, in order of name. An abstract class is known
/// through its concrete subclasses.
struct ReflectionHelper {
  using Types = std::vector<const Type*>;

  /// The direct and indirect subclasses, without `type` itself.
  static Types GetAllDerivedTypes(const Type& type);
  /// `baseType` and its subclasses.
  static Types FindDerivedTypes(const Type& baseType);
  /// The test namespaces are those that contain ".Test".
  static Types FindDerivedTypesInAllAssemblies(const Type& baseType, bool includeAbstractTypes,
                                               bool ignoreTestNamespace);
  /// By its full name alone; null when there is none.
  static const Type* GetTypeInAllAssemblies(std::string_view typeName);
  /// The classes that carry the attribute or, with `inherit`, have a base that does. The first
  /// answer to each question is kept, since no class is described after the program starts.
  static Types GetTypesWithAttribute(std::string_view attribute, bool inherit = true);
};

}  // namespace quillmoor
