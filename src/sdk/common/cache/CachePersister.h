#pragma once

#include "platform/storage/Files.h"
#include "sdk/common/extensions/ByteExtensions.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/extensions/UriExtensions.h"
#include "sdk/common/json/JsonExtensions.h"

namespace sdk {

template <class V>
class ICacheSerializer {
 public:
  virtual ~ICacheSerializer() = default;
  virtual Bytes Serialize(const V& value) const = 0;
  virtual V Deserialize(const Bytes& bytes) const = 0;
};

template <class V>
class JsonSerializer final : public ICacheSerializer<V> {
 public:
  static std::shared_ptr<JsonSerializer> Instance() { return std::make_shared<JsonSerializer>(); }
  Bytes Serialize(const V& value) const override { return sdk::ToJson(value); }
  V Deserialize(const Bytes& bytes) const override { return FromJsonTree<V>(Json::Parse(bytes)); }
};

/// For keys that are the text of an address.
class UriSerializer final : public ICacheSerializer<std::string> {
 public:
  static std::shared_ptr<UriSerializer> Instance() { return std::make_shared<UriSerializer>(); }
  Bytes Serialize(const std::string& address) const override { return address; }
  std::string Deserialize(const Bytes& bytes) const override { return ToUri(bytes).ToString(); }
};

/// What a file cache needs to know of its entries' files, whatever they hold.
class ICacheFiles {
 public:
  virtual ~ICacheFiles() = default;
  virtual void Delete(const std::string& file) const { platform::files::Delete(file); }
  /// The size of the hidden files that belong to the entry in `file`.
  virtual int64_t CompanionBytes(const std::string& file) const { return 0; }
};

/// Keeps a file cache's values in files.
template <class K, class V>
class ICachePersister : public ICacheFiles {
 public:
  /// The bytes from which the file's name is derived.
  virtual Bytes SerializeKey(const K& key) const = 0;
  /// Returns the number of bytes stored.
  virtual int64_t Write(const std::string& file, const V& value) const = 0;
  virtual V Read(const std::string& file, bool useLastAccessTime) const = 0;
};

/// One file for each value, through two serializers.
template <class K, class V>
class DefaultCachePersister final : public ICachePersister<K, V> {
 public:
  DefaultCachePersister(std::shared_ptr<ICacheSerializer<K>> keySerializer,
                        std::shared_ptr<ICacheSerializer<V>> valueSerializer)
      : _keySerializer(std::move(keySerializer)), _valueSerializer(std::move(valueSerializer)) {}

  Bytes SerializeKey(const K& key) const override { return _keySerializer->Serialize(key); }

  int64_t Write(const std::string& file, const V& value) const override {
    const Bytes bytes = _valueSerializer->Serialize(value);
    platform::files::Write(file, bytes);
    return std::ssize(bytes);
  }

  V Read(const std::string& file, bool useLastAccessTime) const override {
    V value = _valueSerializer->Deserialize(platform::files::Read(file));
    if (useLastAccessTime) TouchFile(file);
    return value;
  }

 private:
  std::shared_ptr<ICacheSerializer<K>> _keySerializer;
  std::shared_ptr<ICacheSerializer<V>> _valueSerializer;
};

}  // namespace sdk
