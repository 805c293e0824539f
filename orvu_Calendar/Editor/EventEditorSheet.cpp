#include "orvu_Calendar/Editor/EventEditorSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventDatePickerBridge.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Editor/EditorLocationSection.h"
#include "orvu_Calendar/Editor/EditorOptionVocabularies.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Editor/EditorSheetLayout.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputField.h"
#include "orvu_Calendar/Editor/GuestNotificationTexts.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"
#include "orvu_Calendar/Popovers/EventDetailFooter.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;
using S = EditorSectionID;

QString tr(const char* text) {
    return QCoreApplication::translate("Editor", text);
}

TimeZone zoneOrCurrent(const QString& identifier) {
    const auto zone = TimeZone::named(identifier);
    return zone ? *zone : TimeZone::current();
}

// The pickers run in UTC, which skips no wall-clock time: the bridge gives
// them the reading of the event's zone, so no device-zone gap shifts it.
QDateTime pickerValue(Date date, const QString& zoneID) {
    return EventDatePickerBridge::pickerDate(date, zoneOrCurrent(zoneID), TimeZone::utc())
        .toQDateTime()
        .toUTC();
}

Date fromPicker(const QDateTime& shown, const QString& zoneID) {
    QDateTime utc(shown.date(), shown.time(), Qt::UTC);
    return EventDatePickerBridge::eventDate(Date::fromQDateTime(utc), zoneOrCurrent(zoneID), TimeZone::utc());
}

// A day picker shows and picks the days of the zone `zoneID` names.
QDate dayOf(Date date, const QString& zoneID) {
    return pickerValue(date, zoneID).date();
}

Date startOfDay(const QDate& day, const QString& zoneID) {
    return fromPicker(QDateTime(day, QTime(0, 0), Qt::UTC), zoneID);
}

// The zone the model counts the item's whole days in (and saves them in).
QString wholeDayZone(const EventEditorModel& model) {
    return model.wholeDayCalendar().timeZone().identifier();
}

QString systemZone() {
    return TimeZone::current().identifier();
}

QString caseName(EventEditorEventType type) {
    switch (type) {
        case EventEditorEventType::event:
            return QStringLiteral("event");
        case EventEditorEventType::task:
            return QStringLiteral("task");
        case EventEditorEventType::focusTime:
            return QStringLiteral("focusTime");
        case EventEditorEventType::outOfOffice:
            return QStringLiteral("outOfOffice");
        case EventEditorEventType::workingLocation:
            return QStringLiteral("workingLocation");
        case EventEditorEventType::birthday:
            return QStringLiteral("birthday");
    }
    return {};
}

QString sectionHeader(EditorSectionID id) {
    switch (id) {
        case S::taskDue:
            return tr("Due");
        case S::taskDetails:
            return tr("Details");
        case S::taskList:
            return tr("List");
        case S::notification:
            return tr("Notification");
        default:
            return {};
    }
}

// "Monday, March 2" in the current locale, and "10:00 AM" or "10:00" as the clock preference says.
QString dayText(Date date, const QString& zoneID) {
    return QLocale().toString(pickerValue(date, zoneID).date(), QStringLiteral("dddd, MMMM d"));
}
QString timeText(Date date, const QString& zoneID, TimeDisplayMode mode) {
    return TimeFormat::clockTime(date, TimeZone::named(zoneID).value_or(TimeZone::current()), mode);
}

QString dateRangeSummary(const EventEditorModel& model, bool allDay, Date lastDay, const QString& zoneID) {
    const Date start = model.startDate();
    if (allDay) {
        if (dayOf(start, zoneID) == dayOf(lastDay, zoneID)) return dayText(start, zoneID);
        return dayText(start, zoneID) + QStringLiteral(" – ") + dayText(lastDay, zoneID);
    }
    const Date end = model.endDate();
    const TimeDisplayMode mode = model.timeDisplayMode();
    const QString head =
        dayText(start, zoneID) + QStringLiteral(", ") + timeText(start, zoneID, mode) + QStringLiteral(" – ");
    if (pickerValue(start, zoneID).date() == pickerValue(end, zoneID).date())
        return head + timeText(end, zoneID, mode);
    return head + dayText(end, zoneID) + QStringLiteral(", ") + timeText(end, zoneID, mode);
}

bool isStatusKind(const EventEditorModel& model) {
    return model.isFocusTime() || model.isOutOfOffice() || model.isWorkingLocation();
}

std::shared_ptr<Calendar> resolvedCalendar(const EventEditorModel& model) {
    if (model.event() && model.event()->calendar()) return model.event()->calendar();
    std::shared_ptr<Calendar> first;
    for (const auto& calendar : model.calendars()) {
        if (calendar->googleID() != model.selectedCalendarID()) continue;
        if (!isStatusKind(model)) return calendar;
        if (calendar->isPrimary() && calendar->canEdit()) return calendar;
        if (!first) first = calendar;
    }
    return first;
}

QString statusTypeName(const EventEditorModel& model) {
    if (model.isWorkingLocation()) return tr("Working Location");
    if (model.isOutOfOffice()) return tr("Out of Office");
    return tr("Focus Time");
}

constexpr int kCalendarAccountRole = Qt::UserRole + 1;

// The calendar dot of the calendar field's rows.
QPixmap calendarDot(const QColor& color) {
    return eventDetailDotPixmap(color, 10);
}

// A combo box's list is a window of its own, which takes the desktop's
// palette rather than the sheet's; in a dark sheet it would open light.
void themePopups(QWidget* root, const QPalette& palette) {
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        combo->view()->setPalette(palette);
        if (QWidget* popup = combo->view()->window(); popup != root->window()) popup->setPalette(palette);
    }
}

QPushButton* plainButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

EditorCalendarField editorCalendarField(const EventEditorModel& model) {
    EditorCalendarField field;
    if (model.isBirthday() || (model.event() && model.event()->isFromGmail())) {
        field.kind = EditorCalendarField::Kind::readOnly;
        return field;
    }
    if (isStatusKind(model)) {
        const auto calendars = model.statusCalendars();
        if (calendars.isEmpty()) {
            field.kind = EditorCalendarField::Kind::missingStatusCalendar;
            field.warning =
                QCoreApplication::translate("Editor", "%1 requires an editable primary Google Calendar.")
                    .arg(statusTypeName(model));
            return field;
        }
        for (const auto& calendar : calendars)
            field.rows.append({calendar->id(), calendar->name(), calendar->color(),
                               calendars.size() >= 2 ? calendar->accountEmail() : QString()});
        field.selectedID = model.selectedStatusCalendarID();
        return field;
    }
    for (const auto& calendar : model.editableCalendars())
        field.rows.append({calendar->googleID(), calendar->name(), calendar->color(), QString()});
    field.selectedID = model.selectedCalendarID();
    return field;
}

QString editorCalendarTitleText(const EventEditorModel& model) {
    if (isStatusKind(model))
        for (const auto& calendar : model.statusCalendars())
            if (calendar->id() == model.selectedStatusCalendarID()) return calendar->name();
    if (const auto calendar = resolvedCalendar(model)) return calendar->name();
    return tr("Calendar");
}

