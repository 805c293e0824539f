#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

const QString kKey = FocusDeviceIdentity::kDefaultsKey;

TEST(FocusDeviceIdentity, FreshDefaultsGetOneUpperCaseUuidThatLasts) {
    QTemporaryDir dir;
    const QString path = dir.filePath("standard.json");
    QString first;
    {
        auto defaults = UserDefaults::atPath(path);
        const FocusDeviceIdentity identity = FocusDeviceIdentity::current("linux", *defaults);
        first = identity.id;
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                        .match(first)
                        .hasMatch())
            << first.toStdString();
        EXPECT_EQ(identity.platform, "linux");
        EXPECT_EQ(defaults->string(kKey), first);
        EXPECT_EQ(FocusDeviceIdentity::current("other", *defaults), (FocusDeviceIdentity{first, "other"}));
    }
    auto reopened = UserDefaults::atPath(path);
    EXPECT_EQ(FocusDeviceIdentity::current(FocusDeviceIdentity::kPlatform, *reopened).id, first);
}

TEST(FocusDeviceIdentity, AnEmptyValueIsReplacedAndAnyOtherKept) {
    struct Case {
        QString stored;
        bool kept;
    };
    for (const Case& c :
         {Case{"", false}, Case{"not-a-uuid", true}, Case{"e621e1f8-c36c-495a-93fc-0c247a3e6e5f", true}}) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(kKey, c.stored);
        const QString id = FocusDeviceIdentity::current("linux", *defaults).id;
        if (c.kept) {
            EXPECT_EQ(id, c.stored);
        } else {
            EXPECT_EQ(id.size(), 36);
            EXPECT_EQ(defaults->string(kKey), id);
        }
    }
}

}  // namespace
}  // namespace orvu
