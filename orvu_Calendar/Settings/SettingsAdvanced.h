#pragma once

#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <memory>

namespace orvu {

class UserDefaults;

// The header button of an "Advanced" group: the text "Advanced", then at
// the far end an 11-point chevron that points right while collapsed and down
// while expanded. The whole row is the hit area; its accessible value reads
// "Collapsed" or "Expanded" and its object name is "settings-advanced-toggle".
class SettingsAdvancedToggle : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kChevronSize = 11;

    explicit SettingsAdvancedToggle(QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The chevron's turn in degrees: 90 (pointing down) while expanded.
    static double chevronRotation(bool expanded) { return expanded ? 90.0 : 0.0; }
    static QString accessibleValue(bool expanded);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_expanded = false;
};

// A pane's collapsible "Advanced" group: the toggle, and under it `content`
// only while the group is open. The open state is the Boolean preference
// "settingsAdvancedExpanded.<pane>" (closed while never written); showing the
// group writes nothing, each click stores the other state, and the group
// follows a write of its key made elsewhere. Main thread only.
class SettingsAdvanced : public QWidget {
    Q_OBJECT
public:
    static QString storageKey(const QString& pane);

    // Takes `content` (null: an empty group).
    SettingsAdvanced(std::shared_ptr<UserDefaults> defaults, const QString& pane, QWidget* content,
                     QWidget* parent = nullptr);

    bool isExpanded() const;
    SettingsAdvancedToggle* toggle() const { return m_toggle; }
    QWidget* content() const { return m_content; }

private:
    void follow();

    std::shared_ptr<UserDefaults> m_defaults;
    QString m_key;
    SettingsAdvancedToggle* m_toggle;
    QWidget* m_content;
};

}  // namespace orvu
