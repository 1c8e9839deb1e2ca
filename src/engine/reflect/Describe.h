#pragma once

// For .cpp files only: the body that goes with ENGINE_TYPE and ENGINE_STRUCT.

#include <bit>
#include <tuple>

#include "engine/async/Routine.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Component.h"

namespace engine {

/// The part of `TypeBuilder` that does not depend on the class.
class TypeBuilderBase {
 public:
  /// Makes a class known to `Type::Find` without describing it yet.
  static bool Register(const Type& (*describe)());

 protected:
  TypeBuilderBase(const char* name, const Type* base, Object* (*create)());

  void AddField(engine::Field* field);
  void AddField(std::string_view name, const Codec& codec, std::ptrdiff_t offset);
  void AddMethod(engine::Method* method);
  void SetFullName(std::string_view name);
  void SetAttribute(std::string_view name, const Value& value);
  void AddRequired(const Type& (*type)());
  Type::ComponentTraits& Traits();

  Type& _type;
};

namespace detail {

void StartRoutineOn(Object& target, Routine routine);

template <class Class, class Getter, class Setter>
class Property final : public Field {
  using Held = std::remove_cvref_t<std::invoke_result_t<Getter, Class&>>;

 public:
  Property(std::string_view name, Getter get, Setter set, bool alias)
      : Field(name, CodecOf<Held>(), 0), _get(get), _set(set) {
    _alias = alias;
  }

 private:
  void Visit(void* instance, bool changes, Visitor visitor) const override {
    using Root = std::conditional_t<std::is_base_of_v<Object, Class>, Object, Class>;
    Class& self = *static_cast<Class*>(static_cast<Root*>(instance));
    Held value = std::invoke(_get, self);
    visitor(&value);
    if (changes) std::invoke(_set, self, value);
  }

  Getter _get;
  Setter _set;
};

template <class Class, class Pointer, class Result, class... Parameters>
class BoundMethod final : public Method {
 public:
  BoundMethod(std::string_view name, Pointer method) : Method(name), _method(method) {}

  void Invoke(Object& target, std::span<const Value> arguments) const override {
    size_t next = 0;
    Call(target, Argument<std::remove_cvref_t<Parameters>>(arguments, next)...);
  }

 private:
  template <class T>
  static T Argument(std::span<const Value> arguments, size_t& next) {
    T value{};
    if (next < arguments.size()) CodecOf<T>().Assign(&value, arguments[next++]);
    return value;
  }

  void Call(Object& target, std::remove_cvref_t<Parameters>... values) const {
    if constexpr (std::is_same_v<Result, Routine>) {
      StartRoutineOn(target, (static_cast<Class&>(target).*_method)(values...));
    } else {
      (void)(static_cast<Class&>(target).*_method)(values...);
    }
  }

  Pointer _method;
};

}  // namespace detail

/// What `type` is inside `ENGINE_DESCRIBE`.
template <class T>
class TypeBuilder : TypeBuilderBase {
  static constexpr bool kIsObject = std::is_base_of_v<Object, T>;

 public:
  /// A data member that content can set and that copies keep.
  template <class Member, class Owner>
  TypeBuilder& Field(std::string_view name, Member Owner::* member) {
    const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Member T::*>(member));
    AddField(name, CodecOf<Member>(), offset - ObjectOffset());
    return *this;
  }

  /// The same through accessors: methods, or lambdas that take the object first.
  template <class Getter, class Setter>
  TypeBuilder& Property(std::string_view name, Getter get, Setter set) {
    AddField(new detail::Property<T, Getter, Setter>(name, get, set, false));
    return *this;
  }

  /// A property that is only another way to set described fields: neither copied nor written.
  template <class Getter, class Setter>
  TypeBuilder& Alias(std::string_view name, Getter get, Setter set) {
    AddField(new detail::Property<T, Getter, Setter>(name, get, set, true));
    return *this;
  }

