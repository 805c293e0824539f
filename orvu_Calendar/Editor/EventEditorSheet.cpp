/*
 * Runs the dialog that creates or edits one calendar item: a head with title and kind, a scrolling
 * form of sections, and a footer. The sheet owns the model; widgets write edits into it, and its
 * changed signal leads back to modelChanged, which runs the side effects first and then refreshes
 * bound widgets and footer. Sections are built when the model first lists them and afterwards are
 * just hidden, shown and reordered. The date reactions compare with the m_seen values, which have
 * to follow each change. Saving passes through save(), and the model ends the sheet by reporting
 * didFinish.
 */
#include "orvu_Calendar/Editor/EventEditorSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Editor/EditorLocationSection.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"
#include "orvu_Calendar/Editor/EditorSheetLayout.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputField.h"
#include "orvu_Calendar/Editor/GuestNotificationTexts.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;
using S = EditorSectionID;

// Looks the text up in the translation context "Editor"; when there is no translation for it, Qt
// hands back the text itself.
QString tr(const char* text) {
    return QCoreApplication::translate("Editor", text);
}

// Fixed names that are not translated. They end the object names of the kind chips, for example
// "editor-type-task", and refreshHead finds each chip again by that name, so both places have to
// build it from this function.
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
    // Reached only with a value that is not one of the enumerators. The switch has no default,
    // which lets a compiler warn when a new kind is left out.
    return {};
}

// An empty result means the section has no heading: makeSection then adds no label at all, rather
// than an empty one.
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

// A combo box's list is a window of its own, which takes the desktop's
// palette rather than the sheet's; in a dark sheet it would open light.
void themePopups(QWidget* root, const QPalette& palette) {
    // Runs once for each section, right after it is built, so the combo boxes have to exist by
    // then.
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        combo->view()->setPalette(palette);
        // window() climbs to the window that holds the list. If that is the root's own window, the
        // list has no popup of its own, and the sheet's palette must not be set again from here.
        if (QWidget* popup = combo->view()->window(); popup != root->window()) popup->setPalette(palette);
    }
}

}  // namespace

