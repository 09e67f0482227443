/*
 * Hashes the input in one pass and spells the digest as text, two digits per byte, high half
 * first: byte 0x0a becomes "0a".
 */
#include "platform/md5.h"

#include <md5.h>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : digest) {
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

} // namespace platform
