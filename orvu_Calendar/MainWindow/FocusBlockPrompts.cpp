/*
 * Turns a notification's user info into a checked question about removing focus blocks, shows it
 * as a message box and carries out the answer. A notice passes through parse(), which judges only
 * its shape, then verified(), which looks its ids up in the store, then present(). The answer
 * comes back later through the box's finished signal, and removeBlocks() looks the ids up again
 * before deleting. m_dialog marks which box is current, so it is cleared before a box is closed or
 * deleted from here, and a handler whose box is no longer current does nothing. A second observer
 * only re-posts a fallback notice as an event-action failure.
 */
#include "orvu_Calendar/MainWindow/FocusBlockPrompts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QVariantList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"

namespace orvu {

namespace {

QString text(const char* english) {
    return localized("FocusBlockPrompts", QString::fromUtf8(english));
}

// The cast to int loses nothing for a parsed prompt, as parse() refuses more than kMaximumBlocks
// ids.
QString counted(const char* english, qsizetype count) {
    return localizedCount("FocusBlockPrompts", QString::fromUtf8(english), int(count));
}

// The texts of a list: a QStringList, or a list whose every item is a text.
std::optional<QStringList> textList(const QVariant& value) {
    // Types are compared exactly, because QVariant would otherwise convert, turning a number into
    // a text for instance. A missing key gives an invalid variant, which fails both checks and
    // yields nullopt. An empty list passes here and is left to the caller.
    if (value.metaType() == QMetaType::fromType<QStringList>()) return value.toStringList();
    if (value.metaType() != QMetaType::fromType<QVariantList>()) return std::nullopt;
    QStringList texts;
    for (const QVariant& item : value.toList()) {
        if (item.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
        texts << item.toString();
    }
    return texts;
}

// The dates of a list whose every item is a Date.
std::optional<std::vector<Date>> dateList(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QVariantList>()) return std::nullopt;
    std::vector<Date> dates;
    for (const QVariant& item : value.toList()) {
        if (item.metaType() != QMetaType::fromType<Date>()) return std::nullopt;
        dates.push_back(item.value<Date>());
    }
    return dates;
}

// "14:30" on the day of `now`, else "Thu 14:30".
QString startLabel(Date start, Date now, const GregorianCalendar& calendar, TimeDisplayMode mode) {
    // Weekday numbers start at 1 while the symbol list starts at 0, so weekday 5 reads entry 4.
    // The range check below keeps an unexpected number from reading outside the list.
    const DateComponents parts = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Weekday, start);
    const QString clock = TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0),
                                                TimeDisplayModes::explicitMode(mode));
    if (calendar.isDateInSameDay(start, now)) return clock;
    const QStringList weekdays = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    const int weekday = parts.weekday.value_or(1);
    const QString name = weekday >= 1 && weekday <= weekdays.size() ? weekdays[weekday - 1] : QString();
    return name + QLatin1Char(' ') + clock;
}

}  // namespace