EventEditorSheet::EventEditorSheet(std::unique_ptr<EventEditorModel> model, Options options, QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_options(std::move(options)) {
    setObjectName(QStringLiteral("eventEditorSheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(m_model->event() ? tr("Edit Event") : tr("New Event"));
    appear();

    setPalette(themedPalette(palette(), m_options.theme, m_options.theme.palette.canvas));
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildHead(layout);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("editorForm"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_form = new QWidget(scroll);
    m_form->setObjectName(QStringLiteral("editorFormContent"));
    m_formLayout = new QVBoxLayout(m_form);
    m_formLayout->setContentsMargins(16, 12, 16, 12);
    m_formLayout->setSpacing(10);
    m_formLayout->addStretch(1);
    m_form->setFont(m_options.theme.typography.fontForBaseSize(13, QFont::Normal));
    m_form->installEventFilter(this);
    scroll->setWidget(m_form);
    layout->addWidget(scroll, 1);
    m_formScroll = scroll;

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    buildFooter(layout);

    const int width = EditorSheetLayout::width(m_options.theme.typography.textScale);
    setFixedWidth(width);
    if (!m_model->event())
        setFixedHeight(EditorSheetLayout::kNewItemHeight);
    else
        setMaximumHeight(EditorSheetLayout::kMaxHeight);

    m_seenEventType = m_model->selectedEventType();
    m_seenAllDay = m_model->isAllDay();
    m_seenStartZone = m_model->selectedStartTimeZoneID();
    m_seenEndZone = m_model->selectedEndTimeZoneID();
    m_seenZone = m_model->selectedTimeZoneID();
    rebuildSections();
    refreshHead();
    refreshFooter();
    connect(m_model.get(), &EventEditorModel::changed, this, &EventEditorSheet::modelChanged);
    connect(&m_model->recurrenceState(), &EventEditorRecurrenceDraft::changed, this,
            [this] { modelChanged(Field::recurrenceState); });
    // A sentence's refined title; only a new item reads its title as one.
    if (!m_model->event()) {
        QuickAddService& smartInput = m_model->smartInputService();
        connect(&smartInput, &QuickAddService::partialChanged, this,
                [this, &smartInput] { m_model->applyRefinedTitle(smartInput.partial()); });
    }
    // Back from another application (the settings, say): the accesses again.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) refreshPermissionStates();
                });

    if (m_model->smartInputEnabled() && m_title)
        QTimer::singleShot(0, this, [this] {
            if (m_title) m_title->setFocus(Qt::OtherFocusReason);
        });
}

EventEditorSheet::~EventEditorSheet() {
    m_bindings.clear();
    if (m_model) {
        disconnect(m_model.get(), nullptr, this, nullptr);
        m_model->cancelBackgroundWork();
    }
}

void EventEditorSheet::appear() {
    if (m_options.performTaskSync) m_model->setPerformTaskSync(m_options.performTaskSync);
    m_model->load();
    m_model->refreshRoomDirectory();
    const bool existing = m_model->event() != nullptr;
    m_showDateTimeDetails = existing;
    m_showDescriptionEditor = existing;
    m_showEventOptions = existing;
    if (m_model->taskListID().isEmpty()) {
        const auto lists = m_model->taskLists();
        if (!lists.isEmpty()) m_model->setTaskListID(lists.first()->id());
    }
    m_model->refreshSmartInputCanApply(m_model->title());
    m_model->applyInitialTitleAsSmartInput();
}

// ---- Head ----

void EventEditorSheet::buildHead(QVBoxLayout* layout) {
    auto* head = new QFrame(this);
    head->setObjectName(QStringLiteral("editorHead"));
    head->setAutoFillBackground(true);
    QPalette colours = head->palette();
    colours.setColor(QPalette::Window, m_options.theme.palette.surface);
    head->setPalette(colours);
    auto* headLayout = new QVBoxLayout(head);
    headLayout->setContentsMargins(16, 16, 16, 16);
    headLayout->setSpacing(0);

    m_workingLocationHeading = new QLabel(tr("Working location"), head);
    m_workingLocationHeading->setObjectName(QStringLiteral("editorWorkingLocationHeading"));
    m_workingLocationHeading->setFont(m_options.theme.typography.fontForBaseSize(16, QFont::Medium));
    headLayout->addWidget(m_workingLocationHeading);

    m_smartInput = new EventEditorSmartInputField(m_options.theme, head);
    m_title = m_smartInput->lineEdit();
    headLayout->addWidget(m_smartInput);
    // The title reads the working-location title for that kind and writes
    // nothing then; typing over a title smart input wrote stops the later
    // refinement from replacing it.
    connect(m_smartInput, &EventEditorSmartInputField::textEdited, this, [this](const QString& text) {
        if (m_model->isWorkingLocation()) return;
        if (m_model->smartInputAutoTitle() && *m_model->smartInputAutoTitle() != text)
            m_model->setSmartInputAutoTitle(std::nullopt);
        m_model->setTitle(text);
    });
    connect(m_smartInput, &EventEditorSmartInputField::submitted, this, [this] {
        if (!m_model->applySmartInput()) save();
    });
    connect(m_smartInput, &EventEditorSmartInputField::undoRequested, this,
            [this] { m_model->undoSmartInput(); });
    connect(m_smartInput, &EventEditorSmartInputField::chipUndoRequested, this,
            [this](const QString& chipID) { m_model->smartInputFacts().undoChip(chipID); });
    bind(m_title, {Field::title, Field::selectedEventType, Field::workingLocationType}, [this] {
        m_smartInput->setText(m_model->isWorkingLocation() ? m_model->workingLocationTitle()
                                                           : m_model->title());
    });
    bind(m_smartInput,
         {Field::selectedEventType, Field::smartInputCanApply, Field::smartInputAppliedFields,
          Field::smartInputUndoSnapshot, Field::smartInputIsResolvingGuests},
         [this] { refreshSmartInput(); });
    QuickAddService& service = m_model->smartInputService();
    connect(&service, &QuickAddService::partialChanged, this,
            [this] { m_model->applyRefinedTitle(m_model->smartInputService().partial()); });
    connect(&service, &QuickAddService::isRefiningChanged, this, &EventEditorSheet::refreshSmartInput);
    connect(&m_model->smartInputFacts(), &QuickAddFactsEngine::chipsChanged, this,
            &EventEditorSheet::refreshSmartInput);

    headLayout->addSpacing(12);
    auto* rule = new QFrame(head);
    rule->setFrameShape(QFrame::HLine);
    headLayout->addWidget(rule);
    headLayout->addSpacing(12);

    if (m_model->event()) {
        auto* row = new QWidget(head);
        row->setObjectName(QStringLiteral("editorTypeRow"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        rowLayout->addWidget(new QLabel(tr("Type"), row));
        rowLayout->addStretch(1);
        m_typeSymbol = new QLabel(row);
        m_typeSymbol->setObjectName(QStringLiteral("editorTypeSymbol"));
        rowLayout->addWidget(m_typeSymbol);
        m_typeValue = new QLabel(row);
        m_typeValue->setObjectName(QStringLiteral("editorTypeValue"));
        rowLayout->addWidget(m_typeValue);
        headLayout->addWidget(row);
        bind(m_typeValue, {Field::workingLocationType}, [this] { refreshHead(); });
    } else {
        // One row of kind chips that scrolls sideways in a narrow sheet, with
        // no scroll bar on either axis.
        auto* strip = new QScrollArea(head);
        strip->setObjectName(QStringLiteral("editorTypeChips"));
        strip->setFrameShape(QFrame::NoFrame);
        strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setWidgetResizable(true);
        strip->viewport()->setAutoFillBackground(false);
        auto* row = new QWidget(strip);
        row->setObjectName(QStringLiteral("editorTypeChipsRow"));
        row->setAutoFillBackground(false);
        auto* chips = new QHBoxLayout(row);
        chips->setContentsMargins(0, 1, 0, 1);
        chips->setSpacing(6);
        for (const EventEditorEventType type : EventEditorEventTypes::allCases) {
            auto* chip = plainButton(tr(EventEditorEventTypes::rawValue(type).toUtf8().constData()),
                                     QStringLiteral("editor-type-") + caseName(type), row);
            chip->setCheckable(true);
            chip->setFlat(true);
            chip->setFont(m_options.theme.typography.fontForBaseSize(11, QFont::Medium));
            // Checking is the model's: a click only asks for the kind, and
            // asking for the selected one changes nothing.
            connect(chip, &QPushButton::clicked, this, [this, type, chip] {
                QSignalBlocker blocker(chip);
                chip->setChecked(m_model->selectedEventType() == type);
                m_model->setSelectedEventType(type);
            });
            chips->addWidget(chip, 0, Qt::AlignVCenter);
        }
        chips->addStretch(1);
        strip->setWidget(row);
        m_typeChips = strip;
        headLayout->addWidget(m_typeChips);
    }
    layout->addWidget(head);
}

void EventEditorSheet::refreshSmartInput() {
    if (!m_smartInput) return;
    m_smartInput->setState(EventEditorSmartInputState::of(*m_model), DemoMode::isEnabled());
}

void EventEditorSheet::refreshHead() {
    const bool workingLocation = m_model->isWorkingLocation();
    m_workingLocationHeading->setVisible(workingLocation);
    m_smartInput->setVisible(!workingLocation);
    m_smartInput->setEditable(!(m_model->event() && m_model->event()->isFromGmail()));
    refreshSmartInput();
    const auto& palette = m_options.theme.palette;
    if (m_typeValue) {
        const Event& event = *m_model->event();
        QString symbol;
        if (event.isFromGmail()) {
            m_typeValue->setText(tr("From Gmail"));
        } else if (m_model->isBirthday()) {
            m_typeValue->setText(tr("Birthday"));
        } else if (m_model->isFocusTime()) {
            m_typeValue->setText(tr("Focus Time"));
            symbol = QStringLiteral("moon.fill");
        } else if (m_model->isOutOfOffice()) {
            m_typeValue->setText(tr("Out of Office"));
            symbol = QStringLiteral("airplane");
        } else if (m_model->isWorkingLocation()) {
            m_typeValue->setText(tr("Working Location"));
            symbol = EventEditorWorkingLocationTypes::icon(m_model->workingLocationType());
        } else {
            m_typeValue->setText(tr("Event"));
        }
        m_typeSymbol->setProperty("symbolName", symbol);
        m_typeSymbol->setVisible(!symbol.isEmpty());
        if (!symbol.isEmpty()) {
            const double side = QFontMetricsF(m_typeValue->font()).ascent();
            m_typeSymbol->setPixmap(
                symbolIcon(symbol, side, palette.textPrimary).pixmap(QSizeF(side, side).toSize()));
        }
    }
    if (!m_typeChips) return;
    const bool hasWorkspace = !m_model->statusCalendars().isEmpty();
    for (const EventEditorEventType type : EventEditorEventTypes::allCases) {
        auto* chip = m_typeChips->findChild<QPushButton*>(QStringLiteral("editor-type-") + caseName(type));
        const bool selected = m_model->selectedEventType() == type;
        const bool needsWorkspace = EventEditorEventTypes::requiresGoogleWorkspace(type) && !hasWorkspace;
        QSignalBlocker blocker(chip);
        chip->setChecked(selected);
        chip->setEnabled(!needsWorkspace);
        chip->setToolTip(needsWorkspace ? tr("Requires a Google Workspace account") : QString());
        chip->setAccessibleDescription(selected ? tr("Selected") : QString());
        // A chip that needs a Workspace account is drawn at 0.45 opacity.
        const double opacity = needsWorkspace ? 0.45 : 1.0;
        chip->setProperty("drawnOpacity", opacity);
        const bool low = EventEditorEventTypes::isLowEmphasis(type);
        QColor fill = selected ? palette.accent : palette.textPrimary;
        if (!selected) fill.setAlphaF(low ? 0.06 : 0.12);
        fill.setAlphaF(fill.alphaF() * opacity);
        QColor text = selected ? QColor(Qt::white) : (low ? palette.textSecondary : palette.textPrimary);
        text.setAlphaF(text.alphaF() * opacity);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { padding: 7px 10px; border-radius: 8px; border: none;"
                           " background: %1; color: %2; }")
                .arg(fill.name(QColor::HexArgb), text.name(QColor::HexArgb)));
    }
    // The strip is exactly one row of chips high.
    if (QWidget* row = static_cast<QScrollArea*>(m_typeChips)->widget())
        m_typeChips->setFixedHeight(row->sizeHint().height());
}

// ---- Footer ----

void EventEditorSheet::buildFooter(QVBoxLayout* layout) {
    // Says why a new event cannot be added while no account is connected.
    m_accountNotice = new QFrame(this);
    m_accountNotice->setObjectName(QStringLiteral("editorAccountNotice"));
    auto* notice = new QHBoxLayout(m_accountNotice);
    notice->setContentsMargins(16, 8, 16, 8);
    auto* reason = new QLabel(tr("Connect a Google account to add events"), m_accountNotice);
    reason->setObjectName(QStringLiteral("editorAccountNoticeText"));
    reason->setWordWrap(true);
    notice->addWidget(reason, 1);
    auto* connectAccount =
        plainButton(tr("Connect Google Calendar"), QStringLiteral("editorConnectAccount"), m_accountNotice);
    // The button keeps its whole title with room around it; the reason beside it wraps instead.
    const QColor accent = m_options.theme.palette.accent;
    connectAccount->setStyleSheet(
        QStringLiteral(
            "QPushButton { color: %1; border: 1px solid %1; border-radius: 6px; padding: 4px 12px; }")
            .arg(accent.name(QColor::HexArgb)));
    connectAccount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    reason->setMinimumWidth(0);
    connect(connectAccount, &QPushButton::clicked, this, [this] {
        if (m_options.connectAccount) m_options.connectAccount();
    });
    notice->addWidget(connectAccount);
    m_accountNotice->hide();
    layout->addWidget(m_accountNotice);

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("editorFooter"));
    // The buttons follow the text size, as the form does.
    footer->setFont(m_options.theme.typography.fontForBaseSize(13, QFont::Normal));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 10, 16, 10);
    row->addStretch(1);
    m_cancel = plainButton(tr("Cancel"), QStringLiteral("editorCancelButton"), footer);
    m_cancel->setFlat(true);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; padding: 4px 8px; border: none; }")
                                .arg(m_options.theme.palette.textSecondary.name(QColor::HexArgb)));
    connect(m_cancel, &QPushButton::clicked, this, &EventEditorSheet::reject);
    row->addWidget(m_cancel);
    m_primary =
        plainButton(m_model->event() ? tr("Save") : tr("Add"), QStringLiteral("editorPrimaryButton"), footer);
    const auto& colours = m_options.theme.palette;
    m_primary->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 6px;"
                       " padding: 4px 14px; } QPushButton:disabled { background: %3;"
                       " color: %4; }")
            .arg(colours.accent.name(QColor::HexArgb), colours.onAccent.name(QColor::HexArgb),
                 colours.selection.name(QColor::HexArgb), colours.textSecondary.name(QColor::HexArgb)));
    connect(m_primary, &QPushButton::clicked, this, &EventEditorSheet::save);
    row->addWidget(m_primary);
    m_saveShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    m_saveShortcut->setObjectName(QStringLiteral("editorSaveShortcut"));
    connect(m_saveShortcut, &QShortcut::activated, this, &EventEditorSheet::save);
    layout->addWidget(footer);
}

