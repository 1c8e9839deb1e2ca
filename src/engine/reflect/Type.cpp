/*
 * Builds the table of described classes, looks them up by name, and carries out reads, writes,
 * copies and clones through their fields. `Register` only queues a function; the first lookup by
 * name runs the queue, and each builder fills a `Type` that lives in the shared registry. A
 * `Field` hands a pointer to its value to a callback through `Visit`, and its codec does the work
 * on that value, so plain members and properties share one path. Bases must be described before
 * the classes derived from them, because a builder copies the base's field list and traits.
 */
#include "engine/reflect/Type.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/core/LastingMemory.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

struct Registry {
  // A deque, because builders, `_base` pointers and the name tables hold addresses of its
  // elements, and `emplace_back` on a deque leaves those valid.
  std::deque<Type> types;
  std::vector<const Type& (*)()> undescribed;
  /// Each class under its short name and under its dotted name where that differs, in the order of
  /// the names and, under one name, in the order the classes were described. The names are the
  /// classes' own, which stay where they are.
  std::vector<std::pair<std::string_view, const Type*>> byName;
  /// What `Type::Find` gives for each name, worked out again whenever more classes are described.
  std::unordered_map<std::string_view, const Type*> found;
};

// Created on first use, so static initializers in other files may register in any order, and never
// deleted, so types outlive static destruction.
Registry& TheRegistry() {
  static auto* registry = new Registry;
  return *registry;
}

/// Classes register before `main`, and are described only when somebody first asks by name.
Registry& DescribedRegistry() {
  Registry& registry = TheRegistry();
  if (registry.undescribed.empty()) return registry;
  // The queue is emptied before any describe function runs, so a call that comes back here
  // meanwhile returns at once instead of describing the same classes again.
  const auto described = std::exchange(registry.undescribed, {});
  registry.byName.reserve(registry.byName.size() + 2 * described.size());
  for (const auto describe : described) {
    const Type& type = describe();
    registry.byName.emplace_back(type.Name(), &type);
    if (type.FullName() != type.Name()) registry.byName.emplace_back(type.FullName(), &type);
  }
  std::ranges::stable_sort(registry.byName, {}, [](const auto& entry) { return entry.first; });
  // Of classes that share a short name, one without a dotted name of its own is meant.
  registry.found.clear();
  registry.found.reserve(registry.byName.size());
  for (const auto& [name, type] : registry.byName) {
    // A new name starts as null and takes the first class. If the first "Door" has the full name
    // "old.Door" and a later one is plainly "Door", the later one replaces it.
    const Type*& found = registry.found[name];
    if (!found || type->FullName() == name) found = type;
  }
  return registry;
}

const auto& TypesByName() { return DescribedRegistry().byName; }

}  // namespace

Field::Field(std::string_view name, const Codec& codec, std::ptrdiff_t offset)
    : _name(name), _codec(codec), _offset(offset) {}

Field::~Field() = default;

// The value is changed in place, so `changes` matters only to overrides such as `Property`, which
// must call its setter afterwards.
void Field::Visit(void* instance, bool changes, Visitor visitor) const {
  visitor(static_cast<char*>(instance) + _offset);
}

// Packs any callable into a state pointer and a plain function, since a virtual `Visit` cannot be
// a template. The callable lives only as long as this call. Pass `changes` as true whenever it
// modifies the value, or a property drops the result.
template <class Function>
void Field::With(const void* instance, bool changes, const Function& function) const {
  const auto call = [](const void* state, void* value) {
    (*static_cast<const Function*>(state))(value);
  };
  Visit(const_cast<void*>(instance), changes, {&function, call});
}

void Field::Read(void* instance, const Json& json, ReadContext& context) const {
  With(instance, true, [&](void* value) { _codec.Read(value, json, context); });
}

Json Field::Write(const void* instance) const {
  Json json;
  With(instance, false, [&](void* value) { json = _codec.Write(value); });
  return json;
}

