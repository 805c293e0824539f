/*
 * Shows below the title what smart input can do or has done. EventEditorSmartInputState::of()
 * reads the editor model into a plain value, and setState() turns that value into visible rows,
 * status text, animations and chips. The constructor builds both rows once; later calls only show,
 * hide and refill them. The status text is an EditorShimmerLabel, which repaints on its own timer
 * while work runs and takes its phase from the same clock as the badges.
 */
#include "orvu_Calendar/Editor/EventEditorSmartInputHint.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuUI/Badge/IntelligenceShimmer.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputChips.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputMark.h"

namespace orvu {

namespace {

using PatchField = EventEditorSmartInputPatch::Field;

constexpr double kStatusBadgeSize = 11;
constexpr double kHintBaseSize = 10;
constexpr int kFrameMilliseconds = 33;

// Sets both text roles, so one helper serves labels and buttons. EditorShimmerLabel::paintEvent()
// reads WindowText back when it draws the text itself.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    widget->setPalette(colours);
}

}  // namespace

// ---- EventEditorSmartInputState ----

EventEditorSmartInputState EventEditorSmartInputState::of(EventEditorModel& model) {
    EventEditorSmartInputState state;
    state.smartInputEnabled = model.smartInputEnabled();
    state.canApply = model.smartInputCanApply();
    state.appliedFields = model.smartInputAppliedFields();
    // A held undo snapshot is what marks a sentence as applied; setState() chooses between the
    // return hint and the status row by this flag alone.
    state.canUndo = model.smartInputUndoSnapshot().has_value();
    const QuickAddService& service = model.smartInputService();
    state.usesIntelligence = service.fmAvailable();
    // Two kinds of work count as one: the status reads "Filling …" until the service has stopped
    // refining and the guests are resolved.
    state.isWorking = service.isRefining() || model.smartInputIsResolvingGuests();
    state.chips = model.smartInputFacts().chips();
    return state;
}

// ---- EditorShimmerLabel ----

