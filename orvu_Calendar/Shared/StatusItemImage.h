#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class DateFormat;

// The date the tray item shows: the weekday and date texts the label reads
// and the day of the month the calendar symbol carries.
struct StatusItemDateLabel {
    QString weekday;
    QString date;
    int dayOfMonth = 0;
};

// The tray item's one image (a calendar symbol with today's day, a short bar
// and an optional title) and its accessibility label.
//
// The image is drawn in white on transparent, meant as a mask the tray tints
// (templateIcon). One instance keeps the last image it built: while the day
// and the trimmed title stay the same it hands out the very same image
// object, so the tray can compare pointers and skip resetting its icon.
//
// Main thread only (QPainter and fonts); the cache has no lock. The tray owns
// one instance for the life of the process.
//
//   auto image = statusItem.image(dateLabel, nextEventTitle);
//   if (image != shownImage) tray.setIcon(StatusItemImage::templateIcon(*image));
class StatusItemImage {
public:
    // Geometry of one image in points, top-left origin.
    struct Layout {
        double width = 0;
        double height = 0;
        QRectF symbol;  // empty without a symbol
        QRectF bar;
        QRectF title;  // empty without a title
    };

    // `scale` is the device pixel ratio the images are drawn at.
    explicit StatusItemImage(double scale = 2.0);

    // The image for the date label (absent: no symbol) and title; from the
    // cache when the day and the trimmed title equal the last call's.
    std::shared_ptr<const QImage> image(const std::optional<StatusItemDateLabel>& date,
                                        const std::optional<QString>& title);

    // Builds a new image: the day's calendar symbol (only days 1 to 31 have
    // one), the bar, and the title when it is not blank after trimming.
    static std::shared_ptr<const QImage> makeImage(std::optional<int> day,
                                                   const std::optional<QString>& title, double scale);
    // The geometry makeImage draws for a symbol and a title of these sizes
    // (absent: none): the symbol (its size rounded up), 6 points, the 4 by 14
    // point bar, 5 points and the title (its width rounded up in the image's
    // width); at least 14 points high, every part centred vertically with its
    // offset from the bottom edge rounded down.
    static Layout layout(std::optional<QSizeF> symbolSize, std::optional<QSizeF> titleSize);
    // The size the day's symbol is drawn at, or none: only days 1 to 31 have one.
    static std::optional<QSizeF> symbolSize(std::optional<int> day);

    // The label: "<weekday> <date>" and the spoken title (else the title),
    // each when present and not blank after trimming, joined with ", ";
    // "Orvu" when neither is there.
    static QString accessibilityLabel(const std::optional<StatusItemDateLabel>& date,
                                      const std::optional<QString>& title,
                                      const std::optional<QString>& spokenTitle);

    // The abbreviated weekday alone ("EEE") in the current locale and zone,
    // made once on first use.
    static const DateFormat& weekdayFormat();

    // The title's font: the app's system face at 13 points, medium weight.
    static QFont titleFont();

    // The image as a mask icon, tinted by the desktop like a template image.
    static QIcon templateIcon(const QImage& image);

    // The dated application icon's tray sizes (22, 32 and 48 px), handed in
    // by DateIcon whenever it changes; empty while no tile could be drawn.
    static void setDatedIcon(std::vector<QImage> images);
    // Those images as one icon (null while there are none); a new icon
    // object each call, so compare datedIconKey(), not the icon.
    static QIcon datedIcon();
    // Names the images handed in last: the same while they stay, another
    // after each setDatedIcon; 0 while there are none.
    static qint64 datedIconKey();

    static constexpr double kSymbolPointSize = 15;
    static constexpr double kBarWidth = 4;
    static constexpr double kBarHeight = 14;
    static constexpr double kSymbolToBar = 6;
    static constexpr double kBarToTitle = 5;

private:
    double m_scale;
    bool m_hasEntry = false;
    std::optional<int> m_day;
    std::optional<QString> m_title;
    std::shared_ptr<const QImage> m_image;
};

}  // namespace orvu
