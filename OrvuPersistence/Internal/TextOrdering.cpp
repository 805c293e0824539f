/*
 * Three-way comparisons that return -1, 0 or 1 for two texts or two stored values. compareValues
 * ranks the kinds first and looks at contents only within one rank, handing texts to one of the
 * two text orders. The name order falls back on the code-point order when it finds no difference,
 * so texts that differ only in case or leading zeros still get a fixed order.
 */
#include "OrvuPersistence/Internal/TextOrdering.h"

#include <QtCore/QString>

#include <cstring>

namespace orvu::persistence {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int sign(qsizetype v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

int typeRank(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null: return 0;
    case Value::Kind::Bool:
    case Value::Kind::Integer:
    case Value::Kind::Double:
    case Value::Kind::Date: return 1;
    case Value::Kind::Text: return 2;
    case Value::Kind::Data: return 3;
    }
    return 0;
}

}  // namespace

int compareCodePoints(QStringView a, QStringView b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Surrogate pairs are joined before comparing, because raw UTF-16 units sort differently:
        // U+1F600 starts with 0xD83D, below U+FF5E, yet its code point is the larger.
        const char32_t ca = a.at(i).isHighSurrogate() && i + 1 < a.size()
                                ? QChar::surrogateToUcs4(a.at(i), a.at(i + 1))
                                : a.at(i).unicode();
        const char32_t cb = b.at(j).isHighSurrogate() && j + 1 < b.size()
                                ? QChar::surrogateToUcs4(b.at(j), b.at(j + 1))
                                : b.at(j).unicode();
        if (ca != cb) return ca < cb ? -1 : 1;
        i += ca > 0xFFFF ? 2 : 1;
        j += cb > 0xFFFF ? 2 : 1;
    }
    return sign((a.size() - i) - (b.size() - j));
}

int compareLocalizedStandard(QStringView a, QStringView b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a.at(i)) && isDigit(b.at(j))) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isDigit(a.at(ei))) ++ei;
            while (ej < b.size() && isDigit(b.at(ej))) ++ej;
            // The last digit of a run stays, so "000" shrinks to "0" and not to nothing.
            qsizetype si = i, sj = j;  // skip leading zeros
            while (si + 1 < ei && a.at(si) == u'0') ++si;
            while (sj + 1 < ej && b.at(sj) == u'0') ++sj;
            // Without leading zeros the longer run is the larger number, so nothing is converted
            // and a long run cannot overflow: "img9" sorts before "img10" because one digit is
            // fewer than two.
            if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a.at(si + k) != b.at(sj + k)) return a.at(si + k) < b.at(sj + k) ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char16_t ca = a.at(i).toCaseFolded().unicode();
        const char16_t cb = b.at(j).toCaseFolded().unicode();
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
    // "a02" and "a2" both get here; '0' is below '2', so "a02" comes first.
    return compareCodePoints(a, b);
}

int compareValues(const Value& a, const Value& b, bool standardText) {
    const int rankA = typeRank(a.kind()), rankB = typeRank(b.kind());
    if (rankA != rankB) return rankA < rankB ? -1 : 1;
    switch (rankA) {
    case 0: return 0;
    case 1: {
        const bool integral = (a.kind() == Value::Kind::Integer || a.kind() == Value::Kind::Bool) &&
                              (b.kind() == Value::Kind::Integer || b.kind() == Value::Kind::Bool);
        // Whole numbers are not compared as doubles, which merge large neighbours:
        // 9007199254740993 and 9007199254740992 become the same double.
        if (integral) {
            const qint64 x = a.toInteger(), y = b.toInteger();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 2: {
        const QString x = a.toText(), y = b.toText();
        return standardText ? compareLocalizedStandard(x, y) : compareCodePoints(x, y);
    }
    default: {
        const QByteArray x = a.toData(), y = b.toData();
        // Bytes compare as unsigned over the common length; when one value is a prefix of the
        // other, the shorter comes first.
        const int c = std::memcmp(x.constData(), y.constData(), static_cast<size_t>(std::min(x.size(), y.size())));
        if (c != 0) return c < 0 ? -1 : 1;
        return sign(x.size() - y.size());
    }
    }
}

}  // namespace orvu::persistence
