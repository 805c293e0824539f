#pragma once

#include <QtCore/QString>

class QLineEdit;
class QToolButton;

namespace orvu {

struct AppTheme;

// The completion button and the frameless title field that head both the
// task inspector and the task sheet, named `<prefix>Completion` and
// `<prefix>Title`. Unparented: the caller lays them out.
struct TaskTitleControls {
    QToolButton* completion = nullptr;
    QLineEdit* title = nullptr;

    static TaskTitleControls make(const QString& objectNamePrefix, const AppTheme& theme);
};

}  // namespace orvu
