#include "platform/crypto/Rijndael.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {
namespace {

using detail::Require;
using Byte = std::uint8_t;

constexpr int kRounds = 14;
constexpr int kWideBlock = 32;
constexpr int kRows = 4;

/// Multiplication in GF(2^8).
constexpr Byte Multiply(Byte left, Byte right) {
  Byte product = 0;
  for (; right != 0; right >>= 1) {
    if (right & 1) product ^= left;
    left = static_cast<Byte>(left << 1 ^ (left & 0x80 ? 0x1B : 0));
  }
  return product;
}

struct Tables {
  Byte substitute[256];
  Byte restore[256];
  Byte times[15][256];  ///< By the small factors of the two column matrices.
};

constexpr Tables MakeTables() {
  Tables tables{};
  // The powers of 3 run through the whole field, and those of 0xF6 through their inverses.
  Byte value = 1;
  Byte inverse = 1;
  tables.substitute[0] = 0x63;
  do {
    tables.substitute[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                               std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63;
    value = Multiply(value, 3);
    inverse = Multiply(inverse, 0xF6);
  } while (value != 1);

  for (int byte = 0; byte < 256; ++byte) {
    tables.restore[tables.substitute[byte]] = byte;
    for (const Byte factor : {1, 2, 3, 9, 11, 13, 14}) {
      tables.times[factor][byte] = Multiply(byte, factor);
    }
  }
  return tables;
}

constexpr Tables kTables = MakeTables();
constexpr Byte kMixFactors[kRows] = {2, 3, 1, 1};
constexpr Byte kUnmixFactors[kRows] = {14, 11, 13, 9};

void MixColumns(const Byte* from, Byte* to, int size, const Byte (&factors)[kRows]) {
  for (int column = 0; column < size; column += kRows) {
    for (int row = 0; row < kRows; ++row) {
      Byte mixed = 0;
      for (int step = 0; step < kRows; ++step) {
        mixed ^= kTables.times[factors[step]][from[column + (row + step) % kRows]];
      }
      to[column + row] = mixed;
    }
  }
}

void XorInto(Byte* target, const Byte* source, int size) {
  for (int at = 0; at < size; ++at) target[at] ^= source[at];
}

}  // namespace

Rijndael::Rijndael(std::string_view key, int blockSize) : _blockSize(blockSize) {
  Require(key.size() == kKeySize, "The Rijndael key must have 32 bytes");
  Require(blockSize == 16 || blockSize == kWideBlock, "Unsupported Rijndael block size");
  ExpandKey(key);

  const auto shifts = blockSize == kWideBlock ? std::array{0, 1, 3, 4} : std::array{0, 1, 2, 3};
  for (int at = 0; at < blockSize; ++at) {
    _shiftedFrom.push_back((at + kRows * shifts[at % kRows]) % blockSize);
  }
}

void Rijndael::Encrypt(Byte* block) const {
  const Byte* from = _shiftedFrom.data();
  Byte shifted[kWideBlock];
  AddRoundKey(block, 0);
  for (int round = 1; round <= kRounds; ++round) {
    for (int at = 0; at < _blockSize; ++at) shifted[at] = kTables.substitute[block[from[at]]];
    if (round < kRounds) {
      MixColumns(shifted, block, _blockSize, kMixFactors);
    } else {
      std::memcpy(block, shifted, _blockSize);
    }
    AddRoundKey(block, round);
  }
}

void Rijndael::Decrypt(Byte* block) const {
  const Byte* from = _shiftedFrom.data();
  Byte shifted[kWideBlock];
  for (int round = kRounds; round >= 1; --round) {
    AddRoundKey(block, round);
    if (round < kRounds) {
      MixColumns(block, shifted, _blockSize, kUnmixFactors);
    } else {
      std::memcpy(shifted, block, _blockSize);
    }
    for (int at = 0; at < _blockSize; ++at) block[from[at]] = kTables.restore[shifted[at]];
  }
  AddRoundKey(block, 0);
}

void Rijndael::ExpandKey(std::string_view key) {
  _roundKeys.assign(key.begin(), key.end());
  Byte roundConstant = 1;
  for (int at = kKeySize; at < _blockSize * (kRounds + 1); at += kRows) {
    std::array<Byte, kRows> word{};
    std::copy_n(&_roundKeys[at - kRows], kRows, word.begin());
    if (at % (kKeySize / 2) == 0) {
      for (Byte& byte : word) byte = kTables.substitute[byte];
    }
    if (at % kKeySize == 0) {
      std::ranges::rotate(word, word.begin() + 1);
      word[0] ^= roundConstant;
      roundConstant = Multiply(roundConstant, 2);
    }
    XorInto(word.data(), &_roundKeys[at - kKeySize], kRows);
    _roundKeys.insert(_roundKeys.end(), word.begin(), word.end());
  }
}

void Rijndael::AddRoundKey(Byte* block, int round) const {
  XorInto(block, &_roundKeys[static_cast<std::size_t>(round) * _blockSize], _blockSize);
}

std::string Rijndael256Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  Require(iv.size() == kWideBlock, "The Rijndael IV must have 32 bytes");
  const Rijndael rijndael(key, kWideBlock);
  const std::size_t padding = kWideBlock - plain.size() % kWideBlock;
  std::string cipher = std::string(plain).append(padding, static_cast<char>(padding));

  const Byte* previous = detail::In(iv);
  for (std::size_t at = 0; at < cipher.size(); at += kWideBlock) {
    Byte* block = detail::Out(cipher) + at;
    XorInto(block, previous, kWideBlock);
    rijndael.Encrypt(block);
    previous = block;
  }
  return cipher;
}

std::string Rijndael256Decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  Require(iv.size() == kWideBlock, "The Rijndael IV must have 32 bytes");
  Require(!cipher.empty() && cipher.size() % kWideBlock == 0, "The cipher text is cut short");
  const Rijndael rijndael(key, kWideBlock);
  std::string plain(cipher);

  const Byte* previous = detail::In(iv);
  for (std::size_t at = 0; at < plain.size(); at += kWideBlock) {
    Byte* block = detail::Out(plain) + at;
    rijndael.Decrypt(block);
    XorInto(block, previous, kWideBlock);
    previous = detail::In(cipher) + at;
  }

  const auto padding = static_cast<Byte>(plain.back());
  Require(
      padding >= 1 && padding <= kWideBlock && plain.ends_with(std::string(padding, plain.back())),
      "The key is wrong or the data is damaged");
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace platform::crypto