void EventEditorSheet::refreshFooter() {
    // Without an account Add cannot act: the notice above it says why.
    const bool account = needsAccount();
    const bool saveDisabled = m_model->isSaveDisabled() || account;
    m_primary->setEnabled(!saveDisabled);
    m_primary->setToolTip(account ? tr("Connect a Google account to add events") : QString());
    m_saveShortcut->setEnabled(!saveDisabled);
    m_cancel->setEnabled(!m_model->isResolvingRecurringMaster());
    if (m_accountNotice) m_accountNotice->setVisible(account);
}

// A new event goes into an editable calendar; with none (no account
// connected) it could never reach Google.
bool EventEditorSheet::needsAccount() const {
    return !m_model->event() && m_model->selectedEventType() != EventEditorEventType::task &&
           m_model->editableCalendars().isEmpty();
}

bool EventEditorSheet::showsAccountNotice() const {
    return m_accountNotice && !m_accountNotice->isHidden();
}

void EventEditorSheet::save() {
    if (m_model->isSaveDisabled() || m_guestQuestion) return;
    // The sheet stays open with what was typed; the notice says why.
    if (needsAccount()) return;
    if (m_model->needsGuestNotificationAnswer()) {
        showGuestNotificationQuestion();
        return;
    }
    m_model->save();
}

void EventEditorSheet::showGuestNotificationQuestion() {
    const GuestNotificationTexts texts = GuestNotificationTexts::current();
    auto* question =
        new QMessageBox(QMessageBox::Question, texts.title, texts.message, QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("editorGuestNotificationQuestion"));
    question->setPalette(palette());
    question->setWindowModality(Qt::WindowModal);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* send = question->addButton(texts.sendButton, QMessageBox::AcceptRole);
    send->setObjectName(QStringLiteral("editorGuestNotificationSend"));
    QPushButton* dontSend = question->addButton(texts.dontSendButton, QMessageBox::AcceptRole);
    dontSend->setObjectName(QStringLiteral("editorGuestNotificationDontSend"));
    QPushButton* cancel = question->addButton(texts.cancelButton, QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("editorGuestNotificationCancel"));
    question->setEscapeButton(cancel);
    question->setDefaultButton(send);
    m_guestQuestion = question;
    // The answer is kept while the sheet is open; Cancel saves nothing and
    // asks again at the next save.
    connect(question, &QMessageBox::buttonClicked, this, [this, send, dontSend](QAbstractButton* button) {
        if (button != send && button != dontSend) return;
        disconnect(m_guestQuestion, nullptr, this, nullptr);
        m_guestQuestion = nullptr;
        m_model->setGuestNotificationAnswer(button == send);
        save();
    });
    connect(question, &QMessageBox::finished, this, [this] { m_guestQuestion = nullptr; });
    question->open();
}

QMessageBox* EventEditorSheet::guestNotificationQuestion() const {
    return m_guestQuestion;
}

void EventEditorSheet::reject() {
    if (m_model->isResolvingRecurringMaster()) return;
    dismiss();
}

void EventEditorSheet::dismiss() {
    if (m_dismissed) return;
    m_dismissed = true;
    m_model->cancelBackgroundWork();
    if (m_scopeDialog) m_scopeDialog->close();
    if (m_guestQuestion) m_guestQuestion->close();
    if (m_model->didFinish())
        QDialog::accept();
    else
        QDialog::reject();
}

void EventEditorSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The title field's own Return already ran (sentence or save).
        if (focusWidget() != m_title) save();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EventEditorSheet::closeEvent(QCloseEvent* event) {
    if (m_model->isResolvingRecurringMaster() && !m_dismissed) {
        event->ignore();
        return;
    }
    dismiss();
    QDialog::closeEvent(event);
}

void EventEditorSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) refreshPermissionStates();
}

// Leaving the screen ends the model's background work; a window-system hide
// (the parent minimised) is no leaving.
void EventEditorSheet::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) m_model->cancelBackgroundWork();
}

bool EventEditorSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_form && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        QTimer::singleShot(0, this, &EventEditorSheet::measureForm);
    return QDialog::eventFilter(watched, event);
}

