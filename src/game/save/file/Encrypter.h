#pragma once

#include <string>
#include <string_view>

/// Pass-phrase encryption of texts, and the binary record that holds one in a file. Failures throw
/// `platform::crypto::CryptoError`.
namespace quillmoor::Encrypter {

/// The Base64 of a random salt, a random IV and the text under Rijndael with 256-bit blocks.
std::string EncryptRijndael(std::string_view plainText, std::string_view passPhrase);
std::string DecryptRijndael(std::string_view cipherText, std::string_view passPhrase);

/// The bytes of an encrypted file: a serialization stream whose only object is that Base64 text.
std::string EncryptStream(std::string_view plainText, std::string_view passPhrase);
std::string DecryptStream(std::string_view stream, std::string_view passPhrase);

/// Whether the bytes are such a stream, whatever its pass phrase.
bool IsEncryptedStream(std::string_view stream);
/// Whether the Base64 text decrypts with the pass phrase.
bool IsEncryptedFileContent(std::string_view fileContent, std::string_view passPhrase);

}  // namespace quillmoor::Encrypter
