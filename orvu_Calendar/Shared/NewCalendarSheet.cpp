/*
 * Builds a dialog that gathers a name, an account and a colour and passes them to the host's
 * create function. Edits change the text or a field and end in refresh(), which derives the Create
 * button, the swatches and the error label from that state. submit() stamps a new request ID; the
 * host's answer returns through finish() and a failure text through the notification observer, and
 * both are matched against that ID. refresh() needs its widgets to exist, so the constructor's
 * order matters.
 */
#include "orvu_Calendar/Shared/NewCalendarSheet.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/OrvuCoreResources.h"

namespace orvu {

namespace {

constexpr const char* kEventActionFailed = "app.quillet.orvu.eventActionFailed";
constexpr int kSwatchCell = 36;
constexpr int kSwatchColumns = 8;  // 380 wide less the insets fits eight 36-point cells 10 apart

// Draws one swatch in 36-point coordinates on a 72-pixel pixmap; the ratio of 2 must be set before
// painting starts for the numbers below to be points. The 28-point disc at (4, 4) is centred on
// (18, 18).
QIcon swatchPicture(const QColor& color, bool chosen) {
    QPixmap pixmap(kSwatchCell * 2, kSwatchCell * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(4, 4, 28, 28));
    if (chosen) {
        QPainterPath tick;
        tick.moveTo(13, 18.5);
        tick.lineTo(16.5, 22);
        tick.lineTo(23, 14.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    return QIcon(pixmap);
}

}  // namespace

const QList<GoogleCalendarPaletteColor>& GoogleCalendarPaletteColor::allCases() {
    // A colour's position here is its swatch index and its value in m_colorIndex, and is unrelated
    // to calendarColorID: peacock is at position 6 with ID "14". Reordering the list means
    // changing peacock() too.
    static const QList<GoogleCalendarPaletteColor> colors{
        {"tomato", "#D50000", "3"},   {"flamingo", "#E67C73", "2"},   {"tangerine", "#F4511E", "4"},
        {"banana", "#F6BF26", "12"},  {"sage", "#33B679", "13"},      {"basil", "#0B8043", "8"},
        {"peacock", "#039BE5", "14"}, {"blueberry", "#3F51B5", "16"}, {"lavender", "#7986CB", "17"},
        {"grape", "#8E24AA", "23"},   {"graphite", "#616161", "19"},
    };
    return colors;
}

QString GoogleCalendarPaletteColor::title() const {
    // The eleven names are the event colours' own, translated with them.
    const QString english = name.isEmpty() ? name : name.at(0).toUpper() + name.mid(1);
    // The capitalised English name is the lookup key, so "sage" is looked up as "Sage".
    return OrvuCoreResources::text(english);
}

const GoogleCalendarPaletteColor& GoogleCalendarPaletteColor::peacock() {
    return allCases().at(6);
}

QString eventActionFailureMessage(const QVariantMap* userInfo) {
    if (userInfo) {
        const QVariant message = userInfo->value(QStringLiteral("message"));
        // The type is checked first because toString() would also turn a number into text; a
        // "message" of 404 gives the default text instead.
        if (message.typeId() == QMetaType::QString) {
            const QString trimmed = message.toString().trimmed();
            if (!trimmed.isEmpty()) return trimmed;
        }
    }
    return NewCalendarSheet::tr("Action failed.");
}

NewCalendarSheet::NewCalendarSheet(QStringList accounts, std::optional<QString> openedFor,
                                   std::function<QString(const QString&)> displayName, CreateAction create,
                                   NotificationCenter* center, QWidget* parent)
    : QDialog(parent), m_accounts(std::move(accounts)), m_create(std::move(create)) {
    // An account that is not in the list is ignored in favour of the first one. With no accounts
    // m_account stays empty, which keeps canCreate() false.
    if (openedFor && m_accounts.contains(*openedFor))
        m_account = *openedFor;
    else if (!m_accounts.isEmpty())
        m_account = m_accounts.first();
    m_colorIndex = static_cast<int>(
        GoogleCalendarPaletteColor::allCases().indexOf(GoogleCalendarPaletteColor::peacock()));

    setWindowTitle(tr("New Calendar"));
    setFixedWidth(380);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    // The layout keeps the dialog at its size hint, so the sheet grows and shrinks as the error
    // label shows and hides.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* title = new QLabel(tr("New Calendar"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    column->addWidget(title);

    m_name = new QLineEdit(this);
    m_name->setPlaceholderText(tr("Calendar name"));
    connect(m_name, &QLineEdit::textChanged, this, &NewCalendarSheet::refresh);
    connect(m_name, &QLineEdit::returnPressed, this, &NewCalendarSheet::submit);
    column->addWidget(m_name);

    if (m_accounts.size() >= 2) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("Account"), this));
        m_picker = new QComboBox(this);
        for (const QString& address : m_accounts)
            m_picker->addItem(displayName ? displayName(address) : address, address);
        // Filling the box and selecting the account both change the current index, so they come
        // before the connection: refresh() would otherwise run while m_createButton is still null.
        m_picker->setCurrentIndex(static_cast<int>(m_accounts.indexOf(m_account)));
        connect(m_picker, &QComboBox::currentIndexChanged, this, [this](int index) {
            // The address is read from the item's data because the visible text may be a display
            // name.
            m_account = m_picker->itemData(index).toString();
            refresh();
        });
        row->addWidget(m_picker, 1);
        column->addLayout(row);
    }

