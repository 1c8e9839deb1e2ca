#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::crypto {

/// The Rijndael block cipher with a 256-bit key. OpenSSL has only its 16-byte block (AES), while
/// the save files use the 32-byte one; both are here so that one can vouch for the other.
class Rijndael {
 public:
  static constexpr int kKeySize = 32;

  /// `blockSize` is 16 or 32 bytes. Throws CryptoError for other sizes or a key of another length.
  Rijndael(std::string_view key, int blockSize);

  /// Both work in place on one block.
  void Encrypt(std::uint8_t* block) const;
  void Decrypt(std::uint8_t* block) const;

 private:
  void ExpandKey(std::string_view key);

  int _blockSize;
  /// The round keys a column to a word, row 0 in the lowest byte: in order for encrypting, and
  /// from the last round to the first, unmixed between, for decrypting.
  std::vector<std::uint32_t> _encryptKeys;
  std::vector<std::uint32_t> _decryptKeys;
};

}  // namespace platform::crypto
