/*
 * Paints the onboarding buttons and the application icon by hand. The buttons derive opacity and
 * scale from their enabled and pressed state inside paintEvent(), so a repaint is all it takes to
 * show a change. Their common base turns Return and Enter into clicks and decides when the focus
 * ring shows. The icon widget works from two cached images: reload() fetches the artwork and drops
 * the shadow, and the next paintEvent() builds the shadow again.
 */
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>
#include <algorithm>
#include <cmath>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuUI/Theme/ColorValues.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"

namespace orvu {
namespace {

// The capsule of a button's rectangle: fully rounded ends.
QPainterPath capsule(const QRectF& rect) {
    QPainterPath path;
    // Half the shorter side makes the ends semicircles: a 234 × 38 button gets a radius of 19.
    const double radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A focus ring just inside the capsule, so keyboard users see where Return goes.
void drawFocusRing(QPainter& painter, const QRectF& rect, const QColor& color) {
    QPen pen(theme::withOpacity(color, 0.55), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so an inset of 1 puts the ring's outer edge
    // exactly on the rectangle and nothing is cut off by the widget.
    painter.drawPath(capsule(rect.adjusted(1, 1, -1, -1)));
}

// A box blur of an image's alpha, three passes each way (close to a
// Gaussian of the radius); the colour stays `color`.
QImage blurredShadow(const QImage& mask, int radius, const QColor& color) {
    // Only coverage is blurred, one byte per pixel; the mask's own colour is dropped here.
    QImage alpha = mask.convertToFormat(QImage::Format_Alpha8);
    const int width = alpha.width();
    const int height = alpha.height();
    if (radius > 0 && width > 0 && height > 0) {
        // Half the width of the averaging window: a radius of 12 gives 6, so each result averages
        // 2 × 6 + 1 = 13 pixels. The lower bound of 1 keeps a radius of 1 from having no effect.
        const int box = std::max(1, radius / 2);
        std::vector<int> line;
        for (int pass = 0; pass < 3; ++pass) {
            // Columns are blurred first, then rows. Two one-dimensional runs give the same spread
            // as a square window at far less work.
            for (int horizontal = 0; horizontal < 2; ++horizontal) {
                const int count = horizontal ? width : height;
                const int lines = horizontal ? height : width;
                line.assign(count, 0);
                for (int l = 0; l < lines; ++l) {
                    const auto at = [&](int i) -> uchar& {
                        return horizontal ? alpha.scanLine(l)[i] : alpha.scanLine(i)[l];
                    };
                    // The line is copied because results are written back in place, while the
                    // running sum still needs the unblurred values.
                    for (int i = 0; i < count; ++i) line[i] = at(i);
                    int sum = 0;
                    // Fills the window around the first pixel. Indices outside the line are
                    // clamped, so the edge pixel is repeated: with a box of 6, line[0] is counted
                    // seven times.
                    for (int i = -box; i <= box; ++i) sum += line[std::clamp(i, 0, count - 1)];
                    for (int i = 0; i < count; ++i) {
                        at(i) = static_cast<uchar>(sum / (2 * box + 1));
                        // Moves the window one pixel on by adding the value that enters and
                        // subtracting the one that leaves, so the cost does not grow with the
                        // radius. For i = 0 and a box of 6 it adds line[7] and drops line[0]; both
                        // indices are clamped as in the first sum.
                        sum += line[std::min(i + box + 1, count - 1)] - line[std::max(i - box, 0)];
                    }
                }
            }
        }
    }
    // Painted at one pixel per unit; the ratio is put back afterwards.
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.fillRect(shadow.rect(), color);
    // DestinationIn keeps the flat colour only where the mask has coverage and multiplies the two
    // alphas: a colour at 0.28 under half coverage ends at 0.14.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QImage alphaMask = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    alphaMask.setDevicePixelRatio(1);
    painter.drawImage(QPoint(0, 0), alphaMask);
    painter.end();
    shadow.setDevicePixelRatio(mask.devicePixelRatio());
    return shadow;
}

// Room left on every side of the icon: 12 + 5 = 17. It is the same all round although the shadow
// only moves down, so the icon stays centred in its widget.
constexpr int kShadowPadding = OnboardingAppIcon::kShadowBlur + OnboardingAppIcon::kShadowOffsetY;

}  // namespace

OnboardingButtonLook OnboardingButtonLook::primary(bool enabled, bool pressed) {
    if (!enabled)
        return {.foregroundOpacity = kDisabledForegroundOpacity, .fillOpacity = kDisabledFillOpacity};
    // Fields not named keep their default of 1, so the text stays fully opaque while the button is
    // pressed.
    if (pressed) return {.fillOpacity = kPressedFillOpacity, .scale = kPressedScale};
    return {};
}

OnboardingButtonLook OnboardingButtonLook::google(bool pressed) {
    if (pressed) return {.fillOpacity = kPressedFillOpacity};
    return {};
}

// ---------------------------------------------------------------------------

OnboardingPaintedButton::OnboardingPaintedButton(QString text, double fontSize,
                                                 const OnboardingPageEnvironment& environment,
                                                 QWidget* parent)
    : QAbstractButton(parent), m_env(environment) {
    setText(std::move(text));
    setFont(m_env.theme.typography.fontForBaseSize(fontSize, QFont::DemiBold));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// Return clicks at once on the press, not on the release. Accepting the event keeps it from
// travelling on to the parent page, whose own Return handler would run the primary action a second
// time. Auto-repeat is left out so that a held key clicks once; other keys keep QAbstractButton's
// behaviour.
void OnboardingPaintedButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (isEnabled()) click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void OnboardingPaintedButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The primary button's look depends on the enabled state, so the change must lead to a
    // repaint.
    if (event->type() == QEvent::EnabledChange) update();
}

// Focus is drawn only once the keyboard moved it, as the desktop's own
// buttons do.
bool OnboardingPaintedButton::showsFocus() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// ---------------------------------------------------------------------------

OrvuPrimaryButton::OrvuPrimaryButton(QString text, const OnboardingPageEnvironment& environment,
                                     QWidget* parent)
    : OnboardingPaintedButton(std::move(text), kFontSize, environment, parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Lets a layout ask for the height that fits the width it hands out, which is how wrapped text
    // gets its extra lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

OnboardingButtonLook OrvuPrimaryButton::look() const {
    return OnboardingButtonLook::primary(isEnabled(), isDown());
}

QSize OrvuPrimaryButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // Adds 84 to the width of the text on one line. heightForWidth() takes off only 42, so at the
    // hinted width the text does not wrap.
    const int width = metrics.horizontalAdvance(text()) + 2 * kMinimumHeight;
    return {width, heightForWidth(width)};
}

QSize OrvuPrimaryButton::minimumSizeHint() const {
    return {kMinimumHeight * 2, kMinimumHeight};
}

int OrvuPrimaryButton::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    // Leaves 21 on each side for the rounded ends. paintEvent() insets its text by the same
    // amount, and the two must stay equal or the measured line breaks would differ from the
    // painted ones. The lower bound of 1 covers widths below the inset.
    const int textWidth = std::max(1, width - kMinimumHeight);
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::AlignHCenter | Qt::TextWordWrap, text());
    // 12 is the vertical padding, top and bottom together. Text 18 high needs 30 and gets the
    // minimum of 42; text 36 high gets 48.
    return std::max(kMinimumHeight, bounds.height() + 12);
}

void OrvuPrimaryButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const OnboardingButtonLook state = look();
    const QRectF bounds = rect();
    // Moving the centre to the origin and back makes the button shrink around its middle. At 0.985
    // a button 300 wide is drawn 295.5 wide, 2.25 in from each side, with its text and focus ring
    // scaled along.
    if (state.scale != 1) {
        painter.translate(bounds.center());
        painter.scale(state.scale, state.scale);
        painter.translate(-bounds.center());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::withOpacity(onboardingAccentRed(), state.fillOpacity));
    painter.drawPath(capsule(bounds));
    painter.setPen(theme::withOpacity(Qt::white, state.foregroundOpacity));
    painter.setFont(font());
    const QRectF textRect = bounds.adjusted(kMinimumHeight / 2.0, 0, -kMinimumHeight / 2.0, 0);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (showsFocus()) drawFocusRing(painter, bounds, Qt::white);
}

