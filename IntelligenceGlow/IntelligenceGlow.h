#pragma once

// An animated, blurred, many-coloured glow along the outline of a shape.
// Each layer is the outline stroked inside its border with a conic gradient
// (clockwise from three o'clock), blurred, and cached as an image per set
// of gradient stops; every update interval the generator gives new stops and
// each layer cross-fades from its old image into the new one over its own
// duration (at once under reduce motion). The glow never takes the mouse.
//
//     IntelligenceGlowParameters glow{{2, 6, 12}, {0, 4, 12}, 2.0, {0.5, 0.6, 0.8}};
//     intelligenceOverlay(card, GlowShape::roundedRectangle(16), glow);
//
// GUI thread only; the generator runs there too.

#include <QtGui/QColor>
#include <QtGui/QConicalGradient>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>
#include <functional>

class QRandomGenerator;
class QTimer;
class QVariantAnimation;

namespace orvu {

struct GlowStop {
    QColor color;
    double location = 0;

    bool operator==(const GlowStop&) const = default;
};
using GlowStops = QList<GlowStop>;
using GlowGradientGenerator = std::function<GlowStops()>;

// The six colours of the default glow.
QList<QColor> intelligenceColors();
// One stop per colour at a random location in 0 … 1, sorted by location.
GlowStops intelligenceStyle(const QList<QColor>& colors, QRandomGenerator& random);
// The default colours at new random locations on every call.
GlowStops intelligenceStyle();

// A shape that can be inset: its outline in a frame, or in the frame shrunk
// by the inset on every side.
struct GlowShape {
    enum class Kind { RoundedRectangle, Capsule, Ellipse };
    Kind kind = Kind::RoundedRectangle;
    double cornerRadius = 0;

    static GlowShape roundedRectangle(double cornerRadius) { return {Kind::RoundedRectangle, cornerRadius}; }
    static GlowShape capsule() { return {Kind::Capsule, 0}; }
    static GlowShape ellipse() { return {Kind::Ellipse, 0}; }

    QPainterPath path(const QRectF& frame, double inset = 0) const;
};

struct IntelligenceGlowParameters {
    QList<double> lineWidths;
    QList<double> blurs;
    double updateIntervalSeconds = 1;
    QList<double> animationDurationsSeconds;
    // Empty: intelligenceStyle().
    GlowGradientGenerator gradientGenerator;
};

// As many layers as the shortest of the three lists.
qsizetype glowLayerCount(const IntelligenceGlowParameters& parameters);
// The regeneration interval in use: one below 0.1 s, or not finite, would
// regenerate without pause on the GUI thread, so it counts as 0.1 s.
double effectiveUpdateIntervalSeconds(double seconds);
// The centre line of a stroke of this width lying wholly inside the shape.
QPainterPath glowStrokeCentreLine(const GlowShape& shape, const QRectF& frame, double lineWidth);
// The conic gradient of the stops around the frame's centre, clockwise from
// three o'clock (y grows downwards), as the glow paints it.
QConicalGradient glowGradient(const GlowStops& stops, const QRectF& frame);
// How far beyond its frame a layer's blur reaches.
double glowMargin(double blur);
// One layer: an image of the frame grown by glowMargin(blur) on every side,
// in device pixels at the given ratio, the frame's top left at
// (glowMargin(blur), glowMargin(blur)) in logical units.
QImage renderGlowLayer(const GlowShape& shape, QSizeF frameSize, qreal devicePixelRatio, double lineWidth,
                       double blur, const GlowStops& stops);
// A Gaussian-like blur (three box passes) of standard deviation sigma in
// pixels, outside the image counting as transparent.
void blurImage(QImage& image, double sigma);

class IntelligenceStrokeView : public QWidget {
public:
    IntelligenceStrokeView(GlowShape shape, IntelligenceGlowParameters parameters, QWidget* parent = nullptr);

    void setParameters(IntelligenceGlowParameters parameters);
    const IntelligenceGlowParameters& parameters() const { return m_parameters; }
    void setShape(GlowShape shape);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    bool reduceMotion() const { return m_reduceMotion; }
    // How far the view reaches beyond the shape's frame on every side.
    void setFrameMargin(double margin);
    double frameMargin() const { return m_frameMargin; }
    QRectF shapeFrame() const;

    qsizetype layerCount() const { return glowLayerCount(m_parameters); }
    const GlowStops& stops() const { return m_stops; }
    // New stops from the generator, blended in; the timer calls it.
    void regenerate();
    QTimer* regenerationTimer() const { return m_timer; }
    // How far layer i has blended from its old colours into the new, 0 … 1.
    double blendProgress(qsizetype layer) const;
    QVariantAnimation* blendAnimation(qsizetype layer) const;
    // The layers' images for the current stops, rendered when missing.
    const QList<QImage>& layerImages();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restartTimer();
    void dropImages();

    GlowShape m_shape;
    IntelligenceGlowParameters m_parameters;
    GlowStops m_stops;
    bool m_reduceMotion = false;
    double m_frameMargin = 0;
    QTimer* m_timer;
    QList<QImage> m_images;
    QList<QImage> m_previousImages;
    QList<QVariantAnimation*> m_blends;
};

// A glow in its own widget, a child of parent covering it.
IntelligenceStrokeView* intelligenceStroke(QWidget* parent, GlowShape shape,
                                           IntelligenceGlowParameters parameters);
// A glow over the target (or behind it), kept on the target's geometry and
// reaching beyond it as far as its blurs spread. A target without a parent
// gets the glow as a child instead.
IntelligenceStrokeView* intelligenceOverlay(QWidget* target, GlowShape shape,
                                            IntelligenceGlowParameters parameters);
IntelligenceStrokeView* intelligenceBackground(QWidget* target, GlowShape shape,
                                               IntelligenceGlowParameters parameters);

}  // namespace orvu
