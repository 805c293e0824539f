// The desktop's reduce-motion choice from a settings portal on a private bus
// (its standard key and what GNOME's and KDE's backends carry) and from
// kdeglobals where no portal gives KDE's factor, each followed live.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include "OrvuDesktop/DesktopReduceMotion.h"
#include "Support/Coro.h"
#include "Support/FakeSettingsPortal.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {
namespace {

using Reader = DesktopReduceMotion;

// GoogleTest builds a new fixture for each test, so bus, portal and folder start empty every time.
// The portal object exists from the start but is on no bus until a test calls serve(), which lets
// a test begin with no portal at all.
class DesktopReduceMotionTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so a bus or folder that could not
    // be made is not mistaken for a wrong choice by the reader.
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        m_client = m_bus.connect();
        ASSERT_TRUE(m_client.isConnected());
        ASSERT_TRUE(m_folder.isValid());
    }

    QString kdeGlobals() const { return m_folder.filePath(QStringLiteral("kdeglobals")); }
    // As KDE writes it: whole, renamed into place.
    void writeKdeGlobals(const QByteArray& kdeGroup) {
        // QSaveFile writes to a temporary file and commit() renames it over the old one. The
        // reader therefore sees the path pointing to a new file, not the old one edited, and its
        // watching has to survive that.
        QSaveFile file(kdeGlobals());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The caller's lines land inside the [KDE] group, behind an unrelated group, and bring
        // their own line break.
        file.write("[General]\nColorScheme=BreezeLight\n\n[KDE]\n" + kdeGroup);
        ASSERT_TRUE(file.commit());
    }

    // Declared first and so destroyed last: the portal and the client connection go before the bus
    // they use.
    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    // QDBusConnection has no default constructor, so this placeholder stands until SetUp() assigns
    // the real one.
    QDBusConnection m_client{QString()};
    test::FakeSettingsPortal m_portal;
    QTemporaryDir m_folder;
};

TEST_F(DesktopReduceMotionTest, AnyOfThePortalsKeysAsksForLessMotion) {
    struct Row {
        const char* label;
        QString nameSpace;
        QString key;
        QVariant value;
        bool reduced;
    };
    // The two desktop keys run opposite to the standard one: GNOME's false and KDE's 0 ask for
    // less motion, as the standard 1 does. A standard value such as 7 counts as no wish, and a
    // factor of 0.5 is merely faster, not reduced.
    const Row rows[] = {
        {"standard 1", Reader::kAppearanceNamespace, Reader::kReducedMotionKey, QVariant(uint(1)), true},
        {"standard 0", Reader::kAppearanceNamespace, Reader::kReducedMotionKey, QVariant(uint(0)), false},
        {"standard unknown", Reader::kAppearanceNamespace, Reader::kReducedMotionKey, QVariant(uint(7)),
         false},
        {"GNOME off", Reader::kGnomeInterfaceNamespace, Reader::kGnomeAnimationsKey, QVariant(false), true},
        {"GNOME on", Reader::kGnomeInterfaceNamespace, Reader::kGnomeAnimationsKey, QVariant(true), false},
        {"KDE 0", Reader::kKdeGlobalsNamespace, Reader::kKdeAnimationFactorKey, QVariant(0.0), true},
        {"KDE 0 as text", Reader::kKdeGlobalsNamespace, Reader::kKdeAnimationFactorKey,
         QVariant(QStringLiteral("0")), true},
        {"KDE 0.5", Reader::kKdeGlobalsNamespace, Reader::kKdeAnimationFactorKey, QVariant(0.5), false},
    };
    ASSERT_TRUE(m_portal.serve(m_bus.connect()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        m_portal.set(row.nameSpace, row.key, row.value);
        // Built after the value is set, so this checks the first read and not the following of
        // changes.
        const Reader reader(m_client, QString());
        EXPECT_EQ(reader.isReduced(), row.reduced);
        // Each row's key stays for the next reader: put it back to "motion".
        m_portal.set(row.nameSpace, row.key,
                     row.key == Reader::kGnomeAnimationsKey      ? QVariant(true)
                     : row.key == Reader::kKdeAnimationFactorKey ? QVariant(1.0)
                                                                 : QVariant(uint(0)));
    }
    // A portal that knows none of the keys, and no portal at all: motion.
    EXPECT_FALSE(Reader(m_client, QString()).isReduced());
    m_portal.stop();
    EXPECT_FALSE(Reader(m_client, QString()).isReduced());
}

TEST_F(DesktopReduceMotionTest, FollowsEachKeysChangeAndTellsOnlyChanges) {
    m_portal.set(Reader::kAppearanceNamespace, Reader::kReducedMotionKey, uint(0));
    ASSERT_TRUE(m_portal.serve(m_bus.connect()));
    Reader reader(m_client, QString());
    ASSERT_FALSE(reader.isReduced());
    // Spied on from here, after the starting state is known, so later flips alone are counted.
    QSignalSpy changes(&reader, &Reader::isReducedChanged);

    m_portal.set(Reader::kAppearanceNamespace, Reader::kReducedMotionKey, uint(1));
    ASSERT_TRUE(test::spinUntil([&] { return reader.isReduced(); }));
    // GNOME's key turning animations off as well changes nothing more.
    m_portal.set(Reader::kGnomeInterfaceNamespace, Reader::kGnomeAnimationsKey, false);
    m_portal.set(Reader::kAppearanceNamespace, Reader::kReducedMotionKey, uint(0));
    // The expected result is that nothing changes, so waiting for a condition would prove nothing.
    // Settling the bus first gives both signals time to arrive; then the standard key says 0 and
    // GNOME's false alone keeps the answer true.
    ASSERT_TRUE(m_bus.settle());
    EXPECT_TRUE(reader.isReduced()) << "GNOME still asks for less motion";
    m_portal.set(Reader::kGnomeInterfaceNamespace, Reader::kGnomeAnimationsKey, true);
    ASSERT_TRUE(test::spinUntil([&] { return !reader.isReduced(); }));
    m_portal.set(Reader::kKdeGlobalsNamespace, Reader::kKdeAnimationFactorKey, 0.0);
    ASSERT_TRUE(test::spinUntil([&] { return reader.isReduced(); }));
    // Another setting of the portal: no change.
    m_portal.set(Reader::kAppearanceNamespace, QStringLiteral("color-scheme"), uint(1));
    ASSERT_TRUE(m_bus.settle());
    // Six values were set since the spy began, but the combined answer flipped three times: on by
    // the standard key, off once GNOME's key was back, on by KDE's factor.
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(0).at(0).toBool(), true);
    EXPECT_EQ(changes.at(1).at(0).toBool(), false);
    EXPECT_EQ(changes.at(2).at(0).toBool(), true);
}

