#include "orvu_Calendar/MenuBar/DateIcon.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/SessionPresenceSource.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

Q_LOGGING_CATEGORY(lcDateIcon, "app.quillet.orvu.DateIcon")

namespace orvu {

namespace {

const QString kUpdaterName = QStringLiteral("orvu-date-icon");

QIcon iconOf(const QImage& tile) {
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64, 128, 256, 512})
        icon.addPixmap(
            QPixmap::fromImage(tile.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

bool isExecutable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

DateIcon::DateIcon(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()) {
    if (m_env.defaults) registerDefaults(*m_env.defaults);
}

DateIcon::~DateIcon() {
    for (const QMetaObject::Connection& connection : m_connections) disconnect(connection);
}

void DateIcon::registerDefaults(UserDefaults& defaults) {
    defaults.registerDefaults({{QString::fromLatin1(kShowsDateKey), true},
                               {QString::fromLatin1(kStyleKey), QStringLiteral("modern")}});
}

AppIconChoice DateIcon::storedChoice(const UserDefaults& defaults) {
    AppIconChoice choice;
    const std::optional<QString> style = defaults.string(QString::fromLatin1(kStyleKey));
    choice.style =
        style ? appIconStyleFromRawValue(*style).value_or(AppIconStyle::modern) : AppIconStyle::modern;
    choice.showsDate = defaults.boolean(QString::fromLatin1(kShowsDateKey)).value_or(true);
    return choice;
}

void DateIcon::start() {
    if (m_started) return;
    m_started = true;
    m_tokens.push_back(
        m_notifications->addObserver(QString::fromLatin1(CalendarDayChangeNotifier::kNotification),
                                     [this](const Notification&) { refresh(); }));
    if (m_env.defaults) {
        m_connections.push_back(
            connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
                if (key == QLatin1String(kStyleKey) || key == QLatin1String(kShowsDateKey)) refresh();
            }));
    }
    if (m_env.presence) {
        m_wasAsleep = m_env.presence->state().systemAsleep;
        m_connections.push_back(connect(m_env.presence, &SessionPresenceSource::stateChanged, this, [this] {
            const bool asleep = m_env.presence->state().systemAsleep;
            const bool resumed = m_wasAsleep && !asleep;
            m_wasAsleep = asleep;
            if (resumed) refresh();
        }));
    }
    // A desktop that changes its scheme unnoticed is read again on activation.
    if (m_env.colorScheme)
        m_connections.push_back(
            connect(m_env.colorScheme, &DesktopColorScheme::isDarkChanged, this, [this] { refresh(); }));
    if (auto* gui = qobject_cast<QGuiApplication*>(qApp)) {
        m_connections.push_back(
            connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) refresh();
            }));
    }
    refresh();
}

bool DateIcon::isDark() const {
    if (m_env.isDark) return m_env.isDark();
    return m_env.colorScheme && m_env.colorScheme->isDark();
}

QDate DateIcon::today() const {
    // The user's calendar day, the one whose change "orvu.calendarDayChanged" announces.
    const Date now = m_env.clock ? m_env.clock->now() : Date::fromQDateTime(QDateTime::currentDateTimeUtc());
    const DateComponents day = GregorianCalendar::current().components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, now);
    return QDate(day.year.value_or(1970), day.month.value_or(1), day.day.value_or(1));
}

void DateIcon::refresh() {
    const AppIconChoice choice = m_env.defaults ? storedChoice(*m_env.defaults) : AppIconChoice{};
    const bool dark = isDark();
    const QDate day = today();
    const bool choiceChanged = m_announced != choice;
    if (choiceChanged) {
        m_announced = choice;
        announce(choice);
    }
    // The whole date, not only its day of the month: the modern tile shows
    // the weekday too, and a resume a month later lands on the same number.
    const Shown next{choice.style, choice.showsDate ? std::optional<QDate>(day) : std::nullopt, dark};
    if (m_shown == next) return;
    // The announcement's own run updates the file for a new choice.
    if (m_shown && !choiceChanged) updateIconFile();
    m_shown = next;

    // Without a renderer of its own, a drawing (one a day at most) gets one
    // for itself, so the 1024-pixel tile, its artwork and its fonts are let
    // go once the icon's sizes are made.
    std::optional<DateIconRenderer> own;
    if (!m_env.renderer) own.emplace();
    DateIconRenderer& drawer = m_env.renderer ? *m_env.renderer : *own;
    const std::optional<QImage> tile = drawer.tileImage(choice.style, choice.showsDate, day, dark);
    m_trayImages.clear();
    QIcon icon;
    if (tile) {
        for (int size : kTraySizes)
            m_trayImages.push_back(tile->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        icon = iconOf(*tile);
    } else {
        icon = applicationIcon();
    }
    if (m_env.setIcon) {
        m_env.setIcon(icon);
    } else {
        QGuiApplication::setWindowIcon(icon);
        StatusItemImage::setDatedIcon(m_trayImages);
    }
    Q_EMIT iconChanged();
}

void DateIcon::announce(const AppIconChoice& choice) {
    // In this process under the shared name, for anything here that follows it.
    m_notifications->post(appIconNotificationName(QString::fromLatin1(app_build::applicationID), choice));
    if (m_env.announce) {
        m_env.announce(choice);
        return;
    }
    // Test runs and demo runs leave the user's icon file alone.
    if (isQuietLaunch()) return;
    const QString updater = updaterPath();
    if (updater.isEmpty()) {
        qCInfo(lcDateIcon) << "no" << kUpdaterName << "beside the program; the icon file is not updated";
        return;
    }
    // The choice is one of four fixed words: no shell, no outside text.
    if (!QProcess::startDetached(updater, {QStringLiteral("--choice"), choice.text()}))
        qCWarning(lcDateIcon) << "could not start" << updater;
}

void DateIcon::updateIconFile() {
    if (m_env.updateIconFile) {
        m_env.updateIconFile();
        return;
    }
    if (isQuietLaunch()) return;
    const QString updater = updaterPath();
    if (updater.isEmpty()) return;
    if (!QProcess::startDetached(updater, {QStringLiteral("--update")}))
        qCWarning(lcDateIcon) << "could not start" << updater;
}

QString DateIcon::updaterPath() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) return {};
    // Installed: beside the program. Built: <build>/orvu_Calendar/orvu and <build>/tools/.
    const QStringList candidates{folder + u'/' + kUpdaterName, folder + u"/../tools/" + kUpdaterName};
    for (const QString& candidate : candidates) {
        if (isExecutable(candidate)) return QDir::cleanPath(candidate);
    }
    return {};
}

QIcon DateIcon::applicationIcon() {
    return QIcon(QStringLiteral(":/orvu/icons/app.quillet.orvu.svg"));
}

QImage DateIcon::plainIconImage(std::optional<AppIconStyle> style, std::optional<bool> dark) const {
    const AppIconStyle shownStyle =
        style.value_or(m_env.defaults ? storedChoice(*m_env.defaults).style : AppIconStyle::modern);
    // As for a refresh: a renderer of its own, so the 1024-pixel tile and its
    // artwork go with the caller's copy once it has made its sizes.
    std::optional<DateIconRenderer> own;
    if (!m_env.renderer) own.emplace();
    DateIconRenderer& drawer = m_env.renderer ? *m_env.renderer : *own;
    if (const std::optional<QImage> tile =
            drawer.tileImage(shownStyle, false, today(), dark.value_or(isDark())))
        return *tile;
    return applicationIcon().pixmap(DateIconRenderer::kTileSize).toImage();
}

}  // namespace orvu
