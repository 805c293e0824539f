/*
 * Paints a blurred conic-gradient stroke around a shape as a stack of cached images and changes
 * its colours at an interval. The timer calls regenerate(), which keeps the current images as the
 * old ones, takes new stops and starts an animation per layer; each animation step asks for a
 * repaint, and paintEvent() mixes old and new. layerImages() renders when its cache does not hold
 * one image per layer, so a change to what the images show has to go through dropImages(). Free
 * functions do the rendering: outline, gradient, stroke, then box blur. An attached glow also owns
 * an event filter that keeps it on its target.
 */
#include "IntelligenceGlow/IntelligenceGlow.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QHideEvent>
#include <QtGui/QPainter>
#include <QtGui/QShowEvent>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvu {

namespace {

constexpr double kMinimumUpdateIntervalSeconds = 0.1;
// A Gaussian reaches about three standard deviations.
constexpr double kBlurReach = 3;
// Blurs wider than this many device pixels are made at a lower resolution
// and scaled up; a blurred image loses nothing by it.
constexpr double kFullResolutionBlur = 4;

// The rounded mean of a window's sum of one channel, (sum + window / 2) /
// window, for every possible sum: a look-up in place of a division per
// channel and pixel.
std::vector<quint8> boxMeans(int window) {
    // One entry for each sum from 0 to 255 * window, so a running sum can index it directly. A
    // window of 3 has 766 entries; sum 4 gives (4 + 1) / 3 = 1 and sum 5 gives 2.
    std::vector<quint8> means(size_t(255 * window + 1));
    for (size_t sum = 0; sum < means.size(); ++sum) means[sum] = quint8((int(sum) + window / 2) / window);
    return means;
}

// One box pass along rows (or columns, when vertical) with running sums;
// outside the image counts as transparent. It works on the pixels' bytes,
// each channel on its own; the vertical pass runs over every column at
// once, row by row, so that it reads the image in order and its sums are
// kept in vector code.
void boxPass(QImage& image, int radius, bool vertical) {
    if (radius <= 0) return;
    const int width = image.width();
    const int height = image.height();
    const qsizetype bytesPerLine = image.bytesPerLine();
    uchar* bits = image.bits();
    // Four bytes per pixel is a precondition; blurImage() converts the image before it calls this.
    const int lineBytes = 4 * width;
    const std::vector<quint8> meanTable = boxMeans(2 * radius + 1);
    const quint8* __restrict means = meanTable.data();
    if (!vertical) {
        std::vector<uchar> line(static_cast<size_t>(lineBytes));
        for (int y = 0; y < height; ++y) {
            uchar* __restrict row = bits + qsizetype(y) * bytesPerLine;
            // The sums later subtract pixels that the loop has already overwritten, so they read
            // from an untouched copy of the row.
            std::copy(row, row + lineBytes, line.begin());
            const uchar* __restrict in = line.data();
            int sum[4] = {0, 0, 0, 0};
            // At x = 0 only the pixels 0 to radius lie inside the image. The divisor stays the
            // full window, which is what makes the pixels beyond the edge count as transparent.
            for (int i = 0; i <= std::min(radius, width - 1); ++i)
                for (int c = 0; c < 4; ++c) sum[c] += in[4 * i + c];
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 4; ++c) row[4 * x + c] = means[sum[c]];
                // Slides the window on to x + 1: with radius 2 at x = 5, pixel 3 leaves and pixel
                // 8 enters.
                if (x - radius >= 0)
                    for (int c = 0; c < 4; ++c) sum[c] -= in[4 * (x - radius) + c];
                if (x + radius + 1 < width)
                    for (int c = 0; c < 4; ++c) sum[c] += in[4 * (x + radius + 1) + c];
            }
        }
        return;
    }
    // Rows are overwritten from the top while subtractRow() still needs their old values, hence a
    // copy of the whole image, packed without row padding.
    std::vector<uchar> source(size_t(lineBytes) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* row = bits + qsizetype(y) * bytesPerLine;
        std::copy(row, row + lineBytes, source.begin() + qsizetype(y) * lineBytes);
    }
    std::vector<quint32> sums(static_cast<size_t>(lineBytes), 0);
    quint32* __restrict sum = sums.data();
    const auto addRow = [&](int y) {
        const uchar* __restrict row = source.data() + qsizetype(y) * lineBytes;
        for (int j = 0; j < lineBytes; ++j) sum[j] += row[j];
    };
    const auto subtractRow = [&](int y) {
        const uchar* __restrict row = source.data() + qsizetype(y) * lineBytes;
        for (int j = 0; j < lineBytes; ++j) sum[j] -= row[j];
    };
    // The table's means as a multiplication and a shift, where that gives
    // every one of them (it does for the small windows of the glow), so the
    // loop below needs no look-up.
    const int window = 2 * radius + 1;
    const quint32 half = quint32(window / 2);
    // Rounded up, so that exact multiples of the window do not land just below their quotient. For
    // window 3 the factor is 349526, and sum 5 gives (5 + 1) * 349526 >> 20 = 2, as in the table.
    const quint32 factor = quint32(((quint64(1) << 20) + quint64(window) - 1) / quint64(window));
    // The largest product must fit in 32 bits. Then every possible sum is checked against the
    // table, and a single mismatch sends the whole pass to the look-up.
    bool exact = quint64(255 * window + half) * factor < (quint64(1) << 32);
    for (int total = 0; exact && total <= 255 * window; ++total)
        exact = ((quint32(total) + half) * factor >> 20) == means[total];
    for (int y = 0; y <= std::min(radius, height - 1); ++y) addRow(y);
    for (int y = 0; y < height; ++y) {
        uchar* __restrict row = bits + qsizetype(y) * bytesPerLine;
        if (exact) {
            for (int j = 0; j < lineBytes; ++j) row[j] = uchar((sum[j] + half) * factor >> 20);
        } else {
            for (int j = 0; j < lineBytes; ++j) row[j] = means[sum[j]];
        }
        if (y - radius >= 0) subtractRow(y - radius);
        if (y + radius + 1 < height) addRow(y + radius + 1);
    }
}

}  // namespace