// ---------------------------------------------------------------------------

OrvuGoogleButton::OrvuGoogleButton(QString text, const OnboardingPageEnvironment& environment,
                                   QWidget* parent)
    : OnboardingPaintedButton(std::move(text), kFontSize, environment, parent) {
    // The height is fixed because this label never wraps; paintEvent() shortens a text that is too
    // long.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

OrvuGoogleButton::Colors OrvuGoogleButton::colorsFor(const AppTheme& theme, bool dark) {
    if (dark) {
        const QColor white = QColor(Qt::white).toRgb();
        return {.fill = white, .text = QColor(Qt::black).toRgb(), .border = theme::withOpacity(white, 0.75)};
    }
    return {.fill = theme.palette.surfaceElevated,
            .text = theme.palette.textPrimary,
            .border = theme.palette.border};
}

OnboardingButtonLook OrvuGoogleButton::look() const {
    return OnboardingButtonLook::google(isDown());
}

QSize OrvuGoogleButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const int label = kLogoSize + kLogoSpacing + metrics.horizontalAdvance(text());
    // The label is the logo, the gap and the text. A text 150 wide makes 18 + 8 + 150 = 176, is
    // raised to 206 and gives 234; one 200 wide makes 226 and gives 254.
    return {std::max(kMinimumLabelWidth, label) + 2 * kHorizontalMargin, kMinimumHeight};
}

