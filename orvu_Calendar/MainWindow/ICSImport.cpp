#include "orvu_Calendar/MainWindow/ICSImport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/AppServices/ICSParser.h"
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

const QString kDefaultCalendarKey = QStringLiteral("defaultCalendarID");

const QLoggingCategory& mainWindowLog() {
    return log::category("MainWindow");
}

// What the worker gives back for a list of files.
struct ReadOutcome {
    std::vector<ICSParsedEvent> events;
    bool anyTooLarge = false;
    bool anyUnreadable = false;
    bool anyPropertyTooLarge = false;
    bool tooManyEvents = false;
};

EventAttendee attendeeOf(const ICSParsedGuest& guest) {
    return EventAttendee(guest.email, std::nullopt, guest.name, guest.responseStatus,
                         guest.isOrganizer ? std::optional<bool>(true) : std::nullopt,
                         guest.isOptional ? std::optional<bool>(true) : std::nullopt, std::nullopt,
                         std::nullopt);
}

QList<QUrl> urlsOf(const QVariantMap& userInfo) {
    const QVariant value = userInfo.value(AppCommandNames::urlsKey);
    if (value.metaType() == QMetaType::fromType<QList<QUrl>>()) return value.value<QList<QUrl>>();
    QList<QUrl> urls;
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        for (const QVariant& item : value.toList())
            if (item.metaType() == QMetaType::fromType<QUrl>()) urls.append(item.toUrl());
    return urls;
}

}  // namespace

ICSImport::ICSImport(MainWindowModel& model, std::shared_ptr<UserDefaults> defaults,
                     NotificationCenter& center, Parser parser, TravelTimeFollowUp travelTimeFollowUp,
                     QObject* parent)
    : QObject(parent),
      m_model(model),
      m_defaults(std::move(defaults)),
      m_parser(parser ? std::move(parser) : standardParser()),
      m_travelTimeFollowUp(std::move(travelTimeFollowUp)),
      m_worker(std::make_shared<SerialQueue>(QStringLiteral("ics-import"))) {
    m_importObserver = center.addObserver(AppCommandNames::importICS,
                                          [this](const Notification&) { m_model.setShowICSImporter(true); });
    m_openFilesObserver = center.addObserver(
        AppCommandNames::openICSFiles,
        [this](const Notification& notification) { importICSFiles(urlsOf(notification.userInfo)); });
}

ICSImport::~ICSImport() {
    if (m_sheet) m_sheet->deleteLater();
}

ICSImport::Parser ICSImport::standardParser() {
    return [](const QString& text) -> std::optional<ICSParseResult> { return ICSParser::read(text); };
}

ICSImport::ReadResult ICSImport::readFile(const QUrl& url) {
    if (!url.isLocalFile()) return ReadFailure::notLocalFile;
    const QFileInfo info(url.toLocalFile());
    if (!info.exists() || !info.isFile()) return ReadFailure::notRegularFile;
    if (info.size() > kMaxFileBytes) return ReadFailure::tooLarge;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) return ReadFailure::unreadable;
    // The file may have grown since it was measured: never more than the limit.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return ReadFailure::unreadable;
    if (bytes.size() > kMaxFileBytes) return ReadFailure::tooLarge;
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return ReadFailure::notUTF8;
    return text;
}

