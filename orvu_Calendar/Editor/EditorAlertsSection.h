#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace orvu {

class UserDefaults;

// The alerts under "Notifications": the calendar's default alerts, or up to
// five custom ones, each a picker with a remove button, and "Add alert".
class EditorAlertsSection : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        AppTheme theme = AppTheme::fallback();
        std::shared_ptr<UserDefaults> defaults;    // the application's default alerts
        std::function<void()> showCustomReminder;  // "Custom…"
    };

    EditorAlertsSection(EventEditorModel& model, Environment environment, QWidget* parent = nullptr);

    // A row's picker moved from `from` to `to` (rows holding `to` merge).
    void changeAlert(int from, int to);
    void removeAlert(int minutes);
    QMenu* addMenu() const { return m_addMenu; }

private:
    void modelChanged(EventEditorModel::Field field);
    void seedFromCalendarDefault();
    void rebuildRows();
    void refresh();

    QPointer<EventEditorModel> m_model;
    Environment m_env;
    QCheckBox* m_useDefault;
    QLabel* m_caption;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
    QPushButton* m_add;
    QMenu* m_addMenu;
};

}  // namespace orvu
