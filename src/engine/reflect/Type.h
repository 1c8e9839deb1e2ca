#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/Value.h"

namespace engine {

class CloneContext;
class Codec;
class ReferenceVisitor;

/// A described field or property. `instance` is the `Object*`, or the address of a plain struct.
class Field {
 public:
  Field(std::string_view name, const Codec& codec, std::ptrdiff_t offset);
  virtual ~Field();

  const std::string& Name() const { return _name; }
  /// An alias is read from content and can be animated, but is neither copied nor written.
  bool IsAlias() const { return _alias; }

  void Read(void* instance, const Json& json, ReadContext& context) const;
  Json Write(const void* instance) const;
  void Copy(const void* from, void* to, CloneContext& context) const;
  /// Shows the visitor the objects that the field refers to; an alias shows nothing.
  void VisitReferences(const void* instance, ReferenceVisitor& visitor) const;

  Value Get(const void* instance) const;
  /// Converts numbers, names of enumerations and `Json`; throws when the value does not fit.
  void Set(void* instance, const Value& value) const;

  /// For animation: how many floats (1 to 4) stand for the value, or 0 when it is no number, flag,
  /// enumeration, vector or colour.
  int FloatCount() const;
  /// False when the field's type can refer to no object.
  bool MayRefer() const;
  void GetFloats(const void* instance, float* values) const;
  void SetFloats(void* instance, const float* values) const;

 protected:
  /// A callback on the value's address that allocates nothing.
  struct Visitor {
    const void* state;
    void (*call)(const void* state, void* value);
    void operator()(void* value) const { call(state, value); }
  };
  virtual void Visit(void* instance, bool changes, Visitor visitor) const;

  bool _alias = false;

 private:
  template <class Function>
  void With(const void* instance, bool changes, const Function& function) const;

  std::string _name;
  const Codec& _codec;
  std::ptrdiff_t _offset;
};

/// A described method. Missing arguments are defaulted and surplus ones ignored; a method that
/// returns a `Routine` is started on its component.
class Method {
 public:
  explicit Method(std::string_view name);
  virtual ~Method();

  const std::string& Name() const { return _name; }
  virtual void Invoke(Object& target, std::span<const Value> arguments = {}) const = 0;

 private:
  std::string _name;
};

/// What a class says of itself in `ENGINE_DESCRIBE`.
class Type {
 public:
  /// The class's name without its namespace.
  const std::string& Name() const { return _name; }
  /// The dotted name it registered, else its short name.
  const std::string& FullName() const { return _fullName.empty() ? _name : _fullName; }
  const Type* BaseType() const { return _base; }
  bool IsA(const Type& other) const;
  bool operator==(const Type& other) const { return this == &other; }

  /// False for an abstract class, a struct, or a class without a default constructor.
  bool CanCreate() const { return _create != nullptr; }
  /// Not for components: see `SceneNode::AddComponent`.
  Shared<Object> Create() const;

  /// With the inherited ones, the base's first.
  const std::vector<const Field*>& Fields() const { return _allFields; }
  const Field* FindField(std::string_view name) const;
  /// The fields, of those above, that can refer to an object: those a walk of references enters.
  const std::vector<const Field*>& ReferringFields() const;
  bool MayRefer() const { return !ReferringFields().empty(); }
  const Method* FindMethod(std::string_view name) const;
  /// An attribute of this class or of a base; empty when there is none.
  Value Attribute(std::string_view name) const;

  /// By short or dotted name; null when unknown.
  static const Type* Find(std::string_view name);
  /// Every class that derives from `base` and can be created, by name.
  static std::vector<const Type*> Derived(const Type& base);

  /// Which frame hooks a component class overrides, so that the others cost nothing.
  struct ComponentTraits {
    bool update = false, lateUpdate = false, fixedUpdate = false;
    int priority = 0;
    std::vector<const Type& (*)()> required;
  };
  const ComponentTraits& Traits() const { return _traits; }

 private:
  friend class TypeBuilderBase;
  friend class SceneObject;

  std::string _name, _fullName;
  const Type* _base = nullptr;
  Object* (*_create)() = nullptr;
  std::vector<std::unique_ptr<Field>> _fields;
  std::vector<const Field*> _allFields;
  /// Worked out at the first walk, when every class its fields name can be described.
  mutable std::vector<const Field*> _referringFields;
  mutable std::atomic<int> _referringState{0};
  std::vector<std::unique_ptr<Method>> _methods;
  ValueMap _attributes;
  ComponentTraits _traits;
};

/// Creates the class of that name; empty when it is unknown, abstract or no `T`.
template <class T>
Shared<T> CreateByName(std::string_view name) {
  const Type* type = Type::Find(name);
  return type && type->CanCreate() ? type->Create().As<T>() : Shared<T>();
}

/// Copies the described fields that both classes share. Assets and references stay shared.
void CopyFields(const Object& from, Object& to);

/// A new object of the same class with the described fields copied. An asset's copy is named
/// "...(Clone)". For scene objects see `Instantiate`.
Shared<Object> CloneObject(const Object& original);
template <class T>
Shared<T> Clone(const Shared<T>& original) {
  return CloneObject(*original).template As<T>();
}

}  // namespace engine
