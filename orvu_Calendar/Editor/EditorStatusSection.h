#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <utility>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QComboBox;

namespace orvu {

// Busy or free, and who may see the details: two pickers over the model's
// transparency and visibility.
class EditorStatusSection : public QWidget {
    Q_OBJECT
public:
    // (label in the interface language, stored value), in the order offered;
    // the inspector's status picker offers the same.
    static QList<std::pair<QString, QString>> statusChoices();
    static QList<std::pair<QString, QString>> visibilityChoices();
    // Fills a picker with tagged choices.
    static void fillPicker(QComboBox& picker, const QList<std::pair<QString, QString>>& choices);

    EditorStatusSection(EventEditorModel& model, AppTheme theme, QWidget* parent = nullptr);

private:
    void refresh();

    QPointer<EventEditorModel> m_model;
    QComboBox* m_status;
    QComboBox* m_visibility;
};

}  // namespace orvu
