#include "game/save/file/Encrypter.h"

#include <optional>
#include <string>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace quillmoor::Encrypter {

namespace crypto = platform::crypto;
using namespace std::string_view_literals;

namespace {

constexpr std::size_t kBlockSize = 32;  ///< Also the size of the salt, the IV and the key.
constexpr int kIterations = 1000;

// The stream header (root 1, header -1, version 1.0), then the start of string record 1.
constexpr auto kStreamStart = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"sv;
constexpr char kMessageEnd = 11;
constexpr int kMaxLengthBytes = 5;

/// A pass phrase, a salt and the key derived from them, which costs a thousand rounds of HMAC.
struct DerivedKey {
  std::string passPhrase;
  std::string salt;
  std::string key;

  bool Matches(std::string_view phrase, std::string_view with) const {
    return !key.empty() && passPhrase == phrase && salt == with;
  }
};

const std::string& DeriveKey(DerivedKey& kept, std::string_view passPhrase, std::string_view salt) {
  if (!kept.Matches(passPhrase, salt)) {
    kept = {std::string(passPhrase), std::string(salt),
            crypto::Pbkdf2Sha1(passPhrase, salt, kIterations, kBlockSize)};
  }
  return kept.key;
}

/// The key of the salt last read.
DerivedKey& LastRead() {
  thread_local DerivedKey reading;
  return reading;
}

/// What this thread writes shares one salt, and so one key; each text still has an IV of its own.
/// The saves of a session so derive their key once, and not at all where a file under the same
/// pass phrase has been read first: its salt serves as well as a new one, and its key is known.
const DerivedKey& WritingKey(std::string_view passPhrase) {
  thread_local DerivedKey writing;
  if (writing.key.empty() || writing.passPhrase != passPhrase) {
    const DerivedKey& read = LastRead();
    if (!read.key.empty() && read.passPhrase == passPhrase) {
      writing = read;
    } else {
      DeriveKey(writing, passPhrase, crypto::RandomBytes(kBlockSize));
    }
  }
  return writing;
}

const std::string& ReadingKey(std::string_view passPhrase, std::string_view salt) {
  return DeriveKey(LastRead(), passPhrase, salt);
}

/// Seven bits a byte, lowest first; the top bit says that more follow.
void AppendLength(std::string& stream, std::size_t length) {
  for (; length >= 0x80; length >>= 7) stream += static_cast<char>((length & 0x7F) | 0x80);
  stream += static_cast<char>(length);
}

std::optional<std::size_t> TakeLength(std::string_view& stream) {
  std::size_t length = 0;
  for (int group = 0; group < kMaxLengthBytes && !stream.empty(); ++group) {
    const std::size_t byte = static_cast<unsigned char>(stream.front());
    stream.remove_prefix(1);
    length |= (byte & 0x7F) << (7 * group);
    if (byte < 0x80) return length;
  }
  return std::nullopt;
}

std::optional<std::string_view> StringOf(std::string_view stream) {
  if (!stream.starts_with(kStreamStart)) return std::nullopt;
  stream.remove_prefix(kStreamStart.size());
  const auto length = TakeLength(stream);
  if (!length || *length >= stream.size() || stream[*length] != kMessageEnd) return std::nullopt;
  return stream.substr(0, *length);
}

}  // namespace

std::string EncryptRijndael(std::string_view plainText, std::string_view passPhrase) {
  const DerivedKey& key = WritingKey(passPhrase);
  const std::string iv = crypto::RandomBytes(kBlockSize);
  return platform::ToBase64(key.salt + iv + crypto::Rijndael256Encrypt(key.key, iv, plainText));
}

std::string DecryptRijndael(std::string_view cipherText, std::string_view passPhrase) {
  const auto decoded = platform::FromBase64(cipherText);
  if (!decoded || decoded->size() < 3 * kBlockSize)
    throw crypto::CryptoError("The cipher text is malformed");
  const std::string_view bytes = *decoded;
  const std::string& key = ReadingKey(passPhrase, bytes.substr(0, kBlockSize));
  return crypto::Rijndael256Decrypt(key, bytes.substr(kBlockSize, kBlockSize),
                                    bytes.substr(2 * kBlockSize));
}

std::string EncryptStream(std::string_view plainText, std::string_view passPhrase) {
  const std::string text = EncryptRijndael(plainText, passPhrase);
  std::string stream(kStreamStart);
  AppendLength(stream, text.size());
  return stream + text + kMessageEnd;
}

std::string DecryptStream(std::string_view stream, std::string_view passPhrase) {
  const auto text = StringOf(stream);
  if (!text) throw crypto::CryptoError("The data is not a stream of one string");
  return DecryptRijndael(*text, passPhrase);
}

bool IsEncryptedStream(std::string_view stream) { return StringOf(stream).has_value(); }

bool IsEncryptedFileContent(std::string_view fileContent, std::string_view passPhrase) {
  try {
    DecryptRijndael(fileContent, passPhrase);
    return true;
  } catch (const crypto::CryptoError&) {
    return false;
  }
}

}  // namespace quillmoor::Encrypter
