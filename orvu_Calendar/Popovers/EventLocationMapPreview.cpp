/*
 * Turns an event's location text into a small clickable card with the place's name and
 * coordinates. Construction and each change of location go through startSearch, which answers from
 * a process-wide cache when it can and otherwise runs a cancellable coroutine. Both routes end in
 * showPlace, which stores the place, sets the card's visibility and texts and sends the signal.
 * Painting and opening the map then work from that stored place, the latter handing a web map
 * address to the link opener.
 */
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <mutex>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"

namespace orvu {
namespace {

Q_LOGGING_CATEGORY(lcMapPreview, "app.quillet.orvu.EventLocationMapPreview")

constexpr double kCornerRadius = 8;
constexpr double kPadding = 10;
constexpr double kPinSize = 22;

// The places found this run, by location text (a text with no place holds
// none), shared by every card. Failed searches are not kept, so a later card
// asks again. Any thread.
class PlaceCache {
public:
    static PlaceCache& shared() {
        static PlaceCache cache;
        return cache;
    }
    // The outer optional says whether the text was searched before, the inner one whether that
    // search found a place. A text known to have no place thus returns a filled outer value
    // holding an empty inner one, and startSearch hides the card without asking again.
    std::optional<std::optional<Place>> find(const QString& text) const {
        const std::lock_guard lock(m_mutex);
        const auto found = m_places.constFind(text);
        if (found == m_places.constEnd()) return std::nullopt;
        return *found;
    }
    // Two cards may search the same text at the same time; the later answer replaces the earlier
    // one.
    void insert(const QString& text, const std::optional<Place>& place) {
        const std::lock_guard lock(m_mutex);
        m_places.insert(text, place);
    }
    void clear() {
        const std::lock_guard lock(m_mutex);
        m_places.clear();
    }

private:
    mutable std::mutex m_mutex;
    QHash<QString, std::optional<Place>> m_places;
};

// The sign becomes a letter and the number keeps five decimals: -33.8688 with 'N' and 'S' gives
// "33.86880° S". Zero takes the positive letter.
QString degrees(double value, char positive, char negative) {
    return QStringLiteral("%1\u00B0 %2")
        .arg(QString::number(std::abs(value), 'f', 5))
        .arg(QLatin1Char(value < 0 ? negative : positive));
}

}  // namespace

const QString MapPreviewSettings::kWebMapURLKey = QString::fromLatin1(placeHelpers::kWebMapKey);
const QString MapPreviewSettings::kDefaultWebMapURL = QString::fromLatin1(placeHelpers::kDefaultWebMap);

MapPreviewSettings MapPreviewSettings::fromDefaults(const UserDefaults& defaults, LinkOpener opener) {
    MapPreviewSettings settings;
    // When the defaults give no usable host, an empty address replaces the member's built-in
    // default, so mapURL yields nothing and a click opens nothing.
    settings.webMapURL = placeHelpers::mapHost(defaults).value_or(QUrl());
    settings.opener = std::move(opener);
    return settings;
}

std::optional<QUrl> MapPreviewSettings::mapURL(const Place& place) const {
    return placeHelpers::mapURL(webMapURL, place.latitude, place.longitude);
}

EventLocationMapPreview::EventLocationMapPreview(QString location, std::shared_ptr<PlaceSearch> search,
                                                 MapPreviewSettings settings, AppTheme theme, QWidget* parent)
    : QWidget(parent),
      m_location(std::move(location)),
      m_search(std::move(search)),
      m_settings(std::move(settings)),
      m_theme(std::move(theme)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An explicit hide keeps Qt from showing the card along with its parent while the search runs.
    // It comes before startSearch, which may show the card at once from the cache.
    setVisible(false);
    startSearch();
}

EventLocationMapPreview::~EventLocationMapPreview() {
    // The coroutine may outlive the card. Its QPointer is null by the time it resumes, so it can
    // still fill the cache but touches no widget.
    if (m_searching) m_searching->cancel();
}

void EventLocationMapPreview::setLocation(QString location) {
    if (location == m_location) return;
    m_location = std::move(location);
    startSearch();
}

void EventLocationMapPreview::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    update();
}

void EventLocationMapPreview::startSearch() {
    if (m_searching) m_searching->cancel();
    m_searching.reset();
    const QString text = m_location.trimmed();
    // Without a usable provider or any text there is nothing to wait for, so a place left from an
    // earlier location is cleared at once.
    if (!m_search || !m_search->isAvailable() || text.isEmpty()) return showPlace(std::nullopt);
    if (const auto known = PlaceCache::shared().find(text)) return showPlace(*known);
    // The token is stored before the search starts because a QCoro task runs at once: one that
    // finishes without suspending resets m_searching itself. The coroutine works on its own copy
    // of the token.
    m_searching = CancellationToken::create();
    runSearch(QPointer<EventLocationMapPreview>(this), m_search, text, *m_searching);
}

