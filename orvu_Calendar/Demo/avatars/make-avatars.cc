// Draws the demo people's avatars beside this file: white initials on a
// coloured disc, 256 px square, transparent outside the disc. Built and run
// by make-avatars.sh; the PNG files it writes are committed, so the build
// needs neither this program nor its fonts.
#include <QtCore/QDir>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    struct Avatar {
        const char* name;
        const char* initials;
        QColor colour;
    };
    const Avatar avatars[] = {
        {"demo-wren", "WH", QColor(0x3B, 0x7D, 0xD8)},   {"demo-tobias", "TG", QColor(0x2E, 0x9D, 0x6A)},
        {"demo-ines", "IV", QColor(0xC2, 0x45, 0x7A)},   {"demo-caspar", "CL", QColor(0xD9, 0x82, 0x2B)},
        {"demo-bastian", "BK", QColor(0x75, 0x57, 0xC9)},
    };
    for (const Avatar& avatar : avatars) {
        QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(avatar.colour);
        painter.drawEllipse(QRectF(2, 2, 252, 252));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(100);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, 256, 256), Qt::AlignCenter, QString::fromLatin1(avatar.initials));
        painter.end();
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(avatar.name) + QStringLiteral(".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