// Most fields are data members, whose values the copy reaches in place; only a property goes
// through its accessors, and that takes two calls through the visitor for each field copied.
void Field::Copy(const void* from, void* to, CloneContext& context) const {
  // The exact type is compared because a `Property` has offset 0 and no storage there, so copying
  // in place would touch the wrong bytes.
  if (typeid(*this) == typeid(Field)) {
    return _codec.Copy(static_cast<const char*>(from) + _offset, static_cast<char*>(to) + _offset,
                       context);
  }
  With(from, false, [&](void* source) {
    With(to, true, [&](void* target) { _codec.Copy(source, target, context); });
  });
}

// An alias only reaches fields that are described themselves, so their references are not reported
// a second time.
void Field::VisitReferences(const void* instance, ReferenceVisitor& visitor) const {
  if (!_alias) With(instance, false, [&](void* value) { _codec.VisitReferences(value, visitor); });
}

Value Field::Get(const void* instance) const {
  Value boxed;
  With(instance, false, [&](void* value) { boxed = _codec.Box(value); });
  return boxed;
}

void Field::Set(void* instance, const Value& boxed) const {
  With(instance, true, [&](void* value) { _codec.Assign(value, boxed); });
}

int Field::FloatCount() const { return _codec.FloatCount(); }

bool Field::MayRefer() const { return !_alias && _codec.MayRefer(); }

void Field::GetFloats(const void* instance, float* values) const {
  With(instance, false, [&](void* value) { _codec.GetFloats(value, values); });
}

void Field::SetFloats(void* instance, const float* values) const {
  With(instance, true, [&](void* value) { _codec.SetFloats(value, values); });
}

Method::Method(std::string_view name) : _name(name) {}
Method::~Method() = default;

bool Type::IsA(const Type& other) const { return this == &other || (_base && _base->IsA(other)); }

Shared<Object> Type::Create() const {
  if (!_create) throw std::logic_error(_name + " cannot be created by name");
  return Shared<Object>(_create());
}

// The class's own fields come before its base's, so a field hides an inherited one of the same
// name.
const Field* Type::FindField(std::string_view name) const {
  for (const auto& field : _fields) {
    if (field->Name() == name) return field.get();
  }
  return _base ? _base->FindField(name) : nullptr;
}

const std::vector<const Field*>& Type::ReferringFields() const {
  enum { kUnknown, kWorking, kKnown };
  // This acquire pairs with the release store below: a thread that sees `kKnown` also sees the
  // finished list, without locking.
  if (_referringState.load(std::memory_order_acquire) == kKnown) return _referringFields;
  // One lock serves all types, so two threads working on types that hold each other cannot
  // deadlock. It is recursive because `MayRefer` can lead back here on the same thread, which is
  // then the only one that can meet `kWorking`.
  static std::recursive_mutex working;
  const std::lock_guard lock(working);
  const int state = _referringState.load(std::memory_order_relaxed);
  if (state == kKnown) return _referringFields;
  // A type that holds itself, by a list or an optional, is asked again on the way: all its fields.
  if (state == kWorking) return _allFields;
  _referringState.store(kWorking, std::memory_order_relaxed);
  const LastingMemory lasting;  // Kept for the process's life, and first asked for at any level.
  std::vector<const Field*> referring;
  for (const Field* field : _allFields) {
    if (field->MayRefer()) referring.push_back(field);
  }
  _referringFields = std::move(referring);
  _referringState.store(kKnown, std::memory_order_release);
  return _referringFields;
}

const Method* Type::FindMethod(std::string_view name) const {
  for (const auto& method : _methods) {
    if (method->Name() == name) return method.get();
  }
  return _base ? _base->FindMethod(name) : nullptr;
}

// The nearest class that sets the attribute wins; an empty `Value` means none does.
Value Type::Attribute(std::string_view name) const {
  if (const Value* value = _attributes.Find(name)) return *value;
  return _base ? _base->Attribute(name) : Value();
}

