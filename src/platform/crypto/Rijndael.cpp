/*
 * Rijndael with a 32-byte key runs here on lookup tables built at compile time, with a CBC mode
 * with padding on top for the 32-byte block. The constructor expands the key into two schedules,
 * one for each direction, and each is laid out in the order of use, so that one round loop serves
 * both ways by walking a key pointer forward. Rijndael256Encrypt and Rijndael256Decrypt make a
 * cipher object for each call and chain the blocks themselves; the object keeps nothing from one
 * block to the next.
 */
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

// Fourteen rounds go with a 32-byte key at both block sizes. With the key added before the first
// round that takes 15 round keys: 60 words for 16-byte blocks, 120 for 32-byte ones.
constexpr int kRounds = 14;
constexpr int kWideBlock = 32;
constexpr int kRows = 4;

/// Multiplication in GF(2^8).
constexpr Byte Multiply(Byte left, Byte right) {
  Byte product = 0;
  for (; right != 0; right >>= 1) {
    if (right & 1) product ^= left;
    // Doubling shifts out the top bit, and 0x1B folds it back into the field: 0x80 times 2 gives
    // 0x1B.
    left = static_cast<Byte>(left << 1 ^ (left & 0x80 ? 0x1B : 0));
  }
  return product;
}

using Word = std::uint32_t;

/// A column of four bytes in a word, row 0 in the lowest byte.
constexpr Word Column(Byte row0, Byte row1, Byte row2, Byte row3) {
  return Word{row0} | Word{row1} << 8 | Word{row2} << 16 | Word{row3} << 24;
}

struct Tables {
  Byte substitute[256];
  Byte restore[256];
  /// What one byte of row 0 adds to its column through SubBytes and MixColumns, or through
  /// InvSubBytes and InvMixColumns; a byte of row r adds the same rotated by r rows.
  Word forward[256];
  Word backward[256];
};

constexpr Tables MakeTables() {
  Tables tables{};
  // The powers of 3 run through the whole field, and those of 0xF6 through their inverses.
  Byte value = 1;
  Byte inverse = 1;
  // Zero has no inverse and is no power of 3, so the loop cannot reach it and its entry is set by
  // hand.
  tables.substitute[0] = 0x63;
  // The test comes last because value starts at the 1 that also ends the loop. The first pass sets
  // substitute[1] to 0x1F ^ 0x63 = 0x7C.
  do {
    tables.substitute[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                               std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63;
    value = Multiply(value, 3);
    inverse = Multiply(inverse, 0xF6);
  } while (value != 1);

  // Inverting needs the whole substitute table, and the backward table below needs the whole
  // restore table, hence the separate loops.
  for (int byte = 0; byte < 256; ++byte) tables.restore[tables.substitute[byte]] = byte;
  for (int byte = 0; byte < 256; ++byte) {
    const Byte s = tables.substitute[byte];
    const Byte r = tables.restore[byte];
    // For byte 0, s is 0x63, its double 0xC6 and its triple 0xA5, so the word is 0xA56363C6.
    tables.forward[byte] = Column(Multiply(s, 2), s, s, Multiply(s, 3));
    tables.backward[byte] =
        Column(Multiply(r, 14), Multiply(r, 9), Multiply(r, 13), Multiply(r, 11));
  }
  return tables;
}

constexpr Tables kTables = MakeTables();

constexpr Byte RowOf(Word column, int row) { return static_cast<Byte>(column >> (8 * row)); }

/// InvMixColumns of one column, through the tables (InvSubBytes undone by SubBytes first).
constexpr Word Unmix(Word column) {
  Word mixed = 0;
  for (int row = 0; row < kRows; ++row) {
    mixed ^= std::rotl(kTables.backward[kTables.substitute[RowOf(column, row)]], 8 * row);
  }
  return mixed;
}

// Building the words by shifts rather than copying memory keeps row 0 in the lowest byte whatever
// the byte order of the machine.
void Load(const Byte* block, Word* columns, int count) {
  for (int column = 0; column < count; ++column, block += kRows) {
    columns[column] = Column(block[0], block[1], block[2], block[3]);
  }
}

void Store(const Word* columns, Byte* block, int count) {
  for (int column = 0; column < count; ++column, block += kRows) {
    for (int row = 0; row < kRows; ++row) block[row] = RowOf(columns[column], row);
  }
}

void XorInto(Byte* target, const Byte* source, int size) {
  for (int at = 0; at < size; ++at) target[at] ^= source[at];
}

}  // namespace

// Both checks must come before ExpandKey, which reads 32 key bytes and sizes the schedules by the
// block; Encrypt and Decrypt later take any size but 32 for 16.
Rijndael::Rijndael(std::string_view key, int blockSize) : _blockSize(blockSize) {
  Require(key.size() == kKeySize, "The Rijndael key must have 32 bytes");
  Require(blockSize == 16 || blockSize == kWideBlock, "Unsupported Rijndael block size");
  ExpandKey(key);
}

namespace {

/// A block of `kColumns` columns whose rows ShiftRows turns by `kShifts`; known when compiled, so
/// that finding each byte's column takes no division.
template <int kColumns, std::array<int, kRows> kShifts>
struct Cipher {
  static void Encrypt(Byte* block, const Word* key) { Rounds<true>(block, key); }

  /// The equivalent inverse cipher: the round keys between the first and the last are unmixed.
  static void Decrypt(Byte* block, const Word* key) { Rounds<false>(block, key); }

