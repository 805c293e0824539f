#include "orvu_Calendar/MainWindow/EventConfirmationDialogs.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <type_traits>
#include <variant>

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

using Kind = PendingOperationKind;

constexpr const char* kAnswerProperty = "orvuAnswerIndex";

// A QMessageBox closes on Escape and on the window's close button only when
// one of its buttons can stand for "cancel"; most of these questions have no
// such button, so both close the box without an answer here.
class ConfirmationBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// The question pendingOp holds as a dialog index, or none.
std::optional<int> dialogKind(const PendingOperation& pending) {
    if (isNone(pending)) return std::nullopt;
    return static_cast<int>(pending.index());
}

// The event whose scope is asked (for the birthday rule), if any.
std::shared_ptr<Event> scopedEvent(const PendingOperation& pending) {
    if (const auto* asked = std::get_if<PendingOp::MoveAskScope>(&pending)) return asked->event;
    if (const auto* asked = std::get_if<PendingOp::MoveInTimeAskScope>(&pending)) return asked->event;
    if (const auto* asked = std::get_if<PendingOp::DeleteAskScope>(&pending)) return asked->event;
    return nullptr;
}

}  // namespace

struct EventConfirmationDialogs::Button {
    QString text;
    QMessageBox::ButtonRole role;
    std::function<void()> answer;
};

EventConfirmationDialogs::Callbacks EventConfirmationDialogs::answeredBy(EventMoveConfirmations& moves,
                                                                         EventDeleteConfirmations& deletes) {
    return Callbacks{
        .onMoveScope = [&moves](RecurrentScope scope) { moves.onMoveScope(scope); },
        .onMoveNotify = [&moves](const QString& mode) { moves.onMoveNotify(mode); },
        .onMoveNotifyWithMessage = [&moves] { moves.onMoveNotifyWithMessage(); },
        .onMoveCancel = [&moves] { moves.onMoveCancel(); },
        .onMoveInTimeNotify = [&moves](const QString& mode) { moves.onMoveInTimeNotify(mode); },
        .onMoveInTimeNotifyWithMessage = [&moves] { moves.onMoveInTimeNotifyWithMessage(); },
        .onMoveInTimeCancel = [&moves] { moves.onMoveInTimeCancel(); },
        .onMoveInTimeScope = [&moves](RecurrentScope scope) { moves.onMoveInTimeScope(scope); },
        .onMoveInTimeScopedNotify = [&moves](const QString& mode) { moves.onMoveInTimeScopedNotify(mode); },
        .onMoveInTimeScopedNotifyWithMessage = [&moves] { moves.onMoveInTimeScopedNotifyWithMessage(); },
        .onDeleteScope = [&deletes](RecurrentScope scope) { deletes.onDeleteScope(scope); },
        .onDeleteNotify = [&deletes](const QString& mode) { deletes.onDeleteNotify(mode); },
        .onDeleteCancel = [&deletes] { deletes.onDeleteCancel(); },
    };
}

EventConfirmationDialogs::EventConfirmationDialogs(MainWindowModel& model, QWidget* window,
                                                   Callbacks callbacks, QObject* parent)
    : QObject(parent), m_model(model), m_window(window), m_callbacks(std::move(callbacks)) {
    connect(&m_model, &MainWindowModel::pendingOpChanged, this, &EventConfirmationDialogs::sync);
    sync();
}

EventConfirmationDialogs::~EventConfirmationDialogs() {
    if (QMessageBox* box = m_dialog.data()) {
        m_dialog = nullptr;
        delete box;
    }
}

QMessageBox* EventConfirmationDialogs::openDialog() const {
    return m_dialog.data();
}

QStringList EventConfirmationDialogs::openButtonTexts() const {
    QStringList texts;
    if (!m_dialog) return texts;
    // The button box lays buttons out by role; the answers keep their order.
    QList<QAbstractButton*> buttons = m_dialog->buttons();
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->property(kAnswerProperty).toInt() < b->property(kAnswerProperty).toInt();
    });
    for (QAbstractButton* button : buttons) texts.append(button->text());
    return texts;
}

std::function<void()> EventConfirmationDialogs::cancelFor(int kind) const {
    switch (static_cast<Kind>(kind)) {
        case Kind::moveAskScope:
        case Kind::moveAskNotify:
            return m_callbacks.onMoveCancel;
        case Kind::moveInTimeAskNotify:
        case Kind::moveInTimeAskScope:
        case Kind::moveInTimeAskNotifyScoped:
            return m_callbacks.onMoveInTimeCancel;
        case Kind::deleteAskScope:
        case Kind::deleteAskNotify:
            return m_callbacks.onDeleteCancel;
        case Kind::none:
            break;
    }
    return {};
}