  /// A method that buttons, clips and messages can call by name.
  template <class Result, class Owner, class... Parameters>
  TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
    AddMethod(new detail::BoundMethod<T, decltype(method), Result, Parameters...>(name, method));
    return *this;
  }
  template <class Result, class Owner, class... Parameters>
  TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameters...) const) {
    AddMethod(new detail::BoundMethod<T, decltype(method), Result, Parameters...>(name, method));
    return *this;
  }

  /// The dotted name that data or logs carry.
  TypeBuilder& FullName(std::string_view name) {
    SetFullName(name);
    return *this;
  }

  /// Marks the class for a factory that looks through `Type::Derived`.
  TypeBuilder& Attribute(std::string_view name, const Value& value = true) {
    SetAttribute(name, value);
    return *this;
  }

  /// Components with a lower priority wake, start and update first. The default is 0.
  TypeBuilder& Priority(int priority) {
    Traits().priority = priority;
    return *this;
  }

  /// Adds that component first wherever this one is added without it. A `Transform` subclass
  /// chooses the transform of a template's object.
  template <class Required>
  TypeBuilder& Requires() {
    AddRequired(&Required::StaticType);
    return *this;
  }

  static const Type& Build(const char* name) {
    TypeBuilder builder(name);
    T::Describe(builder);
    return builder._type;
  }

 private:
  explicit TypeBuilder(const char* name) : TypeBuilderBase(name, BaseType(), Factory()) {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
      using Inherited = void (Component::*)();
      // A hook that cannot be named from here is a private override in a base.
      Traits().update = !requires {
        { &T::Update } -> std::same_as<Inherited>;
      };
      Traits().lateUpdate = !requires {
        { &T::LateUpdate } -> std::same_as<Inherited>;
      };
      Traits().fixedUpdate = !requires {
        { &T::FixedUpdate } -> std::same_as<Inherited>;
      };
    }
  }

  static const Type* BaseType() {
    if constexpr (kIsObject) return &T::Base::StaticType();
    return nullptr;
  }

  static auto Factory() -> Object* (*)() {
    if constexpr (kIsObject && requires { new T(); }) return []() -> Object* { return new T(); };
    return nullptr;
  }

  /// Where the `Object` lies within a `T`; not 0 when an interface is listed first.
  static std::ptrdiff_t ObjectOffset() {
    if constexpr (kIsObject) {
      constexpr uintptr_t kAnyAddress = 0x1000;
      const Object* object = reinterpret_cast<const T*>(kAnyAddress);
      return reinterpret_cast<uintptr_t>(object) - kAnyAddress;
    }
    return 0;
  }
};

}  // namespace engine

#define ENGINE_CONCAT_(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_(a, b)

/// `ENGINE_DESCRIBE(Lantern) { ENGINE_FIELDS(_halo, _delay); ENGINE_METHODS(Pulse); }`
#define ENGINE_DESCRIBE(Class)                                                           \
  const ::engine::Type& Class::StaticType() {                                            \
    static const ::engine::Type& described = ::engine::TypeBuilder<Self>::Build(#Class); \
    return described;                                                                    \
  }                                                                                      \
  [[maybe_unused]] static const bool ENGINE_CONCAT(kRegistered, __COUNTER__) =           \
      ::engine::TypeBuilderBase::Register(&Class::StaticType);                           \
  void Class::Describe([[maybe_unused]] ::engine::TypeBuilder<Self>& type)

/// Describes up to 80 fields, or methods, under their own names.
#define ENGINE_FIELDS(...) type ENGINE_RESCAN(ENGINE_EACH(Field, __VA_ARGS__))
#define ENGINE_METHODS(...) type ENGINE_RESCAN(ENGINE_EACH(Method, __VA_ARGS__))

#define ENGINE_EACH(Kind, member, ...) \
  .Kind(#member, &Self::member) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(Kind, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) \
  ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(ENGINE_RESCAN3(__VA_ARGS__))))
#define ENGINE_RESCAN3(...) \
  ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__))))
#define ENGINE_RESCAN2(...) \
  ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__
