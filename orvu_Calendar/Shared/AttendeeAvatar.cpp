#include "orvu_Calendar/Shared/AttendeeAvatar.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdlib>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

QColor lighter(const QColor& color) {
    return color.lighter(118);
}

}  // namespace

QString AttendeeAvatarLook::resolvedName(const EventAttendee& attendee) {
    if (attendee.displayName) {
        const QString name = text::trimmed(*attendee.displayName);
        if (!name.isEmpty()) return name;
    }
    return attendee.email();
}

QString AttendeeAvatarLook::initials(const EventAttendee& attendee) {
    const QStringList words = text::splitNonEmpty(resolvedName(attendee));
    QString letters;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i) letters += text::leftGraphemes(words.at(i), 1);
    letters = text::uppercased(letters);
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

qint64 AttendeeAvatarLook::stableHash(const QByteArray& bytes, qint64 seed) {
    quint64 h = static_cast<quint64>(seed);
    for (const char byte : bytes) h = h * 31u + static_cast<unsigned char>(byte);
    return static_cast<qint64>(h);
}

AttendeeAvatarLook::Placeholder AttendeeAvatarLook::placeholder(const QString& email) {
    const qint64 h = stableHash(text::lowercased(email).toUtf8());
    // The magnitude as an unsigned number, so the most negative hash gives 2^63.
    const quint64 magnitude = h < 0 ? 0u - static_cast<quint64>(h) : static_cast<quint64>(h);
    return static_cast<Placeholder>(magnitude % 6u);
}

QColor AttendeeAvatarLook::placeholderColor(Placeholder placeholder) {
    switch (placeholder) {
        case Placeholder::blue:
            return QColor(0, 122, 255);
        case Placeholder::purple:
            return QColor(175, 82, 222);
        case Placeholder::pink:
            return QColor(255, 45, 85);
        case Placeholder::orange:
            return QColor(255, 149, 0);
        case Placeholder::teal:
            return QColor(48, 176, 199);
        case Placeholder::indigo:
            return QColor(88, 86, 214);
    }
    return QColor(0, 122, 255);
}

std::optional<QColor> AttendeeAvatarLook::statusColor(const std::optional<QString>& responseStatus) {
    if (!responseStatus) return std::nullopt;
    if (*responseStatus == QLatin1String("accepted")) return QColor(52, 199, 89);
    if (*responseStatus == QLatin1String("declined")) return QColor(255, 59, 48);
    if (*responseStatus == QLatin1String("tentative")) return QColor(255, 149, 0);
    if (*responseStatus == QLatin1String("needsAction")) return QColor(142, 142, 147);
    return std::nullopt;
}

AttendeeAvatarView::AttendeeAvatarView(EventAttendee attendee, double size, bool showsStatus, bool showsRing,
                                       std::shared_ptr<AttendeePhotoSources> sources, QWidget* parent)
    : QWidget(parent),
      m_attendee(std::move(attendee)),
      m_size(size),
      m_showsStatus(showsStatus),
      m_showsRing(showsRing),
      m_sources(std::move(sources)) {
    const QString name = AttendeeAvatarLook::resolvedName(m_attendee);
    setToolTip(name);
    setAccessibleName(name);
    startLookup();
}

QSize AttendeeAvatarView::sizeHint() const {
    const int side = static_cast<int>(std::ceil(m_size + 2));
    return QSize(side, side);
}

void AttendeeAvatarView::setAttendee(EventAttendee attendee) {
    const bool sameKey = text::lowercased(attendee.email()) == text::lowercased(m_attendee.email());
    m_attendee = std::move(attendee);
    const QString name = AttendeeAvatarLook::resolvedName(m_attendee);
    setToolTip(name);
    setAccessibleName(name);
    if (!sameKey) startLookup();
    update();
}

void AttendeeAvatarView::startLookup() {
    const quint64 generation = ++m_generation;
    if (m_attendee.isRoom() || !m_sources) return;
    askSource(0, generation);
}

