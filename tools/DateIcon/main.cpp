// orvu-date-icon: keeps Orvu's icon file showing today's date while Orvu is
// closed. Orvu announces the user's icon choice with --choice; a systemd
// user timer runs --update just after midnight; the build renders the plain
// icons with --render.
//
//   orvu-date-icon --choice modern.date        remember the choice, then update
//   orvu-date-icon --update                    write today's icon
//   orvu-date-icon --render --style classic --kind date --date 2027-04-07
//                  [--dark] [--size 256] --out tile.png
//
// Every run may add --resources FOLDER (artwork laid out as the embedded
// one, for trying new artwork) and, with --choice and --update, --now
// YYYY-MM-DDTHH:MM:SS (the local time to draw instead of the clock's).
//
// Writes only below the user's data and state folders ($XDG_DATA_HOME,
// $XDG_STATE_HOME), each file atomically: the icons 0644 (launchers read
// them), the remembered choice 0600. When today's icon cannot be drawn or
// written, the icon files this program wrote are removed, so the installed
// plain icon shows. Exit status: 0 done, 1 failed, 2 bad arguments.

#include <sys/stat.h>
#include <utime.h>

#include <QtCore/QBuffer>
#include <QtCore/QCommandLineParser>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <cstdio>

#include "OrvuDateIcon/AppIconStyle.h"
#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"

#ifndef ORVU_DATE_ICON_APPLICATION_ID
#error "ORVU_DATE_ICON_APPLICATION_ID names the icon file"
#endif

