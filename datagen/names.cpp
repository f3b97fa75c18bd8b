/*
 * Finds the name pool of a culture and converts name text. The lookup asks three regional
 * functions in turn and takes the first non-null answer, throwing when none has the culture. Pool
 * text is UTF-8, so to_latin1 must run before the other two helpers, which treat each byte as one
 * character.
 */
#include <stdexcept>

#include "datagen/names.h"

namespace datagen {

const NamePool& name_pool(Culture c)
{
    if (const NamePool* p = europe_pool(c))
        return *p;
    if (const NamePool* p = east_europe_pool(c))
        return *p;
    if (const NamePool* p = world_pool(c))
        return *p;
    throw std::runtime_error("no name pool for culture " + std::to_string(int(c)));
}

std::string to_latin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        // Latin-1 above 127 is exactly the two-byte sequences C2 and C3.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const unsigned char d = static_cast<unsigned char>(utf8[i + 1]);
            if ((d & 0xC0) == 0x80) {
                // C3 A9 gives 0xC0 | 0x29 = 0xE9, the letter é.
                out += char(((c & 0x03) << 6) | (d & 0x3F));
                ++i;
                continue;
            }
        }
        throw std::runtime_error("text outside Latin-1: " + std::string(utf8));
    }
    return out;
}

// Spaces, hyphens and other signs are dropped, so the result is for comparing, not for display:
// Ben-Haim becomes BENHAIM, and byte 0xE9 picks base[41], an E.
std::string fold_for_compare(std::string_view latin1)
{
    // Latin-1 192..255 without their accents; × and ÷ fold to nothing.
    static constexpr char base[] = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO OUUUUYTY";
    std::string out;
    for (unsigned char c : latin1) {
        if (c >= 'a' && c <= 'z')
            out += char(c - 32);
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += char(c);
        else if (c >= 192 && base[c - 192] != ' ')
            out += base[c - 192];
    }
    return out;
}

std::string upper_latin1(std::string_view latin1)
{
    std::string out(latin1);
    for (char& ch : out) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || c >= 224)
            ch = char(c - 32);
    }
    return out;
}

}  // namespace datagen
