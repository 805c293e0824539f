/*
 * Draws the onboarding glyphs and builds the service rows and the consent switches out of them. A
 * user's click on a switch leaves its row as toggled(); the consent controls pass the value to
 * ConsentWriters and then read all three values back into the rows. A change in the shared
 * defaults leads to the same read-back. Rows take values from code with signals blocked, so a
 * refresh never turns into another write.
 */
#include "orvu_Calendar/Onboarding/OnboardingServiceRows.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"

namespace orvu {

namespace {

QColor rgb(double red, double green, double blue) {
    return QColor::fromRgbF(red, green, blue);
}

// The info button: a small "i" in a circle in the secondary text colour.
class InfoButton : public QAbstractButton {
public:
    InfoButton(QColor color, QWidget* parent) : QAbstractButton(parent), m_color(std::move(color)) {
        setCursor(Qt::PointingHandCursor);
        // The button is reachable with the Tab key, but a click does not move the focus to it.
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The one-point inset leaves a 14 x 14 box, which keeps the antialiased circle off the
        // button's edge.
        paintOnboardingGlyph(painter, OnboardingGlyph::info, QRectF(rect()).adjusted(1, 1, -1, -1), m_color);
    }

private:
    QColor m_color;
};

}  // namespace

// The colour and the glyph of a row are looked up separately by the same icon, so a new icon needs
// a case both here and in onboardingServiceGlyph().
QColor onboardingServiceColor(OnboardingServiceIcon icon) {
    switch (icon) {
        case OnboardingServiceIcon::calendar:
            return rgb(0.26, 0.52, 0.96);
        case OnboardingServiceIcon::contacts:
            return rgb(0.2, 0.66, 0.33);
        case OnboardingServiceIcon::notifications:
            return rgb(0.98, 0.74, 0.05);
        case OnboardingServiceIcon::diagnostics:
            return rgb(0.92, 0.26, 0.21);
        case OnboardingServiceIcon::liveUpdates:
            return rgb(0.26, 0.52, 0.96);
    }
    // Reached only by a value outside the enumerators; it falls back to the calendar's blue, as
    // the glyph lookup falls back to the calendar.
    return rgb(0.26, 0.52, 0.96);
}

OnboardingGlyph onboardingServiceGlyph(OnboardingServiceIcon icon) {
    switch (icon) {
        case OnboardingServiceIcon::calendar:
            return OnboardingGlyph::calendar;
        case OnboardingServiceIcon::contacts:
            return OnboardingGlyph::contacts;
        case OnboardingServiceIcon::notifications:
            return OnboardingGlyph::bell;
        case OnboardingServiceIcon::diagnostics:
            return OnboardingGlyph::pulse;
        case OnboardingServiceIcon::liveUpdates:
            return OnboardingGlyph::sync;
    }
    return OnboardingGlyph::calendar;
}

// Scales a drawing made on a 24-unit square to the shorter side of `box` and centres it there. Pen
// widths scale along, so the strokes keep their proportions: at a side of 26 a 2-unit line is
// about 2.17 wide. The caller's painter state is restored at the end.
void paintOnboardingGlyph(QPainter& painter, OnboardingGlyph glyph, const QRectF& box, const QColor& color) {
    const double side = std::min(box.width(), box.height());
    // An empty box returns before save(), so there is nothing to restore, and the painter never
    // gets a zero scale.
    if (side <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps this offset in the caller's units. A 34 x 26 box at the
    // origin moves the square 4 to the right and 0 down.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24.0, side / 24.0);  // drawn on a 24-unit square
    QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
        case OnboardingGlyph::calendar: {
            painter.drawRoundedRect(QRectF(3, 4.5, 18, 16.5), 3, 3);
            painter.drawLine(QPointF(3, 9.5), QPointF(21, 9.5));
            painter.drawLine(QPointF(8, 2.5), QPointF(8, 6));
            painter.drawLine(QPointF(16, 2.5), QPointF(16, 6));
            // The dots are filled without an outline, as the 2-unit pen would nearly double their
            // radius of 1.1.
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // Six dots, at x 8, 12 and 16 and y 13.5 and 17.5.
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 3; ++column)
                    painter.drawEllipse(QPointF(8 + column * 4, 13.5 + row * 4), 1.1, 1.1);
            break;
        }
        case OnboardingGlyph::contacts: {
            painter.drawEllipse(QPointF(12, 8.5), 4, 4);
            // The path stays open at the bottom and has no fill, so only the shoulder line shows.
            // Its two curves mirror each other about x = 12.
            QPainterPath shoulders;
            shoulders.moveTo(4, 21);
            shoulders.cubicTo(4, 15.5, 8, 14, 12, 14);
            shoulders.cubicTo(16, 14, 20, 15.5, 20, 21);
            painter.drawPath(shoulders);
            break;
        }
        case OnboardingGlyph::bell: {
            QPainterPath bell;
            bell.moveTo(5, 17);
            bell.cubicTo(6.5, 15.5, 6.5, 13, 6.5, 10.5);
            bell.cubicTo(6.5, 7, 9, 4.5, 12, 4.5);
            bell.cubicTo(15, 4.5, 17.5, 7, 17.5, 10.5);
            bell.cubicTo(17.5, 13, 17.5, 15.5, 19, 17);
            // Closing the path draws the rim from (19, 17) back to (5, 17).
            bell.closeSubpath();
            painter.drawPath(bell);
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock,
            // so this is the lower half of the ellipse: the clapper under the rim.
            painter.drawArc(QRectF(9.5, 17.5, 5, 4), 180 * 16, 180 * 16);
            painter.drawLine(QPointF(12, 2.5), QPointF(12, 4.5));
            break;
        }
        case OnboardingGlyph::pulse: {
            QPainterPath line;
            // y grows downward, so the line rises to its peak at y 6 and dips to y 19 around a
            // baseline of 12.5.
            line.moveTo(2.5, 12.5);
            line.lineTo(7, 12.5);
            line.lineTo(9.5, 6);
            line.lineTo(13.5, 19);
            line.lineTo(16, 10);
            line.lineTo(17.5, 12.5);
            line.lineTo(21.5, 12.5);
            painter.drawPath(line);
            break;
        }
        case OnboardingGlyph::sync: {
            const QRectF ring(4.5, 4.5, 15, 15);
            // The arcs run from 20 to 160 and from 200 to 340 degrees, which leaves 40-degree gaps
            // at the left and right for the arrow heads.
            painter.drawArc(ring, 20 * 16, 140 * 16);
            painter.drawArc(ring, 200 * 16, 140 * 16);
            // Arrow heads at the ends of the two arcs, pointing along them.
            const auto head = [&](double angleDegrees, double direction) {
                // The angle is measured as in drawArc, from the ring's centre (12, 12) with its
                // radius of 7.5. At 160 degrees the tip is at about (4.95, 9.43).
                const double a = angleDegrees * M_PI / 180.0;
                const QPointF tip(12 + 7.5 * std::cos(a), 12 - 7.5 * std::sin(a));
                // A direction of 1 points counterclockwise, the way the arcs are drawn; -1 would
                // turn the head round. The sine is negated below because y grows downward.
                const double t = a + direction * M_PI / 2;  // tangent
                const QPointF along(std::cos(t), -std::sin(t));
                const QPointF across(-along.y(), along.x());
                // Each barb goes 3.2 back along the arc and 2.4 to the side, which makes it 4
                // units long.
                painter.drawLine(tip, tip - along * 3.2 + across * 2.4);
                painter.drawLine(tip, tip - along * 3.2 - across * 2.4);
            };
            head(160, 1);
            head(340, 1);
            break;
        }
        case OnboardingGlyph::chart: {
            painter.drawLine(QPointF(3.5, 20.5), QPointF(20.5, 20.5));
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // All three bars end at y 19, half a unit above the upper edge of the 2-unit base line
            // centred on y 20.5.
            painter.drawRoundedRect(QRectF(5, 12, 3.5, 7), 1, 1);
            painter.drawRoundedRect(QRectF(10.25, 6, 3.5, 13), 1, 1);
            painter.drawRoundedRect(QRectF(15.5, 9.5, 3.5, 9.5), 1, 1);
            break;
        }
        case OnboardingGlyph::info: {
            painter.setPen(QPen(color, 1.8));
            painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
            painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(12, 11), QPointF(12, 17));
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // The dot ends at y 8.9 and the stem's round cap begins at 9.9, so a gap of one unit
            // keeps the two apart.
            painter.drawEllipse(QPointF(12, 7.5), 1.4, 1.4);
            break;
        }
        case OnboardingGlyph::checkmarkCircle: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QRectF(2, 2, 20, 20));
            // The tick is white whatever `color` is, since that colour fills the disc, and it must
            // be drawn after the disc to show.
            painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            QPainterPath tick;
            tick.moveTo(7.5, 12.5);
            tick.lineTo(10.5, 15.5);
            tick.lineTo(16.5, 9);
            painter.drawPath(tick);
            break;
        }
    }
    // Each case has to leave the switch with break to get here; a return inside one would hand the
    // caller a painter that is still moved and scaled.
    painter.restore();
}