QList<QColor> intelligenceColors() {
    return {QColor(188, 130, 243), QColor(245, 185, 234), QColor(141, 159, 255),
            QColor(255, 103, 120), QColor(255, 186, 113), QColor(198, 134, 255)};
}

GlowStops intelligenceStyle(const QList<QColor>& colors, QRandomGenerator& random) {
    GlowStops stops;
    // 53 random bits over 2^53 − 1, so both ends are possible.
    constexpr quint64 kSteps = (quint64(1) << 53) - 1;
    // The shift by 11 leaves 53 bits, which a double holds exactly.
    for (const QColor& color : colors)
        stops.append({color, double(random.generate64() >> 11) / double(kSteps)});
    // glowGradient() relies on ascending locations. The stable sort keeps colours that share a
    // location in the order given.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GlowStop& a, const GlowStop& b) { return a.location < b.location; });
    return stops;
}

GlowStops intelligenceStyle() {
    return intelligenceStyle(intelligenceColors(), *QRandomGenerator::global());
}

QPainterPath GlowShape::path(const QRectF& frame, double inset) const {
    const QRectF r = frame.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    // An inset that uses up the width or height gives an empty path; past this point the upper
    // bound of the clamp below is positive.
    if (r.width() <= 0 || r.height() <= 0) return path;
    switch (kind) {
        case Kind::RoundedRectangle: {
            // The corner shrinks with the inset, so the inner outline runs parallel to the outer
            // one: radius 18 at inset 4.5 becomes 13.5. An inset beyond the radius gives square
            // corners.
            const double radius = std::clamp(cornerRadius - inset, 0.0, std::min(r.width(), r.height()) / 2);
            path.addRoundedRect(r, radius, radius);
            break;
        }
        case Kind::Capsule: {
            const double radius = std::min(r.width(), r.height()) / 2;
            path.addRoundedRect(r, radius, radius);
            break;
        }
        case Kind::Ellipse:
            path.addEllipse(r);
            break;
    }
    return path;
}

qsizetype glowLayerCount(const IntelligenceGlowParameters& parameters) {
    // The minimum keeps every layer index valid in all three lists; surplus entries of a longer
    // list get no layer.
    return std::min(
        {parameters.lineWidths.size(), parameters.blurs.size(), parameters.animationDurationsSeconds.size()});
}

