/*
 * Controls line breaks by inserting joiners between characters that must stay together. keep()
 * walks the text pair by pair, using the character tables above it, and plain() strips the joiners
 * again.
 */
#include "views/components/Phrases.h"

namespace {
constexpr QChar kJoiner(0x2060);

bool isWide(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF)    // radicals, punctuation, kana, ideographs
           || (c >= 0xF900 && c <= 0xFAFF) // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF) // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);
}

// A line may end after these.
bool endsPhrase(char32_t c)
{
    static const std::u32string marks = U"，。、；：！？）】」』》〉…—,.;:!?)";
    return marks.find(c) != std::u32string::npos;
}

// A line may start with these.
bool opensPhrase(char32_t c)
{
    static const std::u32string marks = U"（【「『《〈(";
    return marks.find(c) != std::u32string::npos;
}
} // namespace

QString Phrases::keep(const QString &text)
{
    // Stripping first keeps a second pass from doubling joiners; UCS-4 makes a character beyond
    // the 16-bit range one element instead of two.
    const QList<uint> chars = plain(text).toUcs4();
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype n = 0; n < chars.size(); ++n) {
        const char32_t c = chars.at(n);
        if (n > 0) {
            const char32_t before = chars.at(n - 1);
            const bool space = QChar::isSpace(before) || QChar::isSpace(c);
            // One wide neighbour is enough: in "AB中" a joiner goes between B and 中 but none
            // between A and B. In "稍后，再试" the place after "，" stays open.
            if (!space && (isWide(before) || isWide(c)) && !endsPhrase(before) && !opensPhrase(c))
                out += kJoiner;
        }
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString Phrases::plain(const QString &text)
{
    QString out = text;
    out.remove(kJoiner);
    return out;
}
