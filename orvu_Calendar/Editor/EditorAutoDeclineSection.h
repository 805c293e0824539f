#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <utility>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace orvu {

// Declining meetings while a focus-time block or an out-of-office period
// lasts: the switch, the kind of meetings declined and the message; focus
// time adds Do Not Disturb in Google Chat.
class EditorAutoDeclineSection : public QWidget {
    Q_OBJECT
public:
    enum class Kind { focusTime, outOfOffice };

    // (label in the interface language, mode) of the "Decline" choices,
    // "Only new meetings" first.
    static QList<std::pair<QString, QString>> modeOptions();

    EditorAutoDeclineSection(EventEditorModel& model, Kind kind, AppTheme theme, QWidget* parent = nullptr);

private:
    QString mode() const;
    void setMode(const QString& mode);
    void refresh();

    QPointer<EventEditorModel> m_model;
    Kind m_kind;
    QCheckBox* m_switch;
    QWidget* m_details;
    QList<QRadioButton*> m_choices;
    QLineEdit* m_message;
    QCheckBox* m_doNotDisturb = nullptr;
};

}  // namespace orvu
