#pragma once

#include "engine/reflect/Type.h"
#include "game/Game.h"

namespace quillmoor {

/// The concrete subclasses of one base by their registration names.
class TypeRegister {
 public:
  /// Chooses a registration name from a family's name and the base class.
  using GetRegisterName = std::function<std::string(const std::string& family, const Type& base)>;

  /// The last part of the class's namespace, a point and its name; empty outside any namespace.
  static std::string GetName(const Type& type);

  /// Registers every concrete subclass.
  void AutoRegister();
  /// A name that is taken keeps its first class.
  void Register(const Type& type);
  void UnRegister(const Type& type);
  void Clean() { _types.clear(); }

 protected:
  explicit TypeRegister(const Type& base) : _base(base) {}

  Shared<Object> Create(const std::string& family, const GetRegisterName& func) const;

 private:
  const Type& _base;
  OrderedMap<std::string, const Type*> _types;
};

/// The registry of the subclasses of `T`.
template <class T>
class RegisterHelper : public TypeRegister {
 public:
  RegisterHelper() : TypeRegister(T::StaticType()) {}

  /// Creates the class that `func` names. Throws when that is not registered.
  Shared<T> Instantiate(const std::string& family, const GetRegisterName& func = {}) const {
    return Create(family, func).template As<T>();
  }
};

}  // namespace quillmoor