EditorShimmerLabel::EditorShimmerLabel(QWidget* parent) : QLabel(parent), m_frames(new QTimer(this)) {
    m_frames->setInterval(kFrameMilliseconds);
    // QWidget::update() has several overloads; qOverload<>() picks the one without arguments,
    // which repaints the whole label.
    connect(m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // The desktop's reduce-motion choice stops or restarts the sweep at once.
    connect(&ReduceMotionSetting::desktop(), &ReduceMotionSetting::reduceMotionChanged, this, [this] {
        // setShimmering() returns early when the value is unchanged. Flipping m_active first gets
        // past that check, so the timer is judged again under the new motion setting while the
        // wanted state stays the same.
        const bool active = m_active;
        m_active = !active;
        setShimmering(active);
    });
}

// Records the wanted state even when Reduce Motion keeps the sweep from running, so isShimmering()
// tells what was asked for and not whether frames are being drawn.
void EditorShimmerLabel::setShimmering(bool active) {
    if (m_active == active) return;
    m_active = active;
    if (IntelligenceShimmer::isRunning(active, ReduceMotionSetting::desktop()))
        m_frames->start();
    else
        m_frames->stop();
    // Once the timer stops no further frame comes, so this last repaint replaces the half-swept
    // text with the plain label.
    update();
}

void EditorShimmerLabel::paintEvent(QPaintEvent* event) {
    // The same test that starts the timer, so the label falls back to QLabel's own drawing
    // whenever no frames run.
    if (!IntelligenceShimmer::isRunning(m_active, ReduceMotionSetting::desktop())) {
        QLabel::paintEvent(event);
        return;
    }
    const double ratio = devicePixelRatioF();
    // The image holds device pixels but is painted in widget points: a label of 100 by 14 points
    // at ratio 2 gets 200 by 28 pixels, and the text stays sharp.
    QImage content(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    content.setDevicePixelRatio(ratio);
    content.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is used as the source of the shimmer
        // below.
        QPainter text(&content);
        text.setFont(font());
        text.setPen(palette().color(QPalette::WindowText));
        text.drawText(contentsRect(), static_cast<int>(alignment()), this->text());
    }
    QPainter painter(this);
    IntelligenceShimmer::paint(painter, QRectF(rect()), content, IntelligenceBadgeView::phaseTime(), true,
                               ReduceMotionSetting::desktop());
}

// ---- EventEditorSmartInputHint ----

QString EventEditorSmartInputHint::fieldLabel(PatchField field) {
    constexpr const char* kComment = "Lowercase field name in the 'Filled …' status line";
    switch (field) {
        case PatchField::title:
            return tr("title", kComment);
        case PatchField::dateAndTime:
            return tr("date and time", kComment);
        case PatchField::location:
            return tr("location", kComment);
        case PatchField::calendar:
            return tr("calendar", kComment);
        case PatchField::guests:
            return tr("guests", kComment);
        case PatchField::videoCall:
            return tr("video call", kComment);
    }
    // Reached only by a value outside the cases above, which gets an empty label. With no default
    // case, the compiler can warn when a new field lacks one.
    return {};
}

QString EventEditorSmartInputHint::statusText(const QList<PatchField>& fields, bool isWorking) {
    QStringList labels;
    labels.reserve(fields.size());
    for (const PatchField field : fields) labels.append(fieldLabel(field));
    // The locale supplies separators and the last conjunction, so the labels must not be joined by
    // hand. In US English, title and guests give "title and guests".
    const QString joined = QLocale().createSeparatedList(labels);
    return isWorking ? tr("Filling %1…").arg(joined) : tr("Filled %1").arg(joined);
}

EventEditorSmartInputHint::EventEditorSmartInputHint(const AppTheme& theme, int topInset, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("smartInputHint"));
    const QFont font = theme.typography.fontForBaseSize(kHintBaseSize, QFont::Normal);
    const QColor secondary = theme.palette.textSecondary;
    auto* layout = new QVBoxLayout(this);
    // The inset is part of the hint's own margins, so the gap under the title goes away together
    // with the hint when it is hidden.
    layout->setContentsMargins(0, topInset, 0, 0);
    layout->setSpacing(0);

    m_returnRow = new QWidget(this);
    m_returnRow->setObjectName(QStringLiteral("smartInputReturnHint"));
    m_returnRow->setAccessibleName(tr("Press Return to fill event details from the title"));
    auto* returnLayout = new QHBoxLayout(m_returnRow);
    returnLayout->setContentsMargins(0, 0, 0, 0);
    returnLayout->setSpacing(5);
    // The symbol is as large as the font's ascent, so it scales with the theme's type size.
    returnLayout->addWidget(
        new EditorSymbolView(QStringLiteral("return"), QFontMetricsF(font).ascent(), secondary, m_returnRow),
        0, Qt::AlignVCenter);
    auto* returnText = new QLabel(tr("Press Return to fill details"), m_returnRow);
    returnText->setObjectName(QStringLiteral("smartInputReturnText"));
    returnText->setFont(font);
    setTextColour(returnText, secondary);
    returnLayout->addWidget(returnText, 0, Qt::AlignVCenter);
    returnLayout->addStretch(1);
    layout->addWidget(m_returnRow);

    m_status = new QWidget(this);
    m_status->setObjectName(QStringLiteral("smartInputStatus"));
    auto* column = new QVBoxLayout(m_status);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* statusRow = new QWidget(m_status);
    statusRow->setObjectName(QStringLiteral("smartInputStatusRow"));
    statusRow->setAccessibleName(tr("Filled event details from description. Undo available."));
    auto* row = new QHBoxLayout(statusRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const QFontMetricsF metrics(font);
    m_check = new EditorSymbolView(QStringLiteral("checkmark.circle.fill"), metrics.ascent(),
                                   theme.palette.success, statusRow);
    m_check->setObjectName(QStringLiteral("smartInputStatusCheck"));
    row->addWidget(m_check, 0, Qt::AlignVCenter);
    // The badge's bottom sits one point below the text's first baseline.
    auto* badgeCell = new QWidget(statusRow);
    auto* badgeLayout = new QVBoxLayout(badgeCell);
    m_badge = new IntelligenceBadgeView(kStatusBadgeSize, false, badgeCell);
    m_badge->setObjectName(QStringLiteral("smartInputStatusBadge"));
    // Rounds the wanted bottom edge to a whole point and subtracts the badge's height. With an
    // ascent of 12.4 and a badge 11 high, 13.4 rounds to 13 and the top margin is 2. A badge
    // taller than that edge would give a negative margin, so 0 is the least.
    const int badgeTop = std::max(0, static_cast<int>(std::lround(metrics.ascent() + 1)) - m_badge->height());
    badgeLayout->setContentsMargins(0, badgeTop, 0, 0);
    badgeLayout->addWidget(m_badge);
    badgeLayout->addStretch(1);
    row->addWidget(badgeCell, 0, Qt::AlignTop);
    m_statusText = new EditorShimmerLabel(statusRow);
    m_statusText->setObjectName(QStringLiteral("smartInputStatusText"));
    m_statusText->setFont(font);
    m_statusText->setWordWrap(false);
    setTextColour(m_statusText, secondary);
    row->addWidget(m_statusText, 0, Qt::AlignVCenter);
    row->addStretch(1);
    m_undo = new QPushButton(tr("Undo"), statusRow);
    m_undo->setObjectName(QStringLiteral("smartInputUndo"));
    m_undo->setAccessibleDescription(tr("Restores the values from before the description was applied"));
    m_undo->setFlat(true);
    // In a dialog, push buttons are auto-default and may be clicked by Return. Return in the title
    // field submits the sentence, so it must not trigger Undo.
    m_undo->setAutoDefault(false);
    m_undo->setCursor(Qt::PointingHandCursor);
    m_undo->setFont(font);
    m_undo->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0 2px; background: transparent;"
                       " color: %1; }")
            .arg(theme.palette.accent.name(QColor::HexArgb)));
    connect(m_undo, &QPushButton::clicked, this, &EventEditorSmartInputHint::undoRequested);
    row->addWidget(m_undo, 0, Qt::AlignVCenter);
    column->addWidget(statusRow);
    // The chips live inside the status column, so hiding m_status hides them too.
    m_chips = new EventEditorSmartInputChips(theme, font, m_status);
    connect(m_chips, &EventEditorSmartInputChips::undoRequested, this,
            &EventEditorSmartInputHint::chipUndoRequested);
    column->addWidget(m_chips);
    layout->addWidget(m_status);

    // Comes last because setState() uses the children made above. The default state has smart
    // input off, so the hint starts hidden.
    setState({});
}

