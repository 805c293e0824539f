#pragma once

#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

class InspectorRemoveButton;

// One line of the inspector's alert list: the alert's text (verbatim), and a
// remove button announced as "Remove " and the text when `onRemove` is given.
// A muted row ("No alert") draws its text in the secondary colour. At least
// 26 points high. Main thread only.
//
// Object names: "alertRowText", "alertRowRemove".
class InspectorAlertRow : public QWidget {
    Q_OBJECT

public:
    InspectorAlertRow(const QString& text, std::function<void()> onRemove, bool isMuted,
                      QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    QString text() const;
    InspectorRemoveButton* removeButton() const { return m_remove; }

private:
    bool m_isMuted;
    QLabel* m_text;
    InspectorRemoveButton* m_remove = nullptr;
};

}  // namespace orvu
