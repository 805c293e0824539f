#pragma once

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class PomodoroMoreButton;
struct PomodoroWidgetModel;
class SidebarSectionTitle;

// The first line of the timer panel: the title (upper-cased section-title
// style, one line), the phase symbol in the phase colour, then at the
// trailing edge how long a check-in has been waiting and, when asked for,
// the more button (without the extend entry).
//
// The symbol bounces once when the header comes on screen in a check-in or
// enters one while shown, unless reduce motion is on; it bounces on no other
// change. It keeps no timer state: the host hands it each new content.
// Main thread only.
class PomodoroPhaseHeader : public QWidget {
    Q_OBJECT
public:
    // What the header shows of one panel snapshot.
    struct Content {
        QString title;
        QString symbol;
        QColor tint;
        bool checkIn = false;
        // "+N min over", already translated; none under a minute.
        std::optional<QString> overtimeText;

        bool operator==(const Content&) const = default;

        // The header's title, symbol and tint, and the check-in's waiting
        // time, of the display state of the model's clock at its moment.
        static Content of(const PomodoroWidgetModel& model);
    };

    static constexpr int kSpacing = 6;
    static constexpr int kTitleSpacing = 5;
    static constexpr int kMinimumGap = 4;
    static constexpr int kBounceMilliseconds = 450;

    PomodoroPhaseHeader(bool showsMenu, const AppTheme& theme, const ReduceMotionSetting& reduceMotion,
                        QWidget* parent = nullptr);

    // The content of the model; the more button keeps the model for its
    // next click.
    void setModel(const PomodoroWidgetModel& model);
    void setContent(const Content& content);
    const Content& content() const { return m_content; }
    void setTheme(const AppTheme& theme);

    // The more button, or nullptr when the header shows none.
    PomodoroMoreButton* moreButton() const { return m_more; }
    QLabel* overtimeLabel() const { return m_overtime; }
    SidebarSectionTitle* titleLabel() const { return m_title; }
    QWidget* phaseIcon() const { return m_icon; }
    // The bounces started so far, and the one still moving (nullptr when
    // the symbol is still).
    int bounceCount() const { return m_bounces; }
    QVariantAnimation* bounceAnimation() const { return m_bounce.data(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bounce();
    void applyTheme();

    AppTheme m_theme;
    const ReduceMotionSetting& m_reduceMotion;
    Content m_content;
    SidebarSectionTitle* m_title = nullptr;
    QWidget* m_icon = nullptr;
    QLabel* m_overtime = nullptr;
    PomodoroMoreButton* m_more = nullptr;
    QPointer<QVariantAnimation> m_bounce;
    int m_bounces = 0;
};

}  // namespace orvu