QCoro::Task<void> ICSImport::importICSFiles(QList<QUrl> urls) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<SerialQueue> worker = m_worker;
    const Parser parser = m_parser;
    auto reading = worker->run(
        [urls, parser] {
            ReadOutcome outcome;
            for (const QUrl& url : urls) {
                const ReadResult read = readFile(url);
                if (const auto* failure = std::get_if<ReadFailure>(&read)) {
                    outcome.anyTooLarge = outcome.anyTooLarge || *failure == ReadFailure::tooLarge;
                    continue;
                }
                auto parsed = parser(std::get<QString>(read));
                if (!parsed) {
                    outcome.anyUnreadable = true;
                    continue;
                }
                if (parsed->refusal == ICSParseResult::Refusal::propertyTooLarge) {
                    outcome.anyPropertyTooLarge = true;
                    continue;
                }
                outcome.tooManyEvents = outcome.tooManyEvents || parsed->tooManyEvents;
                for (ICSParsedEvent& event : parsed->events) {
                    if (qsizetype(outcome.events.size()) == ICSParser::kMaxEvents) {
                        outcome.tooManyEvents = true;
                        break;
                    }
                    outcome.events.push_back(std::move(event));
                }
            }
            return outcome;
        },
        alive.token());
    // The read's wait ends when the import goes (the window closed, a quit).
    ReadOutcome outcome;
    try {
        outcome = co_await std::move(reading);
    } catch (const CancelledError&) {
        co_return;
    }
    if (!alive) co_return;

    if (outcome.events.empty()) {
        const char* message = outcome.anyTooLarge           ? kTooLargeMessage
                              : outcome.anyPropertyTooLarge ? kPropertyTooLargeMessage
                              : outcome.anyUnreadable       ? kUnreadableMessage
                                                            : kNoEventsMessage;
        presentICSImportResult(QString::fromUtf8(kFailureTitle), QString::fromUtf8(message));
        co_return;
    }
    const auto editable = editableICSCalendars();
    if (editable.empty()) {
        presentICSImportResult(QString::fromUtf8(kFailureTitle),
                               QString::fromUtf8(kNoEditableCalendarMessage));
        co_return;
    }
    m_pendingNotices.clear();
    if (outcome.tooManyEvents) m_pendingNotices.append(QString::fromUtf8(kTooManyEventsNotice));
    if (outcome.anyPropertyTooLarge) m_pendingNotices.append(QString::fromUtf8(kRefusedFileNotice));
    m_model.setPendingICSEvents(std::move(outcome.events));

    std::shared_ptr<Calendar> chosen;
    if (const auto preferred = m_defaults ? m_defaults->string(kDefaultCalendarKey) : std::nullopt)
        for (const auto& calendar : editable)
            if (!chosen && calendar->googleID() == *preferred) chosen = calendar;
    for (const auto& calendar : editable)
        if (!chosen && calendar->isPrimary()) chosen = calendar;
    if (!chosen) chosen = editable.front();
    m_model.setSelectedICSCalendarID(chosen->googleID());
    m_model.setShowICSCalendarPicker(true);
}

std::vector<std::shared_ptr<Calendar>> ICSImport::editableICSCalendars() const {
    std::vector<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : m_model.allCalendars())
        if (calendar && calendar->canEdit()) editable.push_back(calendar);
    return editable;
}

void ICSImport::cancelICSImport() {
    m_model.setPendingICSEvents({});
    m_pendingNotices.clear();
    m_model.setShowICSCalendarPicker(false);
}

