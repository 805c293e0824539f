#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include "OrvuFoundation/Text/Uuid.h"

namespace orvu::text {
namespace {

TEST(Uuid, NewUuidsAreUpperCaseVersion4AndDistinct) {
    const QRegularExpression form("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString uuid = newUuidString();
        EXPECT_TRUE(form.match(uuid).hasMatch()) << uuid.toStdString();
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100);
}

}  // namespace
}  // namespace orvu::text