std::optional<FocusBlockPrompt> FocusBlockPrompt::parse(const QVariantMap& userInfo) {
    if (userInfo.isEmpty()) return std::nullopt;
    const QVariant kind = userInfo.value(QStringLiteral("kind"));
    if (kind.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    FocusBlockPrompt prompt;
    if (kind.toString() == TaskBlockPrompts::rawValue(TaskBlockPrompts::Kind::completed))
        prompt.kind = TaskBlockPrompts::Kind::completed;
    else if (kind.toString() == TaskBlockPrompts::rawValue(TaskBlockPrompts::Kind::deleted))
        prompt.kind = TaskBlockPrompts::Kind::deleted;
    else
        return std::nullopt;
    // Either helper returns nullopt for a missing or mistyped entry, and the condition below tests
    // that before it reads a size. Three ids with two starts are refused, since the two lists are
    // matched by position.
    const auto ids = textList(userInfo.value(QStringLiteral("eventIDs")));
    const auto starts = dateList(userInfo.value(QStringLiteral("starts")));
    if (!ids || !starts || ids->isEmpty() || ids->size() > kMaximumBlocks ||
        static_cast<size_t>(ids->size()) != starts->size())
        return std::nullopt;
    for (const QString& id : *ids)
        if (id.isEmpty()) return std::nullopt;
    prompt.eventIDs = *ids;
    prompt.starts = *starts;
    // The title is only shown, so a missing or mistyped one leaves taskTitle empty instead of
    // refusing the question.
    const QVariant title = userInfo.value(QStringLiteral("taskTitle"));
    if (title.metaType() == QMetaType::fromType<QString>()) prompt.taskTitle = title.toString();
    return prompt;
}

QString FocusBlockPrompt::title(Date now, const GregorianCalendar& calendar, TimeDisplayMode mode) const {
    const bool completed = kind == TaskBlockPrompts::Kind::completed;
    // Below two also covers a prompt built without parse() that holds no ids or starts; it takes
    // `now` as its start and so shows a plain clock time.
    if (eventIDs.size() < 2) {
        const QString label = startLabel(starts.empty() ? now : starts.front(), now, calendar, mode);
        return (completed ? text("Remove the %1 block?") : text("Delete the %1 block too?")).arg(label);
    }
    return completed ? counted("Remove %n upcoming blocks?", qsizetype(eventIDs.size()))
                     : counted("Delete %n upcoming blocks too?", qsizetype(eventIDs.size()));
}

QString FocusBlockPrompt::message() const {
    const QString shown = taskTitle.isEmpty() ? text("(No title)") : taskTitle;
    // The title goes in after translation, so each language places %1 where it needs it. A single
    // arg() call does not scan the inserted text again, so a title that itself contains "%1" stays
    // as typed.
    return (kind == TaskBlockPrompts::Kind::completed
                ? text("\u201C%1\u201D is done. Its upcoming Focus time stays on your calendar unless you "
                       "remove it.")
                : text(
                      "\u201C%1\u201D was deleted. Its upcoming Focus time stays on your calendar unless you "
                      "delete it."))
        .arg(shown);
}

QString FocusBlockPrompt::destructiveLabel() const {
    return kind == TaskBlockPrompts::Kind::completed ? text("Remove") : text("Delete");
}

FocusBlockPromptsController::FocusBlockPromptsController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    NotificationCenter& center = m_deps.center ? *m_deps.center : NotificationCenter::defaultCenter();
    // The callback holds a QPointer, not a bare `this`, so a notification delivered after the
    // controller is gone does nothing.
    m_promptObserver = center.addObserver(
        QString::fromLatin1(TaskBlockPrompts::kNotification),
        [self = QPointer<FocusBlockPromptsController>(this)](const Notification& notification) {
            if (self) self->receive(notification.userInfo);
        });
    // The incoming notice says which event; the user is told only what happened.
    m_busyObserver = center.addObserver(
        FocusLinkStore::focusBlockFellBackToBusy,
        [self = QPointer<FocusBlockPromptsController>(this)](const Notification&) {
            if (!self) return;
            NotificationCenter& to =
                self->m_deps.center ? *self->m_deps.center : NotificationCenter::defaultCenter();
            // The message constant is only marked for translation where it is declared; it is
            // translated here, when the notice is relayed.
            to.post(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                    {{QStringLiteral("title"), text("Focus")},
                     {QStringLiteral("message"),
                      localized("FocusBlockPrompts", QString::fromUtf8(kBusyFallbackMessage))}});
        });
}

// The box is a child of the window, not of this controller, so it would outlive the controller if
// not deleted here. If the window went first, the QPointer is already null.
FocusBlockPromptsController::~FocusBlockPromptsController() {
    if (QMessageBox* box = m_dialog.data()) {
        m_dialog = nullptr;
        delete box;
    }
}

