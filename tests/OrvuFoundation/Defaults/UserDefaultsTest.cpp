#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "../Files/ScopedEnvironment.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

void writeRaw(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Records every `changed` key.
struct ChangeLog {
    explicit ChangeLog(UserDefaults& defaults) {
        QObject::connect(&defaults, &UserDefaults::changed, [this](const QString& key) { keys.append(key); });
    }
    QStringList take() { return std::exchange(keys, {}); }
    QStringList keys;
};

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_environment.set("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        m_environment.set("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ScopedEnvironment m_environment;
};

TEST_F(UserDefaultsTest, EveryTypeKeepsItsTypeAcrossARestart) {
    const QString file = path(QStringLiteral("prefs/types.json"));
    const QByteArray binary("\0\x01\xff bytes", 9);
    const Date when(790000000.125);
    const QVariantList nested{
        QVariant(true),        QVariant(qint64(3)),       QVariant(2.5),
        QStringLiteral("x/y"), QVariant::fromValue(when), QVariant(QVariantList{QVariant(qint64(1))})};
    const QVariantMap dictionary{{QStringLiteral("list"), nested},
                                 {QStringLiteral("data"), binary},
                                 {QStringLiteral("empty"), QVariantMap()}};
    struct Case {
        QString key;
        QVariant value;
    };
    const Case cases[] = {
        {QStringLiteral("bool"), true},
        {QStringLiteral("integer"), qint64(-9007199254740993)},  // not exact as a double
        {QStringLiteral("integralDouble"), 12.0},
        {QStringLiteral("double"), 0.1},
        {QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN()},
        {QStringLiteral("infinity"), -std::numeric_limits<double>::infinity()},
        {QStringLiteral("text"), QStringLiteral("zażółć \"quoted\"\n")},
        {QStringLiteral("emptyText"), QString(QLatin1String(""))},
        {QStringLiteral("data"), binary},
        {QStringLiteral("date"), QVariant::fromValue(when)},
        {QStringLiteral("array"), nested},
        {QStringLiteral("dictionary"), dictionary},
        {QStringLiteral("dotted.key.v1 ünïcode"), qint64(1)},
    };
    {
        auto defaults = UserDefaults::atPath(file);
        for (const auto& c : cases) ASSERT_TRUE(defaults->set(c.key, c.value)) << c.key.toStdString();
    }
    // The only owner is gone, so this reads the file afresh.
    auto reloaded = UserDefaults::atPath(file);
    EXPECT_EQ(reloaded->snapshot().size(), static_cast<qsizetype>(std::size(cases)));
    for (const auto& c : cases) {
        const QVariant read = reloaded->object(c.key);
        EXPECT_EQ(read.metaType(), c.value.metaType()) << c.key.toStdString();
        if (c.value.metaType().id() == QMetaType::Double && std::isnan(c.value.toDouble())) {
            EXPECT_TRUE(std::isnan(read.toDouble()));
        } else if (c.value.metaType() != QMetaType::fromType<Date>()) {
            EXPECT_EQ(read, c.value) << c.key.toStdString();
        }
    }
    EXPECT_EQ(reloaded->date(QStringLiteral("date")), when);
    EXPECT_EQ(reloaded->integer(QStringLiteral("integer")), -9007199254740993);
    EXPECT_EQ(reloaded->data(QStringLiteral("data")), binary);
    const auto readList = reloaded->array(QStringLiteral("array"));
    ASSERT_TRUE(readList.has_value());
    EXPECT_EQ(readList->at(4).value<Date>(), when);
    EXPECT_EQ(reloaded->dictionary(QStringLiteral("dictionary"))->value(QStringLiteral("data")).toByteArray(),
              binary);
}

TEST_F(UserDefaultsTest, SuitesLiveInTheirXdgFilesWrittenPrivately) {
    auto demo = UserDefaults::suite(QStringLiteral("demo"));
    EXPECT_EQ(demo->filePath(), path(QStringLiteral("config/orvu/demo.json")));
    EXPECT_EQ(UserDefaults::suite(QStringLiteral("demo")), demo);  // one object per file

    demo->set(QStringLiteral("orvu.demo.enabled"), true);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(demo->filePath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("config/orvu"))).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(contents(demo->filePath()),
              QByteArray(R"({"values":{"orvu.demo.enabled":{"type":"bool","value":true}},"version":1})"));
    EXPECT_EQ(entries(path(QStringLiteral("config/orvu"))), QStringList{QStringLiteral("demo.json")});

    for (const QString& name : {QString(), QStringLiteral("../escape"), QStringLiteral(".hidden"),
                                QStringLiteral("a/b"), QStringLiteral("spaced name")})
        EXPECT_THROW(UserDefaults::suite(name), std::invalid_argument) << name.toStdString();

    EXPECT_TRUE(UserDefaults::standard()->filePath().endsWith(QStringLiteral("/orvu/standard.json")));
    EXPECT_TRUE(UserDefaults::appGroup()->filePath().endsWith(QStringLiteral("/orvu/shared/group.json")));
}