void EventEditorSheet::measureForm() {
    if (!m_form) return;
    const int height = static_cast<int>(std::ceil(static_cast<double>(m_form->sizeHint().height())));
    if (height == m_formContentHeight) return;
    m_formContentHeight = height;
    if (!m_model->event()) return;
    // An existing event's sheet fits its form (up to the sheet's cap).
    m_formScroll->setMaximumHeight(height);
    if (isVisible()) adjustSize();
}

// ---- Permissions ----

void EventEditorSheet::refreshPermissionStates() {
    m_contactsPermissionState = m_options.contacts
                                    ? editorPermissionState(m_options.contacts->authorizationStatus())
                                    : EventEditorPermissionState::notDetermined;
    m_locationPermissionState =
        editorPermissionState(m_options.location ? m_options.location->status() : LocationAccess().status());
    if (m_people) m_people->setContactsPermissionState(m_contactsPermissionState);
    if (m_locationSection) m_locationSection->setLocationPermissionState(m_locationPermissionState);
}

void EventEditorSheet::requestLocationAccess() {
    if (!m_options.location || m_options.location->status() != LocationAccess::Status::notDetermined) return;
    runLocationRequest(QPointer<EventEditorSheet>(this), m_options.location);
}

QCoro::Task<void> EventEditorSheet::runLocationRequest(QPointer<EventEditorSheet> self,
                                                       std::shared_ptr<LocationAccess> access) {
    const LocationAccess::Status status = co_await access->requestAccess();
    if (!self) co_return;
    self->m_locationPermissionState = editorPermissionState(status);
    if (self->m_locationSection)
        self->m_locationSection->setLocationPermissionState(self->m_locationPermissionState);
}

void EventEditorSheet::adoptSectionContent(QWidget* content) {
    auto* location = qobject_cast<EditorLocationSection*>(content);
    if (!location) location = content->findChild<EditorLocationSection*>();
    if (location) {
        m_locationSection = location;
        location->setLocationPromptAvailable(m_options.location && m_options.location->isAvailable());
        location->setLocationPermissionState(m_locationPermissionState);
        connect(location, &EditorLocationSection::locationAccessRequested, this,
                &EventEditorSheet::requestLocationAccess);
        connect(location, &EditorLocationSection::locationSettingsExplanationRequested, this,
                [this] { setShowLocationSettingsExplanation(true); });
    }
    auto* people = qobject_cast<EditorPeopleSection*>(content);
    if (!people) people = content->findChild<EditorPeopleSection*>();
    if (!people) return;
    m_people = people;
    people->setContactsPermissionState(m_contactsPermissionState);
    connect(people, &EditorPeopleSection::contactsSettingsExplanationRequested, this,
            [this] { setShowContactsSettingsExplanation(true); });
    connect(people, &EditorPeopleSection::contactsPermissionStateChanged, this,
            [this](EventEditorPermissionState state) { m_contactsPermissionState = state; });
}

// `slot` holds the alert while it is up; closing it (either button, Escape)
// clears the slot at once.
void EventEditorSheet::showSettingsAlert(QPointer<QMessageBox>& slot, bool show, const QString& title,
                                         const QString& message, const QString& objectName,
                                         const QString& settingsTab) {
    if (!show) {
        if (slot) slot->close();
        return;
    }
    if (slot) return;
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    auto* alert = new QMessageBox(QMessageBox::Information, title, message, QMessageBox::NoButton, this);
    alert->setObjectName(objectName);
    alert->setPalette(palette());
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* notNow = alert->addButton(texts.notNowButton, QMessageBox::RejectRole);
    notNow->setObjectName(QStringLiteral("editorSettingsNotNow"));
    QPushButton* open = alert->addButton(texts.openSettingsButton, QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("editorSettingsOpen"));
    alert->setEscapeButton(notNow);
    alert->setDefaultButton(notNow);
    // Orvu's own settings window; never a system address or command.
    connect(open, &QPushButton::clicked, this, [this, settingsTab] {
        if (m_options.openSettings) m_options.openSettings(settingsTab);
    });
    connect(alert, &QMessageBox::finished, this, [&slot] { slot = nullptr; });
    slot = alert;
    alert->open();
}

void EventEditorSheet::setShowContactsSettingsExplanation(bool show) {
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    showSettingsAlert(m_contactsAlert, show, texts.contactsAlertTitle, texts.contactsAlertMessage,
                      QStringLiteral("editorContactsSettingsAlert"),
                      QString::fromLatin1(EditorPermissionTexts::kContactsSettingsTab));
}

void EventEditorSheet::setShowLocationSettingsExplanation(bool show) {
    const EditorPermissionTexts& texts = EditorPermissionTexts::shared();
    showSettingsAlert(m_locationAlert, show, texts.locationAlertTitle, texts.locationAlertMessage,
                      QStringLiteral("editorLocationSettingsAlert"),
                      QString::fromLatin1(EditorPermissionTexts::kLocationSettingsTab));
}

// ---- Scope dialog and the series alert ----

QMessageBox* EventEditorSheet::scopeDialog() const {
    return m_scopeDialog;
}

QMessageBox* EventEditorSheet::seriesErrorAlert() const {
    return m_seriesAlert;
}

QMessageBox* EventEditorSheet::contactsSettingsAlert() const {
    return m_contactsAlert;
}

QMessageBox* EventEditorSheet::locationSettingsAlert() const {
    return m_locationAlert;
}

void EventEditorSheet::showScopeDialog() {
    if (m_scopeDialog) return;
    const bool repeatEdited = m_model->recurrenceState().wasExplicitlyEdited();
    const QString message =
        repeatEdited
            ? tr("Repeat and Ends changes belong to the whole series. Choose All events in the series, "
                 "or cancel and undo the recurrence change.")
            : tr("Apply your changes to just this occurrence, or to every event in the series? The "
                 "series keeps its calendar day; only the edited clock time and duration carry over.");
    auto* dialog = new QMessageBox(QMessageBox::Question, tr("This is a recurring event"), message,
                                   QMessageBox::NoButton, this);
    dialog->setObjectName(QStringLiteral("editorScopeDialog"));
    dialog->setPalette(palette());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* thisEvent = dialog->addButton(tr("This event only"), QMessageBox::AcceptRole);
    thisEvent->setObjectName(QStringLiteral("editorScopeThisEvent"));
    thisEvent->setEnabled(!repeatEdited);
    QPushButton* allEvents = dialog->addButton(tr("All events in the series"), QMessageBox::AcceptRole);
    allEvents->setObjectName(QStringLiteral("editorScopeAllEvents"));
    allEvents->setEnabled(!m_model->isResolvingRecurringMaster());
    QPushButton* cancel = dialog->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("editorScopeCancel"));
    dialog->setEscapeButton(cancel);
    m_scopeDialog = dialog;
    connect(dialog, &QMessageBox::buttonClicked, this, [this, thisEvent, allEvents](QAbstractButton* button) {
        m_model->setShowConferenceScopeDialog(false);
        if (button == thisEvent) {
            m_model->saveThisOccurrence();
        } else if (button == allEvents && m_model->event()) {
            const auto event = m_model->event();
            if (m_model->isWorkingLocation())
                m_model->saveWorkingLocationSeries(event);
            else if (m_model->isFocusTime())
                m_model->saveFocusTimeSeries(event);
            else if (m_model->isOutOfOffice())
                m_model->saveOutOfOfficeSeries(event);
            else
                m_model->saveRecurringSeries(event);
        }
    });
    connect(dialog, &QMessageBox::finished, this, [this] { m_model->setShowConferenceScopeDialog(false); });
    dialog->open();
}

void EventEditorSheet::showSeriesError() {
    auto* alert = new QMessageBox(QMessageBox::Warning, tr("Couldn’t update series"),
                                  tr(m_model->recurringMasterErrorMessage().toUtf8().constData()),
                                  QMessageBox::Ok, this);
    alert->setObjectName(QStringLiteral("editorSeriesErrorAlert"));
    alert->setPalette(palette());
    m_seriesAlert = alert;
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this, [this] { m_model->setShowRecurringMasterError(false); });
    alert->open();
}

// ---- Sheet state ----

void EventEditorSheet::setShowEventOptions(bool show) {
    if (m_showEventOptions == show) return;
    m_showEventOptions = show;
    rebuildSections();
}

void EventEditorSheet::setShowDateTimeDetails(bool show) {
    if (m_showDateTimeDetails == show) return;
    m_showDateTimeDetails = show;
    for (auto& binding : m_bindings)
        if (binding.widget) binding.refresh();
}

// ---- Model changes ----