    auto* colorSection = new QVBoxLayout;
    colorSection->setSpacing(6);
    auto* caption = new QLabel(tr("Color"), this);
    caption->setForegroundRole(QPalette::PlaceholderText);
    colorSection->addWidget(caption);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const auto& colors = GoogleCalendarPaletteColor::allCases();
    for (int i = 0; i < colors.size(); ++i) {
        auto* swatch = new QToolButton(this);
        swatch->setAutoRaise(true);
        swatch->setCheckable(true);
        swatch->setFixedSize(kSwatchCell, kSwatchCell);
        swatch->setIconSize(QSize(kSwatchCell, kSwatchCell));
        // Clicking a swatch leaves the keyboard focus where it was, for instance in the name
        // field; Tab still reaches it.
        swatch->setFocusPolicy(Qt::TabFocus);
        swatch->setAccessibleName(colors.at(i).title());
        // A click toggles a checkable button by itself, so clicking the chosen swatch would
        // uncheck it; refresh() checks it again and clears the previous one.
        connect(swatch, &QToolButton::clicked, this, [this, i] {
            m_colorIndex = i;
            refresh();
        });
        // Eleven colours fill two rows: index 7 lands in row 0, column 7, and index 8 in row 1,
        // column 0.
        grid->addWidget(swatch, i / kSwatchColumns, i % kSwatchColumns, Qt::AlignCenter);
        m_swatches.append(swatch);
    }
    colorSection->addLayout(grid);
    column->addLayout(colorSection);

    m_error = new QLabel(this);
    // The text can come from a notification, so markup in it is shown literally.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    QPalette red = m_error->palette();
    red.setColor(QPalette::WindowText, QColor(255, 59, 48));
    m_error->setPalette(red);
    m_error->hide();
    column->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_createButton = new QPushButton(tr("Create"), this);
    m_createButton->setDefault(true);
    connect(m_createButton, &QPushButton::clicked, this, &NewCalendarSheet::submit);
    buttons->addWidget(m_createButton);
    column->addLayout(buttons);

    m_failureToken =
        center->addObserver(QString::fromLatin1(kEventActionFailed), [this](const Notification& note) {
            // Without the empty check, a notification lacking a "requestID" would match before the
            // first submit, since both strings would be empty.
            if (m_requestID.isEmpty() ||
                note.userInfo.value(QStringLiteral("requestID")).toString() != m_requestID)
                return;
            // Only the text is stored here; Create stays disabled until finish() runs. The ID
            // outlives finish(), so a matching announcement that comes after it still replaces the
            // default text.
            m_errorMessage = eventActionFailureMessage(&note.userInfo);
            refresh();
        });

    m_name->setFocus();
    refresh();
}

QString NewCalendarSheet::chosenColorName() const {
    return GoogleCalendarPaletteColor::allCases().at(m_colorIndex).name;
}

bool NewCalendarSheet::canCreate() const {
    return !m_name->text().trimmed().isEmpty() && !m_account.isEmpty() && !m_isCreating;
}

void NewCalendarSheet::submit() {
    // Return in the name field can arrive twice, through returnPressed and through the dialog's
    // default button; while the first creation is under way the second stops here.
    if (!canCreate()) return;
    m_errorMessage.reset();
    // The flag and the ID are set before the host is called, because it may answer from inside
    // m_create().
    m_isCreating = true;
    m_requestID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    refresh();
    const NewCalendarRequest request{m_requestID, m_name->text().trimmed(),
                                     GoogleCalendarPaletteColor::allCases().at(m_colorIndex).calendarColorID,
                                     m_account};
    // The sheet may be destroyed before the host answers; the callback then finds a null pointer
    // and does nothing.
    QPointer<NewCalendarSheet> self(this);
    m_create(request, [self, requestID = request.requestID](bool created) {
        if (self) self->finish(requestID, created);
    });
}

void NewCalendarSheet::finish(const QString& requestID, bool created) {
    // An answer carrying an earlier submit's ID must not end the current creation.
    if (requestID != m_requestID) return;
    if (created) {
        // m_isCreating stays true on success, so the accepted sheet cannot submit again.
        accept();
        return;
    }
    m_isCreating = false;
    // A text already announced for this request is kept; the default fills in only when there is
    // none.
    if (!m_errorMessage) m_errorMessage = eventActionFailureMessage(nullptr);
    refresh();
}

void NewCalendarSheet::refresh() {
    m_createButton->setEnabled(canCreate());
    const auto& colors = GoogleCalendarPaletteColor::allCases();
    for (int i = 0; i < m_swatches.size(); ++i) {
        const bool chosen = i == m_colorIndex;
        // setChecked() does not emit clicked, so this does not call back into refresh().
        m_swatches.at(i)->setChecked(chosen);
        m_swatches.at(i)->setIcon(
            swatchPicture(colorFromHex(colors.at(i).hex).value_or(standardBlue()), chosen));
    }
    m_error->setVisible(m_errorMessage.has_value());
    m_error->setText(m_errorMessage.value_or(QString()));
}

}  // namespace orvu