TEST_F(UserDefaultsTest, TestsCanReplaceTheProcessWideSuites) {
    auto fileStandard = UserDefaults::standard();
    auto memory = UserDefaults::inMemory();
    UserDefaults::setStandardForTesting(memory);
    UserDefaults::setAppGroupForTesting(memory);
    EXPECT_EQ(UserDefaults::standard(), memory);
    EXPECT_EQ(UserDefaults::appGroup(), memory);
    memory->set(QStringLiteral("k"), 1);
    EXPECT_TRUE(memory->filePath().isEmpty());
    EXPECT_EQ(memory->integer(QStringLiteral("k")), 1);
    UserDefaults::setStandardForTesting(nullptr);
    UserDefaults::setAppGroupForTesting(nullptr);
    EXPECT_EQ(UserDefaults::standard(), fileStandard);
}

TEST_F(UserDefaultsTest, ChangedFiresOnlyWhenTheReadValueChanges) {
    auto defaults = UserDefaults::inMemory();
    ChangeLog log(*defaults);
    const QString k = QStringLiteral("k");
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    };
    const Step steps[] = {
        {"first write", [&] { defaults->set(k, 5); }, {k}},
        {"same value", [&] { defaults->set(k, 5); }, {}},
        {"same value, other integer type", [&] { defaults->set(k, qint64(5)); }, {}},
        {"same number as a double", [&] { defaults->set(k, 5.0); }, {k}},
        {"list",
         [&] {
             defaults->set(k, QVariantList{1, QStringLiteral("a")});
         },
         {k}},
        {"equal list",
         [&] {
             defaults->set(k, QVariantList{qint64(1), QStringLiteral("a")});
         },
         {}},
        {"nan", [&] { defaults->set(k, std::nan("")); }, {k}},
        {"nan again", [&] { defaults->set(k, std::nan("")); }, {}},
        {"remove", [&] { defaults->remove(k); }, {k}},
        {"remove absent", [&] { defaults->remove(k); }, {}},
        {"register default",
         [&] {
             defaults->registerDefaults({{k, 7}});
         },
         {k}},
        {"set the default's value", [&] { defaults->set(k, 7); }, {}},
        {"remove back to the default", [&] { defaults->remove(k); }, {}},
        {"register the same default",
         [&] {
             defaults->registerDefaults({{k, 7}});
         },
         {}},
        {"invalid value removes",
         [&] {
             defaults->set(k, 8);
             defaults->set(k, QVariant());
         },
         {k, k}},
    };
    QStringList posted;
    auto token = NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(UserDefaults::kDidChangeNotification),
        [&](const Notification& n) { posted << n.userInfo.value(QStringLiteral("key")).toString(); });
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(log.take(), step.expected) << step.what;
        EXPECT_EQ(std::exchange(posted, {}), step.expected) << step.what;
    }
}