void EventConfirmationDialogs::sync() {
    const PendingOperation& pending = m_model.pendingOp();
    const std::optional<int> kind = dialogKind(pending);
    const auto event = scopedEvent(pending);
    const bool birthday = event && event->isBirthday();
    if (m_dialog && kind == m_dialogKind && birthday == m_dialogIsBirthday) return;
    if (QMessageBox* old = m_dialog.data()) {
        // Closed for the model's sake: neither an answer nor a cancel.
        m_dialog = nullptr;
        m_dialogKind.reset();
        old->done(QDialog::Rejected);
    }
    if (kind) present(*kind);
}

void EventConfirmationDialogs::present(int kind) {
    const PendingOperation& pending = m_model.pendingOp();
    const auto event = scopedEvent(pending);
    const bool birthday = event && event->isBirthday();
    const auto& c = m_callbacks;
    auto call = [](const auto& callback, auto... value) {
        return [callback, value...] {
            if (callback) callback(value...);
        };
    };
    const QString all = QStringLiteral("all");
    const QString none = QStringLiteral("none");
    const QString recurring = tr("This is a recurring event");

    auto scopeButtons = [&](const std::function<void(RecurrentScope)>& answer, QMessageBox::ButtonRole role) {
        QList<Button> buttons{{tr("This event only"), role, call(answer, RecurrentScope::thisEvent)}};
        if (!birthday)
            buttons.append({tr("This and future events"), role, call(answer, RecurrentScope::thisAndFuture)});
        buttons.append({tr("All events"), role, call(answer, RecurrentScope::allEvents)});
        return buttons;
    };
    auto notifyButtons = [&](const std::function<void(const QString&)>& answer,
                             const std::function<void()>& withMessage) {
        return QList<Button>{
            {tr("Send notifications"), QMessageBox::AcceptRole, call(answer, all)},
            {tr("Send + message\u2026"), QMessageBox::AcceptRole, call(withMessage)},
            {tr("Don't notify"), QMessageBox::AcceptRole, call(answer, none)},
        };
    };

    QString title;
    QList<Button> buttons;
    switch (static_cast<Kind>(kind)) {
        case Kind::moveAskScope:
            title = recurring;
            buttons = scopeButtons(c.onMoveScope, QMessageBox::AcceptRole);
            break;
        case Kind::moveAskNotify:
            title = tr("Notify attendees about this change?");
            buttons = notifyButtons(c.onMoveNotify, c.onMoveNotifyWithMessage);
            break;
        case Kind::deleteAskScope:
            title = recurring;
            buttons = scopeButtons(c.onDeleteScope, QMessageBox::DestructiveRole);
            break;
        case Kind::moveInTimeAskNotify:
            title = tr("Notify attendees about the time change?");
            buttons = notifyButtons(c.onMoveInTimeNotify, c.onMoveInTimeNotifyWithMessage);
            break;
        case Kind::moveInTimeAskScope:
            title = recurring;
            buttons = scopeButtons(c.onMoveInTimeScope, QMessageBox::AcceptRole);
            break;
        case Kind::moveInTimeAskNotifyScoped:
            title = tr("Notify attendees about the time change?");
            buttons = notifyButtons(c.onMoveInTimeScopedNotify, c.onMoveInTimeScopedNotifyWithMessage);
            break;
        case Kind::deleteAskNotify:
            title = tr("Notify attendees about this deletion?");
            buttons = {
                {tr("Send notifications"), QMessageBox::DestructiveRole, call(c.onDeleteNotify, all)},
                {tr("Don't notify"), QMessageBox::DestructiveRole, call(c.onDeleteNotify, none)},
                {tr("Cancel"), QMessageBox::RejectRole, call(c.onDeleteCancel)},
            };
            break;
        case Kind::none:
            return;
    }

    auto* box = new ConfirmationBox(m_window);
    box->setWindowTitle(title);
    box->setText(title);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowModality(Qt::WindowModal);
    auto answers = std::make_shared<QList<std::function<void()>>>();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box->addButton(buttons[i].text, buttons[i].role);
        button->setProperty(kAnswerProperty, static_cast<int>(i));
        answers->append(buttons[i].answer);
    }
    m_dialog = box;
    m_dialogKind = kind;
    m_dialogIsBirthday = birthday;
    connect(box, &QMessageBox::finished, this, [this, box, kind, answers] {
        box->deleteLater();
        // A box closed for the model's sake reports nothing.
        if (m_dialog.data() != box) return;
        m_dialog = nullptr;
        m_dialogKind.reset();
        if (QAbstractButton* clicked = box->clickedButton()) {
            const int index = clicked->property(kAnswerProperty).toInt();
            if (index >= 0 && index < answers->size()) (*answers)[index]();
        }
        // The answer moved pendingOp on; any other way out is a cancel.
        if (dialogKind(m_model.pendingOp()) == kind)
            if (const auto cancel = cancelFor(kind)) cancel();
        if (!m_dialog) sync();
    });
    box->open();
}

}  // namespace orvu
