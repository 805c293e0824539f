/*
 * Shows the event's title on one of two stacked pages: an editable field with the smart-input
 * mark, or a plain label. Typing goes from the field to the editor model and asks the form state
 * for a save, while model and controller signals come back through modelChanged() and refresh(),
 * which pick the page and its text. Two guards keep this circle from looping: the field ignores
 * text it already shows, and the section ignores text the model already has. Return takes a
 * separate path through submitTitle(). The section keeps a reference to the environment, which
 * must therefore outlive it.
 */
#include "orvu_Calendar/Inspector/Form/InspectorTitleSection.h"

#include <QtCore/QMimeData>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputHint.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputMark.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"

namespace orvu {

namespace {
// Swaps each kind of line break for one space, character for character, so the length stays the
// same: "a\r\nb" becomes "a", two spaces and "b".
QString singleLine(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}
}  // namespace

InspectorTitleEdit::InspectorTitleEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves to the next control instead of entering a tab character in the title.
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    // Every text change refits the height, but only changes from outside setText() are announced,
    // so showing the model's title is not mistaken for typing.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        fitHeight();
        if (!m_settingText) Q_EMIT textEdited(text());
    });
    fitHeight();
}

QString InspectorTitleEdit::text() const {
    return singleLine(toPlainText());
}

// Compares with the raw text, not the flattened text(), so a field that holds a line break is
// still rewritten. The early return also matters while typing: when the model echoes the title
// just typed, the field keeps its caret and undo history, which setPlainText() would reset.
void InspectorTitleEdit::setText(const QString& text) {
    if (toPlainText() == text) return;
    m_settingText = true;
    // While typing, the caret stays where it was; otherwise it waits at the end.
    const int caret = hasFocus() ? textCursor().position() : int(text.size());
    setPlainText(text);
    QTextCursor cursor = textCursor();
    // The caret was read before the text was replaced and is limited to the new length: caret 8 in
    // a new title of 5 characters lands at 5.
    cursor.setPosition(std::min<int>(caret, int(text.size())));
    setTextCursor(cursor);
    m_settingText = false;
}

void InspectorTitleEdit::keyPressEvent(QKeyEvent* event) {
    // Covers the main and keypad keys with any modifier. The base class never sees them, so
    // Shift+Return cannot insert a line separator either.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT submitted();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Pasted and dropped text both arrive here. Inserting it as plain text also drops any formatting;
// content without text is left to the base class.
void InspectorTitleEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        insertPlainText(singleLine(source->text()));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void InspectorTitleEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // A new width can change how the title wraps. The resize caused by the new height comes back
    // here too and ends once the height fits.
    fitHeight();
}

// Derives the height from the wrapped lines, held between 1 and kMaximumLines. With a line spacing
// of 20 and no frame, two lines give 2 * 20 + 4 = 44, and six lines count as four and give 84.
QSize InspectorTitleEdit::sizeHint() const {
    const QFontMetrics metrics(font());
    int lines = 0;
    // A block that is not laid out yet can report no lines, so each block counts as at least one.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 1, kMaximumLines);
    const int height = lines * metrics.lineSpacing() + 2 * frameWidth() + 4;
    return {QPlainTextEdit::sizeHint().width(), height};
}

QSize InspectorTitleEdit::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), sizeHint().height()};
}

