#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// MD5 and Triple-DES are weak by today's measure. They are here because the operators' servers speak them.

/// The MD5 digest as 32 lower-case hexadecimal digits.
QString md5Hex(QByteArrayView bytes);

/// Two-key Triple-DES in ECB mode with PKCS#7 padding. Throws unless the key has 16 bytes.
QByteArray encryptTripleDes(QByteArrayView plain, QByteArrayView key);

} // namespace vx
