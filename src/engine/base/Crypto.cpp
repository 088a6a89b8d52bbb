#include "engine/base/Crypto.h"

#include "engine/base/Guard.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>

namespace vx {
namespace {

constexpr qsizetype KEY_SIZE = 16;
constexpr qsizetype BLOCK_SIZE = 8;

const unsigned char* asUnsigned(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

QString md5Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray encryptTripleDes(QByteArrayView plain, QByteArrayView key) {
    if (key.size() != KEY_SIZE)
        throw Error("a Triple-DES key must have 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    QByteArray cipher(plain.size() + BLOCK_SIZE, Qt::Uninitialized);
    auto* output = reinterpret_cast<unsigned char*>(cipher.data());
    int bodySize = 0;
    int lastBlockSize = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, asUnsigned(key), nullptr) != 1 ||
        EVP_EncryptUpdate(context.get(), output, &bodySize, asUnsigned(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), output + bodySize, &lastBlockSize) != 1)
        throw Error("Triple-DES is not available");
    cipher.truncate(bodySize + lastBlockSize);
    return cipher;
}

} // namespace vx
