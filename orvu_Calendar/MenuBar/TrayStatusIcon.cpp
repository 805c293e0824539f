/*
 * Keeps a QSystemTrayIcon in step with callbacks held in an Environment. apply() compares the
 * wanted state with m_inserted and then creates the icon, destroys it or refreshes it in place.
 * The two refresh methods remember what they last set and skip equal values, so they can be called
 * on any signal; without an icon they do nothing. environmentFor builds the usual callbacks from
 * the configuration and the model, and iconForDay draws the symbol when there is no ready-made
 * icon.
 */
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>
#include <algorithm>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"

namespace orvu {

// The first call blocks on a D-Bus round trip; later calls return the stored answer, even if a
// watcher appears or leaves meanwhile.
bool TrayStatusIcon::exportsStatusNotifierItem() {
    // Qt's own choice, made once per process the same way: a StatusNotifierItem
    // when the session bus has a watcher that reports a host.
    static const bool exported = [] {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get.setArguments({QStringLiteral("org.kde.StatusNotifierWatcher"),
                          QStringLiteral("IsStatusNotifierHostRegistered")});
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
        // An error reply, such as when no watcher is running, counts as no. The emptiness test has
        // to come before constFirst(), which needs at least one argument.
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
    }();
    return exported;
}

QString TrayStatusIcon::literalRichText(const QString& text) {
    // The X11 tray's tooltip takes anything that looks like markup as rich
    // text: such a text goes as rich text that spells it out.
    if (!Qt::mightBeRichText(text)) return text;
    // The added tag makes sure the escaped text is read as rich text, so the entities turn back
    // into characters: "<b>x</b>" is sent as "<qt>&lt;b&gt;x&lt;/b&gt;</qt>" and appears as typed.
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

QString TrayStatusIcon::Content::label() const {
    return StatusItemImage::accessibilityLabel(date, text, spokenText);
}

// A preview text takes precedence over the countdown, and the model's status is then not asked
// for. The date is decided separately, so it can accompany either text or stand alone.
TrayStatusIcon::Content TrayStatusIcon::content(const StatusItemConfiguration& configuration,
                                                const MenuBarManager& model,
                                                const GregorianCalendar& calendar) {
    Content content;
    if (configuration.previewText) {
        content.text = *configuration.previewText;
        content.spokenText = *configuration.previewText;
    } else if (configuration.showsCountdown) {
        content.text = model.statusText();
        content.spokenText = model.accessibilityStatusText();
    }
    if (configuration.showsDate) {
        // Read once and formatted in the calendar's time zone throughout, so that the weekday, the
        // day and month and the day number agree even close to midnight.
        const Date date = model.labelDate();
        const DateFormat weekday = DateFormat::fromPattern(
            StatusItemImage::weekdayFormat().pattern(), QStringLiteral("en_US_POSIX"), calendar.timeZone());
        const DateFormat dayAndMonth =
            DateFormat::fromTemplate(QStringLiteral("ddMM"), QString(), calendar.timeZone());
        content.date = StatusItemDateLabel{weekday.format(date), dayAndMonth.format(date),
                                           calendar.components(CalendarComponent::Day, date).day.value_or(0)};
    }
    return content;
}

// The callbacks copy the configuration function and the calendar but hold the model by reference,
// so the model must outlive the environment. undatedIcon and bringMainWindowToFront stay unset
// here; the caller may fill them in.
TrayStatusIcon::Environment TrayStatusIcon::environmentFor(
    std::function<StatusItemConfiguration()> configuration, const MenuBarManager& model,
    GregorianCalendar calendar) {
    Environment environment;
    environment.isInserted = [configuration] { return configuration().isInserted; };
    environment.toolTip = [configuration, &model, calendar] {
        return content(configuration(), model, calendar).label();
    };
    environment.dayOfMonth = [configuration, &model, calendar]() -> std::optional<int> {
        if (!configuration().showsDate) return std::nullopt;
        return calendar.components(CalendarComponent::Day, model.labelDate()).day;
    };
    return environment;
}

TrayStatusIcon::TrayStatusIcon(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {}

TrayStatusIcon::~TrayStatusIcon() = default;

void TrayStatusIcon::apply() {
    // A tray icon needs the widgets' application (a windowless run has none).
    const bool inserted = m_env.isInserted && m_env.isInserted() &&
                          qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // Nothing to insert or remove: a shown icon is refreshed, and for a hidden one both calls
    // return at their null check.
    if (inserted == m_inserted) {
        refreshIcon();
        refreshToolTip();
        return;
    }
    if (inserted)
        insert();
    else
        remove();
}

bool TrayStatusIcon::isShown() const {
    return m_inserted && m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayStatusIcon::insert() {
    m_inserted = true;
    m_tray = std::make_unique<QSystemTrayIcon>();
    // The remembered values describe the previous tray object. Clearing them makes the two
    // refreshes below set the icon and tooltip on the new one, before show() makes it visible.
    m_toolTip.reset();
    m_iconDay.reset();
    m_datedIconKey = 0;
    refreshIcon();
    refreshToolTip();
    // The connection ends with the tray object, so remove() has nothing to disconnect and each
    // insert() connects afresh.
    connect(m_tray.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                    case QSystemTrayIcon::Trigger:
                    case QSystemTrayIcon::Context:
                        Q_EMIT panelRequested();
                        break;
                    case QSystemTrayIcon::MiddleClick:
                        if (m_env.bringMainWindowToFront) m_env.bringMainWindowToFront();
                        break;
                    default:
                        break;
                }
            });
    m_tray->show();
}

void TrayStatusIcon::followDatedIcon(DateIcon& icon) {
    // UniqueConnection keeps a repeated call for the same icon from refreshing twice per change.
    // It works because the slot is a member function; Qt cannot compare lambdas this way.
    connect(&icon, &DateIcon::iconChanged, this, &TrayStatusIcon::refreshIcon, Qt::UniqueConnection);
}

void TrayStatusIcon::followPreferences(UserDefaults& defaults) {
    // Each call adds another connection, so call this once per defaults object.
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == u"showMenuBarExtra" || key == u"menuBarShowDate" || key == u"menuBarShowCountdown" ||
            key.startsWith(u"orvu.onboarding."))
            apply();
    });
}

