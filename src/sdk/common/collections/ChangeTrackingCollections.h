#pragma once

#include "engine/core/Event.h"
#include "sdk/common/json/JsonTable.h"

namespace sdk {

/// Something that announces its changes, with itself as the sender.
class IChangedEvent : public engine::Object {
 public:
  engine::Event<IChangedEvent&> Changed;
};

/// Wraps a shared container and raises `Changed` after every change made through the wrapper.
/// Changes inside elements that track their own are passed upward.
template <class Container>
class AbstractChangeTrackingCollection : public IChangedEvent {
 public:
  using WrappedType = Container;

  const Container& Wrapped() const { return *_wrapped; }
  size_t Count() const { return _wrapped->size(); }
  auto begin() const { return Wrapped().begin(); }
  auto end() const { return Wrapped().end(); }

  void Clear() { Assign({}); }
  /// Replaces the whole contents.
  void Assign(Container contents) {
    for (const auto& item : *_wrapped) RemoveEventPropagation(item);
    *_wrapped = std::move(contents);
    for (const auto& item : *_wrapped) AddEventPropagation(item);
    RaiseChangedEvent();
  }

 protected:
  explicit AbstractChangeTrackingCollection(std::shared_ptr<Container> wrapped)
      : _wrapped(std::move(wrapped)) {
    for (const auto& item : *_wrapped) AddEventPropagation(item);
  }
  AbstractChangeTrackingCollection(const AbstractChangeTrackingCollection&) = delete;

  void RaiseChangedEvent() { Changed(*this); }
  void AddEventPropagation(const auto& item) {
    if (IChangedEvent* source = SourceOf(item))
      source->Changed.Add(this, &AbstractChangeTrackingCollection::RaiseChangedEvent);
  }
  void RemoveEventPropagation(const auto& item) {
    if (IChangedEvent* source = SourceOf(item))
      source->Changed.Remove(this, &AbstractChangeTrackingCollection::RaiseChangedEvent);
  }

  std::shared_ptr<Container> _wrapped;

 private:
  static IChangedEvent* SourceOf(const auto& item) {
    if constexpr (requires { item.second; }) {
      return SourceOf(item.second);
    } else if constexpr (requires { dynamic_cast<IChangedEvent*>(item.get()); }) {
      return dynamic_cast<IChangedEvent*>(item.get());
    } else {
      return nullptr;
    }
  }
};

template <class T>
class ChangeTrackingList final : public AbstractChangeTrackingCollection<std::vector<T>> {
 public:
  using List = std::vector<T>;

  explicit ChangeTrackingList(std::shared_ptr<List> list = std::make_shared<List>())
      : AbstractChangeTrackingCollection<List>(std::move(list)) {}

  const T& operator[](size_t index) const { return this->Wrapped().at(index); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(this->Wrapped(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  void Add(T item) { Insert(this->Count(), std::move(item)); }
  void Insert(size_t index, T item) {
    if (index > this->Count()) throw std::out_of_range("The index is beyond the list");
    this->AddEventPropagation(*this->_wrapped->insert(this->begin() + index, std::move(item)));
    this->RaiseChangedEvent();
  }
  void Set(size_t index, T item) {
    this->RemoveEventPropagation(std::exchange(this->_wrapped->at(index), item));
    this->AddEventPropagation(item);
    this->RaiseChangedEvent();
  }
  void RemoveAt(size_t index) {
    this->RemoveEventPropagation((*this)[index]);
    this->_wrapped->erase(this->begin() + index);
    this->RaiseChangedEvent();
  }
  /// Raises `Changed` even when the item is not there.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    index >= 0 ? RemoveAt(index) : this->RaiseChangedEvent();
    return index >= 0;
  }
};

template <class Key, class Value>
class ChangeTrackingDictionary final
    : public AbstractChangeTrackingCollection<engine::OrderedMap<Key, Value>> {
 public:
  using Map = engine::OrderedMap<Key, Value>;

  explicit ChangeTrackingDictionary(std::shared_ptr<Map> map = std::make_shared<Map>())
      : AbstractChangeTrackingCollection<Map>(std::move(map)) {}

  const Value& operator[](const Key& key) const { return this->Wrapped().at(key); }
  const Value* Find(const Key& key) const { return this->Wrapped().Find(key); }
  bool ContainsKey(const Key& key) const { return this->Wrapped().contains(key); }

  void Add(const Key& key, Value value) {
    if (ContainsKey(key)) throw std::invalid_argument("The key has already been added");
    Set(key, std::move(value));
  }
  void Set(const Key& key, Value value) {
    this->RemoveEventPropagation(std::exchange((*this->_wrapped)[key], value));
    this->AddEventPropagation(value);
    this->RaiseChangedEvent();
  }
  bool Remove(const Key& key) {
    if (!ContainsKey(key)) return false;
    this->RemoveEventPropagation((*this)[key]);
    this->_wrapped->erase(key);
    this->RaiseChangedEvent();
    return true;
  }
};

/// Both collections read and write as the plain array or object.
template <std::derived_from<IChangedEvent> Collection>
struct JsonCodec<Collection> {
  static Json Write(const Collection& collection, const JsonSerializerSettings& settings) {
    return ToJsonTree(collection.Wrapped(), settings);
  }
  static void Read(const Json& json, Collection& collection,
                   const JsonSerializerSettings& settings) {
    using Container = typename Collection::WrappedType;
    const bool loneText = json.IsString() && std::same_as<Container, std::vector<std::string>>;
    collection.Assign(FromJsonTree<Container>(loneText ? Json::Array({json}) : json, settings));
  }
};

}  // namespace sdk
