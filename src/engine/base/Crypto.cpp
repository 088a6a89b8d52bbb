#include "engine/base/Crypto.h"

#include "engine/base/Guard.h"

#include <QCryptographicHash>
#include <QLibrary>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <memory>

namespace vx {
namespace {

constexpr qsizetype KEY_SIZE = 16;
constexpr qsizetype BLOCK_SIZE = 8;

const unsigned char* asUnsigned(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// OpenSSL's cipher functions, looked up in the library the first time that one is needed. Linked to the program,
/// the library would cost every start a few milliseconds before `main`, for a token that is only made after a login
/// and that Qt's own TLS would load the library for anyway.
struct Cipher {
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_des_ede_ecb) tripleDesEcb = nullptr;
    decltype(&EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&EVP_EncryptFinal_ex) encryptFinal = nullptr;

    bool isComplete() const {
        return newContext && freeContext && tripleDesEcb && encryptInit && encryptUpdate && encryptFinal;
    }
};

/// Loaded once, by whichever thread asks first; the library stays for the life of the process.
const Cipher& cipher() {
    static const Cipher functions = [] {
        QLibrary library("crypto", OPENSSL_VERSION_MAJOR);
        Cipher found;
        if (!library.load())
            return found;
        const auto resolve = [&library]<typename Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(library.resolve(name));
        };
        resolve(found.newContext, "EVP_CIPHER_CTX_new");
        resolve(found.freeContext, "EVP_CIPHER_CTX_free");
        resolve(found.tripleDesEcb, "EVP_des_ede_ecb");
        resolve(found.encryptInit, "EVP_EncryptInit_ex");
        resolve(found.encryptUpdate, "EVP_EncryptUpdate");
        resolve(found.encryptFinal, "EVP_EncryptFinal_ex");
        return found;
    }();
    return functions;
}

} // namespace

QString md5Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray encryptTripleDes(QByteArrayView plain, QByteArrayView key) {
    if (key.size() != KEY_SIZE)
        throw Error("a Triple-DES key must have 16 bytes");
    const Cipher& evp = cipher();
    if (!evp.isComplete())
        throw Error("Triple-DES is not available");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(evp.freeContext)> context(evp.newContext(), evp.freeContext);
    QByteArray cipher(plain.size() + BLOCK_SIZE, Qt::Uninitialized);
    auto* output = reinterpret_cast<unsigned char*>(cipher.data());
    const int plainSize = static_cast<int>(plain.size());
    int bodySize = 0;
    int lastBlockSize = 0;
    if (!context || evp.encryptInit(context.get(), evp.tripleDesEcb(), nullptr, asUnsigned(key), nullptr) != 1 ||
        evp.encryptUpdate(context.get(), output, &bodySize, asUnsigned(plain), plainSize) != 1 ||
        evp.encryptFinal(context.get(), output + bodySize, &lastBlockSize) != 1)
        throw Error("Triple-DES is not available");
    cipher.truncate(bodySize + lastBlockSize);
    return cipher;
}

} // namespace vx
