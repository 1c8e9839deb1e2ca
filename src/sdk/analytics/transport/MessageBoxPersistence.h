#pragma once

#include "engine/containers/OrderedMap.h"
#include "engine/containers/OrderedSet.h"
#include "engine/core/Event.h"
#include "sdk/common/utils/Error.h"

namespace sdk::analytics {

/// One batch of events, encoded and ready for upload.
struct ZuraMessageBox {
  std::string Id;
  std::string ZuraBytes;
  bool Persisted = false;
  bool Inflight = false;
};
using MessageBoxPtr = std::shared_ptr<ZuraMessageBox>;

/// Keeps boxes until the collector has taken them. While it is disabled every operation fails.
class IMessageBoxPersistence {
 public:
  virtual ~IMessageBoxPersistence() = default;

  engine::Event<const Error&, const std::string&> OnPersistenceError;
  engine::Event<bool> OnPersistenceFull;

  virtual uint64_t StorageBytesUsed() const = 0;
  /// Oldest first.
  virtual std::vector<std::string> Ids() const = 0;
  virtual bool Store(const MessageBoxPtr& box) = 0;
  virtual MessageBoxPtr Retrieve(const std::string& id) = 0;
  virtual bool Delete(const MessageBoxPtr& box) = 0;
  virtual void Clear() = 0;
  virtual bool Enabled() const = 0;
  /// Disabling forgets what is stored, but deletes no file.
  virtual void SetEnabled(bool enabled) = 0;
};

/// A file for each box, in the folder "boxes". It disables itself at the first file-system error.
class MessageBoxPersistence final : public IMessageBoxPersistence {
 public:
  MessageBoxPersistence(const std::string& persistencePath, uint64_t maxStorageBytes);

  uint64_t StorageBytesUsed() const override { return _bytesUsed; }
  std::vector<std::string> Ids() const override { return {_ids.begin(), _ids.end()}; }
  bool Store(const MessageBoxPtr& box) override;
  MessageBoxPtr Retrieve(const std::string& id) override;
  bool Delete(const MessageBoxPtr& box) override;
  void Clear() override;
  bool Enabled() const override { return _enabled; }
  void SetEnabled(bool enabled) override;

 private:
  void ListBoxes();
  void WriteBox(const ZuraMessageBox& box);
  void Trace(std::string_view verb, const ZuraMessageBox& box, std::string_view note = {}) const;
  /// Runs a file operation; a failure is reported with the message and disables the store.
  bool Attempt(const std::string& failure, const std::function<void()>& operation);
  std::string PathOf(const std::string& id) const;

  std::string _folder, _boxesDir;
  uint64_t _maxStorageBytes;
  uint64_t _bytesUsed = 0;
  engine::OrderedSet<std::string> _ids;
  bool _enabled = true;
  bool _storageFull = false;
};

/// The same without a disk, a limit or errors.
class MemoryMessageBoxPersistence final : public IMessageBoxPersistence {
 public:
  uint64_t StorageBytesUsed() const override;
  std::vector<std::string> Ids() const override { return _boxes.Keys(); }
  bool Store(const MessageBoxPtr& box) override;
  MessageBoxPtr Retrieve(const std::string& id) override { return _boxes.GetOr(id); }
  bool Delete(const MessageBoxPtr& box) override;
  void Clear() override { _boxes.clear(); }
  bool Enabled() const override { return _enabled; }
  void SetEnabled(bool enabled) override;

 private:
  engine::OrderedMap<std::string, MessageBoxPtr> _boxes;
  bool _enabled = true;
};

}  // namespace sdk::analytics
