#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <vector>

#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"

class QScrollArea;
class QVariantAnimation;

namespace orvu {

class KeyboardShortcutsSectionView;
class NotificationCenter;

// What the right sidebar shows while its content is the widgets: the
// shortcuts card in a scroll area on top, a 1-point separator, and the
// widget stack filling the rest. While the card is expanded the separator
// and the stack are hidden and the card may take the whole height,
// scrolling when taller.
//
// Expanding and collapsing cross-fade in two phases, opacity only: the
// outgoing views fade out (0.12 s), the frames change in one step, the
// incoming views fade in (0.2 s); under reduce motion 0.05 s and 0.1 s. A
// change during a fade first snaps to the previous target. Every phase
// carries the generation it started in, and a phase whose generation has
// moved on changes nothing. Outside a shown window a change applies at once.
// Main thread only.
class RightSidebarWidgetsView : public QWidget, public RightSidebarHostedView {
    Q_OBJECT
public:
    static constexpr int kFadeOutMilliseconds = 120;
    static constexpr int kFadeInMilliseconds = 200;
    static constexpr int kReducedFadeOutMilliseconds = 50;
    static constexpr int kReducedFadeInMilliseconds = 100;

    struct Dependencies {
        NotificationCenter* center = nullptr;  // the card's toggle posts here
        RightSidebarWidgetStackView::Dependencies stack;
    };

    explicit RightSidebarWidgetsView(Dependencies dependencies, QWidget* parent = nullptr);
    ~RightSidebarWidgetsView() override;

    // Takes the environment (passed on to the stack) and the expansion the
    // sidebar state asks for.
    void refresh(const RightSidebarEnvironment& environment, bool isShortcutsExpanded);
    void setEnvironment(const RightSidebarEnvironment& environment) override;

    KeyboardShortcutsSectionView* shortcuts() const { return m_shortcuts; }
    RightSidebarWidgetStackView* stack() const { return m_stack; }
    QWidget* separator() const { return m_separator; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool isExpanded() const { return m_isExpanded; }
    bool displayedExpanded() const { return m_displayedExpanded; }
    bool isTransitioning() const { return m_isTransitioning; }
    qint64 generation() const { return m_generation; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startFade(bool from, bool to);
    void fadeIn(bool to, qint64 token);
    QVariantAnimation* fade(const std::vector<QWidget*>& views, double from, double to, int milliseconds,
                            qint64 token);
    std::vector<QWidget*> stackViews() const;
    std::vector<QWidget*> moreViews() const;
    void settle();
    void layoutChildren();
    bool reducesMotion() const;

    Dependencies m_deps;
    KeyboardShortcutsSectionView* m_shortcuts;
    QWidget* m_document;
    QScrollArea* m_scroll;
    QWidget* m_separator;
    RightSidebarWidgetStackView* m_stack;
    AppTheme m_theme = AppTheme::fallback();
    bool m_isExpanded = false;
    bool m_displayedExpanded = false;
    bool m_isTransitioning = false;
    qint64 m_generation = 0;
};

}  // namespace orvu