QSize OrvuGoogleButton::minimumSizeHint() const {
    return {kMinimumWidth, kMinimumHeight};
}

void OrvuGoogleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Colors colors = colorsFor(m_env.theme, m_env.dark);
    const OnboardingButtonLook state = look();
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    // Pressing fades the fill alone; border and text are drawn in their full colours below.
    painter.setBrush(theme::scaledOpacity(colors.fill, state.fillOpacity));
    painter.drawPath(capsule(bounds));
    // A one-point line just inside the capsule's edge.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));

    const QFontMetricsF metrics(font());
    const QRectF inner = bounds.adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
    // The text gets its natural width or, if that is too much, what the logo and gap leave over:
    // at the minimum width of 234 that is 206 - 26 = 180.
    const double textWidth =
        std::min(metrics.horizontalAdvance(text()), inner.width() - kLogoSize - kLogoSpacing);
    const double groupWidth = kLogoSize + kLogoSpacing + textWidth;
    // Logo and text are centred as one group. With a button 234 wide and a text 150 wide the group
    // is 176 and starts at 14 + 15 = 29, with the text at 55. Right to left, the text starts at 29
    // and the logo at 29 + 176 - 18 = 187.
    const double left = inner.left() + (inner.width() - groupWidth) / 2;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const double logoX = rightToLeft ? left + groupWidth - kLogoSize : left;
    const double textX = rightToLeft ? left : left + kLogoSize + kLogoSpacing;
    drawLogo(painter, QRectF(logoX, bounds.center().y() - kLogoSize / 2.0, kLogoSize, kLogoSize));
    painter.setPen(colors.text);
    painter.setFont(font());
    // The half unit added to the eliding width keeps rounding from shortening a text whose
    // measured width fits exactly.
    painter.drawText(QRectF(textX, bounds.top(), textWidth, bounds.height()),
                     Qt::AlignVCenter | Qt::AlignLeft,
                     metrics.elidedText(text(), Qt::ElideRight, textWidth + 0.5));
    // The accent is used here because a white ring would vanish on the white fill of the dark
    // scheme.
    if (showsFocus()) drawFocusRing(painter, bounds, m_env.theme.palette.accent);
}