TEST_F(UserDefaultsTest, AnUnchangedRewriteDoesNotTouchTheFile) {
    const QString file = path(QStringLiteral("rewrite.json"));
    auto defaults = UserDefaults::atPath(file);
    defaults->set(QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_TRUE(QFile::remove(file));
    defaults->set(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(QFile::exists(file));
    defaults->set(QStringLiteral("k"), QStringLiteral("w"));
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAnswerUnsetKeysAndAreNeverSaved) {
    const QString file = path(QStringLiteral("registered.json"));
    auto defaults = UserDefaults::atPath(file);
    defaults->registerDefaults(
        {{QStringLiteral("fallback"), QStringLiteral("registered")},
         {QStringLiteral("overridden"), 1},
         {QStringLiteral("unsupported"), QUrl(QStringLiteral("https://example.com"))}});
    defaults->set(QStringLiteral("overridden"), 2);

    EXPECT_EQ(defaults->string(QStringLiteral("fallback")), QStringLiteral("registered"));
    EXPECT_EQ(defaults->integer(QStringLiteral("overridden")), 2);
    EXPECT_TRUE(defaults->contains(QStringLiteral("fallback")));
    EXPECT_FALSE(defaults->contains(QStringLiteral("unsupported")));
    EXPECT_EQ(defaults->snapshot().keys(), QStringList{QStringLiteral("overridden")});
    defaults->remove(QStringLiteral("overridden"));
    EXPECT_EQ(defaults->integer(QStringLiteral("overridden")), 1);

    EXPECT_FALSE(contents(file).contains("registered"));
}

TEST_F(UserDefaultsTest, UnsupportedValuesAreRefusedWithoutAnyChange) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("k"), 1);
    ChangeLog log(*defaults);
    const QVariant cases[] = {
        QUrl(QStringLiteral("https://example.com")),
        QVariantList{1, QUrl(QStringLiteral("https://example.com"))},
        QVariantMap{{QStringLiteral("bad"), QVariantList{QVariant()}}},
        QVariant(std::numeric_limits<quint64>::max()),
        QDateTime(),
    };
    for (const auto& value : cases) {
        EXPECT_FALSE(defaults->set(QStringLiteral("k"), value)) << value.typeName();
        EXPECT_EQ(defaults->integer(QStringLiteral("k")), 1);
    }
    EXPECT_TRUE(log.keys.isEmpty());

    // Convertible types are stored in their canonical form.
    const QDateTime utc(QDate(2001, 1, 2), QTime(0, 0, 1, 500), Qt::UTC);
    defaults->set(QStringLiteral("when"), utc);
    EXPECT_EQ(defaults->date(QStringLiteral("when")), Date(86401.5));
    defaults->set(QStringLiteral("names"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(defaults->stringArray(QStringLiteral("names")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    defaults->set(QStringLiteral("minutes"), QVariant::fromValue(QList<int>{10, 60}));
    EXPECT_EQ(defaults->array(QStringLiteral("minutes")), (QVariantList{qint64(10), qint64(60)}));
}

TEST_F(UserDefaultsTest, TypedReadsAreStrictAndLenientReadsConvertLikeThePlatform) {
    auto defaults = UserDefaults::inMemory();
    struct Case {
        QVariant stored;
        std::optional<qint64> integer;
        std::optional<double> dbl;
        bool boolValue;
        qint64 integerValue;
        double doubleValue;
    };
    const Case cases[] = {
        {QVariant(), std::nullopt, std::nullopt, false, 0, 0.0},
        {true, std::nullopt, std::nullopt, true, 1, 1.0},
        {12, 12, 12.0, true, 12, 12.0},
        {0, 0, 0.0, false, 0, 0.0},
        {12.0, 12, 12.0, true, 12, 12.0},
        {-12.7, std::nullopt, -12.7, true, -12, -12.7},
        {1e300, std::nullopt, 1e300, true, std::numeric_limits<qint64>::max(), 1e300},
        {QStringLiteral("  42abc"), std::nullopt, std::nullopt, true, 42, 42.0},
        {QStringLiteral("-3.5e1"), std::nullopt, std::nullopt, true, -3, -35.0},
        {QStringLiteral("YES"), std::nullopt, std::nullopt, true, 0, 0.0},
        {QStringLiteral("true"), std::nullopt, std::nullopt, true, 0, 0.0},
        {QStringLiteral("no"), std::nullopt, std::nullopt, false, 0, 0.0},
        {QStringLiteral("007"), std::nullopt, std::nullopt, true, 7, 7.0},
        {QStringLiteral("99999999999999999999"), std::nullopt, std::nullopt, true,
         std::numeric_limits<qint64>::max(), 1e20},
        {QVariantList{1}, std::nullopt, std::nullopt, false, 0, 0.0},
    };
    const QString k = QStringLiteral("k");
    for (const auto& c : cases) {
        defaults->set(k, c.stored);
        const std::string what = c.stored.toString().toStdString() + " (" +
                                 (c.stored.typeName() ? c.stored.typeName() : "none") + ")";
        EXPECT_EQ(defaults->integer(k), c.integer) << what;
        EXPECT_EQ(defaults->dbl(k), c.dbl) << what;
        EXPECT_EQ(defaults->boolValue(k), c.boolValue) << what;
        EXPECT_EQ(defaults->integerValue(k), c.integerValue) << what;
        EXPECT_EQ(defaults->doubleValue(k), c.doubleValue) << what;
    }

    defaults->set(k, QStringLiteral("text"));
    EXPECT_EQ(defaults->boolean(k), std::nullopt);
    EXPECT_EQ(defaults->data(k), std::nullopt);
    EXPECT_EQ(defaults->date(k), std::nullopt);
    EXPECT_EQ(defaults->array(k), std::nullopt);
    EXPECT_EQ(defaults->dictionary(k), std::nullopt);
    defaults->set(k, QVariantList{QStringLiteral("a"), 1});
    EXPECT_EQ(defaults->stringArray(k), std::nullopt);
    EXPECT_EQ(defaults->integerArray(k), std::nullopt);
    defaults->set(k, QVariantList{10, 60.0, qint64(-5)});
    EXPECT_EQ(defaults->integerArray(k), (QList<qint64>{10, 60, -5}));
    defaults->set(k, QByteArray("bytes"));
    EXPECT_EQ(defaults->string(k), std::nullopt);
}

TEST_F(UserDefaultsTest, ADamagedFileIsSetAsideAndNeverCrashes) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QVariantMap kept;
    };
    const Case cases[] = {
        {"not JSON", "{\"values\":{\"k\":", {}},
        {"empty file", "", {}},
        {"not an object", "[1,2]", {}},
        {"values not an object", R"({"values":[],"version":1})", {}},
        {"unknown version", R"({"values":{},"version":99})", {}},
        {"one unreadable entry",
         R"({"values":{"good":{"type":"integer","value":4},"bad":{"type":"integer","value":"4"},)"
         R"("alsoBad":{"type":"data","value":"***"}},"version":1})",
         {{QStringLiteral("good"), qint64(4)}}},
    };
    int index = 0;
    for (const auto& c : cases) {
        const QString folder = path(QStringLiteral("damaged%1").arg(index++));
        const QString file = folder + QStringLiteral("/prefs.json");
        writeRaw(file, c.bytes);

        auto defaults = UserDefaults::atPath(file);
        EXPECT_EQ(defaults->snapshot(), c.kept) << c.what;

        // The damaged bytes are kept beside the file under a dated name.
        const QStringList names = entries(folder);
        QStringList aside = names.filter(QStringLiteral("prefs.json.corrupt-"));
        ASSERT_EQ(aside.size(), 1) << c.what;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^prefs\\.json\\.corrupt-\\d{8}T\\d{6}Z$"))
                        .match(aside.first())
                        .hasMatch())
            << aside.first().toStdString();
        EXPECT_EQ(contents(folder + QLatin1Char('/') + aside.first()), c.bytes) << c.what;

        // What could be read is on disk again; new writes work.
        if (!c.kept.isEmpty()) {
            EXPECT_EQ(UserDefaults::atPath(file)->snapshot(), c.kept);
        }
        defaults->set(QStringLiteral("after"), 1);
        EXPECT_TRUE(json::tryParse(contents(file)).has_value()) << c.what;
    }
}

TEST_F(UserDefaultsTest, SettingAsideNeverOverwritesAnEarlierCopy) {
    const QString file = path(QStringLiteral("again/prefs.json"));
    for (int round = 0; round < 3; ++round) {
        writeRaw(file, "garbage " + QByteArray::number(round));
        // The same modification time each round, so the dated names collide.
        QFile stamped(file);
        ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stamped.setFileTime(QDateTime(QDate(2026, 2, 1), QTime(9, 30), Qt::UTC),
                                        QFileDevice::FileModificationTime));
        stamped.close();
        UserDefaults::atPath(file);
    }
    EXPECT_EQ(entries(path(QStringLiteral("again"))),
              (QStringList{QStringLiteral("prefs.json.corrupt-20260201T093000Z"),
                           QStringLiteral("prefs.json.corrupt-20260201T093000Z-2"),
                           QStringLiteral("prefs.json.corrupt-20260201T093000Z-3")}));
}

