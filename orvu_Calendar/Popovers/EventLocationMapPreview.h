#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

class UserDefaults;

// Where a click on a place card goes: a web map at the place's coordinates.
struct MapPreviewSettings {
    // The user default holding the web map's address; absent or blank: kDefaultWebMapURL.
    static const QString kWebMapURLKey;      // "maps.webMapURL"
    static const QString kDefaultWebMapURL;  // "https://www.openstreetmap.org/"

    QUrl webMapURL = QUrl(kDefaultWebMapURL);
    // Opens the map's address; empty: defaultLinkOpener().
    LinkOpener opener;

    static MapPreviewSettings fromDefaults(const UserDefaults& defaults, LinkOpener opener = {});
    // The map at `place` (placeHelpers::mapURL over webMapURL); nothing unless
    // webMapURL is an https address with a host (and no user info).
    std::optional<QUrl> mapURL(const Place& place) const;
};

// The place card of an event's location: the place's name and coordinates,
// drawn in the theme's colours, opening the web map at the place when
// clicked (or with Space or Return). It geocodes the location text itself,
// only with an available PlaceSearch: each text is searched once per run
// (the places found are shared by every card of the process), and only the
// newest request counts: a newer location, or the card's destruction,
// cancels the one on its way, and an answer that comes late writes nowhere.
// Hidden until a place is found; it stays hidden without a provider, for
// blank text, for a text with no place, and when the search fails.
// Main thread only.
//
//   auto* card = new EventLocationMapPreview(event.location(), search,
//                                            MapPreviewSettings::fromDefaults(*defaults), theme, parent);
class EventLocationMapPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 52;

    EventLocationMapPreview(QString location, std::shared_ptr<PlaceSearch> search,
                            MapPreviewSettings settings, AppTheme theme, QWidget* parent = nullptr);
    ~EventLocationMapPreview() override;

    const QString& location() const { return m_location; }
    // Geocodes `location` unless it is the text shown or asked for already.
    void setLocation(QString location);
    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }

    // The place shown; none until a search found one.
    const std::optional<Place>& place() const { return m_place; }
    bool isSearching() const { return m_searching.has_value(); }
    // What a click does: opens the web map at the place through the
    // settings' opener. False (nothing opened) without a place, or when the
    // map address is refused.
    bool openMap();

    // "52.22970° N, 21.01220° E"
    static QString coordinateText(const Place& place);
    // Forgets every place found so far, for tests.
    static void clearPlaceCacheForTesting();

    QSize sizeHint() const override;

Q_SIGNALS:
    // A search came back and the card was shown, or hidden for lack of a place.
    void placeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startSearch();
    void showPlace(std::optional<Place> place);
    static QCoro::Task<void> runSearch(QPointer<EventLocationMapPreview> self,
                                       std::shared_ptr<PlaceSearch> search, QString text,
                                       CancellationToken cancellation);

    QString m_location;
    std::shared_ptr<PlaceSearch> m_search;
    MapPreviewSettings m_settings;
    AppTheme m_theme;
    std::optional<Place> m_place;
    std::optional<CancellationToken> m_searching;
};

}  // namespace orvu