void EventEditorSmartInputHint::setState(const EventEditorSmartInputState& state) {
    setVisible(state.smartInputEnabled);
    const bool applied = state.canUndo;
    // Before a sentence is applied the return hint keeps its room while hidden.
    QSizePolicy policy = m_returnRow->sizePolicy();
    // With canUndo and canApply both false, the return row is hidden but its height stays
    // reserved. Once canUndo is true the room is released, so the status takes the row's place and
    // does not sit below a gap.
    policy.setRetainSizeWhenHidden(!applied);
    m_returnRow->setSizePolicy(policy);
    m_returnRow->setVisible(!applied && state.canApply);
    m_status->setVisible(applied);
    // Stops both animations and drops the chips, so no frame timer keeps running behind the hidden
    // status.
    if (!applied) {
        m_statusText->setShimmering(false);
        m_badge->setWorking(false);
        m_chips->setChips({});
        return;
    }
    m_check->setVisible(!state.usesIntelligence);
    // Hides the badge's cell and not just the badge, as an empty cell would still cost the row its
    // spacing. Exactly one of check and badge is shown.
    m_badge->parentWidget()->setVisible(state.usesIntelligence);
    // The badge turns only for the language model, while the text shimmers for either kind of
    // work. With usesIntelligence false and isWorking true, a still check stands beside a
    // shimmering "Filling …".
    m_badge->setWorking(state.usesIntelligence && state.isWorking);
    m_statusText->setText(statusText(state.appliedFields, state.isWorking));
    m_statusText->setShimmering(state.isWorking);
    m_chips->setChips(state.chips);
    // A hidden chip row also gives up the 6 points of column spacing above it.
    m_chips->setVisible(!state.chips.isEmpty());
}

}  // namespace orvu