// The order of the steps matters. The model is loaded before a widget reads it, head, form and
// footer exist before the first refresh, and the model's changed signal is connected after that,
// so the writes made during setup do not run modelChanged on a half-built sheet. The model must
// not be null, as it is used from the first lines on.
EventEditorSheet::EventEditorSheet(std::unique_ptr<EventEditorModel> model, Options options, QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_options(std::move(options)) {
    setObjectName(QStringLiteral("eventEditorSheet"));
    setWindowModality(Qt::WindowModal);
    // A null event() means a new item throughout the sheet. It decides the window title, kind
    // chips or a fixed kind row, Add or Save, and how the height is set.
    setWindowTitle(m_model->event() ? tr("Edit Event") : tr("New Event"));
    appear();

    // Set before the sections are built, because rebuildSections hands this palette to the combo
    // box lists and the message boxes copy it later.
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
    // This stretch stays the last item: rebuildSections inserts the boxes from index 0 upwards, so
    // they sit above it and it takes the spare height.
    m_formLayout->addStretch(1);
    m_form->setFont(m_options.theme.typography.fontForBaseSize(13, QFont::Normal));
    // Lets eventFilter notice when the form's content changes size, which is what leads to
    // measureForm.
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
    // A new item's sheet keeps one height while sections come and go with the chosen kind. An
    // existing event's sheet gets just an upper limit, and measureForm fits it to the form.
    if (!m_model->event())
        setFixedHeight(EditorSheetLayout::kNewItemHeight);
    else
        setMaximumHeight(EditorSheetLayout::kMaxHeight);

    // These must hold the loaded values before the first change arrives. Otherwise the first
    // change of kind would be reported with a wrong old kind, and the first change of zone would
    // start from a wrong old zone.
    m_seenEventType = m_model->selectedEventType();
    m_seenAllDay = m_model->isAllDay();
    m_seenStartZone = m_model->selectedStartTimeZoneID();
    m_seenEndZone = m_model->selectedEndTimeZoneID();
    m_seenZone = m_model->selectedTimeZoneID();
    rebuildSections();
    refreshHead();
    refreshFooter();
    connect(m_model.get(), &EventEditorModel::changed, this, &EventEditorSheet::modelChanged);
    // The recurrence draft is an object with a signal of its own, so its changes are passed on as
    // the recurrenceState field to reach the same bindings and footer refresh.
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

    // Focus waits for the next turn of the event loop, when the caller has had the chance to show
    // the sheet. The timer is tied to the sheet, so it does not run after the sheet is destroyed.
    if (m_model->smartInputEnabled() && m_title)
        QTimer::singleShot(0, this, [this] {
            if (m_title) m_title->setFocus(Qt::OtherFocusReason);
        });
}

// The model is a member and is destroyed before the child widgets, which go with the QWidget base.
// So the bindings are dropped and the signals cut first, and a change caused by cancelling the
// work can no longer reach the sheet.
EventEditorSheet::~EventEditorSheet() {
    m_bindings.clear();
    if (m_model) {
        disconnect(m_model.get(), nullptr, this, nullptr);
        m_model->cancelBackgroundWork();
    }
}

// Called from the constructor before a widget exists, so nothing here may touch head, form or
// footer. The changed signal is not connected yet either, so these writes start no reaction. An
// existing event opens with its details, description and options expanded, a new one with them
// collapsed.
void EventEditorSheet::appear() {
    if (m_options.performTaskSync) m_model->setPerformTaskSync(m_options.performTaskSync);
    m_model->load();
    m_model->refreshRoomDirectory();
    const bool existing = m_model->event() != nullptr;
    m_showDateTimeDetails = existing;
    m_showDescriptionEditor = existing;
    m_showEventOptions = existing;
    // A task needs a list to go into. If loading chose none, the default list for new tasks is
    // taken; if there is no such list either, the ID stays empty.
    if (m_model->taskListID().isEmpty()) {
        if (const auto list = m_model->taskListForNewTasks()) m_model->setTaskListID(list->id());
    }
    // Later title changes get this check from modelChanged, which does not listen yet. It comes
    // before the initial title is applied as a sentence.
    m_model->refreshSmartInputCanApply(m_model->title());
    m_model->applyInitialTitleAsSmartInput();
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Return would then click
// one of them. Return belongs to keyPressEvent, which saves.
QPushButton* EventEditorSheet::plainButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

// ---- Head ----

QString EventEditorSheet::typeName(EventEditorEventType type) {
    // The text shown on the kind chips. Use caseName where the name must stay the same in every
    // language.
    switch (type) {
        case EventEditorEventType::event:
            return tr("Event");
        case EventEditorEventType::task:
            return tr("Task");
        case EventEditorEventType::focusTime:
            return tr("Focus Time");
        case EventEditorEventType::outOfOffice:
            return tr("Out of Office");
        case EventEditorEventType::workingLocation:
            return tr("Working Location");
        case EventEditorEventType::birthday:
            return tr("Birthday");
    }
    return {};
}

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

    // Stands in for the title field when the kind is a working location; refreshHead shows one of
    // the two and hides the other.
    m_workingLocationHeading = new QLabel(tr("Working location"), head);
    m_workingLocationHeading->setObjectName(QStringLiteral("editorWorkingLocationHeading"));
    m_workingLocationHeading->setFont(m_options.theme.typography.fontForBaseSize(16, QFont::Medium));
    headLayout->addWidget(m_workingLocationHeading);

    m_smartInput = new EventEditorSmartInputField(m_options.theme, head);
    // The title is the smart input's own line edit. It is kept apart because the constructor
    // focuses it and keyPressEvent has to know whether Return came from it.
    m_title = m_smartInput->lineEdit();
    headLayout->addWidget(m_smartInput);
    // The title reads the working-location title for that kind and writes
    // nothing then; typing over a title smart input wrote stops the later
    // refinement from replacing it.
    connect(m_smartInput, &EventEditorSmartInputField::textEdited, this, [this](const QString& text) {
        if (m_model->isWorkingLocation()) return;
        // Cleared before setTitle, so whatever the title change sets off already finds a title
        // typed by hand. If smart input wrote "Lunch" and the user makes it "Lunch late", the two
        // differ and the automatic title is dropped.
        if (m_model->smartInputAutoTitle() && *m_model->smartInputAutoTitle() != text)
            m_model->setSmartInputAutoTitle(std::nullopt);
        m_model->setTitle(text);
    });
    connect(m_smartInput, &EventEditorSmartInputField::submitted, this, [this] {
        // Return first tries to apply the title as a sentence and saves only when there was
        // nothing to apply. A title with a sentence in it therefore takes two presses, one to
        // apply and one to save.
        if (!m_model->applySmartInput()) save();
    });
    connect(m_smartInput, &EventEditorSmartInputField::undoRequested, this,
            [this] { m_model->undoSmartInput(); });
    connect(m_smartInput, &EventEditorSmartInputField::chipUndoRequested, this,
            [this](const QString& chipID) { m_model->smartInputFacts().undoChip(chipID); });
    // Bound to the line edit rather than to the field around it, so that bind() silences the line
    // edit's signals while the model's title is written back.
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
    // Refining and the fact chips are not fields of the model, so they reach refreshSmartInput
    // through their own signals instead of a binding.
    connect(&service, &QuickAddService::isRefiningChanged, this, &EventEditorSheet::refreshSmartInput);
    connect(&m_model->smartInputFacts(), &QuickAddFactsEngine::chipsChanged, this,
            &EventEditorSheet::refreshSmartInput);

    headLayout->addSpacing(12);
    auto* rule = new QFrame(head);
    rule->setFrameShape(QFrame::HLine);
    headLayout->addWidget(rule);
    headLayout->addSpacing(12);

    // The kind can be chosen only while the item is new; an existing event shows it as plain text.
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
        // bind() refreshes at once, so refreshHead already runs here, during construction. The
        // heading, the smart input and the type symbol must exist before this line. There are no
        // chips in this branch, and refreshHead returns before it looks for them.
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
            auto* chip = plainButton(typeName(type), QStringLiteral("editor-type-") + caseName(type), row);
            chip->setCheckable(true);
            chip->setFlat(true);
            chip->setFont(m_options.theme.typography.fontForBaseSize(11, QFont::Medium));
            // Checking is the model's: a click only asks for the kind, and
            // asking for the selected one changes nothing.
            connect(chip, &QPushButton::clicked, this, [this, type, chip] {
                // A checkable button has already toggled itself when clicked arrives, so the mark
                // is first put back to what the model says. With Event selected, a click on Task
                // switches Task on, this switches it off again, and the model's change then lets
                // refreshHead mark Task and clear Event.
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

// Works out the whole state anew from the model on each call, so the signals that lead here may
// come in any order.
void EventEditorSheet::refreshSmartInput() {
    if (!m_smartInput) return;
    m_smartInput->setState(EventEditorSmartInputState::of(*m_model), DemoMode::isEnabled());
}

// Runs from the constructor, from a binding and from modelChanged. It sets everything from the
// model's present state and does not depend on what changed.
void EventEditorSheet::refreshHead() {
    const bool workingLocation = m_model->isWorkingLocation();
    m_workingLocationHeading->setVisible(workingLocation);
    m_smartInput->setVisible(!workingLocation);
    // The title of an event that came from Gmail is shown but cannot be edited.
    m_smartInput->setEditable(!(m_model->event() && m_model->event()->isFromGmail()));
    refreshSmartInput();
    const auto& palette = m_options.theme.palette;
    if (m_typeValue) {
        // The value label is created only for an existing event, which is why event() can be
        // dereferenced here without a check.
        const Event& event = *m_model->event();
        QString symbol;
        // The Gmail origin is tested first and so wins over the kind. It sets no symbol, and
        // neither do birthdays and plain events; an empty symbol hides the icon label below.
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
        // Keeps the symbol's name readable on the label, since a pixmap does not tell which symbol
        // it shows.
        m_typeSymbol->setProperty("symbolName", symbol);
        m_typeSymbol->setVisible(!symbol.isEmpty());
        if (!symbol.isEmpty()) {
            // The icon is as high as the font's ascent, so it grows and shrinks with the text
            // beside it.
            const double side = QFontMetricsF(m_typeValue->font()).ascent();
            m_typeSymbol->setPixmap(
                symbolIcon(symbol, side, palette.textPrimary).pixmap(QSizeF(side, side).toSize()));
        }
    }
    if (!m_typeChips) return;
    // With no status calendar, the kinds that need a Workspace account are disabled. This is why
    // modelChanged refreshes the head when the calendars change.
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
        // The two factors multiply. An unselected low-emphasis chip that also lacks its Workspace
        // account gets 0.06 * 0.45 = 0.027 as its alpha, and its text is dimmed by the same 0.45.
        if (!selected) fill.setAlphaF(low ? 0.06 : 0.12);
        fill.setAlphaF(fill.alphaF() * opacity);
        QColor text = selected ? QColor(Qt::white) : (low ? palette.textSecondary : palette.textPrimary);
        text.setAlphaF(text.alphaF() * opacity);
        // HexArgb writes the alpha into the colour name, so the dimming worked out above survives
        // in the style sheet.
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
        // The callback is optional. The sheet stays open meanwhile, and the notice disappears when
        // a later model change runs refreshFooter and there is an editable calendar.
        if (m_options.connectAccount) m_options.connectAccount();
    });
    notice->addWidget(connectAccount);
    // Hidden explicitly until refreshFooter decides, because showsAccountNotice reads exactly this
    // flag.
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
    // Works beside the primary button: refreshFooter enables and disables the two together, and
    // both end in save(). On macOS Qt maps Qt::CTRL to the Command key.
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
    // Cancel is off while the series master is being resolved, in step with reject() and
    // closeEvent, which refuse to close the sheet during that time.
    m_cancel->setEnabled(!m_model->isResolvingRecurringMaster());
    if (m_accountNotice) m_accountNotice->setVisible(account);
}

// A new event goes into an editable calendar; with none (no account
// connected) it could never reach Google.
bool EventEditorSheet::needsAccount() const {
    // Tasks are exempt, as they go into a task list and not a calendar. With no editable calendar,
    // a new focus time gives true; switching the kind to task gives false, and the notice goes
    // away.
    return !m_model->event() && m_model->selectedEventType() != EventEditorEventType::task &&
           m_model->editableCalendars().isEmpty();
}

bool EventEditorSheet::showsAccountNotice() const {
    // isHidden() asks whether the notice itself was hidden. isVisible() would also be false while
    // the sheet is not on screen.
    return m_accountNotice && !m_accountNotice->isHidden();
}

void EventEditorSheet::save() {
    // The checks are repeated here because the title field and the Return key call save() without
    // looking at the button's state. While the guest question is open, a second save is ignored,
    // so there is one question at a time.
    if (m_model->isSaveDisabled() || m_guestQuestion) return;
    // The sheet stays open with what was typed; the notice says why.
    if (needsAccount()) return;
    if (m_model->needsGuestNotificationAnswer()) {
        showGuestNotificationQuestion();
        return;
    }
    // The result does not come back from this call. The sheet learns of it in modelChanged,
    // through fields such as didFinish, showConferenceScopeDialog and showRecurringMasterError.
    m_model->save();
}

// Does not wait for the answer: open() returns at once. The answer is stored in the model by the
// handler below, which then calls save() again, and that second call no longer stops at the
// question.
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
    // Both send buttons have the accept role, so the handler tells them apart by pointer and not
    // by role.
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
        // The slot has to be empty before save() runs, since save() returns early while a question
        // is held there. Cutting the connections first keeps this box's own finished signal, still
        // to come, from clearing the slot afterwards.
        disconnect(m_guestQuestion, nullptr, this, nullptr);
        m_guestQuestion = nullptr;
        m_model->setGuestNotificationAnswer(button == send);
        save();
    });
    // Covers the ways out that carry no answer: Cancel, Escape and the close() call in dismiss().
    connect(question, &QMessageBox::finished, this, [this] { m_guestQuestion = nullptr; });
    question->open();
}