TEST_F(DesktopReduceMotionTest, WithoutAPortalKdeGlobalsDecidesAndIsFollowed) {
    writeKdeGlobals("AnimationDurationFactor=0\n");
    Reader reader(m_client, kdeGlobals());
    EXPECT_TRUE(reader.isReduced());
    EXPECT_EQ(reader.kdeAnimationFactor(), 0.0);
    QSignalSpy changes(&reader, &Reader::isReducedChanged);

    writeKdeGlobals("AnimationDurationFactor=0.5\n");
    ASSERT_TRUE(test::spinUntil([&] { return !reader.isReduced(); }));
    // A file without the key: KDE's default speed.
    writeKdeGlobals("SingleClick=false\n");
    // Waits on the factor, because isReduced() is already false from 0.5 and would end the wait
    // before the new file was read.
    ASSERT_TRUE(test::spinUntil([&] { return !reader.kdeAnimationFactor().has_value(); }));
    EXPECT_FALSE(reader.isReduced());
    writeKdeGlobals("AnimationDurationFactor=0\n");
    ASSERT_TRUE(test::spinUntil([&] { return reader.isReduced(); }));
    // A removed file counts like one without the key. This is the third flip after the start at 0:
    // false at 0.5, true at 0, false now.
    QFile::remove(kdeGlobals());
    ASSERT_TRUE(test::spinUntil([&] { return !reader.isReduced(); }));
    EXPECT_EQ(changes.size(), 3);

    // The portal's own copy of the factor wins over the file.
    writeKdeGlobals("AnimationDurationFactor=0\n");
    // File and portal disagree on purpose, 0 against 1.0, so the answer shows which of them was
    // used.
    m_portal.set(Reader::kKdeGlobalsNamespace, Reader::kKdeAnimationFactorKey, 1.0);
    ASSERT_TRUE(m_portal.serve(m_bus.connect()));
    EXPECT_FALSE(Reader(m_client, kdeGlobals()).isReduced());
}

}  // namespace
}  // namespace orvu