double effectiveUpdateIntervalSeconds(double seconds) {
    // NaN is not less than anything, so the finiteness test has to catch it.
    if (!std::isfinite(seconds) || seconds < kMinimumUpdateIntervalSeconds)
        return kMinimumUpdateIntervalSeconds;
    return seconds;
}

QPainterPath glowStrokeCentreLine(const GlowShape& shape, const QRectF& frame, double lineWidth) {
    // A pen paints half its width to either side: for width 9 the line lies 4.5 inside and the
    // stroke covers 0 to 9 from the border.
    return shape.path(frame, lineWidth / 2);
}

QConicalGradient glowGradient(const GlowStops& stops, const QRectF& frame) {
    // Qt's conic gradient turns counter-clockwise on screen; the glow's turns
    // clockwise, so location l sits at 1 − l.
    QConicalGradient gradient(frame.center(), 0);
    QGradientStops qtStops;
    // Mirroring reverses the order, so the walk runs backwards to hand Qt ascending positions: 0.2
    // and 0.7 become 0.3 and 0.8. The clamp holds locations from a custom generator within the
    // range Qt accepts.
    for (auto it = stops.crbegin(); it != stops.crend(); ++it)
        qtStops.append({std::clamp(1.0 - it->location, 0.0, 1.0), it->color});
    gradient.setStops(qtStops);
    return gradient;
}

double glowMargin(double blur) {
    // Rounding up gives whole units, so the follower's conversion to int loses nothing. Blur 4
    // reaches 12 and blur 12 reaches 36.
    return std::ceil(std::max(0.0, blur) * kBlurReach);
}

QImage renderGlowLayer(const GlowShape& shape, QSizeF frameSize, qreal devicePixelRatio, double lineWidth,
                       double blur, const GlowStops& stops) {
    const double margin = glowMargin(blur);
    const double deviceBlur = std::max(0.0, blur) * devicePixelRatio;
    // Blur 12 at ratio 2 is 24 device pixels, so the reduction is 6, the scale 1/3, and the blur
    // below runs with a sigma of 4. The reduction stops at 8.
    const double reduction = std::clamp(std::floor(deviceBlur / kFullResolutionBlur), 1.0, 8.0);
    const double scale = devicePixelRatio / reduction;
    const QSize size(int(std::ceil((frameSize.width() + 2 * margin) * scale)),
                     int(std::ceil((frameSize.height() + 2 * margin) * scale)));
    // At least one pixel, so the painter has a valid image even when the frame is empty.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (lineWidth > 0 && !stops.isEmpty()) {
        // The painter ends with this block, before the blur writes to the same pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        const QRectF frame(QPointF(margin, margin), frameSize);
        painter.setPen(QPen(QBrush(glowGradient(stops, frame)), lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(glowStrokeCentreLine(shape, frame, lineWidth));
    }
    blurImage(image, deviceBlur / reduction);
    if (reduction > 1) {
        // Computed from the logical size again, because the reduced size was rounded up and
        // multiplying it back could overshoot.
        const QSize full(int(std::ceil((frameSize.width() + 2 * margin) * devicePixelRatio)),
                         int(std::ceil((frameSize.height() + 2 * margin) * devicePixelRatio)));
        image = image.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Set last: the painter above was scaled by hand, and a ratio already on the image would have
    // scaled it a second time.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void blurImage(QImage& image, double sigma) {
    if (sigma <= 0 || image.isNull()) return;
    // Averaging the channels separately is right only for premultiplied colours; otherwise the
    // colour of transparent pixels would bleed into the edge.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three boxes of this radius have about the variance of the Gaussian.
    const int radius = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, false);
        boxPass(image, radius, true);
    }
}

