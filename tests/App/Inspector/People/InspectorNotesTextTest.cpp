// When the inspector reads a description as markup, and when as long.

#include <gtest/gtest.h>

#include "orvu_Calendar/Inspector/Sections/People/InspectorNotesText.h"

namespace orvu {
namespace {

TEST(InspectorNotesText, MarkupNeedsALetterSlashOrBangAfterTheBracket) {
    struct Case {
        const char* text;
        bool markup;
    };
    // An opening bracket alone is not enough: "<b" has no closing one. "x <a < 3 >" counts, since
    // a ">" follows "<a" later on, even past another "<". The letter must be ASCII, so "<é>" is
    // plain text.
    const Case cases[] = {
        {"one<br>two", true},   {"</p>", true}, {"<!-- note -->", true}, {"a < b and c > d", false},
        {"3<4 and 5>2", false}, {"<>", false},  {"<b", false},           {"x <a < 3 >", true},
        {"<é>", false},         {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InspectorNotesText::holdsMarkup(QString::fromUtf8(c.text)), c.markup) << c.text;
}

TEST(InspectorNotesText, LongMeansMoreThan240CharactersOrSixLineBreaks) {
    struct Case {
        const char* name;
        QString text;
        bool isLong;
    };
    // Both limits are exclusive on the short side: 240 characters and five breaks, which make six
    // lines, still pass as short. The mixed case has six different separators, one break each. A
    // flag is two code points of two UTF-16 units each, so 200 flags fill 800 QChars and are still
    // not long.
    const Case cases[] = {
        {"240 characters", QString(240, u'a'), false},
        {"241 characters", QString(241, u'a'), true},
        {"five line breaks", QStringLiteral("1\n2\n3\n4\n5\n6"), false},
        {"six line breaks", QStringLiteral("1\n2\n3\n4\n5\n6\n7"), true},
        {"CR LF counts once", QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6"), false},
        {"mixed separators",
         QStringLiteral("1\r2\v3\f4") + QChar(0x85) + QStringLiteral("5") + QChar(0x2028) +
             QStringLiteral("6") + QChar(0x2029) + QStringLiteral("7"),
         true},
        // 241 flags are 482 code units but 241 characters.
        {"241 flags", QString::fromUtf8("🇵🇱").repeated(241), true},
        {"200 flags", QString::fromUtf8("🇵🇱").repeated(200), false},
    };
    for (const Case& c : cases) EXPECT_EQ(InspectorNotesText::isLong(c.text), c.isLong) << c.name;
}

}  // namespace
}  // namespace orvu