void InspectorTitleEdit::fitHeight() {
    const int height = sizeHint().height();
    // The minimum is compared as well, because the height may already match by chance without
    // being fixed. Skipping an equal height stops the cycle of resize and refit.
    if (this->height() != height || minimumHeight() != height) setFixedHeight(height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

InspectorTitleSection::InspectorTitleSection(InspectorSectionEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment) {
    setObjectName(QStringLiteral("inspectorTitleSection"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_fieldRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_fieldRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_field = new InspectorTitleEdit(m_fieldRow);
    m_field->setObjectName(QStringLiteral("inspectorTitleField"));
    m_field->setAccessibleName(tr("Title"));
    row->addWidget(m_field, 1, Qt::AlignTop);
    m_mark = new EventEditorSmartInputMark(m_fieldRow);
    m_mark->setObjectName(QStringLiteral("inspectorTitleMark"));
    row->addWidget(m_mark, 0, Qt::AlignTop);
    m_stack->addWidget(m_fieldRow);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("inspectorTitleText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stack->addWidget(m_text);

    environment.form->registerField(EventInspectorFormField::title, m_field);

    EventInspectorController* controller = environment.controller;
    EventEditorModel& model = controller->model();
    connect(m_field, &InspectorTitleEdit::textEdited, this, [this](const QString& text) {
        EventEditorModel& editor = m_environment.controller->model();
        // Text the model already has must not schedule a save.
        if (editor.title() == text) return;
        editor.setTitle(text);
        m_environment.form->scheduleSave();
    });
    connect(m_field, &InspectorTitleEdit::submitted, this, &InspectorTitleSection::submitTitle);
    connect(&model, &EventEditorModel::changed, this, &InspectorTitleSection::modelChanged);
    connect(controller, &EventInspectorController::canEditChanged, this, &InspectorTitleSection::refresh);
    connect(controller, &EventInspectorController::changed, this,
            [this](EventInspectorController::Property p) {
                if (p == EventInspectorController::Property::isDraft ||
                    p == EventInspectorController::Property::event ||
                    p == EventInspectorController::Property::isLoaded)
                    refresh();
            });
    QuickAddService& service = model.smartInputService();
    connect(&service, &QuickAddService::isRefiningChanged, this, &InspectorTitleSection::refreshMark);
    connect(environment.form, &InspectorFormState::changed, this, [this](InspectorFormState::Key key) {
        if (key == InspectorFormState::Key::theme) applyTheme();
    });
    // The connections carry only later changes, so the initial look and content are applied once
    // by hand.
    applyTheme();
    refresh();
}

// Reacts only to fields that affect this row. A title change always updates the field, even on the
// hidden page; the label needs a full refresh() only while it is showing. The event type and
// working-location fields can switch pages, so they always refresh.
void InspectorTitleSection::modelChanged(EventEditorModel::Field field) {
    using Field = EventEditorModel::Field;
    switch (field) {
        case Field::title:
            m_field->setText(m_environment.controller->model().title());
            if (m_stack->currentWidget() == m_text) refresh();
            break;
        case Field::selectedEventType:
        case Field::workingLocationType:
        case Field::workingLocationCustomLabel:
        case Field::workingLocationOfficeLabel:
            refresh();
            break;
        case Field::smartInputIsResolvingGuests:
            refreshMark();
            break;
        default:
            break;
    }
}

void InspectorTitleSection::refresh() {
    EventInspectorController* controller = m_environment.controller;
    EventEditorModel& model = controller->model();
    // Tested before canEdit(), since a working location's title is derived from its other fields
    // and stays a label even when the item is editable.
    if (model.isWorkingLocation()) {
        m_text->setText(model.workingLocationTitle());
        m_text->setTextInteractionFlags(Qt::NoTextInteraction);
        m_stack->setCurrentWidget(m_text);
    } else if (controller->canEdit()) {
        m_field->setText(model.title());
        m_field->setPlaceholderText(controller->isDraft() ? tr("Add title or describe event") : tr("Title"));
        m_stack->setCurrentWidget(m_fieldRow);
    } else {
        const std::shared_ptr<Event>& event = controller->event();
        // Until the controller has an event, the model's title stands in.
        m_text->setText(event ? event->displayTitle() : model.title());
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_stack->setCurrentWidget(m_text);
    }
    refreshMark();
}

// The mark sits in the field's row, so it is out of sight on the label page whatever is set here.
// It needs both a draft and enabled smart input, and its first input is true while the sentence is
// being refined or guests are being resolved.
void InspectorTitleSection::refreshMark() {
    EventInspectorController* controller = m_environment.controller;
    EventEditorModel& model = controller->model();
    const bool hasMark = controller->isDraft() && model.smartInputEnabled();
    m_mark->setVisible(hasMark);
    if (hasMark)
        m_mark->setInputs(model.smartInputService().isRefining() || model.smartInputIsResolvingGuests(),
                          DemoMode::isEnabled());
}

void InspectorTitleSection::applyTheme() {
    const AppTheme& theme = m_environment.form->theme();
    const QFont font = theme.typography.font(16, QFont::DemiBold);
    m_field->setFont(font);
    m_text->setFont(font);
    // A label draws its text with the WindowText role, while a text field uses Text and
    // PlaceholderText, hence two palettes.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textPrimary);
    m_text->setPalette(palette);
    QPalette fieldPalette = m_field->palette();
    fieldPalette.setColor(QPalette::Text, theme.palette.textPrimary);
    fieldPalette.setColor(QPalette::PlaceholderText, theme.palette.textSecondary);
    m_field->setPalette(fieldPalette);
    // The field's size hint depends on the font's line spacing, so the layout is told to ask
    // again.
    m_field->updateGeometry();
}

// Handles Return in steps. If a draft's smart input applies, nothing is committed and the focus
// stays, so a later Return can save. Otherwise the item is committed; a draft that can be saved
// then closes the inspector, and any other item gives up the focus.
void InspectorTitleSection::submitTitle() {
    EventInspectorController* controller = m_environment.controller;
    EventEditorModel& model = controller->model();
    // Read before commitNow(), so both checks judge the item as it was when Return was pressed.
    const bool wasDraft = controller->isDraft();
    if (wasDraft && model.applySmartInput()) return;
    controller->commitNow();
    if (wasDraft && !model.isSaveDisabled()) {
        if (m_environment.onClose) m_environment.onClose();
        return;
    }
    m_environment.form->setFocus(std::nullopt);
}

QWidget* makeInspectorTitleSection(InspectorSectionEnvironment& environment, QWidget* parent) {
    return new InspectorTitleSection(environment, parent);
}

}  // namespace orvu