QString onboardingPageText(const char* english) {
    return localized("Onboarding", QString::fromUtf8(english));
}

// Sets both text roles so that it works for labels (WindowText) and for buttons (ButtonText). No
// colour group is given, so a disabled widget gets the same colour and is not dimmed by it.
void setOnboardingTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

// Takes only the family from the environment's theme; the text scale is fixed at standard. The
// size is then set in pixels, which in Qt replaces any point size the font had.
QFont onboardingFont(const OnboardingPageEnvironment& environment, double size, QFont::Weight weight) {
    AppTypography typography{environment.theme.typography.family, AppTextScale::standard};
    QFont font = typography.fontForBaseSize(size, weight);
    font.setPixelSize(AppTypography::pixelSizeOf(size));
    return font;
}

// ---- OnboardingGlyphView ----

OnboardingGlyphView::OnboardingGlyphView(OnboardingGlyph glyph, QColor color, int glyphSize, int slotWidth,
                                         QWidget* parent)
    : QWidget(parent),
      m_glyph(glyph),
      m_color(std::move(color)),
      m_glyphSize(glyphSize),
      m_slotWidth(slotWidth) {
    // sizeHint() reads m_glyphSize and m_slotWidth, so this relies on the initialiser list having
    // set them.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize OnboardingGlyphView::sizeHint() const {
    // A slot narrower than the glyph is widened to it, so the glyph is never cut. The service rows
    // use a glyph of 26 in a slot of 34, which leaves 4 on either side.
    return {std::max(m_slotWidth, m_glyphSize), m_glyphSize};
}

void OnboardingGlyphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF box((width() - m_glyphSize) / 2.0, (height() - m_glyphSize) / 2.0, m_glyphSize, m_glyphSize);
    paintOnboardingGlyph(painter, m_glyph, box, m_color);
}

// ---- OnboardingSwitch ----

QColor OnboardingSwitch::onColor() {
    return rgb(0.2, 0.78, 0.35);
}

OnboardingSwitch::OnboardingSwitch(const OnboardingPageEnvironment& environment, QWidget* parent)
    : QAbstractButton(parent), m_env(environment) {
    // Without this a click would not change the state, and clicked() would always report false.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize OnboardingSwitch::sizeHint() const {
    return {kWidth, kHeight};
}

void OnboardingSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to everything painted after it, so a disabled switch fades as a whole.
    if (!isEnabled()) painter.setOpacity(0.4);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    QColor off = m_env.theme.palette.textSecondary;
    // Replaces the alpha of the theme's colour; the off track is made a little denser on dark
    // canvases.
    off.setAlphaF(m_env.dark ? 0.35 : 0.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? onColor() : off);
    painter.drawRoundedRect(track, radius, radius);
    // The knob keeps 2 points clear above, below and at its end of the track: a track 19 high gets
    // a knob of 15. QRectF::right() is the true right edge, so the position needs no correction by
    // one.
    const double knob = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(QColor(Qt::white));
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    // Drawn last so that the ring lies over the track, and only with keyboard focus, as the focus
    // policy lets Tab alone bring it.
    if (hasFocus()) {
        QColor ring = m_env.theme.palette.accent;
        ring.setAlphaF(0.6);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    }
}