void AttendeeAvatarView::askSource(int step, quint64 generation) {
    if (generation != m_generation) return;
    const Lifetime::Watch alive = m_lifetime.watch();
    const auto fromData = [this, alive, step, generation](std::optional<QByteArray> data) {
        if (!alive || generation != m_generation) return;
        if (data) {
            QImage image = QImage::fromData(*data);
            if (!image.isNull()) {
                finish(generation, std::move(image));
                return;
            }
        }
        askSource(step + 1, generation);
    };
    const QString email = m_attendee.email();
    switch (step) {
        case 0:
            if (m_sources->accountAvatar) {
                m_sources->accountAvatar(email, [this, alive, generation](std::optional<QImage> image) {
                    if (!alive || generation != m_generation) return;
                    if (image && !image->isNull())
                        finish(generation, std::move(*image));
                    else
                        askSource(1, generation);
                });
                return;
            }
            askSource(1, generation);
            return;
        case 1:
            if (m_attendee.googleProfileID && m_sources->googleProfilePhoto) {
                m_sources->googleProfilePhoto(*m_attendee.googleProfileID, fromData);
                return;
            }
            askSource(2, generation);
            return;
        case 2:
            if (m_sources->googleContactPhoto) {
                m_sources->googleContactPhoto(email, fromData);
                return;
            }
            askSource(3, generation);
            return;
        case 3:
            if (m_sources->localContactPhoto) {
                m_sources->localContactPhoto(email, fromData);
                return;
            }
            finish(generation, std::nullopt);
            return;
        default:
            finish(generation, std::nullopt);
            return;
    }
}

void AttendeeAvatarView::finish(quint64 generation, std::optional<QImage> image) {
    if (generation != m_generation) return;
    const bool changed = image.has_value() || m_image.has_value();
    m_image = std::move(image);
    if (changed) Q_EMIT imageChanged();
    update();
}

void AttendeeAvatarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double inset = 1.0;  // room for the half of the ring outside the circle
    const QRectF square(inset, inset, m_size, m_size);
    QPainterPath circle;
    circle.addEllipse(square);

    painter.save();
    painter.setClipPath(circle);
    if (m_image) {
        const QSizeF scaled = QSizeF(m_image->size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(square.center().x() - scaled.width() / 2,
                            square.center().y() - scaled.height() / 2, scaled.width(), scaled.height());
        painter.drawImage(target, *m_image);
    } else {
        const bool room = m_attendee.isRoom();
        const QColor base =
            room ? QColor(52, 199, 89)
                 : AttendeeAvatarLook::placeholderColor(AttendeeAvatarLook::placeholder(m_attendee.email()));
        QLinearGradient gradient(square.topLeft(), square.bottomLeft());
        gradient.setColorAt(0, lighter(base));
        gradient.setColorAt(1, base);
        painter.fillPath(circle, gradient);
        if (room) {
            const double side = 0.42 * m_size;
            const QIcon door = symbolIcon(u"door.left.hand.open", side, Qt::white);
            door.paint(&painter,
                       QRectF(square.center().x() - side / 2, square.center().y() - side / 2, side, side)
                           .toAlignedRect());
        } else {
            QFont font = painter.font();
            font.setPointSizeF(std::max(1.0, 0.31 * m_size));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(square, Qt::AlignCenter, AttendeeAvatarLook::initials(m_attendee));
        }
    }
    painter.restore();

    const QColor background = palette().color(QPalette::Window);
    if (m_showsRing) {
        QColor ring = background;
        ring.setAlphaF(0.9f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square);
    }
    if (m_showsStatus) {
        if (const auto color = AttendeeAvatarLook::statusColor(m_attendee.responseStatus)) {
            const double badge = 0.27 * m_size;
            const QRectF rect(square.right() - badge, square.bottom() - badge, badge, badge);
            painter.setPen(QPen(background, 1.5));
            painter.setBrush(*color);
            painter.drawEllipse(rect);
        }
    }
}

ContactSourceBadge::ContactSourceBadge(Source source, double size, QWidget* parent)
    : QWidget(parent), m_source(source), m_size(size) {
    setToolTip(title(source));
    setAccessibleName(title(source));
}

QString ContactSourceBadge::title(Source source) {
    return source == Source::google ? tr("Google Contacts") : tr("Contacts on this computer");
}

QSize ContactSourceBadge::sizeHint() const {
    const int side = static_cast<int>(std::ceil(m_size));
    return QSize(side, side);
}

void ContactSourceBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, m_size, m_size);
    if (m_source == Source::local) {
        const QColor secondary = palette().color(QPalette::PlaceholderText);
        symbolIcon(u"macbook.and.iphone", m_size, secondary).paint(&painter, square.toAlignedRect());
        return;
    }
    // The Google mark: a ring in the four brand colours with the bar of the G.
    const double pen = m_size * 0.2;
    const QRectF ring = square.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const struct {
        QColor color;
        int start;
        int span;
    } arcs[] = {
        {QColor(234, 67, 53), 45, 90},
        {QColor(251, 188, 5), 135, 90},
        {QColor(52, 168, 83), 225, 90},
        {QColor(66, 133, 244), 315, 45},
    };
    for (const auto& arc : arcs) {
        painter.setPen(QPen(arc.color, pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(ring, arc.start * 16, arc.span * 16);
    }
    painter.fillRect(QRectF(square.center().x(), square.center().y() - pen / 2, m_size / 2 - pen / 4, pen),
                     QColor(66, 133, 244));
}

}  // namespace orvu