TEST_F(UserDefaultsTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // A folder where the file should be cannot be read as one (this holds for root too).
    const QString file = path(QStringLiteral("blocked.json"));
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
    auto defaults = UserDefaults::atPath(file);
    EXPECT_TRUE(defaults->set(QStringLiteral("k"), 1));
    EXPECT_EQ(defaults->integer(QStringLiteral("k")), 1);
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(entries(file), QStringList{QStringLiteral("inside")});
}

TEST_F(UserDefaultsTest, AFailedWriteKeepsTheValueAndALaterWriteSavesIt) {
    const QString folder = path(QStringLiteral("later"));
    writeRaw(folder, "a file where the folder belongs");
    const QString file = folder + QStringLiteral("/prefs.json");
    auto defaults = UserDefaults::atPath(file);
    ChangeLog log(*defaults);
    EXPECT_TRUE(defaults->set(QStringLiteral("first"), 1));
    EXPECT_EQ(defaults->integer(QStringLiteral("first")), 1);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("first")});

    ASSERT_TRUE(QFile::remove(folder));
    defaults->set(QStringLiteral("second"), 2);
    defaults.reset();
    const auto reread = UserDefaults::atPath(file)->snapshot();
    EXPECT_EQ(reread,
              (QVariantMap{{QStringLiteral("first"), qint64(1)}, {QStringLiteral("second"), qint64(2)}}));
}