void EventEditorSheet::modelChanged(Field field) {
    if (field == Field::selectedEventType) {
        const EventEditorEventType from = m_seenEventType;
        const EventEditorEventType to = m_model->selectedEventType();
        m_seenEventType = to;
        if (!m_model->event() && from != to) {
            m_model->eventTypeDidChange(from, to);
            m_showDateTimeDetails = false;
            m_showEventOptions = false;
        }
    }
    if (field == Field::title) m_model->refreshSmartInputCanApply(m_model->title());
    if (field == Field::calendars) m_model->calendarsDidChange();
    if (field == Field::didFinish && m_model->didFinish()) {
        dismiss();
        return;
    }
    if (field == Field::showConferenceScopeDialog) {
        if (m_model->showConferenceScopeDialog())
            showScopeDialog();
        else if (m_scopeDialog)
            m_scopeDialog->close();
    }
    if (field == Field::showRecurringMasterError && m_model->showRecurringMasterError()) showSeriesError();

    react(field);

    switch (field) {
        case Field::selectedEventType:
        case Field::attendees:
        case Field::isResolvingRecurringMaster:
            rebuildSections();
            refreshHead();
            break;
        case Field::selectedStatusCalendarID:
        case Field::selectedCalendarID:
        case Field::calendars:
            refreshHead();
            break;
        default:
            break;
    }
    for (auto& binding : m_bindings)
        if (binding.widget && (binding.fields.isEmpty() || binding.fields.contains(field))) binding.refresh();
    refreshFooter();
}

bool EventEditorSheet::isShown(EditorSectionID id) const {
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [id](const EditorSectionEntry& entry) { return entry.id == id; });
}

// The date forms' reactions: each runs only while the view that carries it
// shows (its form listed and expanded), with the value it saw before.
void EventEditorSheet::react(Field field) {
    const bool oldAllDay = m_seenAllDay;
    const QString oldStartZone = m_seenStartZone;
    const QString oldEndZone = m_seenEndZone;
    m_seenAllDay = m_model->isAllDay();
    m_seenStartZone = m_model->selectedStartTimeZoneID();
    m_seenEndZone = m_model->selectedEndTimeZoneID();
    m_seenZone = m_model->selectedTimeZoneID();
    if (m_reacting) return;
    m_reacting = true;
    EventEditorModel& model = *m_model;
    const bool birthday = model.isBirthday();
    const bool regular = isShown(S::regularDateTime) && m_showDateTimeDetails && !birthday;
    const bool status = isShown(S::statusDateTime) && m_showDateTimeDetails &&
                        (model.isFocusTime() || model.outOfOfficeUsesTime());
    const bool workingLocation = isShown(S::workingLocationDateTime) && m_showDateTimeDetails;
    const bool workingLocationTimed = workingLocation && !model.isAllDay();

    switch (field) {
        case Field::startDate: {
            const Date start = model.startDate();
            if (isShown(S::regularDateTime) && birthday) {
                if (!(model.event() && model.event()->hasReadOnlyBirthdayDate()))
                    model.applyBirthdaySchedule();
            } else if (regular) {
                const double duration = model.endDate().secondsSince(model.previousStartDate());
                // An all-day range keeps its count of days, a timed one its length.
                if (const std::optional<Date> end = model.endKeepingLength(start)) model.setEndDate(*end);
                if (!model.isAllDay())
                    model.setPreviousTimedDuration(
                        std::max(duration, EventEditorModel::kRegularDurationFloorSeconds));
                model.setPreviousStartDate(start);
                model.recurrenceState().updateStartDate(start);
            } else if (status || workingLocationTimed) {
                const double duration = std::max(model.endDate().secondsSince(model.previousStartDate()),
                                                 EventEditorModel::kStatusDurationFloorSeconds);
                model.setEndDate(start.addingSeconds(duration));
                model.setPreviousStartDate(start);
                model.setPreviousTimedDuration(duration);
                model.recurrenceState().updateStartDate(start);
            } else if (workingLocation) {
                model.snapDatesToAllDay();
                model.recurrenceState().updateStartDate(model.startDate());
            }
            break;
        }
        case Field::isAllDay:
            if (regular) {
                model.allDayDidChange(oldAllDay, model.isAllDay());
                model.recurrenceState().updateAllDay(model.isAllDay());
            } else if (workingLocation && !oldAllDay) {
                model.allDayDidChange(oldAllDay, model.isAllDay());
                if (model.isAllDay()) model.snapDatesToAllDay();
                model.recurrenceState().updateAllDay(model.isAllDay());
            }
            break;
        case Field::selectedTimeZoneID:
            if (regular || status || workingLocationTimed)
                model.recurrenceState().updateCalendar(model.editorCalendar());
            break;
        case Field::selectedStartTimeZoneID:
            if (regular && !model.usesSingleTimeZone())
                model.moveStartDate(oldStartZone, model.selectedStartTimeZoneID());
            break;
        case Field::selectedEndTimeZoneID:
            if (regular && !model.usesSingleTimeZone())
                model.setEndDate(Event::datePreservingWallClock(model.endDate(), oldEndZone,
                                                                model.selectedEndTimeZoneID()));
            break;
        default:
            break;
    }
    m_reacting = false;
}

// ---- Sections ----

void EventEditorSheet::rebuildSections() {
    m_sections = editorSectionList(EditorSectionInputs::of(*m_model, m_showEventOptions));
    for (QFrame* box : std::as_const(m_boxes)) m_formLayout->removeWidget(box);
    int index = 0;
    QSet<EditorSectionID> listed;
    for (const auto& entry : std::as_const(m_sections)) {
        listed.insert(entry.id);
        QFrame* box = m_boxes.value(entry.id);
        if (!box) {
            box = makeSection(entry.id);
            themePopups(box, palette());
            m_boxes.insert(entry.id, box);
        }
        m_formLayout->insertWidget(index++, box);
        box->setVisible(box->property("hasContent").toBool());
        box->setEnabled(entry.enabled);
    }
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        if (!listed.contains(it.key())) it.value()->hide();
    for (auto& binding : m_bindings)
        if (binding.widget) binding.refresh();
}

QFrame* EventEditorSheet::makeSection(EditorSectionID id) {
    auto* box = new QFrame(m_form);
    box->setObjectName(QStringLiteral("editorSection-") + editorSectionName(id));
    box->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 8, 12, 8);
    if (const QString header = sectionHeader(id); !header.isEmpty()) {
        auto* label = new QLabel(header, box);
        label->setObjectName(QStringLiteral("editorSectionHeader"));
        label->setFont(m_options.theme.typography.fontForBaseSize(11, QFont::DemiBold));
        layout->addWidget(label);
    }
    QWidget* content = makeOwnContent(id, box);
    if (!content && m_options.factories.contains(id)) content = m_options.factories.value(id)(*m_model, box);
    if (content) {
        content->setParent(box);
        layout->addWidget(content);
        adoptSectionContent(content);
        for (auto* button : content->findChildren<QPushButton*>()) button->setAutoDefault(false);
    }
    box->setProperty("hasContent", content != nullptr);
    return box;
}

QWidget* EventEditorSheet::makeOwnContent(EditorSectionID id, QWidget* parent) {
    switch (id) {
        case S::regularDateTime:
            return makeRegularDateTime(parent);
        case S::statusDateTime:
            return makeStatusDateTime(parent);
        case S::workingLocationDateTime:
            return makeWorkingLocationDateTime(parent);
        case S::taskDue:
            return makeTaskDue(parent);
        case S::taskDetails:
            return makeTaskDetails(parent);
        case S::taskList:
            return makeTaskList(parent);
        case S::calendar:
            return makeCalendarPicker(parent);
        case S::statusVisibility:
            return makeVisibilityPicker(parent);
        case S::focusTimeOptionsRow:
        case S::regularOptionsRow:
            return makeOptionsRow(id, parent);
        default:
            return nullptr;
    }
}

void EventEditorSheet::bind(QWidget* widget, QList<Field> fields, std::function<void()> refresh) {
    m_bindings.push_back({widget, std::move(fields), [widget, refresh = std::move(refresh)] {
                              QSignalBlocker blocker(widget);
                              refresh();
                          }});
    m_bindings.back().refresh();
}

// ---- Date and time forms ----

namespace {

// A form refresh fills every picker of the form, the hidden ones too, and
// must not hear them back: the day pickers of a timed form would write
// whole days into the model.
void showDateTime(QDateTimeEdit* edit, const QDateTime& value) {
    const QSignalBlocker blocker(edit);
    edit->setDateTime(value);
}
void showDay(QDateEdit* edit, const QDate& day) {
    const QSignalBlocker blocker(edit);
    edit->setDate(day);
}

QDateTimeEdit* dateTimeEdit(const QString& objectName, TimeDisplayMode mode, QWidget* parent) {
    auto* edit = new QDateTimeEdit(parent);
    edit->setObjectName(objectName);
    edit->setTimeSpec(Qt::UTC);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("ddd d MMM yyyy  ") + TimeFormat::fieldPattern(mode));
    return edit;
}

QDateEdit* dateEdit(const QString& objectName, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("ddd d MMM yyyy"));
    return edit;
}

QFormLayout* formLayout(QWidget* widget) {
    auto* layout = new QFormLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return layout;
}

}  // namespace