// Static, with its arguments taken by value, so that nothing it needs after the co_await lives in
// a card that may be gone by then. It handles the standard exceptions itself, since startSearch
// drops the returned task and would not see them.
QCoro::Task<void> EventLocationMapPreview::runSearch(QPointer<EventLocationMapPreview> self,
                                                     std::shared_ptr<PlaceSearch> search, QString text,
                                                     CancellationToken cancellation) {
    std::optional<Place> place;
    bool found = false;
    try {
        place = co_await search->geocode(text, cancellation);
        // Set only after geocode returns, which tells "no place for this text" (cached) from a
        // cancelled or failed search (not cached), as `place` is empty in both cases.
        found = true;
    } catch (const CancelledError&) {
    } catch (const AppError& error) {
        qCInfo(lcMapPreview) << "Geocoding the location failed:" << error.what();
    } catch (const std::exception& error) {
        qCWarning(lcMapPreview) << "Geocoding the location failed:" << error.what();
    }
    // Stored before the cancellation check: an answer for this text stays right for other cards
    // even when this card no longer wants it.
    if (found) PlaceCache::shared().insert(text, place);
    // A newer location or the card's end cancelled this search: it writes nothing.
    if (!self || cancellation.isCancelled()) co_return;
    // Reset first, so that isSearching() is already false for listeners of placeChanged.
    self->m_searching.reset();
    self->showPlace(found ? place : std::nullopt);
}

void EventLocationMapPreview::showPlace(std::optional<Place> place) {
    // Compared before the lines below overwrite the place and the visibility.
    const bool changed = place != m_place || isVisible() != place.has_value();
    m_place = std::move(place);
    setVisible(m_place.has_value());
    if (m_place) {
        setAccessibleName(tr("Open %1 on the map").arg(m_place->name.isEmpty() ? m_location : m_place->name));
        setToolTip(coordinateText(*m_place));
    }
    updateGeometry();
    update();
    // Sent last, so that listeners see the new place, texts and visibility.
    if (changed) Q_EMIT placeChanged();
}

bool EventLocationMapPreview::openMap() {
    if (!m_place) return false;
    const auto url = m_settings.mapURL(*m_place);
    if (!url) return false;
    const LinkOpener& opener = m_settings.opener ? m_settings.opener : defaultLinkOpener();
    return opener(*url);
}

QString EventLocationMapPreview::coordinateText(const Place& place) {
    return degrees(place.latitude, 'N', 'S') + QStringLiteral(", ") + degrees(place.longitude, 'E', 'W');
}

void EventLocationMapPreview::clearPlaceCacheForTesting() {
    PlaceCache::shared().clear();
}

QSize EventLocationMapPreview::sizeHint() const {
    return QSize(240, kHeight);
}

void EventLocationMapPreview::paintEvent(QPaintEvent*) {
    if (!m_place) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppThemePalette& palette = m_theme.palette;
    // The half-pixel inset puts the 1-wide border, which is centred on its path, on whole pixels
    // inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(card, kCornerRadius, kCornerRadius);
    painter.fillPath(outline, palette.surface);
    painter.setPen(QPen(hasFocus() ? palette.accent : palette.border, 1));
    painter.drawPath(outline);

    // A map pin: a disc in the accent colour with a dot of the card's colour.
    const QRectF pin(card.left() + kPadding, card.center().y() - kPinSize / 2, kPinSize, kPinSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.accent);
    painter.drawEllipse(pin);
    painter.setBrush(palette.onAccent);
    painter.drawEllipse(pin.center(), kPinSize / 6, kPinSize / 6);

    const double textLeft = pin.right() + kPadding;
    // At 240 × 52 the pin ends at 32.5, the text starts at 42.5 and is 187 wide. Its 39 of height
    // are halved: the name sits at the bottom of 6.5 to 26, the coordinates at the top of 28 to
    // 45.5, so the two lines meet around the middle.
    const QRectF textArea(textLeft, card.top() + 6, card.right() - kPadding - textLeft, card.height() - 12);
    const QFont nameFont = m_theme.typography.font(13, QFont::DemiBold);
    const QFont coordinateFont = m_theme.typography.font(11, QFont::Normal);
    const QString name = m_place->name.isEmpty() ? m_location.trimmed() : m_place->name;
    painter.setFont(nameFont);
    painter.setPen(palette.textPrimary);
    const QRectF nameArea(textArea.left(), textArea.top(), textArea.width(), textArea.height() / 2);
    painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetricsF(nameFont).elidedText(name, Qt::ElideRight, nameArea.width()));
    painter.setFont(coordinateFont);
    painter.setPen(palette.textSecondary);
    const QRectF coordinateArea(textArea.left(), nameArea.bottom() + 2, textArea.width(),
                                textArea.height() / 2 - 2);
    painter.drawText(coordinateArea, Qt::AlignLeft | Qt::AlignTop, coordinateText(*m_place));
}

void EventLocationMapPreview::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the card does not count as a click, so the user can drag off it to change
    // their mind.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openMap();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void EventLocationMapPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is consumed even when no map could be opened, so it does not go on to the parent
        // widget.
        openMap();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvu
