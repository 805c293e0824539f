#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The header row of a collapsible list section: a 10-point chevron that
// points right while collapsed and down while expanded, 4 points, the
// title (size 12, secondary colour). A click anywhere on the row toggles;
// the accessible value reads "Expanded" or "Collapsed". Main thread only.
class SidebarDisclosureHeader : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kChevronSize = 10;
    static constexpr double kSpacing = 4;

    SidebarDisclosureHeader(const QString& title, double titleInset, const AppTheme& theme,
                            QWidget* parent = nullptr);

    // The chevron's turn in degrees: 90 (pointing down) while expanded.
    static double chevronRotation(bool expanded) { return expanded ? 90.0 : 0.0; }
    static QString accessibleValue(bool expanded);

    void setTheme(const AppTheme& theme);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;

    double m_titleInset;
    AppTheme m_theme;
};

// A section whose content shows only while it is expanded, under a
// SidebarDisclosureHeader, 2 points apart; it starts collapsed. Main thread
// only; the section owns the content.
class SidebarDisclosure : public QWidget {
    Q_OBJECT
public:
    SidebarDisclosure(const QString& title, double titleInset, QWidget* content, const AppTheme& theme,
                      QWidget* parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    void setTheme(const AppTheme& theme);
    SidebarDisclosureHeader* header() const { return m_header; }
    QWidget* content() const { return m_content; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

private:
    SidebarDisclosureHeader* m_header;
    QWidget* m_content;
};

}  // namespace orvu
