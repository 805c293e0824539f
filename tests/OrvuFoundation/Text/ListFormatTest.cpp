/*
 * Checks list joining for zero to three or more items in two locales.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Text/ListFormat.h"

namespace orvu::text {
namespace {

TEST(ListFormat, JoinsItemsAsTheLocaleWritesLists) {
    struct Case {
        QStringList items;
        const char* locale;
        const char* expected;
    };
    // In en_US two items take no comma, while three or more take one before "and"; Polish joins
    // the last item with "i" and no comma.
    const Case cases[] = {
        {{}, "en_US", ""},
        {{"Ann"}, "en_US", "Ann"},
        {{"Ann", "Bob"}, "en_US", "Ann and Bob"},
        {{"title", "date and time", "location"}, "en_US", "title, date and time, and location"},
        {{"Ann", "Bob", "Cy"}, "pl_PL", "Ann, Bob i Cy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatList(c.items, QString::fromLatin1(c.locale)).toStdString(), c.expected) << c.locale;
}

}  // namespace
}  // namespace orvu::text