TEST_F(UserDefaultsTest, OpeningASuiteRemovesOnlyItsOwnUnfinishedWrites) {
    const QString folder = path(QStringLiteral("killed"));
    const QString file = folder + QStringLiteral("/prefs.json");
    UserDefaults::atPath(file)->set(QStringLiteral("kept"), 1);
    // A writer killed between creating its temporary file and the rename.
    writeRaw(folder + QStringLiteral("/.prefs.json.tmp-Ab3xZ9"), R"({"values":{"kept":{"type":"integer",)");
    const QStringList others = {
        QStringLiteral(".prefs.json.tmp-Ab3xZ"),    // not six characters
        QStringLiteral(".prefs.json.tmp-Ab3xZ9x"),  // more than six
        QStringLiteral(".prefs.json.tmp-Ab3x_9"),   // not a letter or digit
        QStringLiteral("prefs.json.tmp-Ab3xZ9"),    // no leading dot
        QStringLiteral(".other.json.tmp-Ab3xZ9"),   // another suite's
        QStringLiteral("prefs.json.corrupt-20260201T093000Z"),
    };
    for (const QString& name : others) writeRaw(folder + QLatin1Char('/') + name, "x");

    const auto defaults = UserDefaults::atPath(file);
    EXPECT_EQ(defaults->integer(QStringLiteral("kept")), 1);
    QStringList expected = others;
    expected.append(QStringLiteral("prefs.json"));
    expected.sort();
    QStringList left = entries(folder);
    left.sort();
    EXPECT_EQ(left, expected);
}

TEST_F(UserDefaultsTest, ReloadSeesAnotherWriterAndSignalsTheDifferences) {
    const QString file = path(QStringLiteral("shared/group.json"));
    auto defaults = UserDefaults::atPath(file);
    defaults->set(QStringLiteral("same"), 1);
    defaults->set(QStringLiteral("edited"), 1);
    defaults->set(QStringLiteral("removed"), 1);
    ChangeLog log(*defaults);

    // Another program replaces the file.
    AtomicFile::write(
        file, R"({"values":{"same":{"type":"integer","value":1},)"
              R"("edited":{"type":"integer","value":2},"added":{"type":"bool","value":false}},"version":1})");
    defaults->reload();
    EXPECT_EQ(defaults->snapshot(), (QVariantMap{{QStringLiteral("same"), qint64(1)},
                                                 {QStringLiteral("edited"), qint64(2)},
                                                 {QStringLiteral("added"), false}}));
    QStringList changed = log.take();
    changed.sort();
    EXPECT_EQ(changed,
              (QStringList{QStringLiteral("added"), QStringLiteral("edited"), QStringLiteral("removed")}));
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing) {
    const QString file = path(QStringLiteral("threads.json"));
    auto defaults = UserDefaults::atPath(file);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([defaults, t] {
            for (int i = 0; i < 8; ++i) {
                defaults->set(QStringLiteral("t%1.k%2").arg(t).arg(i), i);
                (void)defaults->snapshot();
            }
        });
    }
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(defaults->snapshot().size(), 32);
    defaults.reset();
    EXPECT_EQ(UserDefaults::atPath(file)->snapshot().size(), 32);
}

}  // namespace
}  // namespace orvu