void ICSImport::confirmICSImport() {
    const auto repository = m_model.repository();
    std::shared_ptr<Calendar> destination;
    for (const auto& calendar : editableICSCalendars())
        if (!destination && calendar->googleID() == m_model.selectedICSCalendarID()) destination = calendar;
    if (!repository || !destination) {
        presentICSImportResult(QString::fromUtf8(kFailureTitle), QString::fromUtf8(kChooseCalendarMessage));
        return;
    }
    const std::vector<ICSParsedEvent> pending = m_model.pendingICSEvents();
    QStringList notices = std::exchange(m_pendingNotices, {});
    m_model.setPendingICSEvents({});
    m_model.setShowICSCalendarPicker(false);

    int leftOut = 0;
    for (const ICSParsedEvent& parsed : pending) {
        Event::Init init;
        init.id = Event::makeTemporaryGoogleID();
        init.googleEventID = QString();  // the repository gives it a Google id of its own
        init.calendarID = destination->googleID();
        init.title = parsed.title;
        init.startDate = parsed.start;
        init.endDate = parsed.end;
        init.isAllDay = parsed.isAllDay;
        init.timeZone = parsed.timeZone;
        init.location = parsed.location;
        init.eventDescription = parsed.notes;
        init.syncState = SyncState::synced;
        init.lastModified = m_model.clock()->now();
        auto event = std::make_shared<Event>(init);
        if (!parsed.recurrence.isEmpty()) event->setRecurrenceLines(parsed.recurrence);
        if (parsed.reminderMinutes) event->setReminderMinutes(parsed.reminderMinutes);
        if (!parsed.guests.isEmpty()) {
            QList<EventAttendee> guests;
            for (const ICSParsedGuest& guest : parsed.guests) guests.append(attendeeOf(guest));
            event->setAttendees(guests);
        }
        leftOut += parsed.leftOutLines;
        // The file's guests did not ask to hear from this calendar.
        repository->createEvent(event, std::nullopt, QStringLiteral("none"));
        if (m_travelTimeFollowUp) m_travelTimeFollowUp(event);
    }
    const auto count = static_cast<qsizetype>(pending.size());
    if (leftOut > 0) notices.prepend(QString::fromUtf8(kLeftOutNotice));
    QStringList message{QStringLiteral("Added %1 %2 to %3.")
                            .arg(count)
                            .arg(count == 1 ? QStringLiteral("event") : QStringLiteral("events"))
                            .arg(destination->name())};
    message += notices;
    qCInfo(mainWindowLog()) << "Imported" << count << "events from .ics;" << leftOut
                            << "repeat rules, reminders or guests left out";
    presentICSImportResult(QString::fromUtf8(kImportedTitle), message.join(QLatin1Char(' ')));
}

void ICSImport::presentICSImportResult(const QString& title, const QString& message) {
    m_model.setICSImportResultTitle(title);
    m_model.setICSImportResultMessage(message);
    m_model.setShowICSImportResult(true);
}

void ICSImport::attach(QWidget* window) {
    m_window = window;
    connect(&m_model, &MainWindowModel::showICSImporterChanged, this, &ICSImport::presentFilePicker);
    connect(&m_model, &MainWindowModel::showICSCalendarPickerChanged, this,
            &ICSImport::presentDestinationSheet);
    connect(&m_model, &MainWindowModel::showICSImportResultChanged, this, &ICSImport::presentResult);
    connect(&m_model, &MainWindowModel::selectedICSCalendarIDChanged, this, [this] {
        if (auto* sheet = qobject_cast<ICSImportDestinationSheet*>(m_sheet.data()))
            sheet->setSelectedCalendarID(m_model.selectedICSCalendarID());
    });
}

void ICSImport::presentFilePicker() {
    if (!m_model.showICSImporter() || !m_window) return;
    auto* picker = new QFileDialog(m_window, tr("Import .ics File"));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setWindowModality(Qt::WindowModal);
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setAcceptMode(QFileDialog::AcceptOpen);
    picker->setNameFilters({tr("Calendar files (*.ics)"), tr("All files (*)")});
    connect(picker, &QFileDialog::urlsSelected, this,
            [this](const QList<QUrl>& urls) { importICSFiles(urls); });
    connect(picker, &QDialog::finished, this, [this] { m_model.setShowICSImporter(false); });
    picker->open();
}

void ICSImport::presentDestinationSheet() {
    if (!m_model.showICSCalendarPicker()) {
        if (m_sheet) m_sheet->close();
        return;
    }
    if (m_sheet || !m_window) return;
    auto* sheet = new ICSImportDestinationSheet(
        editableICSCalendars(), m_model.selectedICSCalendarID(),
        [this](const QString& id) { m_model.setSelectedICSCalendarID(id); }, [this] { cancelICSImport(); },
        [this] { confirmICSImport(); }, m_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this] { m_model.setShowICSCalendarPicker(false); });
    m_sheet = sheet;
    sheet->open();
}

void ICSImport::presentResult() {
    if (!m_model.showICSImportResult() || !m_window) return;
    auto* alert = new QMessageBox(QMessageBox::NoIcon, m_model.icsImportResultTitle(),
                                  m_model.icsImportResultMessage(), QMessageBox::Ok, m_window);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setTextFormat(Qt::PlainText);
    connect(alert, &QDialog::finished, this, [this] { m_model.setShowICSImportResult(false); });
    alert->open();
}

}  // namespace orvu
