#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkAccessManager>
#include <QtTest/QTest>
#include <atomic>
#include <functional>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"

namespace orvu {
namespace {

// Runs the event loop until `done` holds (or a generous guard passes).
bool spinUntil(const std::function<bool()>& done) {
    QDeadlineTimer guard(test::scaledMs(10000));
    while (!done() && !guard.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Passes every search on without its cancellation, so an answer the card no
// longer wants still comes back to it.
class UncancelledSearch : public PlaceSearch {
public:
    explicit UncancelledSearch(std::shared_ptr<PlaceSearch> inner) : m_inner(std::move(inner)) {}
    bool isAvailable() const override { return m_inner->isAvailable(); }
    QCoro::Task<std::optional<Place>> geocode(QString text, CancellationToken) override {
        auto answer = co_await m_inner->geocode(std::move(text), {});
        ++answered;
        co_return answer;
    }
    std::atomic<int> answered{0};

private:
    std::shared_ptr<PlaceSearch> m_inner;
};

class EventLocationMapPreviewTest : public ::testing::Test {
protected:
    EventLocationMapPreviewTest() {
        EventLocationMapPreview::clearPlaceCacheForTesting();
        geocoder.addPlace("Warsaw", "Warsaw", 52.2297, 21.0122);
        geocoder.addPlace("Old Town", "Old Town", 52.2497, 21.0122);
        geocoder.addPlace("Castle", "Royal Castle", 52.2479, 21.0139);
        window.resize(320, 200);
        window.show();
    }
    ~EventLocationMapPreviewTest() override { EventLocationMapPreview::clearPlaceCacheForTesting(); }

    std::shared_ptr<PlaceSearch> search(const QString& serverURL) {
        defaults->set(PlaceSearch::kGeocodingServerURLKey, serverURL);
        return PlaceSearch::fromDefaults(*defaults, transport);
    }
    std::shared_ptr<PlaceSearch> configured() { return search(geocoder.baseURL().toString()); }

    MapPreviewSettings settings() {
        return MapPreviewSettings::fromDefaults(*defaults, [this](const QUrl& url) {
            opened << url;
            return true;
        });
    }

    std::unique_ptr<EventLocationMapPreview> preview(const QString& location,
                                                     std::shared_ptr<PlaceSearch> with) {
        auto card = std::make_unique<EventLocationMapPreview>(location, std::move(with), settings(),
                                                              AppTheme::fallback(), &window);
        card->setGeometry(0, 0, 300, EventLocationMapPreview::kHeight);
        return card;
    }

    test::FakeGeocoder geocoder;
    QNetworkAccessManager manager;
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(&manager);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QList<QUrl> opened;
    QWidget window;
};

TEST_F(EventLocationMapPreviewTest, WithoutAProviderThereIsNoRequestAndNoCard) {
    for (const auto& unavailable : {std::shared_ptr<PlaceSearch>(), std::make_shared<PlaceSearch>(),
                                    search(QString()), search(QStringLiteral("http://geo.example.org"))}) {
        auto card = preview(QStringLiteral("Warsaw"), unavailable);
        EXPECT_FALSE(card->isSearching());
        EXPECT_FALSE(card->isVisibleTo(&window));
        EXPECT_EQ(card->place(), std::nullopt);
        EXPECT_FALSE(card->openMap());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(geocoder.server().requests().empty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(EventLocationMapPreviewTest, SearchesEachTextOncePerRun) {
    const auto provider = configured();
    auto first = preview(QStringLiteral("Warsaw"), provider);
    ASSERT_TRUE(spinUntil([&] { return !first->isSearching(); }));
    ASSERT_TRUE(first->place());
    EXPECT_EQ(first->place()->name, QStringLiteral("Warsaw"));
    EXPECT_TRUE(first->isVisibleTo(&window));

    // Another card, and the first card going to another text and back.
    auto second = preview(QStringLiteral(" Warsaw "), provider);
    EXPECT_FALSE(second->isSearching());
    EXPECT_EQ(second->place(), first->place());
    first->setLocation(QStringLiteral("Nowhere at all"));
    ASSERT_TRUE(spinUntil([&] { return !first->isSearching(); }));
    EXPECT_EQ(first->place(), std::nullopt);
    EXPECT_FALSE(first->isVisibleTo(&window));
    first->setLocation(QStringLiteral("Warsaw"));
    first->setLocation(QStringLiteral("Nowhere at all"));
    EXPECT_FALSE(first->isSearching());
    EXPECT_EQ(geocoder.searchesFor("Warsaw"), 1);
    EXPECT_EQ(geocoder.searchesFor("Nowhere at all"), 1);
}

TEST_F(EventLocationMapPreviewTest, TheNewestLocationWins) {
    const auto provider = std::make_shared<UncancelledSearch>(configured());
    geocoder.hold("Old Town");
    auto card = preview(QStringLiteral("Old Town"), provider);
    ASSERT_TRUE(spinUntil([&] { return geocoder.searchesFor("Old Town") == 1; }));
    card->setLocation(QStringLiteral("Castle"));
    ASSERT_TRUE(spinUntil([&] { return card->place().has_value(); }));
    EXPECT_EQ(card->place()->name, QStringLiteral("Royal Castle"));

    // The older answer arrives after the newer one and changes nothing.
    int changes = 0;
    QObject::connect(card.get(), &EventLocationMapPreview::placeChanged, [&] { ++changes; });
    geocoder.release("Old Town");
    ASSERT_TRUE(spinUntil([&] { return provider->answered == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(card->place()->name, QStringLiteral("Royal Castle"));
    EXPECT_EQ(changes, 0);

    // A card gone before its answer: the answer writes nowhere.
    EventLocationMapPreview::clearPlaceCacheForTesting();
    geocoder.hold("Warsaw");
    auto gone = preview(QStringLiteral("Warsaw"), provider);
    ASSERT_TRUE(spinUntil([&] { return geocoder.searchesFor("Warsaw") == 1; }));
    gone.reset();
    geocoder.release("Warsaw");
    EXPECT_TRUE(spinUntil([&] { return provider->answered == 3; }));
}

TEST_F(EventLocationMapPreviewTest, AClickOpensTheWebMapAtThePlace) {
    struct Case {
        const char* setting;  // nullptr: not set
        const char* opens;    // nullptr: nothing
    };
    const Case cases[] = {
        {nullptr, "https://www.openstreetmap.org/?mlat=52.229700&mlon=21.012200#map=16/52.229700/21.012200"},
        {"https://maps.example.org/osm",
         "https://maps.example.org/osm?mlat=52.229700&mlon=21.012200#map=16/52.229700/21.012200"},
        {"http://www.openstreetmap.org/", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///tmp/map.html", nullptr},
        {"www.openstreetmap.org", nullptr},
        {"https://user:secret@maps.example.org/", nullptr},
        {" ", "https://www.openstreetmap.org/?mlat=52.229700&mlon=21.012200#map=16/52.229700/21.012200"},
    };
    const auto provider = configured();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        if (c.setting)
            defaults->set(MapPreviewSettings::kWebMapURLKey, QString::fromLatin1(c.setting));
        else
            defaults->remove(MapPreviewSettings::kWebMapURLKey);
        opened.clear();
        auto card = preview(QStringLiteral("Warsaw"), provider);
        ASSERT_TRUE(spinUntil([&] { return card->place().has_value(); }));
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, QPoint(40, 20));
        if (c.opens)
            EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(c.opens))});
        else
            EXPECT_TRUE(opened.isEmpty()) << opened.value(0).toString().toStdString();
    }
    EXPECT_EQ(geocoder.searchesFor("Warsaw"), 1);
}

// Finds one fixed place at once, without a server.
class FixedSearch : public PlaceSearch {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<Place>> geocode(QString, CancellationToken) override {
        co_return Place{QStringLiteral("Royal Castle in Warsaw, Plac Zamkowy 4"), 52.2479, 21.0139};
    }
};

// The card light and dark at scales 1 and 2, for a person to look at. With
// ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=/tmp/shots build/ci/tests/orvu_app_tests
//   --gtest_filter='EventLocationMapPreviewLook*'
TEST(EventLocationMapPreviewLook, LightAndDark) {
    EventLocationMapPreview::clearPlaceCacheForTesting();
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    const auto search = std::make_shared<FixedSearch>();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        QWidget frame;
        frame.setAutoFillBackground(true);
        QPalette colours = frame.palette();
        colours.setColor(QPalette::Window, theme.palette.canvas);
        frame.setPalette(colours);
        frame.resize(300, EventLocationMapPreview::kHeight + 24);
        EventLocationMapPreview card(QStringLiteral("Zamek Królewski"), search, MapPreviewSettings{}, theme,
                                     &frame);
        card.setGeometry(12, 12, 276, EventLocationMapPreview::kHeight);
        frame.show();
        ASSERT_TRUE(spinUntil([&] { return card.place().has_value(); }));
        for (const int scale : {1, 2}) {
            QImage image(frame.size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            frame.render(&image);
            const QString name =
                QStringLiteral("event-place-card-%1@%2x.png")
                    .arg(scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                    .arg(scale);
            EXPECT_TRUE(image.save(QDir(folder).filePath(name)));
        }
    }
    EventLocationMapPreview::clearPlaceCacheForTesting();
}

}  // namespace
}  // namespace orvu
