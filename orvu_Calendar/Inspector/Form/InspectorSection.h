#pragma once

#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace orvu {

// A titled group of inspector rows: a thin rule with 10 points above it,
// then 10 points of space, the header row (title in 13-point bold and the
// accessory right after it) when there is a title, and the rows 4 points
// apart. Without a title there is no header row at all. The section owns
// what is added to it. Main thread only.
//
// Object names: "inspectorSectionRule", "inspectorSectionTitle".
class InspectorSection : public QWidget {
    Q_OBJECT

public:
    explicit InspectorSection(std::optional<QString> title = std::nullopt, QWidget* parent = nullptr);

    // Placed directly after the title; ignored without a title.
    void setAccessory(QWidget* accessory);
    void addContent(QWidget* row);
    QVBoxLayout* contentLayout() const { return m_content; }
    void setTheme(const AppTheme& theme);

    const std::optional<QString>& title() const { return m_title; }
    QLabel* titleLabel() const { return m_titleLabel; }

private:
    std::optional<QString> m_title;
    QFrame* m_rule = nullptr;
    QLabel* m_titleLabel = nullptr;
    QHBoxLayout* m_header = nullptr;
    QVBoxLayout* m_content = nullptr;
};

}  // namespace orvu