IntelligenceStrokeView::IntelligenceStrokeView(GlowShape shape, IntelligenceGlowParameters parameters,
                                               QWidget* parent)
    : QWidget(parent),
      m_shape(shape),
      m_parameters(std::move(parameters)),
      m_stops(intelligenceStyle()),
      m_timer(new QTimer(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    connect(m_timer, &QTimer::timeout, this, &IntelligenceStrokeView::regenerate);
    // Only the interval is set here; showEvent() starts the timer, and its regenerate() replaces
    // the initial default stops with the generator's.
    m_timer->setInterval(
        int(std::lround(effectiveUpdateIntervalSeconds(m_parameters.updateIntervalSeconds) * 1000)));
}

void IntelligenceStrokeView::setParameters(IntelligenceGlowParameters parameters) {
    // Compared before the move below overwrites the old interval.
    const bool intervalChanged = parameters.updateIntervalSeconds != m_parameters.updateIntervalSeconds;
    m_parameters = std::move(parameters);
    dropImages();
    // The old images were rendered with the former widths and blurs, and paintEvent() would place
    // them by the new margins.
    m_previousImages.clear();
    if (intervalChanged) {
        m_timer->setInterval(
            int(std::lround(effectiveUpdateIntervalSeconds(m_parameters.updateIntervalSeconds) * 1000)));
        // A hidden view needs no restart, as showEvent() does it later.
        if (isVisible()) restartTimer();
    }
    update();
}

void IntelligenceStrokeView::setShape(GlowShape shape) {
    m_shape = shape;
    dropImages();
    update();
}

void IntelligenceStrokeView::setFrameMargin(double margin) {
    m_frameMargin = margin;
    dropImages();
    update();
}

QRectF IntelligenceStrokeView::shapeFrame() const {
    return QRectF(rect()).adjusted(m_frameMargin, m_frameMargin, -m_frameMargin, -m_frameMargin);
}

void IntelligenceStrokeView::regenerate() {
    const GlowStops next =
        m_parameters.gradientGenerator ? m_parameters.gradientGenerator() : intelligenceStyle();
    // Must come before m_stops changes: layerImages() renders missing images from m_stops, and
    // these have to show the old colours.
    m_previousImages = m_reduceMotion ? QList<QImage>{} : layerImages();
    m_stops = next;
    dropImages();
    // Blends of the previous round may still be running; deleting them also ends their update()
    // connections.
    qDeleteAll(m_blends);
    m_blends.clear();
    if (!m_reduceMotion) {
        for (qsizetype i = 0; i < layerCount(); ++i) {
            auto* blend = new QVariantAnimation(this);
            blend->setStartValue(0.0);
            blend->setEndValue(1.0);
            // Seconds to whole milliseconds, 0.6 to 600; a negative duration counts as 0.
            blend->setDuration(
                int(std::lround(std::max(0.0, m_parameters.animationDurationsSeconds[i]) * 1000)));
            blend->setEasingCurve(QEasingCurve::InOutQuad);
            connect(blend, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
            m_blends.append(blend);
            blend->start();
        }
    }
    update();
}

double IntelligenceStrokeView::blendProgress(qsizetype layer) const {
    if (layer >= m_blends.size()) return 1;
    const QVariantAnimation* blend = m_blends[layer];
    // A finished or zero-length blend reports 1, so the layer shows its new image alone. While
    // running, the value is already eased.
    if (blend->state() != QAbstractAnimation::Running || blend->duration() == 0) return 1;
    return blend->currentValue().toDouble();
}

QVariantAnimation* IntelligenceStrokeView::blendAnimation(qsizetype layer) const {
    return layer < m_blends.size() ? m_blends[layer] : nullptr;
}

const QList<QImage>& IntelligenceStrokeView::layerImages() {
    const qsizetype count = layerCount();
    // The count is the whole validity test, so whoever changes what the images depend on must
    // empty the list.
    if (m_images.size() == count) return m_images;
    m_images.clear();
    const QRectF frame = shapeFrame();
    // Without a frame the list stays empty and paintEvent() draws no layer.
    if (frame.isEmpty()) return m_images;
    for (qsizetype i = 0; i < count; ++i) {
        m_images.append(renderGlowLayer(m_shape, frame.size(), devicePixelRatioF(),
                                        m_parameters.lineWidths[i], m_parameters.blurs[i], m_stops));
    }
    return m_images;
}

void IntelligenceStrokeView::dropImages() {
    m_images.clear();
}

void IntelligenceStrokeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = shapeFrame();
    const QList<QImage>& images = layerImages();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const double margin = glowMargin(m_parameters.blurs[i]);
        // The image includes its own blur margin, so it starts that far up and left of the frame.
        // With a frame margin of 36, a layer of blur 4 starts at 24.
        const QPointF origin = frame.topLeft() - QPointF(margin, margin);
        const double progress = blendProgress(i);
        if (progress < 1 && i < m_previousImages.size()) {
            painter.setOpacity(1 - progress);
            painter.drawImage(origin, m_previousImages[i]);
        }
        painter.setOpacity(progress);
        painter.drawImage(origin, images[i]);
    }
    // Once no blend is running the old images are no longer drawn, so their memory is released.
    if (!m_blends.isEmpty() && std::none_of(m_blends.begin(), m_blends.end(), [](const QVariantAnimation* b) {
            return b->state() == QAbstractAnimation::Running;
        }))
        m_previousImages.clear();
}