void TrayStatusIcon::remove() {
    m_inserted = false;
    if (m_tray) m_tray->hide();
    m_tray.reset();
}

std::optional<QRect> TrayStatusIcon::iconGeometry() const {
    if (!m_tray) return std::nullopt;
    const QRect geometry = m_tray->geometry();
    // A tray that cannot tell the position gives an empty rectangle, which becomes none, so
    // callers need to handle just one case.
    if (!geometry.isValid() || geometry.isEmpty()) return std::nullopt;
    return geometry;
}

void TrayStatusIcon::refreshToolTip() {
    if (!m_tray) return;
    const QString text = m_env.toolTip ? m_env.toolTip() : QString();
    // Compares the text as the environment gave it, not the escaped form sent to an X11 tray. An
    // unset m_toolTip differs from an empty text, so the first refresh always reaches the tray.
    if (m_toolTip && *m_toolTip == text) return;
    m_toolTip = text;
    m_tray->setToolTip(exportsStatusNotifierItem() ? text : literalRichText(text));
}

void TrayStatusIcon::refreshIcon() {
    if (!m_tray) return;
    const std::optional<int> day = m_env.dayOfMonth ? m_env.dayOfMonth() : std::nullopt;
    // The dated icon's own key: datedIcon() is a new object at every call.
    // The undated icon follows the same images' changes (style, scheme).
    const qint64 datedKey = StatusItemImage::datedIconKey();
    // m_iconDay is doubly optional: the outer level is empty until an icon was set, the inner one
    // while no date is shown. With a dated key, the key alone tells whether the images changed:
    // from day 14 to 15 under the same key nothing happens until the key changes. With key 0 the
    // day itself is compared. The last test catches the date being switched on or off while the
    // key stays the same.
    if (m_iconDay && m_datedIconKey == datedKey && (datedKey != 0 || *m_iconDay == day) &&
        m_iconDay->has_value() == day.has_value())
        return;
    m_iconDay = day;
    m_datedIconKey = datedKey;
    if (!day)
        m_tray->setIcon(m_env.undatedIcon ? m_env.undatedIcon() : iconForDay(std::nullopt));
    else if (datedKey != 0)
        m_tray->setIcon(StatusItemImage::datedIcon());
    else
        m_tray->setIcon(iconForDay(day));
}

QIcon TrayStatusIcon::iconForDay(std::optional<int> day) {
    // Drawn at each size's own scale, so each size is sharp, and fitted into
    // the square the tray gives an icon.
    const StatusItemImage::Layout layout =
        StatusItemImage::layout(StatusItemImage::symbolSize(day), std::nullopt);
    // The longer side sets the scale, so the whole symbol fits the square; the floor of 1.0 rules
    // out a division by zero. A 20 by 16 layout at size 32 is drawn at 32 / 20 = 1.6.
    const double extent = std::max({layout.width, layout.height, 1.0});
    QIcon icon;
    for (const int size : kIconSizes) {
        const std::shared_ptr<const QImage> image =
            StatusItemImage::makeImage(day, std::nullopt, size / extent);
        QImage square(size, size, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        if (image && !image->isNull()) {
            QImage fitted = image->scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // With any other ratio the painter would draw the image at a size different from the
            // width() and height() used for centring below.
            fitted.setDevicePixelRatio(1.0);
            const int x = (size - fitted.width()) / 2;
            const int y = (size - fitted.height()) / 2;
            // The glyph is white, which a light panel would swallow: a thin
            // dark rim keeps it readable on light and dark trays alike.
            QImage rim = fitted;
            {
                // SourceIn keeps the glyph's own transparency and replaces its colour with
                // translucent black, which gives a dark copy of the same shape. The inner scope
                // ends this painter before rim is drawn elsewhere.
                QPainter tint(&rim);
                tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
                tint.fillRect(rim.rect(), QColor(0, 0, 0, 150));
            }
            QPainter painter(&square);
            // The dark copy is drawn one pixel off in all eight directions, and the white glyph
            // goes on top last, so the dark shows just around its edges.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) painter.drawImage(x + dx, y + dy, rim);
            painter.drawImage(x, y, fitted);
        }
        // Added even when no image could be made: that size is then fully transparent, and the
        // icon still holds every size.
        icon.addPixmap(QPixmap::fromImage(square));
    }
    return icon;
}

}  // namespace orvu
