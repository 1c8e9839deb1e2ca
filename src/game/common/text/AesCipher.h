#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace quillmoor {

/// Pass-phrase encryption of a text into Base64: a random salt, then AES-CBC under a key and IV
/// derived from both. Empty arguments throw `std::invalid_argument`, damaged data `CryptoError`.
struct AesCipher {
  static constexpr std::size_t SaltSize = 32;

  static std::string Encrypt(std::string_view text, std::string_view key);
  static std::string Decrypt(std::string_view text, std::string_view key);
};

/// A way to turn a text into bytes and back.
class ICipherStrategy {
 public:
  virtual ~ICipherStrategy() = default;

  virtual std::string Encrypt(std::string_view unencryptedText) const = 0;
  virtual std::string Decrypt(std::string_view encryptedData) const = 0;
};

/// AES-CBC under one derived key; each result starts with its own random IV.
class ManagedAesCipher : public ICipherStrategy {
 public:
  static constexpr std::size_t m_saltSize = 32;

  ManagedAesCipher(std::string_view password, std::string_view salt, int iterations);

  std::string Encrypt(std::string_view unencryptedText) const override;
  std::string Decrypt(std::string_view encryptedData) const override;

 private:
  std::string m_keyBytes;
};

/// Encrypts with the strategy that it is given.
class Cryptographer {
 public:
  explicit Cryptographer(Shared<ICipherStrategy> cipherStrategy)
      : m_cipherStrategy(std::move(cipherStrategy)) {}

  std::string Encrypt(std::string_view unencryptedText) const {
    return m_cipherStrategy->Encrypt(unencryptedText);
  }
  std::string Decrypt(std::string_view encryptedData) const {
    return m_cipherStrategy->Decrypt(encryptedData);
  }

 private:
  Shared<ICipherStrategy> m_cipherStrategy;
};

}  // namespace quillmoor