const Type* Type::Find(std::string_view name) {
  const auto& found = DescribedRegistry().found;
  const auto type = found.find(name);
  return type == found.end() ? nullptr : type->second;
}

std::vector<const Type*> Type::Derived(const Type& base) {
  std::vector<const Type*> types;
  for (const auto& [name, type] : TypesByName()) {
    // A class with a dotted name is in the table twice; matching the short name lists it once.
    if (name == type->Name() && type != &base && type->CanCreate() && type->IsA(base)) {
      types.push_back(type);
    }
  }
  return types;
}

// Returns a value so that `ENGINE_DESCRIBE` can call it from a static initializer.
bool TypeBuilderBase::Register(const Type& (*describe)()) {
  TheRegistry().undescribed.push_back(describe);
  return true;
}

TypeBuilderBase::TypeBuilderBase(const char* name, const Type* base, Object* (*create)())
    : _type(TheRegistry().types.emplace_back()) {
  const std::string_view qualified = name;
  // "ns::Lantern" has its last colon at 3, so the name starts at 4. Without a colon, `npos + 1`
  // wraps to 0 and keeps the whole name.
  _type._name = qualified.substr(qualified.rfind(':') + 1);
  _type._base = base;
  _type._create = create;
  if (!base) return;
  // A snapshot: inherited fields come first, and anything added to the base later would not appear
  // here.
  _type._allFields = base->_allFields;
  _type._traits = base->_traits;
}

void TypeBuilderBase::AddField(Field* field) {
  // `_fields` owns the field; `_allFields`, here and in derived types, only points to it.
  _type._fields.emplace_back(field);
  _type._allFields.push_back(field);
}

void TypeBuilderBase::AddField(std::string_view name, const Codec& codec, std::ptrdiff_t offset) {
  AddField(new Field(name, codec, offset));
}

void TypeBuilderBase::AddMethod(Method* method) { _type._methods.emplace_back(method); }
void TypeBuilderBase::SetFullName(std::string_view name) { _type._fullName = name; }
void TypeBuilderBase::AddRequired(const Type& (*type)()) { Traits().required.push_back(type); }
Type::ComponentTraits& TypeBuilderBase::Traits() { return _type._traits; }

void TypeBuilderBase::SetAttribute(std::string_view name, const Value& value) {
  _type._attributes[name] = value;
}

void detail::StartRoutineOn(Object& target, Routine routine) {
  if (auto* component = dynamic_cast<Component*>(&target)) {
    component->StartRoutine(std::move(routine));
  } else {
    StartRoutineFor(&target, std::move(routine));
  }
}

// Built by hand because `TypeBuilder` would ask for a `Base`, which the root lacks. The builder is
// a temporary, but the `Type` stays in the registry.
const Type& Object::StaticType() {
  struct RootBuilder : TypeBuilderBase {
    RootBuilder() : TypeBuilderBase("Object", nullptr, nullptr) {}
    using TypeBuilderBase::_type;
  };
  static const Type& type = RootBuilder()._type;
  return type;
}

const Type& Object::GetType() const { return StaticType(); }

void Object::ReadFrom(const Json& json, ReadContext& context) {
  context.ReadFields(this, GetType(), json);
}

void CopyFields(const Object& from, Object& to) {
  // Climbs from the source's class to the nearest one the target also derives from. Two siblings
  // under one base copy just that base's fields.
  const Type* common = &from.GetType();
  while (!to.GetType().IsA(*common)) common = common->BaseType();
  CloneContext().CopyFields(&from, &to, *common);
  to.OnFieldsChanged();
}

Shared<Object> CloneObject(const Object& original) {
  const Shared<Object> copy = original.GetType().Create();
  CopyFields(original, *copy);
  if (const auto asset = copy.As<Asset>()) {
    // The cast holds because the copy was created from the original's own type. "Door" becomes
    // "Door(Clone)".
    asset->name = static_cast<const Asset&>(original).name + "(Clone)";
  }
  return copy;
}

}  // namespace engine