QMessageBox* EventEditorSheet::guestNotificationQuestion() const {
    return m_guestQuestion;
}

// QDialog sends Escape here, and the Cancel button is connected here too, so this check covers
// both.
void EventEditorSheet::reject() {
    if (m_model->isResolvingRecurringMaster()) return;
    dismiss();
}

void EventEditorSheet::dismiss() {
    // Closing the child dialogs or hiding the sheet can lead back here, so the flag is set before
    // anything else and the rest runs once.
    if (m_dismissed) return;
    m_dismissed = true;
    m_model->cancelBackgroundWork();
    if (m_scopeDialog) m_scopeDialog->close();
    if (m_guestQuestion) m_guestQuestion->close();
    // The dialog's result tells the caller whether the model finished. The base versions are named
    // explicitly, because the overridden reject() would call dismiss() again.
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
    // The remaining keys keep QDialog's behaviour; Escape becomes reject().
    QDialog::keyPressEvent(event);
}

void EventEditorSheet::closeEvent(QCloseEvent* event) {
    // While the series master is being resolved the window refuses to close, except when dismiss()
    // has already run.
    if (m_model->isResolvingRecurringMaster() && !m_dismissed) {
        event->ignore();
        return;
    }
    // Comes before the base handler so that the result depends on didFinish; left alone, QDialog
    // would treat a closed window as rejected.
    dismiss();
    QDialog::closeEvent(event);
}

void EventEditorSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. The accesses are read when the program itself shows the sheet.
    if (!event->spontaneous()) refreshPermissionStates();
}

// Leaving the screen ends the model's background work; a window-system hide
// (the parent minimised) is no leaving.
void EventEditorSheet::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) m_model->cancelBackgroundWork();
}

bool EventEditorSheet::eventFilter(QObject* watched, QEvent* event) {
    // Measuring waits for the next turn of the event loop, when the layout has settled. The event
    // is not consumed, and repeated events do little harm because measureForm stops at an
    // unchanged height.
    if (watched == m_form && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        QTimer::singleShot(0, this, &EventEditorSheet::measureForm);
    return QDialog::eventFilter(watched, event);
}

void EventEditorSheet::measureForm() {
    if (!m_form) return;
    const int height = static_cast<int>(std::ceil(static_cast<double>(m_form->sizeHint().height())));
    // Also ends the circle in which adjustSize() resizes the form, the resize calls for a new
    // measurement, and that finds the same height.
    if (height == m_formContentHeight) return;
    m_formContentHeight = height;
    if (!m_model->event()) return;
    // An existing event's sheet fits its form (up to the sheet's cap).
    m_formScroll->setMaximumHeight(height);
    if (isVisible()) adjustSize();
}

// ---- Permissions ----

void EventEditorSheet::refreshPermissionStates() {
    // The states are kept in members as well as passed on, because a section may be built later;
    // adoptSectionContent hands it the stored value. Without a contacts service the state counts
    // as not determined, and without a location object a default LocationAccess is asked for its
    // status.
    m_contactsPermissionState = m_options.contacts
                                    ? editorPermissionState(m_options.contacts->authorizationStatus())
                                    : EventEditorPermissionState::notDetermined;
    m_locationPermissionState =
        editorPermissionState(m_options.location ? m_options.location->status() : LocationAccess().status());
    if (m_people) m_people->setContactsPermissionState(m_contactsPermissionState);
    if (m_locationSection) m_locationSection->setLocationPermissionState(m_locationPermissionState);
}

void EventEditorSheet::requestLocationAccess() {
    // Access is requested only while the user has not decided yet; once there is a decision,
    // nothing is asked.
    if (!m_options.location || m_options.location->status() != LocationAccess::Status::notDetermined) return;
    runLocationRequest(QPointer<EventEditorSheet>(this), m_options.location);
}

// Both parameters are taken by value, so the coroutine holds its own copies. The shared pointer
// keeps the access object alive until the answer comes, while the QPointer does not keep the sheet
// alive and turns null if it is destroyed.
QCoro::Task<void> EventEditorSheet::runLocationRequest(QPointer<EventEditorSheet> self,
                                                       std::shared_ptr<LocationAccess> access) {
    const LocationAccess::Status status = co_await access->requestAccess();
    // The sheet may have been closed and destroyed during the wait, so nothing of it may be used
    // before this check.
    if (!self) co_return;
    self->m_locationPermissionState = editorPermissionState(status);
    if (self->m_locationSection)
        self->m_locationSection->setLocationPermissionState(self->m_locationPermissionState);
}

// The content can be the section itself or a widget that contains it, so both are tried. The
// location and the people part are looked for independently, and content with neither passes
// through unchanged.
void EventEditorSheet::adoptSectionContent(QWidget* content) {
    auto* location = qobject_cast<EditorLocationSection*>(content);
    if (!location) location = content->findChild<EditorLocationSection*>();
    if (location) {
        m_locationSection = location;
        location->setLocationPromptAvailable(m_options.location && m_options.location->isAvailable());
        // Handed over at once because the last refresh of the permissions may have run before this
        // section existed.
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
    // Here the section reports a change it already knows, so the sheet stores the state and does
    // not send it back.
    connect(people, &EditorPeopleSection::contactsPermissionStateChanged, this,
            [this](EventEditorPermissionState state) { m_contactsPermissionState = state; });
}

// `slot` holds the alert while it is up; closing it (either button, Escape)
// clears the slot at once.
void EventEditorSheet::showSettingsAlert(QPointer<QMessageBox>& slot, bool show, const QString& title,
                                         const QString& message, const QString& objectName,
                                         const QString& settingsTab) {
    // The slot is passed by reference and the finished handler keeps that reference, so it must be
    // a member of the sheet and not a local variable. Asking to show an alert that is already up
    // does nothing.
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
    // Return and Escape both mean Not Now, so the settings open only on a deliberate choice.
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

// Contacts and location have a slot each, so closing one alert leaves the other alone.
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

// Opened by modelChanged when the model raises its scope flag. The save goes on from the button
// handler below, as open() does not wait for the choice.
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
    // A changed repeat rule cannot apply to one occurrence, so after such an edit only the whole
    // series can be chosen.
    thisEvent->setEnabled(!repeatEdited);
    QPushButton* allEvents = dialog->addButton(tr("All events in the series"), QMessageBox::AcceptRole);
    allEvents->setObjectName(QStringLiteral("editorScopeAllEvents"));
    allEvents->setEnabled(!m_model->isResolvingRecurringMaster());
    QPushButton* cancel = dialog->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("editorScopeCancel"));
    dialog->setEscapeButton(cancel);
    m_scopeDialog = dialog;
    connect(dialog, &QMessageBox::buttonClicked, this, [this, thisEvent, allEvents](QAbstractButton* button) {
        // Flag and dialog follow each other. Lowering the flag makes modelChanged close the
        // dialog, and the finished handler lowers the flag when the dialog goes away in some other
        // way.
        m_model->setShowConferenceScopeDialog(false);
        // Cancel matches neither button, so it lowers the flag and saves nothing. For the whole
        // series, working location, focus time and out of office have a save of their own; every
        // other kind takes saveRecurringSeries.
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

// The model's message serves as the lookup key for its own translation at run time, and tr() takes
// a C string, hence the conversion. The flag is lowered when the alert closes, so that a later
// failure can raise it again.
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
    // The options flag is an input to the section list, so the list has to be worked out anew and
    // not merely refreshed.
    rebuildSections();
}

void EventEditorSheet::setShowDateTimeDetails(bool show) {
    if (m_showDateTimeDetails == show) return;
    m_showDateTimeDetails = show;
    // This flag changes what sections show, not which ones are listed. No model field stands for
    // it, so every binding is run whatever fields it names.
    for (auto& binding : m_bindings)
        if (binding.widget) binding.refresh();
}

// ---- Model changes ----

void EventEditorSheet::modelChanged(Field field) {
    if (field == Field::selectedEventType) {
        // The seen kind is updated before eventTypeDidChange, whose writes can come back into this
        // method and must then find the new kind. A new item starts its new kind collapsed;
        // rebuildSections further down picks up both flags.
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
    // The sheet is closing, so neither the reactions nor the refreshes below are run.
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

    // Runs before the bindings, so that an end date moved by a reaction is already in the model
    // when the widgets read it.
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
    // A binding without fields is refreshed on each change. A refresh must not build a section,
    // because bind() would append to the container this loop is walking through.
    for (auto& binding : m_bindings)
        if (binding.widget && (binding.fields.isEmpty() || binding.fields.contains(field))) binding.refresh();
    refreshFooter();
}

bool EventEditorSheet::isShown(EditorSectionID id) const {
    // Tells whether the section is in the current list, not whether it can be seen: a listed
    // section without content stays hidden.
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [id](const EditorSectionEntry& entry) { return entry.id == id; });
}

// The date forms' reactions: each runs only while the view that carries it
// shows (its form listed and expanded), with the value it saw before.
void EventEditorSheet::react(Field field) {
    const bool oldAllDay = m_seenAllDay;
    const QString oldStartZone = m_seenStartZone;
    const QString oldEndZone = m_seenEndZone;
    // Stored before the check for nested calls, so a change made by a reaction still moves the
    // seen values forward and the next change compares with the latest state.
    m_seenAllDay = m_model->isAllDay();
    m_seenStartZone = m_model->selectedStartTimeZoneID();
    m_seenEndZone = m_model->selectedEndTimeZoneID();
    m_seenZone = m_model->selectedTimeZoneID();
    // The writes in the switch below report changes too and come back here. They must not start
    // reactions of their own.
    if (m_reacting) return;
    m_reacting = true;
    EventEditorModel& model = *m_model;
    const bool birthday = model.isBirthday();
    // Birthdays are left out here and have their own branch under startDate, which also runs while
    // the details are collapsed.
    const bool regular = isShown(S::regularDateTime) && m_showDateTimeDetails && !birthday;
    const bool status = isShown(S::statusDateTime) && m_showDateTimeDetails &&
                        (model.isFocusTime() || model.outOfOfficeUsesTime());
    const bool workingLocation = isShown(S::workingLocationDateTime) && m_showDateTimeDetails;
    const bool workingLocationTimed = workingLocation && !model.isAllDay();

    switch (field) {
        case Field::startDate: {
            const Date start = model.startDate();
            // A birthday's schedule is derived from its start date, so it is applied again, except
            // for an event whose birthday date is read-only.
            if (isShown(S::regularDateTime) && birthday) {
                if (!(model.event() && model.event()->hasReadOnlyBirthdayDate()))
                    model.applyBirthdaySchedule();
            } else if (regular) {
                // Measured from the old start to the end that has not moved yet, so it has to come
                // before setEndDate. For 10:00 to 11:00 with the start moved to 14:00 it is 11:00
                // minus 10:00, or 3600 seconds.
                const double duration = model.endDate().secondsSince(model.previousStartDate());
                // An all-day range keeps its count of days, a timed one its length.
                if (const std::optional<Date> end = model.endKeepingLength(start)) model.setEndDate(*end);
                // A range of whole days is not a timed length, so the remembered one is left as it
                // was. The floor applies to the remembered length here, not to the end date.
                if (!model.isAllDay())
                    model.setPreviousTimedDuration(
                        std::max(duration, EventEditorModel::kRegularDurationFloorSeconds));
                // Comes after the length is taken, as the next move of the start measures from
                // this value.
                model.setPreviousStartDate(start);
                model.recurrenceState().updateStartDate(start);
            } else if (status || workingLocationTimed) {
                // Here the floor shapes the end date itself. From 9:00 to 10:30 the length is 5400
                // seconds, so a start moved to 13:00 puts the end at 14:30; a length below the
                // floor is raised to it.
                const double duration = std::max(model.endDate().secondsSince(model.previousStartDate()),
                                                 EventEditorModel::kStatusDurationFloorSeconds);
                model.setEndDate(start.addingSeconds(duration));
                model.setPreviousStartDate(start);
                model.setPreviousTimedDuration(duration);
                model.recurrenceState().updateStartDate(start);
            } else if (workingLocation) {
                // Snapping can move the start, so the recurrence draft is given the start read
                // again from the model and not the value taken above.
                model.snapDatesToAllDay();
                model.recurrenceState().updateStartDate(model.startDate());
            }
            break;
        }
        case Field::isAllDay:
            if (regular) {
                // The old value comes from the top of the method, because m_seenAllDay already
                // holds the new one.
                model.allDayDidChange(oldAllDay, model.isAllDay());
                model.recurrenceState().updateAllDay(model.isAllDay());
            } else if (workingLocation && !oldAllDay) {
                // For a working location only the change from timed to all-day is handled here.
                // The model adapts first, and then the dates are snapped to whole days.
                model.allDayDidChange(oldAllDay, model.isAllDay());
                if (model.isAllDay()) model.snapDatesToAllDay();
                model.recurrenceState().updateAllDay(model.isAllDay());
            }
            break;
        case Field::selectedTimeZoneID:
            // The draft works with the editor's calendar, which has to be handed over again when
            // the time zone changes.
            if (regular || status || workingLocationTimed)
                model.recurrenceState().updateCalendar(model.editorCalendar());
            break;
        case Field::selectedStartTimeZoneID:
            // Start and end zone react separately, and only if the event does not use a single
            // zone. The move needs the zone from before the change, which is why it was copied at
            // the top.
            if (regular && !model.usesSingleTimeZone())
                model.moveStartDate(oldStartZone, model.selectedStartTimeZoneID());
            break;
        case Field::selectedEndTimeZoneID:
            // The end is converted from its old zone to the new one, so that an end read as 15:00
            // still reads 15:00 there.
            if (regular && !model.usesSingleTimeZone())
                model.setEndDate(Event::datePreservingWallClock(model.endDate(), oldEndZone,
                                                                model.selectedEndTimeZoneID()));
            break;
        default:
            break;
    }
    // Each case leaves the switch by break. A return in one of them would leave the flag set, and
    // no later change would get a reaction.
    m_reacting = false;
}

// ---- Sections ----

void EventEditorSheet::rebuildSections() {
    // Boxes are kept by section ID and reused. Going from event to task and back brings back the
    // same boxes, with their bindings, in the order of the new list.
    m_sections = editorSectionList(EditorSectionInputs::of(*m_model, m_showEventOptions));
    // Takes the boxes out of the layout without deleting them; they stay children of the form and
    // are inserted again below.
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
        // A section for which neither the sheet nor a factory supplied content stays hidden, so no
        // empty frame shows.
        box->setVisible(box->property("hasContent").toBool());
        box->setEnabled(entry.enabled);
    }
    // Boxes that are no longer listed are out of the layout but would still be drawn where they
    // last stood.
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        if (!listed.contains(it.key())) it.value()->hide();
    for (auto& binding : m_bindings)
        if (binding.widget) binding.refresh();
}

// Builds the frame, the optional heading and the content of one section. The sheet's own content
// comes first, and a factory from the options is asked only if there is none.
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
        // Makes the box the owner, whatever parent the factory chose.
        content->setParent(box);
        layout->addWidget(content);
        adoptSectionContent(content);
        // Buttons made by a factory did not pass through plainButton, so they are kept from taking
        // Return here.
        for (auto* button : content->findChildren<QPushButton*>()) button->setAutoDefault(false);
    }
    // Read by rebuildSections on each pass. The heading alone does not count as content.
    box->setProperty("hasContent", content != nullptr);
    return box;
}

// A null result is not an error: it sends makeSection on to the factories.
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

// Ties a widget to the model fields it shows; an empty list means all of them. Signals are blocked
// while the refresh writes the model's value, so that it is not taken for an edit by the user. The
// block covers the given widget only, not others the refresh may touch.
void EventEditorSheet::bind(QWidget* widget, QList<Field> fields, std::function<void()> refresh) {
    m_bindings.push_back({widget, std::move(fields), [widget, refresh = std::move(refresh)] {
                              QSignalBlocker blocker(widget);
                              refresh();
                          }});
    // The first refresh runs right here, so everything it uses must be set before bind() is
    // called.
    m_bindings.back().refresh();
}

}  // namespace orvu