std::optional<FocusBlockPrompt> FocusBlockPromptsController::verified(const QVariantMap& userInfo) const {
    std::optional<FocusBlockPrompt> prompt = FocusBlockPrompt::parse(userInfo);
    if (!prompt || !m_deps.context) return std::nullopt;
    const QSet<QString> accounts = m_deps.accounts ? m_deps.accounts() : QSet<QString>();
    // Each block found strikes its id off the set, so whatever remains was not found. With ids A
    // and B and only A stored, B remains and there is no question.
    QSet<QString> wanted(prompt->eventIDs.cbegin(), prompt->eventIDs.cend());
    for (const auto& block : FocusLinkStore::focusBlocksWithIDs(prompt->eventIDs, accounts, *m_deps.context))
        wanted.remove(block->id());
    // One id that is not the user's focus block refuses the whole question.
    if (!wanted.isEmpty()) return std::nullopt;
    return prompt;
}

void FocusBlockPromptsController::receive(const QVariantMap& userInfo) {
    if (const auto prompt = verified(userInfo)) present(*prompt);
}

void FocusBlockPromptsController::present(const FocusBlockPrompt& prompt) {
    if (QMessageBox* old = m_dialog.data()) {
        // Replaced: the old question closes without an answer.
        m_dialog = nullptr;
        // done() emits finished at once. As m_dialog is already null, the old box's handler
        // returns early and neither resets m_prompt nor removes blocks.
        old->done(QDialog::Rejected);
        old->deleteLater();
    }
    m_prompt = prompt;
    const Date now =
        m_deps.clock ? m_deps.clock->now() : Date::fromQDateTime(QDateTime::currentDateTimeUtc());
    const TimeDisplayMode mode =
        m_deps.defaults ? TimeDisplayModes::current(*m_deps.defaults) : TimeDisplayMode::system;
    const QString title = prompt.title(now, GregorianCalendar::current(), mode);

    auto* box = new QMessageBox(m_deps.window);
    box->setObjectName(QStringLiteral("focusBlockPrompt"));
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    // QMessageBox creates the informative label when it is given this text, so the lookup below
    // has to come after it. setTextFormat() above covers the main text only.
    box->setInformativeText(prompt.message());
    // Rich text would read markup in a task's title; it shows as typed.
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* keep = box->addButton(text("Keep"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("focusBlockPromptKeep"));
    QPushButton* remove = box->addButton(prompt.destructiveLabel(), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("focusBlockPromptRemove"));
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    m_dialog = box;
    // Copied for the handler, which resets m_prompt before it uses the ids.
    const QStringList ids = prompt.eventIDs;
    // deleteLater() only schedules the deletion, so clickedButton() can still be read below. The
    // dialog and prompt are cleared before the removal, so a question arriving while it runs is
    // shown as a fresh one.
    connect(box, &QMessageBox::finished, this, [this, box, remove, ids] {
        box->deleteLater();
        if (m_dialog.data() != box) return;  // replaced by a newer question
        m_dialog = nullptr;
        m_prompt.reset();
        if (box->clickedButton() == remove) removeBlocks(ids);
    });
    // open() returns at once; the answer arrives through the handler above.
    box->open();
}

// Unlike verified(), which refuses the whole list for one unknown id, this drops the ids no longer
// found and removes the rest.
void FocusBlockPromptsController::removeBlocks(const QStringList& eventIDs) {
    const std::shared_ptr<CalendarRepository> repository = m_deps.repository ? m_deps.repository() : nullptr;
    if (!repository || !m_deps.context) return;
    // Checked again: a block may have gone, or changed, while the question was open.
    const QSet<QString> accounts = m_deps.accounts ? m_deps.accounts() : QSet<QString>();
    QStringList blocks;
    for (const auto& block : FocusLinkStore::focusBlocksWithIDs(eventIDs, accounts, *m_deps.context))
        blocks << block->id();
    // Puts the found ids back into the question's order, whatever order the store returned. For A,
    // B, C with B gone and the store giving C, A, the result is A, C.
    QStringList ordered;
    for (const QString& id : eventIDs)
        if (blocks.contains(id)) ordered << id;
    FocusScheduling::removeBlocks(ordered, *m_deps.context, *repository);
}

}  // namespace orvu