// ---- OnboardingServiceRow ----

OnboardingServiceRow::OnboardingServiceRow(OnboardingServiceIcon icon, QString title, QString subtitle,
                                           bool isOn, bool showsInfo,
                                           const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_subtitle(std::move(subtitle)), m_env(environment) {
    setMinimumHeight(kMinimumHeight);
    setToolTip(m_subtitle);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    // The slot is wider than the glyph and the same in each row, so the titles line up below one
    // another.
    layout->addWidget(
        new OnboardingGlyphView(onboardingServiceGlyph(icon), onboardingServiceColor(icon), 26, 34, this));
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("onboarding-service-title"));
    label->setFont(onboardingFont(environment, 14, QFont::Medium));
    setOnboardingTextColor(label, environment.theme.palette.textPrimary);
    layout->addWidget(label);
    if (showsInfo) {
        m_info = new InfoButton(environment.theme.palette.textSecondary, this);
        m_info->setObjectName(QStringLiteral("onboarding-service-info"));
        // The explanation itself is the button's accessible name, so a screen reader gets it
        // without opening the popover.
        m_info->setAccessibleName(m_subtitle);
        connect(m_info, &QAbstractButton::clicked, this, [this] { setShowingInfo(!isShowingInfo()); });
        layout->addWidget(m_info);
    }
    // The stretch takes up the spare width and pushes the switch to the right edge.
    layout->addStretch(1);
    m_switch = new OnboardingSwitch(environment, this);
    m_switch->setObjectName(QStringLiteral("onboarding-service-switch"));
    m_switch->setAccessibleName(title);
    m_switch->setAccessibleDescription(m_subtitle);
    m_switch->setChecked(isOn);
    // Listens to clicked() and not to the switch's toggled(), because setChecked() emits only the
    // latter. The row therefore reports what the user did and not values set by code.
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool checked) { Q_EMIT toggled(checked); });
    layout->addWidget(m_switch);
}

bool OnboardingServiceRow::isOn() const {
    return m_switch->isChecked();
}

void OnboardingServiceRow::setOn(bool on) {
    // Keeps the switch silent towards anyone connected to its own signals. The repaint does not
    // depend on a signal, so the new state still shows.
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(on);
}

// Does nothing on a row without an info button or when the state already matches. The popover is
// built on first use and kept for later ones. Closing uses m_popover unchecked, so isShowingInfo()
// may be true only when a popover exists.
void OnboardingServiceRow::setShowingInfo(bool showing) {
    if (!m_info || showing == isShowingInfo()) return;
    if (!showing) {
        m_popover->close();
        return;
    }
    if (!m_popover) {
        // A Qt::Popup window closes by itself on a click outside it. As a child of the row it is
        // deleted along with the row.
        m_popover = new QFrame(this, Qt::Popup);
        m_popover->setObjectName(QStringLiteral("onboarding-service-popover"));
        // Closing must only hide the frame, since the next opening shows the same one again.
        m_popover->setAttribute(Qt::WA_DeleteOnClose, false);
        m_popover->setFrameShape(QFrame::StyledPanel);
        QPalette palette = m_popover->palette();
        palette.setColor(QPalette::Window, m_env.theme.palette.surfaceElevated);
        palette.setColor(QPalette::WindowText, m_env.theme.palette.textPrimary);
        m_popover->setPalette(palette);
        m_popover->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(m_popover);
        layout->setContentsMargins(kPopoverMargin, kPopoverMargin, kPopoverMargin, kPopoverMargin);
        auto* text = new QLabel(m_subtitle, m_popover);
        text->setWordWrap(true);
        text->setFont(onboardingFont(m_env, 12, QFont::Normal));
        // The margins are taken off so that the text and both margins together fit
        // kPopoverMaximumWidth; longer text wraps.
        text->setMaximumWidth(kPopoverMaximumWidth - 2 * kPopoverMargin);
        layout->addWidget(text);
    }
    // Has to come before the move, which centres the popover by its width.
    m_popover->adjustSize();
    // Centres the popover under the button with a gap of 4. For the 16-point button and a popover
    // 200 wide, the corner is at (-92, 20) from the button's own corner.
    m_popover->move(
        m_info->mapToGlobal(QPoint(m_info->width() / 2 - m_popover->width() / 2, m_info->height() + 4)));
    m_popover->show();
}

