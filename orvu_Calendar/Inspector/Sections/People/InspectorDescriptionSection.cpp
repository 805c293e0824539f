/*
 * Shows an event's description in one of two widgets, a rendered view or a plain text editor, and
 * keeps that choice in step with the controller, its model and the shared form state. Nearly every
 * signal ends in refreshAll, which recomputes visibility, the widget to show, its height and the
 * toggle from current state. Typing goes from the editor to the model and then asks the form for a
 * save; the model's change signal comes back through the same refresh. Whether raw text is edited
 * and whether the text is expanded live in the form state, so methods here set a flag there and
 * react to its signal. The form pointer is used unchecked throughout and must not be null, while
 * the controller is watched through a QPointer that the refresh methods test.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorDescriptionSection.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/DescriptionLinkifier.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorNotesText.h"
#include "orvu_Calendar/Popovers/EventDetailDescriptionSection.h"
#include "orvu_Calendar/Popovers/EventDetailSummarySection.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

InspectorDescriptionSection::InspectorDescriptionSection(EventInspectorController& controller,
                                                         PeopleSectionDependencies dependencies,
                                                         QWidget* parent)
    : QWidget(parent), m_controller(&controller), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("inspectorDescriptionSection"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_section = new InspectorSection(tr("Notes"), this);
    outer->addWidget(m_section);

    // The summary widget is deleted and made anew on refresh. This slot keeps its place above the
    // text, so a new one never has to be inserted at an index of the section.
    m_summarySlot = new QWidget(m_section);
    auto* summaryLayout = new QVBoxLayout(m_summarySlot);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    m_section->addContent(m_summarySlot);

    m_rendered = new EventDescriptionTextView(m_section);
    m_rendered->setObjectName(QStringLiteral("inspectorNotesRendered"));
    // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on the view itself.
    m_rendered->viewport()->installEventFilter(this);
    m_section->addContent(m_rendered);

    m_editor = new QPlainTextEdit(m_section);
    m_editor->setObjectName(QStringLiteral("inspectorNotesEditor"));
    m_editor->setPlaceholderText(tr("Add description"));
    m_editor->setAccessibleName(m_editor->placeholderText());
    // Tab moves on to the next field instead of typing a tab character into the notes.
    m_editor->setTabChangesFocus(true);
    m_section->addContent(m_editor);

    m_toggle = new QPushButton(m_section);
    m_toggle->setObjectName(QStringLiteral("inspectorNotesToggle"));
    m_toggle->setFlat(true);
    // A click on the toggle must not take the focus from the editor: losing it would end raw
    // editing through the focusChanged handler below and swap the editor for the rendered view.
    m_toggle->setFocusPolicy(Qt::NoFocus);
    m_section->addContent(m_toggle);

    connect(m_rendered, &EventDescriptionTextView::linkActivated, this, [this](const QUrl& url) {
        if (m_deps.openLink) m_deps.openLink(url);
    });
    connect(m_toggle, &QPushButton::clicked, this, &InspectorDescriptionSection::toggleDescriptionExpansion);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_controller) return;
        const QString text = m_editor->toPlainText();
        // Text the model already holds is no edit. Without this check, a change that only mirrors
        // the model would schedule a save.
        if (text == m_controller->model().notes()) return;
        m_controller->model().setNotes(text);
        m_deps.form->scheduleSave();
    });
    // The view lays its text out at its own width: the height follows.
    connect(m_rendered->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] {
                // isVisibleTo asks only whether the view is hidden within this section, so the
                // height is also computed before the window itself is on screen.
                if (m_rendered->isVisibleTo(this)) layOutRendered();
            });
    connect(&controller.model(), &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field == EventEditorModel::Field::notes) refreshAll();
    });
    connect(&controller, &EventInspectorController::canEditChanged, this,
            &InspectorDescriptionSection::refreshAll);
    connect(&controller, &EventInspectorController::changed, this,
            [this](EventInspectorController::Property property) {
                using P = EventInspectorController::Property;
                if (property != P::event && property != P::isDraft) return;
                // The summary is rebuilt first because refreshAll reads m_summary to decide
                // whether its slot is shown.
                refreshSummary();
                refreshAll();
            });
    InspectorFormState& form = *m_deps.form;
    form.registerField(EventInspectorFormField::notes, m_editor);
    connect(&form, &InspectorFormState::changed, this, [this](InspectorFormState::Key key) {
        if (key == InspectorFormState::Key::theme) {
            // The dependencies hold their own copy of the theme, which must be renewed before
            // applyTheme and refreshSummary read it.
            m_deps.theme = m_deps.form->theme();
            applyTheme();
            refreshSummary();
            refreshAll();
        }
        if (key == InspectorFormState::Key::editsRawNotes ||
            key == InspectorFormState::Key::descriptionIsExpanded)
            refreshAll();
    });
    connect(&form, &InspectorFormState::focusChanged, this,
            [this](std::optional<EventInspectorFormField> previous,
                   std::optional<EventInspectorFormField> current) {
                // Leaving the editor renders a description with markup again.
                if (previous == EventInspectorFormField::notes) m_deps.form->setEditsRawNotes(false);
                // The slot follows the focus here as well as in refreshMode, since moving the
                // focus need not change any flag that would cause a refresh.
                m_summarySlot->setVisible(m_summary && current != EventInspectorFormField::notes);
            });
    applyTheme();
    refreshSummary();
    refreshAll();
}

void InspectorDescriptionSection::applyTheme() {
    const AppTheme& theme = m_deps.theme;
    m_section->setTheme(theme);
    const QFont font = theme.typography.font(13, QFont::Normal);
    m_rendered->setFont(font);
    m_rendered->document()->setDefaultFont(font);
    m_rendered->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(theme.palette.accent.name(QColor::HexRgb)));
    QPalette palette = m_rendered->palette();
    palette.setColor(QPalette::Text, theme.palette.textPrimary);
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Link, theme.palette.accent);
    m_rendered->setPalette(palette);
    m_editor->setFont(theme.typography.font(12, QFont::Normal));
    m_toggle->setFont(theme.typography.font(12, QFont::Medium));
    m_toggle->setStyleSheet(QStringLiteral("color: %1; text-align: left;").arg(theme.palette.accent.name()));
}

// An event from Gmail is ruled out before anything else, even if it could be edited. With no event
// at all the edit right and the notes alone decide, so an editable form without notes still offers
// the empty editor.
bool InspectorDescriptionSection::isShown() const {
    if (!m_controller) return false;
    const auto& event = m_controller->event();
    if (event && event->isFromGmail()) return false;
    return m_controller->canEdit() || !m_controller->model().notes().isEmpty();
}

bool InspectorDescriptionSection::editsRawNotes() const {
    return m_deps.form->editsRawNotes();
}

bool InspectorDescriptionSection::isExpanded() const {
    return m_deps.form->descriptionIsExpanded();
}

// Notes without markup are never rendered as HTML. Notes with markup are, unless they can be
// edited and raw editing is on: for "<b>Hi</b>" an editable event gives true until the flag is
// set, while a read-only one stays true whatever the flag says.
bool InspectorDescriptionSection::rendersNotesAsHTML() const {
    if (!m_controller || !InspectorNotesText::holdsMarkup(m_controller->model().notes())) return false;
    return !m_controller->canEdit() || !editsRawNotes();
}

QString InspectorDescriptionSection::descriptionDisplayText() const {
    if (!m_controller) return {};
    const QString& notes = m_controller->model().notes();
    // During raw editing the tags are part of what the user sees, so the stored text itself is
    // returned and its tags count towards the length.
    if (!rendersNotesAsHTML()) return notes;
    // Read out of the markup once per text: every refresh asks.
    if (m_displayTextFrom != notes) {
        m_displayTextFrom = notes;
        m_displayText = EventDescriptionSummary::displayPlainText(notes).value_or(notes);
    }
    return m_displayText;
}

bool InspectorDescriptionSection::descriptionIsLong() const {
    return InspectorNotesText::isLong(descriptionDisplayText());
}

// The flag goes before the focus: its change signal makes refreshMode show the editor, so the
// focus then lands on a visible widget. Without the edit right neither is touched.
void InspectorDescriptionSection::beginRawNotesEditing() {
    if (!m_controller || !m_controller->canEdit()) return;
    m_deps.form->setEditsRawNotes(true);
    m_deps.form->setFocus(EventInspectorFormField::notes);
}

void InspectorDescriptionSection::endRawNotesEditing() {
    m_deps.form->setEditsRawNotes(false);
}

// Only the form's flag is flipped. The new height and the button's text follow from its
// descriptionIsExpanded signal, which also covers a flip made elsewhere.
void InspectorDescriptionSection::toggleDescriptionExpansion() {
    m_deps.form->setDescriptionIsExpanded(!isExpanded());
}

void InspectorDescriptionSection::refreshAll() {
    m_section->setVisible(isShown());
    refreshMode();
    refreshToggle();
}

void InspectorDescriptionSection::refreshMode() {
    if (!m_controller) return;
    // Read-only notes use the rendered view even when they are plain text; editable ones use it
    // only for markup that is not being edited raw. The editor therefore never appears without the
    // edit right.
    const bool shownText = !m_controller->canEdit() || rendersNotesAsHTML();
    // The editor holds the text only while it shows: a description shown
    // rendered is not laid out a second time as plain text.
    if (!shownText) refreshEditorText();
    m_rendered->setVisible(shownText);
    m_editor->setVisible(!shownText);
    m_rendered->viewport()->setCursor(m_controller->canEdit() ? Qt::PointingHandCursor : Qt::IBeamCursor);
    m_rendered->setToolTip(m_controller->canEdit() ? tr("Edit description") : QString());
    m_rendered->setAccessibleDescription(m_controller->canEdit() ? tr("Edit description") : QString());
    if (shownText)
        refreshRendered();
    else
        refreshEditorHeight();
    m_summarySlot->setVisible(m_summary && m_deps.form->focusedField() != EventInspectorFormField::notes);
}

// Reached only through refreshMode, which has already checked the controller. The prefix in the
// key tells apart the same notes rendered as markup and as plain text, since gaining or losing
// markup treatment changes the output without changing the notes.
void InspectorDescriptionSection::refreshRendered() {
    const QString& notes = m_controller->model().notes();
    const bool markup = rendersNotesAsHTML();
    const QString key = (markup ? QStringLiteral("h:") : QStringLiteral("p:")) + notes;
    // Setting the HTML again would drop the reader's selection and lay the text out anew, so
    // unchanged input goes straight to the height, which may still differ after a resize or an
    // expansion.
    if (key != m_renderedFrom) {
        m_renderedFrom = key;
        DescriptionAttributedText runs = markup ? linkifiedDescription(notes) : linkifiedText(notes);
        // Markup without anchors comes back as stored: show its text instead of its tags.
        if (markup && runs.size() == 1 && !runs.front().link && runs.front().text == notes)
            runs = linkifiedText(descriptionDisplayText());
        m_renderedHtml =
            DescriptionLinkifier::escapedHtml(runs, [](const QUrl& url) { return isOpenableLink(url); });
        m_rendered->setHtml(m_renderedHtml);
    }
    layOutRendered();
}

void InspectorDescriptionSection::refreshEditorText() {
    const QString& notes = m_controller->model().notes();
    // setPlainText moves the cursor to the start and clears the undo history. While the user
    // types, the model's change signal leads back here with equal text, and this return keeps the
    // cursor where it is.
    if (m_editor->toPlainText() == notes) return;
    // Filling the editor from the model is not typing, so textChanged must not reach the handler
    // that writes to the model and schedules a save.
    const QSignalBlocker blocker(m_editor);
    m_editor->setPlainText(notes);
}

void InspectorDescriptionSection::layOutRendered() {
    // The view lays its text out at its width once it has one (and says so
    // through the document's size): laying it out here too, or at a width
    // the view does not have yet, would only be done again.
    QTextDocument* document = m_rendered->document();
    const int width = m_rendered->viewport()->width();
    // A mismatch means the document has not been laid out for the current width yet, and its
    // height would belong to another line wrapping. The documentSizeChanged handler calls again
    // once the size changes.
    if (width <= 0 || document->textWidth() != width) return;
    const double full = document->size().height();
    const double lines = QFontMetricsF(m_rendered->font()).lineSpacing() * kCollapsedLines;
    // With a line spacing of 16, six lines make 96: a text 200 high gets 98 collapsed and 202
    // expanded, and one of 40.5 gets 43 either way. Rounding up and the 2 extra pixels keep the
    // last line from being cut.
    const int height = int(std::ceil(isExpanded() ? full : std::min(full, lines))) + 2;
    if (m_rendered->height() != height) m_rendered->setFixedHeight(height);
}

void InspectorDescriptionSection::refreshEditorHeight() {
    const QFontMetrics metrics(m_editor->font());
    // The layout of a QPlainTextEdit gives its document height in lines, not pixels, hence the
    // count. Empty notes still get one line; 50 lines give 6 collapsed and 50 expanded.
    const int lines = std::clamp(int(m_editor->document()->size().height()), 1,
                                 isExpanded() ? kExpandedEditorLines : kCollapsedLines);
    // Both document margins, both frame edges and 2 spare pixels. With a margin of 4, a frame of 1
    // and a line spacing of 15, three lines need 3 * 15 + 12 = 57.
    const int margins = int(m_editor->document()->documentMargin() * 2) + m_editor->frameWidth() * 2 + 2;
    m_editor->setFixedHeight(lines * metrics.lineSpacing() + margins);
}

void InspectorDescriptionSection::refreshToggle() {
    m_toggle->setVisible(isShown() && descriptionIsLong());
    m_toggle->setText(isExpanded() ? tr("Show less") : tr("Show more"));
}

// Leaves m_summary null when there is no event or its summary state is hidden. The slot's
// visibility is not touched here, so callers follow up with refreshAll.
void InspectorDescriptionSection::refreshSummary() {
    // Deleting the widget also takes it out of the slot's layout, and the pointer is cleared at
    // once because the early return below would otherwise leave it dangling.
    delete m_summary;
    m_summary = nullptr;
    const auto event = m_controller ? m_controller->event() : nullptr;
    if (!event ||
        EventDescriptionTLDRSection::stateFor(*event, false) == EventDescriptionTLDRSection::State::hidden)
        return;
    m_summary =
        new EventDescriptionTLDRSection(*event, false, 16, true, m_deps.theme, m_deps.clock, m_summarySlot);
    m_summarySlot->layout()->addWidget(m_summary);
}

bool InspectorDescriptionSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_rendered->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release on a link is left to the view. A release that ends a drag finds a selection
        // and is left alone too, so text of an editable event can be selected and copied without
        // opening the editor.
        const bool onLink = !m_rendered->anchorAt(mouse->position().toPoint()).isEmpty();
        if (!onLink && mouse->button() == Qt::LeftButton && m_controller && m_controller->canEdit() &&
            !m_rendered->textCursor().hasSelection()) {
            beginRawNotesEditing();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InspectorDescriptionSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width may change the wrapping. If the view has not laid out its text at that width
    // yet, the call returns early and the document's size signal finishes the work.
    if (m_rendered->isVisible()) layOutRendered();
}

}  // namespace orvu
