#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/async/Task.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneNode.h"

namespace engine {

/// How a loaded `T` is held: a template (as its `SceneObject` or one of its root's components) by
/// `Ref`, anything else by `Shared`.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<SceneNode, T>, Ref<T>, Shared<T>>;

namespace detail {

/// The part of an `AssetHandle` that does not depend on what is loaded.
class LoadHandle {
 public:
  LoadHandle();
  LoadHandle(std::string_view key, bool isLabel, Caster cast, bool wantsTemplate);
  LoadHandle(const LoadHandle&);
  LoadHandle& operator=(const LoadHandle&);
  ~LoadHandle();

  /// False when default-constructed or released.
  bool IsValid() const;
  bool IsDone() const;
  bool Succeeded() const;
  float PercentComplete() const { return IsDone() ? 1 : 0; }
  /// Lets go, for every copy of the handle. A load under way still completes. Releasing the last
  /// handle of an asset that was only ever loaded by handles lets the catalogue forget it.
  void Release() const;

 protected:
  const std::vector<Shared<Object>>& Objects() const;
  Task<> Done() const;
  void FinishNow() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

Shared<Object> FindAsset(std::string_view key, Caster cast, bool wantsTemplate, bool required);
std::vector<Shared<Object>> FindLabel(std::string_view label, Caster cast, bool wantsTemplate);

template <class T>
inline constexpr bool kIsTemplate = std::is_base_of_v<SceneNode, T>;

template <class Result>
Result Convert(const std::vector<Shared<Object>>& objects) {
  if constexpr (kIsRef<Result>) {
    return objects.empty() ? Result() : objects[0].As<typename Result::Target>();
  } else if constexpr (kIsShared<Result>) {
    return objects.empty() ? Result() : objects[0].As<typename Result::element_type>();
  } else {
    Result all;
    for (const auto& object : objects)
      all.push_back(Convert<typename Result::value_type>({object}));
    return all;
  }
}

}  // namespace detail

/// A load under way. It never finishes inside the call that asks for it, and for local content
/// finishes at the start of the next frame. Awaiting it gives the result: empty when it failed.
template <class Held>
class LoadOperation : public detail::LoadHandle {
 public:
  using LoadHandle::LoadHandle;

  Held Result() const { return detail::Convert<Held>(Objects()); }
  Held WaitForCompletion() const {
    FinishNow();
    return Result();
  }
  Task<Held> AsTask() const { return Await(*this); }
  /// Calls `function` with the result, unless `owner` was destroyed by then (null: in any case).
  template <class Function>
  void Then(ObjectRef owner, Function function) const {
    Done().OnDone(owner, [self = *this, function]() mutable { function(self.Result()); });
  }

 private:
  static Task<Held> Await(LoadOperation load) {
    co_await load.Done();
    co_return load.Result();
  }
};

template <class T>
using AssetHandle = LoadOperation<Loaded<T>>;
template <class T>
using LabelHandle = LoadOperation<std::vector<Loaded<T>>>;

/// The game's content. A key is an entry's address (resource paths are addresses too) or its name;
/// it is looked up in the catalogue and never used as a path. What is loaded stays loaded, except
/// an asset that only load handles asked for, once the last of them is released: it is freed when
/// nothing holds it any more, and loaded anew when it is asked for again.
class Assets {
 public:
  /// At once; empty when there is none. For built-in resources.
  template <class T>
  static Loaded<T> Find(std::string_view key) {
    return detail::FindAsset(key, &detail::CastTo<T>, detail::kIsTemplate<T>, false)
        .template As<T>();
  }
  /// At once; a missing entry is logged as an error.
  template <class T>
  static Loaded<T> Get(std::string_view key) {
    return detail::FindAsset(key, &detail::CastTo<T>, detail::kIsTemplate<T>, true)
        .template As<T>();
  }
  /// At once, every `T` with the label, by address.
  template <class T>
  static std::vector<Loaded<T>> FindAll(std::string_view label) {
    return detail::Convert<std::vector<Loaded<T>>>(
        detail::FindLabel(label, &detail::CastTo<T>, detail::kIsTemplate<T>));
  }

  /// A missing entry is logged as an error and fails the load.
  template <class T>
  static AssetHandle<T> Load(std::string_view key) {
    return {key, false, &detail::CastTo<T>, detail::kIsTemplate<T>};
  }
  template <class T>
  static LabelHandle<T> LoadLabel(std::string_view label) {
    return {label, true, &detail::CastTo<T>, detail::kIsTemplate<T>};
  }

  /// Loads a template and copies it. Gives nothing when the load failed or the parent is gone.
  static Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<Transform> parent = nullptr);

  static bool Exists(std::string_view key);
  /// How many unreleased handles there are for the key.
  static int HandleCount(std::string_view key);

  /// The full path of a file that a content step published, such as an atlas page.
  static std::string FilePath(std::string_view name);
};

/// A field that names an entry without loading it, and can hold one load of it.
class AssetReference {
 public:
  std::string address;

  AssetReference() = default;
  AssetReference(std::string address) : address(std::move(address)) {}

  explicit operator bool() const { return !address.empty(); }
  /// Whether the catalogue has the address.
  bool IsKeyValid() const { return Assets::Exists(address); }
  bool operator==(const AssetReference& other) const { return address == other.address; }

  template <class T>
  AssetHandle<T> Load() const {
    const AssetHandle<T> load = Assets::Load<T>(address);
    _handle = load;
    return load;
  }
  /// The latest load, and its result once it is done.
  const detail::LoadHandle& Handle() const { return _handle; }
  template <class T>
  Loaded<T> LoadedAsset() const {
    return _handle.IsValid() && _handle.Succeeded() ? Assets::Find<T>(address) : Loaded<T>();
  }
  void Release() const { _handle.Release(); }

  Task<Ref<SceneObject>> InstantiateAsync(Ref<Transform> parent = nullptr) const {
    return Assets::InstantiateAsync(address, parent);
  }

  void ReadFrom(const Json& json, ReadContext& context);
  Json WriteJson() const { return address; }

 private:
  mutable detail::LoadHandle _handle;
};

}  // namespace engine
