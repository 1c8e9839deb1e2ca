#pragma once

#include "game/Game.h"

namespace quillmoor {

namespace singleton {

/// What is known of one singleton class, for a game's run: the end of the game forgets it.
struct Record {
  Record();

  Ref<Component> instance;
  bool disallowToCreate = false;  ///< Set when the application quits.
  float lastTimeExistenceCheck = -99999;
  bool exist = false;
};

Ref<Component> FindOrCreate(Record& record, const Type& type);
Ref<Component> FindOrCreateKept(Record& record, const Type& type);
bool ExistsInScene(Record& record, const Type& type);
bool IsValid(Record& record, const Type& type);

}  // namespace singleton

/// A component of which the loaded scenes hold one: `class Foo : public Singleton<Foo>`.
/// Overrides of `OnDestroy` and `OnApplicationQuit` call the base's.
template <class T>
class Singleton : public Component {
 public:
  /// The one in the scenes, else a new one, made from the template "Singleton/<class>" if there is
  /// such a template. None once the application is quitting. Two in the scenes are an error.
  static Ref<T> Instance() {
    return static_cast<T*>(singleton::FindOrCreate(_record, T::StaticType()).Get());
  }

  /// Whether `Instance` has found or made one that still lives. Never creates one.
  static bool IsInstanceValid() { return singleton::IsValid(_record, T::StaticType()); }
  static bool AppIsQuitting() { return _record.disallowToCreate; }
  /// Searches the scenes, at most once a frame.
  static bool ExistObjectOfThisType() { return singleton::ExistsInScene(_record, T::StaticType()); }

  Event<> OnBeforeApplicationQuit;

 protected:
  void OnDestroy() override { _record.instance = nullptr; }

  void OnApplicationQuit() override {
    OnBeforeApplicationQuit();
    _record.disallowToCreate = true;
  }

 private:
  static inline singleton::Record _record;
};

/// A singleton whose object is expected to stay across scene loads. The staying itself comes from a
/// `Persistent` component on its object or template.
template <class T>
class PersistentSingleton : public Singleton<T> {};

namespace DesignPatterns {

/// The core library's singleton base. It keeps the instances that it creates across scene loads,
/// and only logs when it finds two.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    return static_cast<T*>(singleton::FindOrCreateKept(_record, T::StaticType()).Get());
  }

  static bool isInstanceValid() { return !_record.disallowToCreate && _record.instance; }

 protected:
  void OnDestroy() override { _record.instance = nullptr; }
  void OnApplicationQuit() override { _record.disallowToCreate = true; }

 private:
  static inline singleton::Record _record;
};

}  // namespace DesignPatterns

}  // namespace quillmoor