void IntelligenceStrokeView::resizeEvent(QResizeEvent*) {
    // Both sets were rendered for the old size, so the old images cannot be blended in either.
    dropImages();
    m_previousImages.clear();
}

void IntelligenceStrokeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // leave the timer and the colours alone.
    if (!event->spontaneous()) restartTimer();
}

void IntelligenceStrokeView::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) m_timer->stop();
    QWidget::hideEvent(event);
}

void IntelligenceStrokeView::restartTimer() {
    // New stops at once, then a full interval until the next ones.
    regenerate();
    m_timer->start();
}

namespace {

// Keeps a glow on its target's geometry, grown by the glow's reach.
class GlowFollower : public QObject {
public:
    GlowFollower(QWidget* target, IntelligenceStrokeView* glow)
        : QObject(glow), m_target(target), m_glow(glow) {
        target->installEventFilter(this);
        follow();
    }

    void follow() {
        if (!m_target) return;
        double reach = 0;
        for (double blur : m_glow->parameters().blurs) reach = std::max(reach, glowMargin(blur));
        m_glow->setFrameMargin(reach);
        const int margin = int(reach);
        // A child is placed in the target's own coordinates, a sibling in those of the shared
        // parent.
        if (m_glow->parentWidget() == m_target) {
            m_glow->setGeometry(m_target->rect().adjusted(-margin, -margin, margin, margin));
        } else {
            m_glow->setGeometry(m_target->geometry().adjusted(-margin, -margin, margin, margin));
        }
        // Asks whether the target would show within its parent, not whether it is on screen now. A
        // window not yet shown therefore does not leave the glow explicitly hidden.
        m_glow->setVisible(
            m_target->isVisibleTo(m_target->parentWidget() ? m_target->parentWidget() : m_target.data()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The target can be destroyed before the glow, which turns this into null. The raw pointer
    // below is enough for the glow, as it owns this object.
    QPointer<QWidget> m_target;
    IntelligenceStrokeView* m_glow;
};

IntelligenceStrokeView* attachGlow(QWidget* target, GlowShape shape, IntelligenceGlowParameters parameters,
                                   bool behind) {
    QWidget* parent = target->parentWidget() ? target->parentWidget() : target;
    auto* glow = new IntelligenceStrokeView(shape, std::move(parameters), parent);
    if (parent == target) {
        glow->raise();
    } else if (behind) {
        // stackUnder() needs a sibling, so a glow that is a child of its target is raised even
        // when asked to go behind.
        glow->stackUnder(target);
    } else {
        glow->raise();
    }
    // Not stored, because the glow is its parent and deletes it.
    new GlowFollower(target, glow);
    return glow;
}

}  // namespace

IntelligenceStrokeView* intelligenceStroke(QWidget* parent, GlowShape shape,
                                           IntelligenceGlowParameters parameters) {
    auto* glow = new IntelligenceStrokeView(shape, std::move(parameters), parent);
    // Set once and not followed; with the default frame margin of 0, blur beyond the parent's
    // rectangle is cut off.
    glow->setGeometry(parent->rect());
    return glow;
}

IntelligenceStrokeView* intelligenceOverlay(QWidget* target, GlowShape shape,
                                            IntelligenceGlowParameters parameters) {
    return attachGlow(target, shape, std::move(parameters), false);
}

IntelligenceStrokeView* intelligenceBackground(QWidget* target, GlowShape shape,
                                               IntelligenceGlowParameters parameters) {
    return attachGlow(target, shape, std::move(parameters), true);
}

}  // namespace orvu
