#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

#include "OrvuCore/Store/RecurrentScope.h"

class QMessageBox;
class QWidget;

namespace orvu {

class EventDeleteConfirmations;
class EventMoveConfirmations;
class MainWindowModel;

// Turns the model's pendingOp into the confirmation it asks: one
// window-modal QMessageBox per kind of question, shown exactly while
// pendingOp holds that kind, titled with the question and without message
// text. Each button hands its answer to one callback; the answer handlers
// move pendingOp on. A dialog that closes in any other way (Escape, the
// window's close button) while pendingOp still holds its question reports
// the question's cancel callback once; a dialog closed after its answer
// moved pendingOp on reports nothing more.
//
// The scope questions leave out "This and future events" for a birthday.
//
// Main thread only. The window owns it; the model outlives it.
class EventConfirmationDialogs : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(RecurrentScope)> onMoveScope;
        std::function<void(const QString& sendUpdates)> onMoveNotify;
        std::function<void()> onMoveNotifyWithMessage;
        std::function<void()> onMoveCancel;
        std::function<void(const QString& sendUpdates)> onMoveInTimeNotify;
        std::function<void()> onMoveInTimeNotifyWithMessage;
        std::function<void()> onMoveInTimeCancel;
        std::function<void(RecurrentScope)> onMoveInTimeScope;
        std::function<void(const QString& sendUpdates)> onMoveInTimeScopedNotify;
        std::function<void()> onMoveInTimeScopedNotifyWithMessage;
        std::function<void(RecurrentScope)> onDeleteScope;
        std::function<void(const QString& sendUpdates)> onDeleteNotify;
        std::function<void()> onDeleteCancel;
    };

    // The window's answers: every callback goes to the handler of the same
    // name. The controllers must outlive the dialogs.
    static Callbacks answeredBy(EventMoveConfirmations& moves, EventDeleteConfirmations& deletes);

    EventConfirmationDialogs(MainWindowModel& model, QWidget* window, Callbacks callbacks,
                             QObject* parent = nullptr);
    ~EventConfirmationDialogs() override;

    // The dialog on screen, if any.
    QMessageBox* openDialog() const;
    // The button texts of the open dialog, in order (empty without one).
    QStringList openButtonTexts() const;

private:
    struct Button;
    void sync();
    void present(int kind);
    std::function<void()> cancelFor(int kind) const;

    MainWindowModel& m_model;
    QPointer<QWidget> m_window;
    Callbacks m_callbacks;
    QPointer<QMessageBox> m_dialog;
    std::optional<int> m_dialogKind;
    bool m_dialogIsBirthday = false;
};

}  // namespace orvu