QImage OrvuGoogleButton::logoImage(int size, double devicePixelRatio) {
    // Rounded up so that a fractional size still has room: 18 at a ratio of 1.25 is 22.5 and gets
    // 23 pixels. With the ratio set on the image, drawLogo() can work in logical units.
    const int pixels = std::max(1, static_cast<int>(std::ceil(size * devicePixelRatio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLogo(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

void OrvuGoogleButton::drawLogo(QPainter& painter, const QRectF& square) {
    // A ring open on the right, in four colours, with a bar into its middle.
    const double size = square.width();
    // At size 18 the stroke is 3.6 wide. The ring is inset by half of that, so its outer edge
    // touches the square.
    const double stroke = size * 0.2;
    const QRectF ring = square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    struct Arc {
        double start;  // degrees, counter-clockwise from three o'clock
        double span;
        QColor color;
    };
    // Each arc starts where the one before it ends: 40 + 100 = 140, + 85 = 225, + 100 = 325, + 35
    // = 360. The gap from 0 to 40 degrees is the opening, so changing one span means moving its
    // neighbours.
    const Arc arcs[] = {
        {40, 100, theme::rgb(0.92, 0.26, 0.21)},   // top: red
        {140, 85, theme::rgb(0.98, 0.74, 0.02)},   // left: yellow
        {225, 100, theme::rgb(0.20, 0.66, 0.33)},  // bottom: green
        {325, 35, theme::rgb(0.26, 0.52, 0.96)},   // lower right: blue
    };
    painter.save();
    for (const Arc& arc : arcs) {
        QPainterPath path;
        // Without this move arcTo() would first draw a line from the path's origin to the start of
        // the arc.
        path.arcMoveTo(ring, arc.start);
        path.arcTo(ring, arc.start, arc.span);
        // Flat caps end each colour exactly at its angle; other caps would run into the neighbour.
        painter.strokePath(path, QPen(arc.color, stroke, Qt::SolidLine, Qt::FlatCap));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::rgb(0.26, 0.52, 0.96));
    // The bar runs from the centre to just short of the right edge, 8.82 of 9 at size 18, and is
    // as thick as the ring.
    painter.drawRect(
        QRectF(square.center().x(), square.center().y() - stroke / 2, size / 2 - stroke * 0.05, stroke));
    painter.restore();
}

// ---------------------------------------------------------------------------

OnboardingAppIcon::OnboardingAppIcon(int size, const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_size(size), m_env(environment) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    setAccessibleName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_env.defaults) {
        // Other keys are ignored, so only a change of the stored icon style draws the artwork
        // again. Naming this widget as the context ends the connection when it is destroyed.
        connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(DateIcon::kStyleKey)) reload();
        });
    }
    reload();
}

OnboardingAppIcon::~OnboardingAppIcon() = default;

AppIconStyle OnboardingAppIcon::style() const {
    if (!m_env.defaults) return AppIconStyle::modern;
    return DateIcon::storedChoice(*m_env.defaults).style;
}

void OnboardingAppIcon::setDark(bool dark) {
    if (dark == m_env.dark) return;
    // The environment is this widget's own copy, so the new scheme reaches nothing but this icon.
    m_env.dark = dark;
    reload();
}

void OnboardingAppIcon::setTileRendererForTesting(DateIconRenderer* renderer) {
    // Only borrowed, and handed on at every reload(), so it must outlive this widget or be
    // replaced first.
    m_renderer = renderer;
    reload();
}

QSize OnboardingAppIcon::sizeHint() const {
    // For a size of 80 this is 114 each way, 17 of padding on either side.
    return {m_size + 2 * kShadowPadding, m_size + 2 * kShadowPadding};
}

// Builds a short-lived DateIcon merely to obtain one image. Its announce, updateIconFile and
// setIcon hooks are filled with functions that do nothing, so asking for the page's picture has no
// effect through them.
void OnboardingAppIcon::reload() {
    // The style is read here and passed in, so the source needs no defaults
    // (and registers none in the page's suite).
    DateIcon::Environment environment;
    environment.clock = m_env.clock;
    environment.renderer = m_renderer;
    environment.isDark = [dark = m_env.dark] { return dark; };
    environment.announce = [](const AppIconChoice&) {};
    environment.updateIconFile = [] {};
    environment.setIcon = [](const QIcon&) {};
    const DateIcon source(std::move(environment));
    m_artwork = source.plainIconImage(style(), m_env.dark);
    // A null shadow tells the next paintEvent() to build it again.
    m_shadow = QImage();
    update();
}

void OnboardingAppIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(kShadowPadding, kShadowPadding, m_size, m_size);
    const double radius = kCornerRatio * m_size;
    QPainterPath clip;
    clip.addRoundedRect(frame, radius, radius);

    // The shadow is soft enough to be blurred once at one pixel per point
    // and scaled up on denser screens; it depends on the size alone.
    if (m_shadow.isNull()) {
        QImage mask(size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        // The silhouette is moved down before blurring, so the shadow shows mostly below the icon.
        maskPainter.fillPath(clip.translated(0, kShadowOffsetY), Qt::black);
        maskPainter.end();
        m_shadow = blurredShadow(mask, kShadowBlur, theme::rgb(0, 0, 0, kShadowOpacity));
    }
    painter.drawImage(QRectF(rect()), m_shadow);

    // The clip is set only after the shadow is drawn; set earlier, it would cut off everything
    // outside the rounded tile.
    painter.setClipPath(clip);
    if (!m_artwork.isNull()) {
        // Scaled to fit, keeping the aspect ratio, centred in the frame.
        const QSizeF fitted = QSizeF(m_artwork.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        const QRectF target(frame.center().x() - fitted.width() / 2, frame.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        painter.drawImage(target, m_artwork);
    }
}

}  // namespace orvu
