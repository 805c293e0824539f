#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFrame>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

class QLabel;
class QPainter;

namespace orvu {

class ConsentWriters;

// The services the onboarding lists, each with its tint.
enum class OnboardingServiceIcon { calendar, contacts, notifications, diagnostics, liveUpdates };

QColor onboardingServiceColor(OnboardingServiceIcon icon);

// The small one-colour drawings of the onboarding pages, our own line art:
// a calendar sheet, a person, a bell, a pulse line, two chasing arrows, a
// bar chart, an "i" in a circle and a filled circle with a tick.
enum class OnboardingGlyph { calendar, contacts, bell, pulse, sync, chart, info, checkmarkCircle };

OnboardingGlyph onboardingServiceGlyph(OnboardingServiceIcon icon);
// Draws `glyph` fitted into `box` (kept square, centred) in `color`.
void paintOnboardingGlyph(QPainter& painter, OnboardingGlyph glyph, const QRectF& box, const QColor& color);

// The pages' fonts: the theme's family at a fixed size (the card does not
// grow with the text scale).
QFont onboardingFont(const OnboardingPageEnvironment& environment, double size, QFont::Weight weight);

// A glyph in a fixed slot: `glyphSize` square, centred in `slotWidth`.
class OnboardingGlyphView : public QWidget {
    Q_OBJECT
public:
    OnboardingGlyphView(OnboardingGlyph glyph, QColor color, int glyphSize, int slotWidth,
                        QWidget* parent = nullptr);
    OnboardingGlyph glyph() const { return m_glyph; }
    const QColor& color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OnboardingGlyph m_glyph;
    QColor m_color;
    int m_glyphSize;
    int m_slotWidth;
};

// A small switch, tinted green when on. Checkable; a click, Space or Return
// flips it and emits `toggled` (and `clicked`).
class OnboardingSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 32;
    static constexpr int kHeight = 18;
    static QColor onColor();

    explicit OnboardingSwitch(const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OnboardingPageEnvironment m_env;
};

// One service of the connect page: its icon in a 34-wide slot, its title,
// an optional info button whose popover explains the row, a flexible space
// and the switch. The subtitle is the row's tooltip and the switch's
// accessible description; the title is the switch's accessible name. The
// caller owns the value: setOn() shows it, `toggled` reports a user's
// change (setOn does not emit it). The popover never touches the switch.
class OnboardingServiceRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumHeight = 32;
    static constexpr int kSpacing = 12;
    static constexpr int kPopoverMaximumWidth = 280;
    static constexpr int kPopoverMargin = 16;

    OnboardingServiceRow(OnboardingServiceIcon icon, QString title, QString subtitle, bool isOn, bool showsInfo,
                         const OnboardingPageEnvironment& environment, QWidget* parent = nullptr);

    OnboardingServiceIcon icon() const { return m_icon; }
    bool isOn() const;
    void setOn(bool on);
    OnboardingSwitch* switchButton() const { return m_switch; }
    // Null when the row has no info button.
    QAbstractButton* infoButton() const { return m_info; }
    bool isShowingInfo() const { return m_popover != nullptr && m_popover->isVisible(); }
    // The open popover, or null.
    QWidget* infoPopover() const { return isShowingInfo() ? m_popover.data() : nullptr; }
    void setShowingInfo(bool showing);

Q_SIGNALS:
    void toggled(bool on);

private:
    OnboardingServiceIcon m_icon;
    QString m_subtitle;
    OnboardingPageEnvironment m_env;
    OnboardingSwitch* m_switch = nullptr;
    QAbstractButton* m_info = nullptr;
    QPointer<QFrame> m_popover;
};

// Which consent clients this build has. Rows of a consent without a client
// stay hidden: this desktop build has neither a crash-reporting nor an
// analytics client, so only live updates show.
struct OnboardingConsentAvailability {
    bool crashReports = false;
    bool usageCounts = false;
};

// The optional consents as three rows, each with its info button: faster
// calendar updates (push), crash reports and anonymous usage counts. A
// switch shows on only for a stored 1 (true for usage counts); turning it
// stores 1 or 2 (true or false), never 0, through ConsentWriters, which
// starts or stops the service at once. Follows changes of the stored
// values made elsewhere. `writers` must outlive the widget. Main thread.
class OnboardingExtraConsentControls : public QWidget {
    Q_OBJECT
public:
    enum class Consent { liveUpdates, crashReports, usageCounts };
    static constexpr int kRowSpacing = 8;

    OnboardingExtraConsentControls(ConsentWriters& writers, const OnboardingPageEnvironment& environment,
                                   QWidget* parent = nullptr, OnboardingConsentAvailability availability = {});

    OnboardingServiceRow* row(Consent consent) const;
    // Reads the stored consents into the switches.
    void refresh();

private:
    ConsentWriters& m_writers;
    OnboardingServiceRow* m_liveUpdates = nullptr;
    OnboardingServiceRow* m_crashReports = nullptr;
    OnboardingServiceRow* m_usageCounts = nullptr;
};

}  // namespace orvu