// ---- OnboardingExtraConsentControls ----

OnboardingExtraConsentControls::OnboardingExtraConsentControls(ConsentWriters& writers,
                                                               const OnboardingPageEnvironment& environment,
                                                               QWidget* parent,
                                                               OnboardingConsentAvailability availability)
    : QWidget(parent), m_writers(writers) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowSpacing);
    // All three rows start switched off; the refresh() at the end of the constructor puts in the
    // real values.
    m_liveUpdates = new OnboardingServiceRow(
        OnboardingServiceIcon::liveUpdates, onboardingPageText("Faster Calendar Updates"),
        onboardingPageText(
            "Google notifies our server to wake your computer. Events sync directly from Google."),
        false, true, environment, this);
    m_crashReports = new OnboardingServiceRow(
        OnboardingServiceIcon::diagnostics, onboardingPageText("Send crash reports"),
        onboardingPageText(
            "Crash and hang reports without your account, device name or calendar data. Off by default."),
        false, true, environment, this);
    m_usageCounts = new OnboardingServiceRow(
        OnboardingServiceIcon::diagnostics, onboardingPageText("Share anonymous usage counts"),
        onboardingPageText("A few anonymous counts (no IP, no account, no calendar data). Off by default."),
        false, true, environment, this);
    m_liveUpdates->setObjectName(QStringLiteral("onboarding-consent-live-updates"));
    m_crashReports->setObjectName(QStringLiteral("onboarding-consent-crash-reports"));
    m_usageCounts->setObjectName(QStringLiteral("onboarding-consent-usage-counts"));
    for (OnboardingServiceRow* row : {m_liveUpdates, m_crashReports, m_usageCounts}) layout->addWidget(row);
    // An unavailable consent is only hidden. Its row still exists, so row() and refresh() need no
    // null checks.
    m_crashReports->setVisible(availability.crashReports);
    m_usageCounts->setVisible(availability.usageCounts);

    // Each handler writes first and then reads back, so the switch ends up showing what the
    // writers report and not merely what was clicked.
    connect(m_liveUpdates, &OnboardingServiceRow::toggled, this, [this](bool on) {
        m_writers.setLiveUpdatesEnabled(on);
        refresh();
    });
    connect(m_crashReports, &OnboardingServiceRow::toggled, this, [this](bool on) {
        m_writers.setDiagnosticsConsent(on);
        refresh();
    });
    connect(m_usageCounts, &OnboardingServiceRow::toggled, this, [this](bool on) {
        m_writers.setUsageCountsEnabled(on);
        refresh();
    });
    // Without defaults the rows follow only their own clicks. Passing `this` as context ends the
    // connection with these controls, as the shared defaults may live longer.
    if (environment.defaults)
        connect(environment.defaults.get(), &UserDefaults::changed, this, [this] { refresh(); });
    refresh();
}

OnboardingServiceRow* OnboardingExtraConsentControls::row(Consent consent) const {
    switch (consent) {
        case Consent::liveUpdates:
            return m_liveUpdates;
        case Consent::crashReports:
            return m_crashReports;
        case Consent::usageCounts:
            return m_usageCounts;
    }
    // Reached only by a value outside the enumerators, so the result is never null.
    return m_liveUpdates;
}

// Reads all three values on each call, hidden rows included. setOn() blocks the switch's signals,
// so this cannot lead back into the handlers that call it, and running it twice in a row does no
// harm.
void OnboardingExtraConsentControls::refresh() {
    m_liveUpdates->setOn(m_writers.liveUpdatesEnabled());
    m_crashReports->setOn(m_writers.crashReportsEnabled());
    m_usageCounts->setOn(m_writers.usageCountsEnabled());
}

}  // namespace orvu
