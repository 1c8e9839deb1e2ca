#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Json;
class Object;
class ReadContext;
class Type;

/// Thrown when an empty `Ref` or `Shared`, or a `Ref` to a collected object, is used.
class EmptyReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

struct Slot {
  Object* object = nullptr;
  uint32_t id = 0;  ///< The generation: no two objects ever get the same id.
  bool destroyed = true;
};
extern Slot* slots;

/// The number of slots. Those with an object are every object that exists, destroyed ones not yet
/// freed among them.
uint32_t SlotCount();
/// The id that the next object gets; every object made later has a higher one.
uint32_t NextInstanceId();

[[noreturn]] void ThrowEmptyReference(const char* where, bool collected);

/// The `Object` behind a pointer to a class or to an interface that an object implements.
template <class T>
const Object* ObjectOf(const T* pointer) {
  if constexpr (std::is_convertible_v<const T*, const Object*>) {
    return pointer;
  } else {
    return dynamic_cast<const Object*>(pointer);
  }
}

/// A class test as a plain function, so that searches need not be templates.
using Caster = void* (*)(Object*);
template <class T>
void* CastTo(Object* object) {
  return dynamic_cast<T*>(object);
}

}  // namespace detail

/// The base of everything that can be referred to with a `Ref`, own an event handler, be pinned by
/// a coroutine or describe itself. Objects belong to the main thread. Never inherit it virtually;
/// interfaces do not inherit it.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  static const Type& StaticType();
  /// The nearest class that describes itself with `ENGINE_TYPE`.
  virtual const Type& GetType() const;

  /// Unique, and ascending in order of creation.
  uint32_t InstanceId() const { return detail::slots[_slot].id; }
  bool IsDestroyed() const { return detail::slots[_slot].destroyed; }

  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }

  /// Reads the described fields. Override to accept a shorter form in content.
  virtual void ReadFrom(const Json& json, ReadContext& context);
  /// Called after fields were written from outside: by content, cloning or an animation clip.
  virtual void OnFieldsChanged() {}

 protected:
  /// From now on references test false and the object's handlers lapse; it stays readable.
  void MarkDestroyed() { detail::slots[_slot].destroyed = true; }

 private:
  friend class ObjectRef;
  uint32_t _slot;
};

/// A `Ref` without its class.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const Object* object);

  /// False when empty and once the target is destroyed.
  explicit operator bool() const {
    return detail::slots[_slot].id == _id && !detail::slots[_slot].destroyed;
  }
  /// Whether it was ever given a target, alive or not.
  bool IsAssigned() const { return _id != 0; }
  /// True also for a destroyed target, until it is collected.
  bool IsReadable() const { return _id != 0 && detail::slots[_slot].id == _id; }
  uint32_t InstanceId() const { return _id; }
  /// The target while it is readable, else null.
  Object* Peek() const { return IsReadable() ? detail::slots[_slot].object : nullptr; }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a._id == b._id; }
  friend bool operator==(const ObjectRef& a, std::nullptr_t) { return !a; }
  /// Order of creation, so that a `std::map` or `std::set` of references is repeatable.
  friend bool operator<(const ObjectRef& a, const ObjectRef& b) { return a._id < b._id; }

 protected:
  uint32_t _slot = 0;
  uint32_t _id = 0;
};

template <class T>
class Shared;

/// A non-owning reference to an object, by its class or by an interface. It tests false once the
/// target is destroyed, and `->` throws once the target is collected. `T` may be incomplete.
template <class T>
class Ref : public ObjectRef {
  template <class U>
  static constexpr bool kUpcast = std::is_convertible_v<U*, T*>;

 public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires kUpcast<U>
  Ref(const U* target) : ObjectRef(detail::ObjectOf(target)), _target(const_cast<U*>(target)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && kUpcast<U>)
  Ref(const Ref<U>& other)
      : ObjectRef(other), _target(other.IsReadable() ? other.operator->() : nullptr) {}
  template <class U>
    requires kUpcast<U>
  Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

  T* operator->() const {
    if (_id == 0 || detail::slots[_slot].id != _id) [[unlikely]] {
      detail::ThrowEmptyReference(__PRETTY_FUNCTION__, _id != 0);
    }
    return _target;
  }
  T& operator*() const { return *operator->(); }

  /// The target if it is alive, else null. Never store the pointer.
  T* Get() const { return *this ? _target : nullptr; }

  /// The same target as another class or interface; empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Peek());
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(Peek()) != nullptr;
  }

  /// Shares ownership of a target that is held by `Shared`; empty when it is gone.
  Shared<T> Lock() const {
    const auto owner = *this ? Peek()->weak_from_this().lock() : nullptr;
    return owner ? Shared<T>(owner, _target) : Shared<T>();
  }

 private:
  T* _target = nullptr;
};

template <class T>
Ref(const T*) -> Ref<T>;

/// A `std::shared_ptr` that throws instead of crashing when it is used empty.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared() = default;
  Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  T* operator->() const {
    T* target = this->get();
    if (!target) [[unlikely]]
      detail::ThrowEmptyReference(__PRETTY_FUNCTION__, false);
    return target;
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Shared<U> As() const {
    U* target = dynamic_cast<U*>(this->get());
    return target ? Shared<U>(*this, target) : Shared<U>();
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(this->get()) != nullptr;
  }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

/// Shares ownership of `this`. Not for use in a constructor.
template <class T>
Shared<T> SharedFrom(T* object) {
  return Shared<T>(object->shared_from_this(), object);
}

/// What `Assets`, `Value` and fields use to hold a `T`.
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<Shared<T>> = true;

template <class T>
class TypeBuilder;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::ObjectRef& ref) const { return ref.InstanceId(); }
};
template <>
struct std::hash<engine::ObjectRef> {
  size_t operator()(const engine::ObjectRef& ref) const { return ref.InstanceId(); }
};
template <class T>
struct std::hash<engine::Shared<T>> : std::hash<std::shared_ptr<T>> {};

/// Opens a class derived from `Object` that describes itself; `ENGINE_DESCRIBE` in its .cpp file
/// does the rest. It names the base class `Base`, for calls such as `Base::Awake()`.
#define ENGINE_TYPE(Class, ...)                                           \
 public:                                                                  \
  using Self = Class;                                                     \
  using Base = __VA_ARGS__;                                               \
  static const ::engine::Type& StaticType();                              \
  const ::engine::Type& GetType() const override { return StaticType(); } \
                                                                          \
 private:                                                                 \
  friend class ::engine::TypeBuilder<Class>;                              \
  static void Describe(::engine::TypeBuilder<Class>& type);

/// The same for a plain struct, which stays an aggregate.
#define ENGINE_STRUCT(Struct)                \
  using Self = Struct;                       \
  static const ::engine::Type& StaticType(); \
  static void Describe(::engine::TypeBuilder<Struct>& type);
