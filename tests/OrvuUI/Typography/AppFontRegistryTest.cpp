/*
 * Checks that fonts are registered without touching the temporary folder, that missing families
 * fall back to the system one, and that font and palette lookups hold up under threads. A helper
 * redirects TMPDIR so that a test can list whatever appears there. Name lookups must tell a real
 * match from the substitute that Qt hands out for an unknown family, and themes and drawing code
 * rely on that answer.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>
#include <QtGui/QRawFont>
#include <latch>
#include <thread>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {
namespace {

// Points the process's temporary folder at a fresh, empty folder for the
// life of the fixture.
class RedirectedTempFolder {
public:
    // Members are initialised before the body runs, so the old value is read and the new folder
    // created before TMPDIR changes.
    RedirectedTempFolder() : m_saved(qgetenv("TMPDIR")), m_hadValue(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", m_folder.path().toLocal8Bit());
    }
    // qgetenv returns an empty array both for an unset and for an empty variable. The separate
    // flag lets an unset one be removed again and not left behind as empty.
    ~RedirectedTempFolder() {
        if (m_hadValue)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }
    QString path() const { return m_folder.path(); }
    QStringList entries() const {
        QStringList found;
        QDirIterator it(m_folder.path(),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) found.append(it.next());
        // QDirIterator promises no order, so sorting is what makes the result comparable with a
        // fixed list.
        found.sort();
        return found;
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
    bool m_hadValue;
};

// Gives an empty array when the resource cannot be opened, so a caller has to check for that
// before using the bytes.
QByteArray bundledRegularFace() {
    QFile file(QStringLiteral(":/orvu/fonts/Inter-Regular.otf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AppFontRegistry, RegisteringTheBundledFontsWritesNoFile) {
    RedirectedTempFolder temp;
    // Proves that the redirection took effect; otherwise an empty folder at the end would say
    // nothing. Canonical paths are compared because a temporary path may lead through a symbolic
    // link.
    ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(temp.path()).canonicalPath());
    AppFontRegistry registry;

    const QStringList families = registry.registerBundledFonts();

    EXPECT_TRUE(families.contains(AppFontRegistry::kSystemFamilyName)) << families.join(u',').toStdString();
    // Registering again must be harmless and return the same families.
    EXPECT_EQ(registry.registerBundledFonts(), families);
    EXPECT_EQ(registry.systemFamilyName(FontDesign::standard), AppFontRegistry::kSystemFamilyName);
    EXPECT_EQ(registry.resolvedName(AppFontFamily::googleSans), std::nullopt);
    EXPECT_EQ(temp.entries(), QStringList());
}

TEST(AppFontRegistry, FontFilesPlantedInTheTemporaryFolderAreNeverLoaded) {
    RedirectedTempFolder temp;
    // A real font whose family name no installed or bundled font has.
    QByteArray planted = bundledRegularFace();
    ASSERT_FALSE(planted.isEmpty());
    // The font file stores this name as big-endian UTF-16, a zero byte before each letter. The
    // explicit length is needed because the literal starts with a zero. Both names have five
    // letters, so the swap keeps all offsets and lengths in the file intact.
    const QByteArray interUtf16("\0I\0n\0t\0e\0r", 10);
    const QByteArray plantUtf16("\0P\0l\0a\0n\0t", 10);
    planted.replace(interUtf16, plantUtf16);
    // Confirms that the renamed data still loads as a font. If it did not, its absence later on
    // would prove nothing.
    ASSERT_EQ(QRawFont(planted, 12).familyName(), QStringLiteral("Plant"));
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("orvu-fonts")));
    const QString plantedPath = temp.path() + QStringLiteral("/orvu-fonts/GoogleSans-Regular.ttf");
    {
        // The scope closes the file, so the bytes are on disk before the registry is asked for
        // anything.
        QFile file(plantedPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(planted);
    }

    AppFontRegistry registry;
    registry.registerBundledFonts();
    EXPECT_EQ(registry.resolvedName(AppFontFamily::googleSans), std::nullopt);
    EXPECT_FALSE(AppFontFamilies::isAvailable(AppFontFamily::googleSans));
    const AppTheme theme = AppTheme::resolve(AppThemeID::nord, ColorScheme::dark, AppFontFamily::googleSans,
                                             AppTextScale::large);
    EXPECT_EQ(theme.typography.family, AppFontFamily::system);
    // The returned font is dropped on purpose: the call takes the drawing path, which also must
    // not load the planted file, before the family list is examined.
    AppTypography{AppFontFamily::googleSans, AppTextScale::large}.paintFont(13, QFont::Normal);

    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Plant")));
    EXPECT_EQ(AppFontRegistry::installedFontName(QStringLiteral("Plant")), std::nullopt);
    QFile file(plantedPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), planted);
    // Already in sorted order, since the folder's path is the beginning of the file's path. An
    // extra entry would mean that something had been written next to the planted file.
    QStringList expectedEntries{temp.path() + QStringLiteral("/orvu-fonts"), plantedPath};
    EXPECT_EQ(temp.entries(), expectedEntries);
}

TEST(AppFontRegistry, InstalledNamesMatchTrimmedAndIgnoringCaseButNeverASubstitute) {
    // Makes "Inter" available even where it is not installed, which the first two rows need.
    AppFontRegistry::shared().registerBundledFonts();
    struct Case {
        const char* name;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"Inter", QStringLiteral("Inter")},
        {"  inter \n", QStringLiteral("Inter")},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"Avenir Next", std::nullopt},
        {"No Such Family Orvu", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppFontRegistry::installedFontName(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST(AppFontRegistry, SubstitutedFamilyIsUnavailableAndResolvesToSystemKeepingTheScale) {
    for (AppFontFamily family : {AppFontFamily::avenirNext, AppFontFamily::helveticaNeue}) {
        const QString name = AppFontFamilies::displayName(family);
        // On a machine that has the family nothing would be substituted, so there is no fallback
        // to observe.
        if (QFontDatabase::families().contains(name, Qt::CaseInsensitive))
            GTEST_SKIP() << name.toStdString() << " is installed here";
        // The font configuration answers with another family rather than nothing.
        ASSERT_NE(QFontInfo(QFont(name)).family().compare(name, Qt::CaseInsensitive), 0);

        EXPECT_EQ(AppFontFamilies::resolvedFontName(family), std::nullopt);
        EXPECT_FALSE(AppFontFamilies::isAvailable(family));
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::catppuccin, ColorScheme::light, family, AppTextScale::huge);
        // Just the family is replaced; the huge text scale the caller chose must survive the
        // fallback.
        EXPECT_EQ(theme.typography, (AppTypography{AppFontFamily::system, AppTextScale::huge}));
        // Drawing code asking for the family directly gets the system family.
        EXPECT_EQ(AppTypography({family, AppTextScale::huge}).paintFont(15, QFont::Normal).family(),
                  AppFontRegistry::kSystemFamilyName);
    }
}

TEST(AppFontRegistry, ThreadsAskingAtOnceForOnePaletteAndOneCachedFontGetEqualValues) {
    constexpr int kThreads = 8;
    // A size no other test asks for, so the threads race for the first entry.
    const AppTypography typography{AppFontFamily::monospaced, AppTextScale::extraLarge};
    // The vectors have their full size before any thread starts, and each thread writes to its own
    // index, so no lock is needed and no element moves.
    std::vector<AppThemePalette> palettes(kThreads);
    std::vector<QFont> fonts(kThreads);
    std::vector<qreal> advances(kThreads);
    // The count must equal the number of threads: each arrives once and waits for the others, and
    // with fewer arrivals they would wait forever.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // `i` is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            palettes[i] = AppTheme::paletteFor(AppThemeID::everforest, ColorScheme::dark);
            fonts[i] = typography.paintFont(37, QFont::DemiBold);
            advances[i] = QFontMetricsF(fonts[i]).horizontalAdvance(QStringLiteral("Orvu 09:30"));
        });
    }
    // Joining makes the threads' writes visible here, so the slots may be read only after this
    // line.
    for (std::thread& thread : threads) thread.join();

    for (int i = 1; i < kThreads; ++i) {
        EXPECT_EQ(palettes[i], palettes[0]);
        EXPECT_EQ(fonts[i], fonts[0]);
        EXPECT_EQ(advances[i], advances[0]);
    }
    // A later call from this thread must also match, so the values agree with what callers get
    // after the race.
    EXPECT_EQ(palettes[0], AppTheme::paletteFor(AppThemeID::everforest, ColorScheme::dark));
    EXPECT_EQ(fonts[0], typography.paintFont(37, QFont::DemiBold));
    EXPECT_EQ(fonts[0].pixelSize(), 44);
}

}  // namespace
}  // namespace orvu
