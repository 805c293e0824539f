#pragma once

#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroActions.h"
#include "orvu_Calendar/Focus/PomodoroPrompt.h"

class QLabel;

namespace orvu {

class PomodoroPhaseButton;
class SidebarActionButton;

// The question the timer currently puts to the user, above the timer: a
// question ("Focus block started: Deep work. Switch?", "Free the rest of the
// block?") that wraps onto as many lines as it needs, with a confirm capsule
// in the focus colour and a decline button, on a faint rounded card; or a
// short note in secondary text with no card and no buttons. The answers go
// only through the actions' `confirmPrompt` and `declinePrompt`; which prompt
// shows, and for how long, is the service's business. Main thread only.
class PomodoroPromptCard : public QWidget {
    Q_OBJECT
public:
    // What the card shows for a prompt, already translated.
    struct Content {
        QString text;  // the question, or the note
        bool isNote = false;
        QString confirmTitle;  // empty for a note
        QString declineTitle;

        bool operator==(const Content&) const = default;
    };

    static constexpr int kPadding = 10;
    static constexpr int kSpacing = 8;
    static constexpr double kCornerRadius = 10;
    static constexpr double kFontSize = 12;
    static constexpr double kFillOpacity = 0.1;

    PomodoroPromptCard(const PomodoroPrompt& prompt, PomodoroActions actions, const AppTheme& theme,
                       QWidget* parent = nullptr);

    static Content contentFor(const PomodoroPrompt& prompt);

    // Shows another prompt (or the same one again) with the given actions.
    void setPrompt(const PomodoroPrompt& prompt, PomodoroActions actions);
    void setTheme(const AppTheme& theme);

    const Content& content() const { return m_content; }
    QLabel* textLabel() const { return m_text; }
    // The two buttons; nullptr while a note shows.
    PomodoroPhaseButton* confirmButton() const { return m_confirm; }
    SidebarActionButton* declineButton() const { return m_decline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void applyTheme();

    AppTheme m_theme;
    Content m_content;
    bool m_built = false;
    PomodoroActions m_actions;
    QLabel* m_text = nullptr;
    PomodoroPhaseButton* m_confirm = nullptr;
    SidebarActionButton* m_decline = nullptr;
};

}  // namespace orvu