QWidget* EventEditorSheet::makeZonePicker(const QString& objectName, std::function<QString()> read,
                                          std::function<void(const QString&)> write, QWidget* parent) {
    auto* picker = new QComboBox(parent);
    picker->setObjectName(objectName);
    connect(picker, &QComboBox::activated, this,
            [picker, write](int index) { write(picker->itemData(index).toString()); });
    bind(picker,
         {Field::selectedTimeZoneID, Field::selectedStartTimeZoneID, Field::selectedEndTimeZoneID,
          Field::startDate},
         [this, picker, read] {
             // The pickers show only under "More options": until it opens,
             // their lists (a zone name and offset each) are not made.
             if (!m_showTimeZoneOptions) return;
             const QString selected = read();
             const Date date = m_model->startDate();
             picker->clear();
             // The selection first, named as the inspector names it; the
             // suggestion that stands for it (its canonical entry) is not
             // listed a second time.
             const std::optional<QString> listed = EventTimeZoneOption::listedID(selected);
             if (!selected.isEmpty()) picker->addItem(eventTimeZoneText(selected, date), selected);
             for (const auto& option : suggestedTimeZoneOptions(selected)) {
                 if (option.id == selected || (listed && option.id == *listed)) continue;
                 picker->addItem(eventTimeZoneText(option.id, date), option.id);
             }
             picker->setCurrentIndex(std::max(0, picker->findData(selected)));
         });
    return picker;
}

QPushButton* EventEditorSheet::makeDateSummaryRow(QWidget* parent) {
    auto* summary = plainButton(QString(), QStringLiteral("editorDateSummaryRow"), parent);
    summary->setFlat(true);
    summary->setAccessibleName(tr("Edit date and time"));
    summary->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 4px; border: none; color: %1; }")
            .arg(m_options.theme.palette.textPrimary.name(QColor::HexArgb)));
    connect(summary, &QPushButton::clicked, this, [this] { setShowDateTimeDetails(true); });
    return summary;
}

QWidget* EventEditorSheet::makeRegularDateTime(QWidget* parent) {
    EventEditorModel& model = *m_model;
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    QPushButton* summary = makeDateSummaryRow(content);
    layout->addWidget(summary);
    bind(summary, {}, [this, summary] {
        EventEditorModel& m = *m_model;
        const QString zone = m.isAllDay() ? wholeDayZone(m) : m.selectedTimeZoneID();
        summary->setText(dateRangeSummary(m, m.isAllDay(), m.displayedAllDayEndDate(), zone) +
                         QStringLiteral("\n") +
                         repeatSummaryLabel(m.recurrenceState().mode(), m.isAllDay(),
                                            zoneOrCurrent(m.selectedTimeZoneID()), m.startDate()));
        summary->setVisible(!m_showDateTimeDetails && !m.isBirthday());
    });

    auto* birthday = new QWidget(content);
    auto* birthdayLayout = formLayout(birthday);
    auto* birthdayDate = dateEdit(QStringLiteral("editorBirthdayDate"), birthday);
    birthdayLayout->addRow(tr("Date"), birthdayDate);
    connect(birthdayDate, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setStartDate(startOfDay(day, wholeDayZone(*m_model))); });
    bind(birthdayDate, {Field::startDate, Field::selectedEventType}, [this, birthdayDate, birthday] {
        birthdayDate->setDate(dayOf(m_model->startDate(), wholeDayZone(*m_model)));
        birthdayDate->setEnabled(!(m_model->event() && m_model->event()->hasReadOnlyBirthdayDate()));
        birthday->setVisible(m_model->isBirthday());
    });
    layout->addWidget(birthday);

    auto* details = new QWidget(content);
    details->setObjectName(QStringLiteral("editorDateTimeDetails"));
    auto* rows = formLayout(details);
    auto* startDay = dateEdit(QStringLiteral("editorStartDay"), details);
    auto* endDay = dateEdit(QStringLiteral("editorEndDay"), details);
    auto* start = dateTimeEdit(QStringLiteral("editorStartDateTime"), m_model->timeDisplayMode(), details);
    auto* end = dateTimeEdit(QStringLiteral("editorEndDateTime"), m_model->timeDisplayMode(), details);
    rows->addRow(tr("Starts"), startDay);
    rows->addRow(tr("Ends"), endDay);
    rows->addRow(tr("Starts"), start);
    rows->addRow(tr("Ends"), end);
    auto* caption = new QLabel(details);
    caption->setObjectName(QStringLiteral("editorTimeZoneCaption"));
    caption->setFont(m_options.theme.typography.fontForBaseSize(10, QFont::Normal));
    rows->addRow(caption);
    auto* moreOptions = new QToolButton(details);
    moreOptions->setObjectName(QStringLiteral("editorMoreOptions"));
    moreOptions->setText(tr("More options"));
    moreOptions->setCheckable(true);
    moreOptions->setAutoRaise(true);
    moreOptions->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    moreOptions->setArrowType(Qt::RightArrow);
    rows->addRow(moreOptions);
    auto* zones = new QWidget(details);
    auto* zoneRows = formLayout(zones);
    auto* singleZone = makeZonePicker(
        QStringLiteral("editorTimeZone"), [this] { return m_model->selectedTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedTimeZoneID(id); }, zones);
    auto* startZone = makeZonePicker(
        QStringLiteral("editorStartTimeZone"), [this] { return m_model->selectedStartTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedStartTimeZoneID(id); }, zones);
    auto* endZone = makeZonePicker(
        QStringLiteral("editorEndTimeZone"), [this] { return m_model->selectedEndTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedEndTimeZoneID(id); }, zones);
    zoneRows->addRow(tr("Time zone"), singleZone);
    zoneRows->addRow(tr("Start time zone"), startZone);
    zoneRows->addRow(tr("End time zone"), endZone);
    rows->addRow(zones);
    connect(moreOptions, &QToolButton::toggled, this, [this, moreOptions](bool open) {
        m_showTimeZoneOptions = open;
        moreOptions->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        modelChanged(Field::selectedTimeZoneID);
    });
    auto* allDay = new QCheckBox(tr("All Day"), details);
    allDay->setObjectName(QStringLiteral("editorAllDay"));
    rows->addRow(allDay);
    if (m_options.repeatControls)
        if (QWidget* repeat = m_options.repeatControls(model, details)) rows->addRow(repeat);
    layout->addWidget(details);

    const auto startZoneID = [this] {
        return m_model->usesSingleTimeZone() ? m_model->selectedTimeZoneID()
                                             : m_model->selectedStartTimeZoneID();
    };
    const auto endZoneID = [this] {
        return m_model->usesSingleTimeZone() ? m_model->selectedTimeZoneID()
                                             : m_model->selectedEndTimeZoneID();
    };
    connect(start, &QDateTimeEdit::dateTimeChanged, this, [this, startZoneID](const QDateTime& shown) {
        m_model->setStartDate(fromPicker(shown, startZoneID()));
    });
    connect(end, &QDateTimeEdit::dateTimeChanged, this, [this, endZoneID](const QDateTime& shown) {
        m_model->setEndDate(fromPicker(shown, endZoneID()));
    });
    connect(startDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setStartDate(startOfDay(day, wholeDayZone(*m_model))); });
    connect(endDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setAllDayEndDay(startOfDay(day, wholeDayZone(*m_model))); });
    connect(allDay, &QCheckBox::toggled, this, [this](bool on) { m_model->setIsAllDay(on); });

    bind(details, {}, [=, this] {
        EventEditorModel& m = *m_model;
        const bool timed = !m.isAllDay();
        details->setVisible(m_showDateTimeDetails && !m.isBirthday());
        for (QWidget* row : {static_cast<QWidget*>(startDay), static_cast<QWidget*>(endDay)}) {
            row->setVisible(!timed);
            if (auto* label = rows->labelForField(row)) label->setVisible(!timed);
        }
        for (QWidget* row : {static_cast<QWidget*>(start), static_cast<QWidget*>(end)}) {
            row->setVisible(timed);
            if (auto* label = rows->labelForField(row)) label->setVisible(timed);
        }
        caption->setVisible(timed);
        caption->setText(EditorSheetLayout::timeZoneCaption(m));
        moreOptions->setVisible(timed);
        zones->setVisible(timed && m_showTimeZoneOptions);
        const bool single = m.usesSingleTimeZone();
        for (QWidget* row : {singleZone}) {
            row->setVisible(single);
            zoneRows->labelForField(row)->setVisible(single);
        }
        for (QWidget* row : {startZone, endZone}) {
            row->setVisible(!single);
            zoneRows->labelForField(row)->setVisible(!single);
        }
        allDay->setChecked(m.isAllDay());
    });
    bind(
        start,
        {Field::startDate, Field::selectedTimeZoneID, Field::selectedStartTimeZoneID, Field::recurrenceState},
        [this, start, startZoneID] {
            const QDateTime shown = pickerValue(m_model->startDate(), startZoneID());
            if (start->dateTime() != shown) start->setDateTime(shown);
        });
    bind(end,
         {Field::endDate, Field::selectedTimeZoneID, Field::selectedEndTimeZoneID, Field::recurrenceState},
         [this, end, endZoneID] {
             const QDateTime shown = pickerValue(m_model->endDate(), endZoneID());
             if (end->dateTime() != shown) end->setDateTime(shown);
         });
    bind(startDay, {Field::startDate},
         [this, startDay] { startDay->setDate(dayOf(m_model->startDate(), wholeDayZone(*m_model))); });
    bind(endDay, {Field::endDate, Field::startDate}, [this, endDay] {
        endDay->setDate(dayOf(m_model->displayedAllDayEndDate(), wholeDayZone(*m_model)));
    });
    return content;
}