namespace orvu {
namespace {

constexpr int kIconSizes[] = {48, 256, 512};
constexpr mode_t kIconMode = 0644;

void fail(const QString& message) {
    std::fprintf(stderr, "orvu-date-icon: %s\n", qPrintable(message));
}

QString applicationID() {
    return QStringLiteral(ORVU_DATE_ICON_APPLICATION_ID);
}

// $XDG_STATE_HOME (when set and absolute) or ~/.local/state.
QString stateHome() {
    const QString value = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value;
    return QDir::homePath() + u"/.local/state";
}

// The name earlier versions wrote the choice under, kept so that an update
// leaves the remembered choice in place.
QString choicePath() {
    return stateHome() + u"/orvu/dock-icon";
}

QString themeFolder() {
    return XdgPaths::dataHome() + u"/icons/hicolor";
}

QString iconPath(int size) {
    return themeFolder() + u'/' + QString::number(size) + u'x' + QString::number(size) + u"/apps/" +
           applicationID() + u".png";
}

// Makes the folder and its parents; new ones get 0755 so launchers can
// reach the icons inside.
bool makeFolder(const QString& path, mode_t mode) {
    QDir dir;
    if (dir.exists(path)) return true;
    if (!makeFolder(QFileInfo(path).path(), mode)) return false;
    if (::mkdir(QFile::encodeName(path).constData(), mode) == 0) return true;
    return dir.exists(path);
}

std::optional<QByteArray> pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

QImage scaled(const QImage& tile, int size) {
    if (size == tile.width()) return tile;
    return tile.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Tells launchers that watch the theme folder's time to read it again.
void touchThemeFolder() {
    ::utime(QFile::encodeName(themeFolder()).constData(), nullptr);
}

AppIconChoice rememberedChoice() {
    QFile file(choicePath());
    if (!file.open(QIODevice::ReadOnly)) return AppIconChoice::parse(QString());
    // The file holds one short word; anything longer is not ours to read.
    return AppIconChoice::parse(QString::fromUtf8(file.read(64)).trimmed());
}

void removeIcons() {
    for (int size : kIconSizes) QFile::remove(iconPath(size));
    touchThemeFolder();
}

int update(DateIconRenderer& renderer, const QDateTime& now) {
    const AppIconChoice choice = rememberedChoice();
    // The settings portal's preference (no portal: the offscreen palette, light).
    const bool dark = DesktopColorScheme().isDark();
    const std::optional<QImage> tile = renderer.tileImage(choice.style, choice.showsDate, now.date(), dark);
    if (!tile) {
        removeIcons();
        fail(QStringLiteral("the %1 icon could not be drawn; the installed icon shows").arg(choice.text()));
        return 1;
    }
    try {
        for (int size : kIconSizes) {
            const QString path = iconPath(size);
            if (!makeFolder(QFileInfo(path).path(), 0755))
                throw AtomicFileError(path, QStringLiteral("its folder cannot be made"));
            const std::optional<QByteArray> bytes = pngBytes(scaled(*tile, size));
            if (!bytes) throw AtomicFileError(path, QStringLiteral("the image cannot be encoded"));
            AtomicFile::write(path, *bytes, kIconMode);
        }
    } catch (const AtomicFileError& error) {
        removeIcons();
        fail(QString::fromUtf8(error.what()));
        return 1;
    }
    touchThemeFolder();
    return 0;
}

int remember(const QString& text) {
    const QString path = choicePath();
    if (!makeFolder(QFileInfo(path).path(), 0700)) {
        fail(QStringLiteral("%1: its folder cannot be made").arg(path));
        return 1;
    }
    try {
        AtomicFile::write(path, text.toUtf8() + '\n', AtomicFile::kPrivateMode);
    } catch (const AtomicFileError& error) {
        fail(QString::fromUtf8(error.what()));
        return 1;
    }
    return 0;
}

// One of the four announced choices, exactly.
bool isAnnouncedChoice(const QString& text) {
    for (AppIconStyle style : {AppIconStyle::classic, AppIconStyle::modern})
        for (bool showsDate : {true, false})
            if (text == AppIconChoice{style, showsDate}.text()) return true;
    return false;
}

int run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Keeps Orvu's icon showing today's date."));
    parser.addHelpOption();
    const QCommandLineOption choiceOption(
        QStringLiteral("choice"),
        QStringLiteral("Remember the icon choice (classic.date, classic.plain, "
                       "modern.date, modern.plain), then update."),
        QStringLiteral("STYLE.KIND"));
    const QCommandLineOption updateOption(QStringLiteral("update"), QStringLiteral("Write today's icon."));
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Render one tile to a file."));
    const QCommandLineOption styleOption(QStringLiteral("style"), QStringLiteral("classic or modern."),
                                         QStringLiteral("STYLE"));
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("date or plain."),
                                        QStringLiteral("KIND"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QStringLiteral("The day drawn (YYYY-MM-DD)."),
                                        QStringLiteral("DATE"));
    const QCommandLineOption darkOption(QStringLiteral("dark"), QStringLiteral("The dark variant."));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Pixels (16 to 1024; 1024)."),
                                        QStringLiteral("PIXELS"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The PNG file written."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption nowOption(QStringLiteral("now"),
                                       QStringLiteral("Draw for this local time (YYYY-MM-DDTHH:MM:SS)."),
                                       QStringLiteral("TIME"));
    const QCommandLineOption resourcesOption(QStringLiteral("resources"),
                                             QStringLiteral("Take the artwork from this folder."),
                                             QStringLiteral("FOLDER"));
    parser.addOptions({choiceOption, updateOption, renderOption, styleOption, kindOption, dateOption,
                       darkOption, sizeOption, outOption, nowOption, resourcesOption});
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    const int modes =
        int(parser.isSet(choiceOption)) + int(parser.isSet(updateOption)) + int(parser.isSet(renderOption));
    if (modes != 1 || !parser.positionalArguments().isEmpty()) {
        fail(QStringLiteral("give exactly one of --choice, --update and --render (see --help)"));
        return 2;
    }

    DateIconResources resources;
    if (parser.isSet(resourcesOption)) resources.root = parser.value(resourcesOption);
    DateIconRenderer renderer(resources);

    if (parser.isSet(renderOption)) {
        const std::optional<AppIconStyle> style = appIconStyleFromRawValue(parser.value(styleOption));
        const QString kind = parser.value(kindOption);
        const QDate date = QDate::fromString(parser.value(dateOption), Qt::ISODate);
        bool sizeOk = true;
        const int size = parser.isSet(sizeOption) ? parser.value(sizeOption).toInt(&sizeOk) : 1024;
        if (!style || (kind != u"date" && kind != u"plain") || !parser.isSet(outOption) ||
            (kind == u"date" && !date.isValid()) || !sizeOk || size < 16 || size > 1024) {
            fail(
                QStringLiteral("--render needs --style classic|modern, --kind date|plain, --date YYYY-MM-DD "
                               "for a date tile, --out FILE and a --size from 16 to 1024"));
            return 2;
        }
        const std::optional<QImage> tile = renderer.tileImage(
            *style, kind == u"date", date.isValid() ? date : QDate(2001, 1, 1), parser.isSet(darkOption));
        if (!tile) {
            fail(QStringLiteral("the tile could not be drawn (missing artwork or font)"));
            return 1;
        }
        const QString out = parser.value(outOption);
        const std::optional<QByteArray> bytes = pngBytes(scaled(*tile, size));
        try {
            if (!bytes) throw AtomicFileError(out, QStringLiteral("the image cannot be encoded"));
            AtomicFile::write(out, *bytes, kIconMode);
        } catch (const AtomicFileError& error) {
            fail(QString::fromUtf8(error.what()));
            return 1;
        }
        return 0;
    }

    QDateTime now = QDateTime::currentDateTime();
    if (parser.isSet(nowOption)) {
        now = QDateTime::fromString(parser.value(nowOption), Qt::ISODate);
        if (!now.isValid()) {
            fail(QStringLiteral("--now needs a local time as YYYY-MM-DDTHH:MM:SS"));
            return 2;
        }
    }
    if (parser.isSet(choiceOption)) {
        const QString text = parser.value(choiceOption);
        if (!isAnnouncedChoice(text)) {
            fail(QStringLiteral("--choice takes classic.date, classic.plain, modern.date or modern.plain"));
            return 2;
        }
        if (const int status = remember(text); status != 0) return status;
    }
    return update(renderer, now);
}

}  // namespace
}  // namespace orvu

int main(int argc, char** argv) {
    // Draws no window: the offscreen platform serves the fonts, also from a
    // systemd unit without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read before QGuiApplication takes its own options (it would swallow --style).
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvu-date-icon"));
    return orvu::run(arguments);
}
