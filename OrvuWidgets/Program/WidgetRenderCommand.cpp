/*
 * Draws one widget into a PNG file without opening a window. parse() turns the arguments into a
 * Request or a line saying what is wrong, and run() takes that request through the same timeline
 * host the placed widgets use, then through theme, scene and renderer to an image. A single
 * instant governs the whole drawing: the host's clock and the view context are both set to it.
 */
#include "OrvuWidgets/Program/WidgetRenderCommand.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuWidgets/Program/WidgetTimelineHost.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViews.h"

namespace orvu {

namespace {
constexpr mode_t kImageMode = 0644;
}

// Each option is checked as it is read, and what is required is checked after the loop, so options
// after the kind may come in any order. value(0) gives an empty string for an empty list, which is
// refused like any other first word.
std::variant<WidgetRenderCommand::Request, QString> WidgetRenderCommand::parse(const QStringList& arguments) {
    if (arguments.value(0) != u"--render") return QStringLiteral("--render must come first");
    Request request;
    std::optional<WidgetKind> kind;
    std::optional<WidgetFamily> family;
    std::optional<Date> at;
    bool haveAt = false;
    bool haveSnapshots = false;
    bool haveOut = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == u"--dark") {
            request.dark = true;
            continue;
        }
        // The kind is accepted only directly after --render. In `--render --family small` the word
        // at index 1 is an option, so `kind` stays empty and the check after the loop reports it;
        // a bare word further on is an unknown option.
        const bool takesValue = option == u"--family" || option == u"--at" || option == u"--snapshots" ||
                                option == u"--out" || option == u"--scale" ||
                                (i == 1 && !option.startsWith(u"--"));
        if (!takesValue) return QStringLiteral("unknown option %1").arg(option);
        if (i == 1 && !option.startsWith(u"--")) {
            kind = WidgetKinds::fromKindString(option);
            if (!kind) return QStringLiteral("unknown widget kind %1").arg(option);
            continue;
        }
        if (i + 1 >= arguments.size()) return QStringLiteral("%1 needs a value").arg(option);
        const QString value = arguments[++i];
        if (option == u"--family") {
            family = WidgetFamilies::fromRawValue(value);
            if (!family) return QStringLiteral("unknown family %1 (small, medium or large)").arg(value);
        } else if (option == u"--at") {
            // "now" leaves `at` empty, so this flag is what tells it from a missing --at.
            haveAt = true;
            if (value == u"now") continue;
            at = Date::fromIso8601(value);
            if (!at)
                return QStringLiteral("--at %1 is no ISO 8601 date and time with a zone, nor now").arg(value);
        } else if (option == u"--snapshots") {
            if (!QFileInfo(value).isDir()) return QStringLiteral("--snapshots %1 is no folder").arg(value);
            request.snapshots = value;
            haveSnapshots = true;
        } else if (option == u"--out") {
            // The file itself need not exist, only the folder it goes in. A value that names a
            // folder is refused here, before anything is drawn.
            if (value.isEmpty() || !QFileInfo(QFileInfo(value).absolutePath()).isDir() ||
                QFileInfo(value).isDir())
                return QStringLiteral("--out %1 is not a file in an existing folder").arg(value);
            request.out = value;
            haveOut = true;
        } else if (option == u"--scale") {
            // Compared as text, so "02" and "1.0" are refused and toInt() below has only "1" or
            // "2" to convert.
            if (value != u"1" && value != u"2") return QStringLiteral("--scale is 1 or 2");
            request.scale = value.toInt();
        }
    }
    if (!kind) return QStringLiteral("--render needs a widget kind");
    if (!family) return QStringLiteral("--family is missing");
    // Needs both kind and family, so it waits until both are known to be set.
    if (!WidgetKinds::offers(*kind, *family))
        return QStringLiteral("%1 is not offered in the %2 family")
            .arg(WidgetKinds::kindString(*kind), WidgetFamilies::rawValue(*family));
    if (!haveAt) return QStringLiteral("--at is missing");
    if (!haveSnapshots) return QStringLiteral("--snapshots is missing");
    if (!haveOut) return QStringLiteral("--out is missing");
    request.kind = *kind;
    request.family = *family;
    request.at = at;
    return request;
}

int WidgetRenderCommand::run(const Request& request, Date now, const GridPlatform& platform,
                             const GregorianCalendar& calendar, const QString& urlScheme, QString* error) {
    const Date at = request.at.value_or(now);
    // The host reads the time from its clock alone, so a clock standing at `at` makes it choose
    // the entry for that instant. reload() is called directly instead of start(), which would also
    // begin the periodic clock check.
    auto clock = std::make_shared<ManualClock>(at);
    WidgetTimelineHost host(request.kind, AgendaConfiguration(), {clock, calendar, request.snapshots});
    host.reload();
    const WidgetEntry& entry = host.entry();
    const ColorScheme scheme = request.dark ? ColorScheme::dark : ColorScheme::light;
    const AppTheme theme = WidgetThemeHost::resolvedTheme(widgetEntryAppearance(entry), scheme,
                                                          WidgetRenderingMode::fullColor, true);
    WidgetViewContext context;
    // The style and the image below take the same scale, so the scene is laid out for the pixels
    // it is painted on.
    context.style = WidgetThemeHost::style(theme, platform, request.scale);
    context.calendar = calendar;
    context.urlScheme = urlScheme;
    context.now = at;
    const WidgetScene scene = WidgetViews::scene(request.kind, request.family, entry, context);
    WidgetRenderer renderer(context.style);
    const QImage image = renderer.image(scene, request.scale);
    QByteArray bytes;
    // The PNG is encoded in memory first, so a failure to draw or encode returns before the output
    // file is touched.
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        if (error) *error = QStringLiteral("the widget could not be drawn");
        return kExitFailed;
    }
    try {
        AtomicFile::write(request.out, bytes, kImageMode);
    } catch (const AtomicFileError& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return kExitFailed;
    }
    return kExitDone;
}

}  // namespace orvu