// Status forms show the device zone's reading directly (no zone shift).
void EventEditorSheet::connectDevicePickers(QDateTimeEdit* start, QDateTimeEdit* end) {
    const QString device = TimeZone::current().identifier();
    connect(start, &QDateTimeEdit::dateTimeChanged, this,
            [this, device](const QDateTime& shown) { m_model->setStartDate(fromPicker(shown, device)); });
    connect(end, &QDateTimeEdit::dateTimeChanged, this,
            [this, device](const QDateTime& shown) { m_model->setEndDate(fromPicker(shown, device)); });
}

QWidget* EventEditorSheet::makeStatusDateTime(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* summary = makeDateSummaryRow(content);
    layout->addWidget(summary);

    auto* details = new QWidget(content);
    details->setObjectName(QStringLiteral("editorDateTimeDetails"));
    auto* rows = formLayout(details);
    auto* start = dateTimeEdit(QStringLiteral("editorStartDateTime"), m_model->timeDisplayMode(), details);
    auto* end = dateTimeEdit(QStringLiteral("editorEndDateTime"), m_model->timeDisplayMode(), details);
    auto* startDay = dateEdit(QStringLiteral("editorStartDay"), details);
    auto* endDay = dateEdit(QStringLiteral("editorEndDay"), details);
    rows->addRow(tr("Starts"), start);
    rows->addRow(tr("Ends"), end);
    auto* zone = makeZonePicker(
        QStringLiteral("editorTimeZone"), [this] { return m_model->selectedTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedTimeZoneID(id); }, details);
    rows->addRow(tr("Time zone"), zone);
    rows->addRow(tr("Starts"), startDay);
    rows->addRow(tr("Ends"), endDay);
    auto* addTime = plainButton(tr("Add time"), QStringLiteral("editorAddTime"), details);
    rows->addRow(QString(), addTime);
    connect(addTime, &QPushButton::clicked, this, [this] { m_model->applyOutOfOfficeWorkingHours(); });
    if (m_options.repeatControls)
        if (QWidget* repeat = m_options.repeatControls(*m_model, details)) rows->addRow(repeat);
    layout->addWidget(details);

    const QString device = TimeZone::current().identifier();
    connectDevicePickers(start, end);
    connect(startDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->moveAllDayStart(startOfDay(day, wholeDayZone(*m_model))); });
    connect(endDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setAllDayEndDay(startOfDay(day, wholeDayZone(*m_model))); });

    bind(details, {}, [=, this] {
        EventEditorModel& m = *m_model;
        const bool timed = m.isFocusTime() || m.outOfOfficeUsesTime();
        summary->setVisible(!m_showDateTimeDetails);
        const QString summaryZone = timed ? m.selectedTimeZoneID() : wholeDayZone(m);
        summary->setText(dateRangeSummary(m, !timed, m.displayedAllDayEndDate(), summaryZone) +
                         QStringLiteral("\n") +
                         repeatSummaryLabel(m.recurrenceState().mode(), !timed,
                                            zoneOrCurrent(m.selectedTimeZoneID()), m.startDate()));
        details->setVisible(m_showDateTimeDetails);
        for (QWidget* row : {static_cast<QWidget*>(start), static_cast<QWidget*>(end), zone}) {
            row->setVisible(timed);
            rows->labelForField(row)->setVisible(timed);
        }
        for (QWidget* row : {static_cast<QWidget*>(startDay), static_cast<QWidget*>(endDay)}) {
            row->setVisible(!timed);
            rows->labelForField(row)->setVisible(!timed);
        }
        addTime->setVisible(!timed);
        showDateTime(start, pickerValue(m.startDate(), device));
        showDateTime(end, pickerValue(m.endDate(), device));
        showDay(startDay, dayOf(m.startDate(), wholeDayZone(m)));
        showDay(endDay, dayOf(m.displayedAllDayEndDate(), wholeDayZone(m)));
    });
    return content;
}

QWidget* EventEditorSheet::makeWorkingLocationDateTime(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* summary = makeDateSummaryRow(content);
    layout->addWidget(summary);

    auto* details = new QWidget(content);
    details->setObjectName(QStringLiteral("editorDateTimeDetails"));
    auto* rows = formLayout(details);
    auto* day = dateEdit(QStringLiteral("editorStartDay"), details);
    rows->addRow(tr("Date"), day);
    auto* addTime = plainButton(tr("Add time"), QStringLiteral("editorAddTime"), details);
    rows->addRow(QString(), addTime);
    auto* start = dateTimeEdit(QStringLiteral("editorStartDateTime"), m_model->timeDisplayMode(), details);
    auto* end = dateTimeEdit(QStringLiteral("editorEndDateTime"), m_model->timeDisplayMode(), details);
    rows->addRow(tr("Starts"), start);
    rows->addRow(tr("Ends"), end);
    auto* zone = makeZonePicker(
        QStringLiteral("editorTimeZone"), [this] { return m_model->selectedTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedTimeZoneID(id); }, details);
    rows->addRow(tr("Time zone"), zone);
    auto* allDay = new QCheckBox(tr("All Day"), details);
    allDay->setObjectName(QStringLiteral("editorAllDay"));
    rows->addRow(allDay);
    if (m_options.repeatControls)
        if (QWidget* repeat = m_options.repeatControls(*m_model, details)) rows->addRow(repeat);
    layout->addWidget(details);

    const QString device = TimeZone::current().identifier();
    connect(day, &QDateEdit::dateChanged, this, [this](const QDate& chosen) {
        m_model->setStartDate(startOfDay(chosen, wholeDayZone(*m_model)));
    });
    connect(addTime, &QPushButton::clicked, this, [this] { m_model->applyWorkingLocationTimedSchedule(); });
    connectDevicePickers(start, end);
    connect(allDay, &QCheckBox::toggled, this, [this](bool on) { m_model->setIsAllDay(on); });

    bind(details, {}, [=, this] {
        EventEditorModel& m = *m_model;
        const bool timed = !m.isAllDay();
        summary->setVisible(!m_showDateTimeDetails);
        summary->setText(
            dateRangeSummary(m, !timed, m.startDate(), timed ? m.selectedTimeZoneID() : wholeDayZone(m)) +
            QStringLiteral("\n") +
            repeatSummaryLabel(m.recurrenceState().mode(), !timed, zoneOrCurrent(m.selectedTimeZoneID()),
                               m.startDate()));
        details->setVisible(m_showDateTimeDetails);
        day->setVisible(!timed);
        rows->labelForField(day)->setVisible(!timed);
        addTime->setVisible(!timed);
        for (QWidget* row : {static_cast<QWidget*>(start), static_cast<QWidget*>(end), zone}) {
            row->setVisible(timed);
            rows->labelForField(row)->setVisible(timed);
        }
        allDay->setVisible(timed);
        allDay->setChecked(m.isAllDay());
        showDay(day, dayOf(m.startDate(), wholeDayZone(m)));
        showDateTime(start, pickerValue(m.startDate(), device));
        showDateTime(end, pickerValue(m.endDate(), device));
    });
    return content;
}

// ---- Task fields ----

QWidget* EventEditorSheet::makeTaskDue(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = formLayout(content);
    auto* hasDue = new QCheckBox(tr("Add a date"), content);
    hasDue->setObjectName(QStringLiteral("editorTaskHasDue"));
    rows->addRow(hasDue);
    auto* due = dateEdit(QStringLiteral("editorTaskDue"), content);
    rows->addRow(tr("Date"), due);
    auto* note = new QLabel(
        tr("Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid."),
        content);
    note->setObjectName(QStringLiteral("editorTaskDueNote"));
    note->setWordWrap(true);
    note->setFont(m_options.theme.typography.fontForBaseSize(11, QFont::Normal));
    rows->addRow(note);
    connect(hasDue, &QCheckBox::toggled, this, [this](bool on) { m_model->setTaskHasDue(on); });
    connect(due, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setTaskDue(startOfDay(day, systemZone())); });
    bind(content, {Field::taskHasDue, Field::taskDue}, [=, this] {
        const bool on = m_model->taskHasDue();
        hasDue->setChecked(on);
        due->setVisible(on);
        rows->labelForField(due)->setVisible(on);
        note->setVisible(on);
        due->setDate(dayOf(m_model->taskDue(), systemZone()));
    });
    return content;
}

