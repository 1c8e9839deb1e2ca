#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include "platform/crypto/Encoding.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/RsaKey.h"

namespace platform::crypto {
namespace {

std::string EncryptBlock(const std::string& key, std::string block) {
  Rijndael(key, static_cast<int>(block.size())).Encrypt(reinterpret_cast<uint8_t*>(block.data()));
  return block;
}

TEST(Crypto, KnownAnswers) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToBase64(Sha256("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(ToHex(Pbkdf2Sha1("password", "salt", 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  EXPECT_EQ(ToHex(EncryptBlock(std::string(32, '\0'), std::string(32, '\0'))),
            "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
}

std::string DecryptBlock(const std::string& key, std::string block) {
  Rijndael(key, static_cast<int>(block.size())).Decrypt(reinterpret_cast<uint8_t*>(block.data()));
  return block;
}

TEST(Crypto, RijndaelWithTheNarrowBlockIsAes) {
  for (int trial = 0; trial < 8; ++trial) {
    const std::string key = RandomBytes(32);
    const std::string block = RandomBytes(16);
    const std::string cipher = AesCbcEncrypt(key, std::string(16, '\0'), block).substr(0, 16);
    EXPECT_EQ(EncryptBlock(key, block), cipher);
    EXPECT_EQ(DecryptBlock(key, cipher), block);
  }
}

TEST(Crypto, RijndaelWideBlocksComeBack) {
  EXPECT_EQ(
      ToHex(DecryptBlock(std::string(32, '\0'), *FromHex("c6227e7740b7e53b5cb77865278eab07"
                                                         "26f62366d9aabad908936123a1fc8af3"))),
      std::string(64, '0'));
  for (int trial = 0; trial < 8; ++trial) {
    const std::string key = RandomBytes(32);
    const std::string block = RandomBytes(32);
    EXPECT_EQ(DecryptBlock(key, EncryptBlock(key, block)), block);
  }
}

TEST(Crypto, Rijndael256PadsChainsAndRefusesDamage) {
  const std::string key(32, 'k');
  const std::string iv(32, 'i');
  for (const std::size_t length : {0, 31, 32, 100}) {
    const std::string plain(length, 'p');
    const std::string cipher = Rijndael256Encrypt(key, iv, plain);
    EXPECT_EQ(cipher.size(), length / 32 * 32 + 32);
    EXPECT_EQ(Rijndael256Decrypt(key, iv, cipher), plain);
  }
  const std::string cipher = Rijndael256Encrypt(key, iv, std::string(64, 'p'));
  EXPECT_NE(cipher.substr(0, 32), cipher.substr(32, 32));
  EXPECT_THROW(Rijndael256Decrypt(iv, iv, cipher), CryptoError);
  EXPECT_THROW(Rijndael256Decrypt(key, iv, cipher.substr(1)), CryptoError);
  EXPECT_THROW(Rijndael256Decrypt(key, iv, ""), CryptoError);
}

TEST(Crypto, RsaKeysSurviveTheirBlobAndPem) {
  struct Kind {
    int bits;
    int primes;
    const char* blobStart;
  };
  for (const Kind kind : {Kind{1024, 2, "0602000000a40000525341310004000001000100"},
                          Kind{2048, 3, "0602000000a40000525341310008000001000100"}}) {
    SCOPED_TRACE(kind.primes);
    const RsaKey pair =
        RsaKey::FromPrivatePem(RsaKey::Generate(kind.bits, kind.primes).ToPrivatePem());
    const std::string blob = pair.ToPublicBlob();
    EXPECT_EQ(ToHex(blob.substr(0, 20)), kind.blobStart);

    const RsaKey open = RsaKey::FromPublicBlob(blob);
    EXPECT_EQ(pair.Decrypt(open.Encrypt("secret")), "secret");
    EXPECT_TRUE(open.VerifySha256("receipt", pair.SignSha256("receipt")));
    EXPECT_FALSE(open.VerifySha256("forged", pair.SignSha256("receipt")));
    const std::string longest(kind.bits / 8 - 11, 'x');
    EXPECT_EQ(pair.Decrypt(open.Encrypt(longest)), longest);
    EXPECT_THROW(open.Encrypt(longest + 'x'), CryptoError);
    for (const std::size_t length : {0, 10, 20, 100}) {
      EXPECT_THROW(RsaKey::FromPublicBlob(blob.substr(0, length)), CryptoError);
    }
  }
  EXPECT_THROW(RsaKey::Generate(512, 3), CryptoError);
}

TEST(Encoding, MalformedInputIsRefused) {
  for (const std::size_t length : {0, 1, 2, 3, 100'000}) {
    const std::string bytes = RandomBytes(length);
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
  }
  for (const char* bad : {"QQ", "Q===", "QQ=Q", "Q!==", "QQ==QQ=="}) EXPECT_FALSE(FromBase64(bad));
  EXPECT_FALSE(FromHex("0g"));

  const std::string packed = Gzip(std::string(1 << 20, 'x'));
  EXPECT_FALSE(Gunzip(packed, 1000));
  EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
}

}  // namespace
}  // namespace platform::crypto
