#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A plain callback. Wrap a lambda that captures `this` in `Bind` if it may outlive the object.
template <class... Args>
using Action = std::function<void(Args...)>;

/// The part of a `Delegate` that does not depend on its arguments.
class DelegateBase {
 public:
  DelegateBase();
  DelegateBase(const DelegateBase&);
  DelegateBase& operator=(const DelegateBase&);
  ~DelegateBase();

  /// False when empty and once its owner is destroyed.
  explicit operator bool() const { return _thunk && (!_owner.IsAssigned() || _owner); }
  const ObjectRef& Owner() const { return _owner; }

  /// Whether both name the same method or function, whatever their objects.
  bool SameMethod(const DelegateBase& other) const;
  /// The same object and method, the same function, or copies of one lambda delegate.
  bool operator==(const DelegateBase& other) const;

 protected:
  /// Keeps a shared owner alive while its handler runs.
  std::shared_ptr<const void> PinOwner() const;

  ObjectRef _owner;
  void* _target = nullptr;
  alignas(void*) unsigned char _method[2 * sizeof(void*)] = {};
  std::shared_ptr<void> _closure;
  void (*_thunk)() = nullptr;
};

/// A callback with identity that lapses with its owner. It may leave out all of the arguments.
template <class... Args>
class Delegate : public DelegateBase {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  /// A method of `owner`: a pointer, `Ref` or `Shared` to an object.
  template <class Owner, class Class, class Signature>
  Delegate(const Owner& owner, Signature Class::* method) {
    const Class* target = &*owner;
    _owner = detail::ObjectOf(&*owner);
    if (!_owner.IsAssigned()) throw std::logic_error("A handler's owner must be an engine::Object");
    _target = const_cast<Class*>(target);
    __builtin_memcpy(_method, &method, sizeof method);
    SetThunk([](const Delegate& self, Args... args) {
      Signature Class::* method;
      __builtin_memcpy(&method, self._method, sizeof method);
      auto* target = static_cast<Class*>(self._target);
      if constexpr (requires { (target->*method)(args...); }) {
        (target->*method)(args...);
      } else {
        (target->*method)();
      }
    });
  }

  /// A lambda that is called only while `owner` lives; a null owner never lapses.
  template <class Function>
    requires(!std::is_member_pointer_v<Function>)
  Delegate(ObjectRef owner, Function function) {
    _owner = owner;
    _closure = {new Function(std::move(function)),
                +[](void* closure) { delete static_cast<Function*>(closure); }};
    SetThunk([](const Delegate& self, Args... args) {
      Call(*static_cast<Function*>(self._closure.get()), args...);
    });
  }

  /// A static function.
  template <class Result, class... Parameters>
  Delegate(Result (*function)(Parameters...)) {
    __builtin_memcpy(_method, &function, sizeof function);
    SetThunk([](const Delegate& self, Args... args) {
      Result (*function)(Parameters...);
      __builtin_memcpy(&function, self._method, sizeof function);
      Call(function, args...);
    });
  }

  /// Does nothing when empty or lapsed.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto pin = PinOwner();
    reinterpret_cast<Thunk>(_thunk)(*this, args...);
  }

 private:
  using Thunk = void (*)(const Delegate&, Args...);

  void SetThunk(Thunk thunk) { _thunk = reinterpret_cast<void (*)()>(thunk); }

  template <class Function>
  static void Call(Function& function, Args&... args) {
    if constexpr (requires { function(args...); }) {
      function(args...);
    } else {
      function();
    }
  }

  template <class...>
  friend class Event;
  static void CallErased(const DelegateBase& handler, Args&... args) {
    Delegate self;
    static_cast<DelegateBase&>(self) = handler;
    self(args...);
  }
};

/// A callback that is skipped once `owner` is destroyed: `Load(Bind(this, [this] { ... }))`.
template <class Function>
  requires(!std::is_member_pointer_v<Function>)
auto Bind(ObjectRef owner, Function function) {
  return [owner, function = std::move(function)](auto&&... args) mutable {
    if (owner) function(std::forward<decltype(args)>(args)...);
  };
}
template <class Owner, class Class, class Signature>
auto Bind(const Owner& owner, Signature Class::* method) {
  return [target = Ref<Class>(&*owner), method](auto&&... args) {
    if (target) ((*target).*method)(std::forward<decltype(args)>(args)...);
  };
}

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase();
  EventBase(const EventBase&);
  EventBase& operator=(const EventBase&);
  ~EventBase();

  /// Removes the newest subscription equal to `handler`, such as the one `Add` returned.
  void Remove(const DelegateBase& handler);
  void RemoveAll(ObjectRef owner);
  void Clear();
  /// The number of handlers that have not lapsed.
  int Count() const;
  explicit operator bool() const { return Count() > 0; }

 protected:
  /// An immutable view of the handlers, which changes made during a raise do not touch.
  class Snapshot {
   public:
    explicit Snapshot(const EventBase& event);
    ~Snapshot();
    const DelegateBase* begin() const;
    const DelegateBase* end() const;

   private:
    std::shared_ptr<const std::vector<DelegateBase>> _handlers;
  };

  void Append(const DelegateBase& handler);
  bool Holds(const DelegateBase& handler) const;

 private:
  std::vector<DelegateBase>& Edit();

  std::shared_ptr<std::vector<DelegateBase>> _handlers;
};

/// A multicast event. It is raised over a snapshot, allows duplicates, and drops the handlers of
/// destroyed owners. An error in a handler skips the rest and reaches the raiser.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = Delegate<Args...>;

  /// `Add(this, &Lantern::OnHit)` or `Add(this, [this](int damage) { ... })`. Keep the result to
  /// remove a lambda later.
  template <class Owner, class Function>
  Handler Add(const Owner& owner, Function function) {
    if constexpr (std::is_member_pointer_v<Function> || std::is_convertible_v<Owner, ObjectRef>) {
      return Add(Handler(owner, std::move(function)));
    } else {
      return Add(Handler(detail::ObjectOf(&*owner), std::move(function)));
    }
  }
  /// A static function, or a delegate made earlier.
  Handler Add(Handler handler) {
    Append(handler);
    return handler;
  }
  /// A lambda that never lapses.
  template <class Function>
  Handler AddOwnerless(Function function) {
    return Add(Handler(ObjectRef(), std::move(function)));
  }

  using EventBase::Remove;
  template <class Owner, class Class, class Signature>
  void Remove(const Owner& owner, Signature Class::* method) {
    Remove(Handler(owner, method));
  }
  template <class Result, class... Parameters>
  void Remove(Result (*function)(Parameters...)) {
    Remove(Handler(function));
  }
  template <class Owner, class Class, class Signature>
  bool Contains(const Owner& owner, Signature Class::* method) const {
    return Holds(Handler(owner, method));
  }

  void Raise(Args... args) const {
    for (const DelegateBase& handler : Snapshot(*this)) Handler::CallErased(handler, args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  std::vector<Handler> Handlers() const {
    std::vector<Handler> handlers;
    for (const DelegateBase& handler : Snapshot(*this)) {
      if (handler) static_cast<DelegateBase&>(handlers.emplace_back()) = handler;
    }
    return handlers;
  }
};

/// Takes `owner`'s handlers off each of the events, as an object leaves all it listened to:
/// `RemoveAll(this, Scenes::OnLoaded, Scenes::OnUnloaded, Application::OnPause)`.
template <class... Events>
  requires(std::is_base_of_v<EventBase, Events> && ...)
void RemoveAll(ObjectRef owner, Events&... events) {
  (events.RemoveAll(owner), ...);
}

}  // namespace engine