  /// The rounds one way or the other: forward, row r's byte of a column comes from r columns on
  /// (ShiftRows), backward from r columns back (InvShiftRows), each through its own tables.
  template <bool kForward>
  static void Rounds(Byte* block, const Word* key) {
    const auto& mix = kForward ? kTables.forward : kTables.backward;
    const auto& substitute = kForward ? kTables.substitute : kTables.restore;
    // With eight columns, row 2 shifts by 3: forward, column 6 reads column (6 + 3) % 8 = 1, and
    // backward, column 1 reads (1 + 8 - 3) % 8 = 6, which undoes it. Adding kColumns keeps the sum
    // from going negative.
    const auto source = [](int column, int row) {
      return (column + (kForward ? kShifts[row] : kColumns - kShifts[row])) % kColumns;
    };
    Word state[kColumns];
    // A new column reads bytes from four old ones, so the results need their own array until the
    // round is complete.
    Word next[kColumns];
    Load(block, state, kColumns);
    for (int column = 0; column < kColumns; ++column) state[column] ^= *key++;
    for (int round = 1; round < kRounds; ++round) {
      for (int column = 0; column < kColumns; ++column) {
        Word mixed = *key++;
        for (int row = 0; row < kRows; ++row) {
          const Byte byte = RowOf(state[source(column, row)], row);
          mixed ^= std::rotl(mix[byte], 8 * row);
        }
        next[column] = mixed;
      }
      std::copy_n(next, kColumns, state);
    }
    // The last round has no MixColumns, so it takes single bytes from the substitution table
    // instead of the mixed words.
    for (int column = 0; column < kColumns; ++column) {
      const auto from = [&](int row) { return substitute[RowOf(state[source(column, row)], row)]; };
      next[column] = Column(from(0), from(1), from(2), from(3)) ^ *key++;
    }
    Store(next, block, kColumns);
  }
};

using WideCipher = Cipher<kWideBlock / kRows, std::array{0, 1, 3, 4}>;
using NarrowCipher = Cipher<4, std::array{0, 1, 2, 3}>;

}  // namespace

// The caller must pass a whole block of _blockSize bytes, as the length is not checked here.
void Rijndael::Encrypt(Byte* block) const {
  if (_blockSize == kWideBlock) return WideCipher::Encrypt(block, _encryptKeys.data());
  NarrowCipher::Encrypt(block, _encryptKeys.data());
}

void Rijndael::Decrypt(Byte* block) const {
  if (_blockSize == kWideBlock) return WideCipher::Decrypt(block, _decryptKeys.data());
  NarrowCipher::Decrypt(block, _decryptKeys.data());
}

void Rijndael::ExpandKey(std::string_view key) {
  std::vector<Byte> roundKeys(key.begin(), key.end());
  Byte roundConstant = 1;
  for (int at = kKeySize; at < _blockSize * (kRounds + 1); at += kRows) {
    std::array<Byte, kRows> word{};
    std::copy_n(&roundKeys[at - kRows], kRows, word.begin());
    // Every fourth word is substituted, and every eighth is also rotated and given a round
    // constant. At byte 32 both happen, with constant 1; at 48 just the substitution; at 64 both
    // again, with constant 2.
    if (at % (kKeySize / 2) == 0) {
      for (Byte& byte : word) byte = kTables.substitute[byte];
    }
    if (at % kKeySize == 0) {
      std::ranges::rotate(word, word.begin() + 1);
      word[0] ^= roundConstant;
      // The 32-byte block uses 14 constants, so doubling must stay in the field: after 0x80 comes
      // 0x1B.
      roundConstant = Multiply(roundConstant, 2);
    }
    XorInto(word.data(), &roundKeys[at - kKeySize], kRows);
    roundKeys.insert(roundKeys.end(), word.begin(), word.end());
  }

  const int columns = _blockSize / kRows;
  _encryptKeys.resize(roundKeys.size() / kRows);
  Load(roundKeys.data(), _encryptKeys.data(), static_cast<int>(_encryptKeys.size()));
  _decryptKeys.clear();
  // Rounds are reversed, but the columns within a round keep their order. Decrypting mixes the
  // state before it adds a middle key, so those keys must be unmixed too; the first and last are
  // added with no mixing and stay as they are.
  for (int round = kRounds; round >= 0; --round) {
    for (int column = 0; column < columns; ++column) {
      const Word word = _encryptKeys[static_cast<std::size_t>(round * columns + column)];
      _decryptKeys.push_back(round == 0 || round == kRounds ? word : Unmix(word));
    }
  }
}

std::string Rijndael256Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  Require(iv.size() == kWideBlock, "The Rijndael IV must have 32 bytes");
  const Rijndael rijndael(key, kWideBlock);
  // Padding is 1 to 32 bytes, each holding the count. A text of 40 bytes gets 24 more, and one of
  // 32 gets a full block, so that decrypting can tell padding from text.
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
  // Encrypting yields at least one block, so empty input is refused as well; plain.back() below
  // relies on that.
  Require(!cipher.empty() && cipher.size() % kWideBlock == 0, "The cipher text is cut short");
  const Rijndael rijndael(key, kWideBlock);
  std::string plain(cipher);

  const Byte* previous = detail::In(iv);
  for (std::size_t at = 0; at < plain.size(); at += kWideBlock) {
    Byte* block = detail::Out(plain) + at;
    rijndael.Decrypt(block);
    XorInto(block, previous, kWideBlock);
    // The chain needs the block as it was before decryption, which plain no longer holds, so it is
    // read from the untouched input.
    previous = detail::In(cipher) + at;
  }

  const auto padding = static_cast<Byte>(plain.back());
  // The range is tested before the bytes are compared. As plain has at least 32 bytes, a count
  // that passes cannot exceed its size, and a text that was all padding comes back empty.
  Require(
      padding >= 1 && padding <= kWideBlock && plain.ends_with(std::string(padding, plain.back())),
      "The key is wrong or the data is damaged");
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace platform::crypto