QWidget* EventEditorSheet::makeTaskDetails(QWidget* parent) {
    auto* notes = new QPlainTextEdit(parent);
    notes->setObjectName(QStringLiteral("editorTaskNotes"));
    notes->setPlaceholderText(tr("Details"));
    const int line = notes->fontMetrics().lineSpacing();
    notes->setMinimumHeight(2 * line + 12);
    notes->setMaximumHeight(5 * line + 12);
    connect(notes, &QPlainTextEdit::textChanged, this,
            [this, notes] { m_model->setTaskNotes(notes->toPlainText()); });
    bind(notes, {Field::taskNotes}, [this, notes] {
        if (notes->toPlainText() != m_model->taskNotes()) notes->setPlainText(m_model->taskNotes());
    });
    return notes;
}

QWidget* EventEditorSheet::makeTaskList(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = formLayout(content);
    auto* picker = new QComboBox(content);
    picker->setObjectName(QStringLiteral("editorTaskList"));
    auto* empty = new QLabel(tr("No task lists yet"), content);
    empty->setObjectName(QStringLiteral("editorNoTaskLists"));
    rows->addRow(tr("List"), picker);
    rows->addRow(empty);
    connect(picker, &QComboBox::activated, this,
            [this, picker](int index) { m_model->setTaskListID(picker->itemData(index).toString()); });
    bind(content, {Field::taskListID}, [=, this] {
        const auto lists = m_model->taskLists();
        picker->clear();
        for (const auto& list : lists) picker->addItem(list->title(), list->id());
        picker->setCurrentIndex(picker->findData(m_model->taskListID()));
        picker->setVisible(!lists.isEmpty());
        rows->labelForField(picker)->setVisible(!lists.isEmpty());
        empty->setVisible(lists.isEmpty());
    });
    return content;
}

// ---- Calendar, visibility and the options rows ----

QWidget* EventEditorSheet::makeCalendarPicker(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    const AppTheme& theme = m_options.theme;

    // Birthdays and events from Gmail: the calendar is shown, not chosen.
    auto* readOnly = new QWidget(content);
    readOnly->setObjectName(QStringLiteral("editorCalendarReadOnly"));
    auto* readOnlyRow = new QHBoxLayout(readOnly);
    readOnlyRow->setContentsMargins(0, 0, 0, 0);
    readOnlyRow->setSpacing(8);
    readOnlyRow->addWidget(new QLabel(tr("Calendar"), readOnly));
    readOnlyRow->addStretch(1);
    auto* dot = new QLabel(readOnly);
    dot->setObjectName(QStringLiteral("editorCalendarDot"));
    readOnlyRow->addWidget(dot);
    auto* name = new QLabel(readOnly);
    name->setObjectName(QStringLiteral("editorCalendarName"));
    readOnlyRow->addWidget(name);
    auto* rawID = editorSecondaryLabel(QString(), theme, 13, readOnly);
    rawID->setObjectName(QStringLiteral("editorCalendarRawID"));
    readOnlyRow->addWidget(rawID);
    column->addWidget(readOnly);

    auto* choice = new QWidget(content);
    auto* rows = formLayout(choice);
    auto* pickerRow = new QWidget(choice);
    auto* pickerLayout = new QHBoxLayout(pickerRow);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setSpacing(6);
    auto* picker = new QComboBox(pickerRow);
    picker->setObjectName(QStringLiteral("editorCalendarPicker"));
    picker->setIconSize(QSize(10, 10));  // the calendar dot
    pickerLayout->addWidget(picker, 1);
    auto* account = editorSecondaryLabel(QString(), theme, 13, pickerRow);
    account->setObjectName(QStringLiteral("editorCalendarAccount"));
    pickerLayout->addWidget(account);
    rows->addRow(tr("Calendar"), pickerRow);
    column->addWidget(choice);

    // A status kind without a calendar that may hold it.
    auto* warning = new QWidget(content);
    warning->setObjectName(QStringLiteral("editorCalendarWarning"));
    auto* warningRow = new QHBoxLayout(warning);
    warningRow->setContentsMargins(0, 0, 0, 0);
    warningRow->setSpacing(4);
    const QColor orange(0xFF, 0x95, 0x00);
    auto* warningIcon = new QLabel(warning);
    auto* warningText = new QLabel(warning);
    warningText->setObjectName(QStringLiteral("editorCalendarWarningText"));
    warningText->setWordWrap(true);
    warningText->setFont(editorFont(theme, 10));
    const int iconSize = warningText->fontMetrics().height();
    warningIcon->setPixmap(
        editorSymbolIcon(u"exclamationmark.triangle.fill", iconSize, orange).pixmap(iconSize, iconSize));
    warningRow->addWidget(warningIcon);
    QPalette orangeText = warningText->palette();
    orangeText.setColor(QPalette::WindowText, orange);
    warningText->setPalette(orangeText);
    warningRow->addWidget(warningText, 1);
    column->addWidget(warning);

    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        const QString id = picker->itemData(index).toString();
        if (isStatusKind(*m_model))
            m_model->setSelectedStatusCalendarID(id);
        else
            m_model->setSelectedCalendarID(id);
    });
    bind(content,
         {Field::selectedEventType, Field::selectedCalendarID, Field::selectedStatusCalendarID,
          Field::calendars},
         [=, this] {
             const EventEditorModel& m = *m_model;
             const EditorCalendarField field = editorCalendarField(m);
             readOnly->setVisible(field.kind == EditorCalendarField::Kind::readOnly);
             choice->setVisible(field.kind == EditorCalendarField::Kind::picker);
             warning->setVisible(field.kind == EditorCalendarField::Kind::missingStatusCalendar);
             warningText->setText(field.warning);
             const auto selected = resolvedCalendar(m);
             dot->setVisible(selected != nullptr);
             name->setVisible(selected != nullptr);
             rawID->setVisible(selected == nullptr);
             if (selected) {
                 dot->setPixmap(calendarDot(selected->color()));
                 name->setText(selected->name());
             } else {
                 rawID->setText(m.selectedCalendarID());
             }
             picker->clear();
             for (const auto& row : field.rows) {
                 picker->addItem(QIcon(calendarDot(row.color)), row.name, row.id);
                 picker->setItemData(picker->count() - 1, row.account, kCalendarAccountRole);
             }
             picker->setCurrentIndex(picker->findData(field.selectedID));
             const int current = picker->currentIndex();
             account->setText(current >= 0 ? picker->itemData(current, kCalendarAccountRole).toString()
                                           : QString());
             account->setVisible(!account->text().isEmpty());
         });
    connect(picker, &QComboBox::currentIndexChanged, account, [picker, account](int index) {
        account->setText(index >= 0 ? picker->itemData(index, kCalendarAccountRole).toString() : QString());
        account->setVisible(!account->text().isEmpty());
    });
    return content;
}

QWidget* EventEditorSheet::makeVisibilityPicker(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = formLayout(content);
    auto* picker = new QComboBox(content);
    picker->setObjectName(QStringLiteral("editorVisibilityPicker"));
    picker->addItem(tr("Default visibility"), QStringLiteral("default"));
    picker->addItem(tr("Public"), QStringLiteral("public"));
    picker->addItem(tr("Private"), QStringLiteral("private"));
    rows->addRow(tr("Visibility"), picker);
    connect(picker, &QComboBox::activated, this,
            [this, picker](int index) { m_model->setVisibility(picker->itemData(index).toString()); });
    bind(picker, {Field::visibility},
         [this, picker] { picker->setCurrentIndex(picker->findData(m_model->visibility())); });
    return content;
}

QWidget* EventEditorSheet::makeOptionsRow(EditorSectionID id, QWidget* parent) {
    auto* row = plainButton(QString(), QStringLiteral("editorOptionsRow"), parent);
    row->setFlat(true);
    row->setAccessibleName(tr("Edit calendar and event options"));
    row->setMinimumHeight(40);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* title = new QLabel(row);
    title->setObjectName(QStringLiteral("editorOptionsTitle"));
    auto* detail = new QLabel(row);
    detail->setObjectName(QStringLiteral("editorOptionsDetail"));
    QPalette secondary = detail->palette();
    secondary.setColor(QPalette::WindowText, m_options.theme.palette.textSecondary);
    detail->setPalette(secondary);
    layout->addWidget(title);
    layout->addWidget(detail);
    connect(row, &QPushButton::clicked, this, [this] { setShowEventOptions(true); });
    const bool focus = id == S::focusTimeOptionsRow;
    bind(row, {}, [this, row, layout, title, detail, focus] {
        const EventEditorModel& m = *m_model;
        title->setText(editorCalendarTitleText(m));
        if (focus) {
            detail->setText(tr("Busy") + QStringLiteral(" · ") + visibilityLabel(m.visibility()));
        } else {
            QList<qint64> minutes;
            for (const int value : m.reminderMinutes()) minutes.append(value);
            detail->setText(
                eventOptionsSummary(m.transparency(), m.visibility(), m.useDefaultReminder(), minutes));
        }
        // The button sizes itself by its own (empty) text; at large text
        // sizes its two lines need more than the 40-point minimum.
        row->setMinimumHeight(std::max(40, layout->sizeHint().height()));
    });
    return row;
}

}  // namespace orvu
