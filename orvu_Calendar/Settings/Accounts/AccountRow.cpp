/*
 * Builds and drives one line of the account list, with its picture, name, e-mail and buttons. The
 * service, the removal controller and the granted-scope store hold the lasting state; a change in
 * one of them runs the matching refresh method, which reads that state again and sets the widgets
 * from it. Clicks go the other way, into the service or the controller. The picture is fetched on
 * the first show. That download and the reconnect sign-in are coroutines that may outlive the row,
 * so they hold it through a QPointer and the service through a shared pointer.
 */
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

namespace orvu {

namespace {

QFont sizedFont(const QFont& base, int pointSize, QFont::Weight weight) {
    QFont font = base;
    font.setPointSize(pointSize);
    font.setWeight(weight);
    return font;
}

// The row's small symbols, drawn here so they look the same under every
// icon theme: a pencil, a check mark, a bin and a key.
enum class Glyph { pencil, checkmark, trash, key };

const QColor kSecondaryGlyph(142, 142, 147);
const QColor kDestructive(255, 59, 48);
const QColor kOrange(255, 149, 0);

// The glyphs drawn so far, by glyph and colour: every row shows the same
// few. Emptied as the application ends, while pixmaps can still go.
QHash<QPair<int, QRgb>, QIcon>& drawnGlyphs() {
    static QHash<QPair<int, QRgb>, QIcon> drawn;
    static const bool emptiedAtExit = [] {
        // Registered once, by the initialiser of the second static. Pixmaps need a living
        // application object, so the icons go as it ends, not with the statics destroyed after
        // main() returns.
        qAddPostRoutine([] { drawnGlyphs().clear(); });
        return true;
    }();
    Q_UNUSED(emptiedAtExit);
    return drawn;
}

QIcon glyphIcon(Glyph glyph, const QColor& color) {
    // rgba() includes the alpha, so two colours that differ only in opacity get separate icons.
    const QPair<int, QRgb> key(static_cast<int>(glyph), color.rgba());
    QHash<QPair<int, QRgb>, QIcon>& drawn = drawnGlyphs();
    if (const auto found = drawn.constFind(key); found != drawn.constEnd()) return *found;
    constexpr int kSize = 14;
    QIcon icon;
    // The icon gets a pixmap of 14 pixels square and one of 28 with a device pixel ratio of 2 for
    // dense screens. The ratio is set before the painter opens, so one set of coordinates serves
    // both: x 12 lands on pixel 12 in the first and on 24 in the second.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(kSize * scale, kSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        switch (glyph) {
            case Glyph::pencil:
                painter.drawPolygon(QPolygonF{QPointF(9.5, 2.5), QPointF(11.5, 4.5), QPointF(5, 11),
                                              QPointF(2.5, 11.5), QPointF(3, 9)});
                painter.drawLine(QPointF(8, 4), QPointF(10, 6));
                break;
            case Glyph::checkmark:
                painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPolyline(QPolygonF{QPointF(2.5, 7.5), QPointF(5.5, 10.5), QPointF(11.5, 3.5)});
                break;
            case Glyph::trash:
                painter.drawLine(QPointF(2, 3.5), QPointF(12, 3.5));
                painter.drawPolyline(
                    QPolygonF{QPointF(5.5, 3.5), QPointF(6, 1.8), QPointF(8, 1.8), QPointF(8.5, 3.5)});
                painter.drawPolygon(
                    QPolygonF{QPointF(3.3, 3.5), QPointF(4.2, 12.3), QPointF(9.8, 12.3), QPointF(10.7, 3.5)});
                painter.drawLine(QPointF(5.8, 5.8), QPointF(6, 10.2));
                painter.drawLine(QPointF(8.2, 5.8), QPointF(8, 10.2));
                break;
            case Glyph::key:
                painter.drawEllipse(QPointF(4.5, 7), 2.6, 2.6);
                painter.drawLine(QPointF(7.1, 7), QPointF(12.5, 7));
                painter.drawLine(QPointF(10.5, 7), QPointF(10.5, 9.5));
                painter.drawLine(QPointF(12.5, 7), QPointF(12.5, 9));
                break;
        }
        // The painter must let go of the pixmap before the icon takes it, or it would be copied
        // while still being painted on.
        painter.end();
        icon.addPixmap(pixmap);
    }
    drawn.insert(key, icon);
    return icon;
}

QToolButton* plainButton(Glyph glyph, const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(glyph, color));
    button->setIconSize(QSize(14, 14));
    // Reached with the Tab key only: a click does not take the focus away from, say, the name
    // field.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A one-line label that ends in "…" when the row is too narrow for its text,
// instead of clipping it; text() keeps the whole text.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A width of 0 lets the layout squeeze the label below its text; QLabel's own hint would hold
    // the row at the full text width.
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }

protected:
    // Paints in place of QLabel and cuts the text to the present width at each paint, so a resize
    // needs no code of its own. The colour follows the foreground role, which gives the e-mail
    // line its fainter tone.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.setFont(font());
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

}  // namespace

AccountAvatar::AccountAvatar(Placeholder placeholder, QColor tint, QWidget* parent)
    : QWidget(parent), m_placeholder(placeholder), m_tint(tint) {
    setFixedSize(kDiameter, kDiameter);
}

void AccountAvatar::setImage(std::optional<QImage> image) {
    // A null image counts as no image. Its size is 0 by 0 and paintEvent divides by both sides, so
    // m_image holds either nothing or an image with pixels.
    if (image && image->isNull()) image.reset();
    m_image = std::move(image);
    update();
}

void AccountAvatar::setInitials(const QString& initials) {
    if (m_initials == initials) return;
    m_initials = initials;
    update();
}

QSize AccountAvatar::sizeHint() const {
    return QSize(kDiameter, kDiameter);
}

void AccountAvatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(0, 0, kDiameter, kDiameter);
    if (m_image) {
        // Fill the circle, cropping the longer side around the centre.
        const QSizeF source = m_image->size();
        // The larger ratio makes the picture cover the circle. For 64 by 32 pixels the ratios are
        // 0.5 and 1, so the scale is 1, the target starts at x -16, and 16 units on the left and
        // on the right fall outside the clip.
        const double scale = std::max(circle.width() / source.width(), circle.height() / source.height());
        const QSizeF drawn = source * scale;
        const QRectF target(circle.center().x() - drawn.width() / 2, circle.center().y() - drawn.height() / 2,
                            drawn.width(), drawn.height());
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.setClipPath(clip);
        painter.drawImage(target, *m_image);
        return;
    }
    // Only the disc is faint: the alpha is set on a copy, and the initials or the camera are drawn
    // in the full tint.
    QColor fill = m_tint;
    fill.setAlphaF(0.15f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    painter.setPen(m_tint);
    painter.setBrush(m_tint);
    if (m_placeholder == Placeholder::initials) {
        painter.setFont(sizedFont(font(), 12, QFont::DemiBold));
        painter.drawText(circle, Qt::AlignCenter, m_initials);
        return;
    }
    // A video camera: a rounded body and a lens wedge on its right.
    const QRectF body(8.5, 11.5, 10.5, 9);
    painter.drawRoundedRect(body, 2, 2);
    QPolygonF lens;
    lens << QPointF(19.5, 14.5) << QPointF(24, 12) << QPointF(24, 20) << QPointF(19.5, 17.5);
    painter.drawPolygon(lens);
}

AccountRow::AccountRow(QString email, AuthenticationService& auth, AccountRemovalController& removal,
                       QWidget* parent)
    : AccountRow(std::move(email), auth, removal, Options{}, parent) {}

// Creates and connects the widgets once, then lets the refresh methods fill them. m_email is the
// key under which the service, the store and the controller are asked about the account; the
// address on show comes from currentEmail() and may differ from it.
AccountRow::AccountRow(QString email, AuthenticationService& auth, AccountRemovalController& removal,
                       Options options, QWidget* parent)
    : QWidget(parent),
      m_email(std::move(email)),
      m_auth(auth),
      m_removal(removal),
      m_options(std::move(options)) {
    // The gaps in the options are filled once, here, so the refresh methods can use defaults,
    // scopes and center without checking them.
    if (!m_options.defaults) m_options.defaults = m_auth.defaults();
    if (m_options.requiredScopes.isEmpty()) m_options.requiredScopes = OAuthConfiguration::googleScope();
    if (!m_options.center) m_options.center = &NotificationCenter::defaultCenter();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    m_avatar = new AccountAvatar(AccountAvatar::Placeholder::initials, QColor(0, 122, 255), this);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // The label and the field share one spot in the column and one font; refreshAccount shows one
    // and hides the other, so the name seems to be edited in place.
    m_nameLabel = new ElidingLabel(this);
    m_nameLabel->setFont(sizedFont(font(), 13, QFont::Medium));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setFont(sizedFont(font(), 13, QFont::Medium));
    m_nameEdit->setPlaceholderText(tr("Display name"));
    m_nameEdit->setFrame(false);
    m_nameEdit->hide();
    m_emailLabel = new ElidingLabel(this);
    m_emailLabel->setFont(sizedFont(font(), 11, QFont::Normal));
    m_emailLabel->setTextFormat(Qt::PlainText);
    m_emailLabel->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_nameLabel);
    column->addWidget(m_nameEdit);
    column->addWidget(m_emailLabel);
    row->addLayout(column, 1);

    m_reconnectButton = new QToolButton(this);
    m_reconnectButton->setAutoRaise(true);
    m_reconnectButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_reconnectButton->setText(tr("Reconnect"));
    m_reconnectButton->setIcon(glyphIcon(Glyph::key, kOrange));
    m_reconnectButton->setIconSize(QSize(14, 14));
    m_reconnectButton->setFont(sizedFont(font(), 11, QFont::Normal));
    m_reconnectButton->setToolTip(tr("Grant the new Google permissions this account is missing"));
    QPalette orange = m_reconnectButton->palette();
    orange.setColor(QPalette::ButtonText, kOrange);
    m_reconnectButton->setPalette(orange);
    m_reconnectButton->hide();
    row->addWidget(m_reconnectButton, 0, Qt::AlignVCenter);

    m_renameButton = plainButton(Glyph::pencil, kSecondaryGlyph, this);
    row->addWidget(m_renameButton, 0, Qt::AlignVCenter);

    m_trashButton = plainButton(Glyph::trash, kDestructive, this);
    m_trashButton->setToolTip(tr("Remove account"));
    m_trashButton->setAccessibleName(tr("Remove account"));
    row->addWidget(m_trashButton, 0, Qt::AlignVCenter);

    m_removalProgress = new QProgressBar(this);
    // An equal minimum and maximum turn a QProgressBar into a busy bar without a percentage.
    m_removalProgress->setRange(0, 0);
    m_removalProgress->setTextVisible(false);
    m_removalProgress->setFixedSize(kBusyBarSize);
    m_removalProgress->setAccessibleName(tr("Removing account"));
    m_removalProgress->hide();
    row->addWidget(m_removalProgress, 0, Qt::AlignVCenter);

    connect(m_renameButton, &QToolButton::clicked, this, &AccountRow::toggleRename);
    connect(m_nameEdit, &QLineEdit::returnPressed, this, &AccountRow::commitName);
    m_nameEdit->installEventFilter(this);
    connect(m_reconnectButton, &QToolButton::clicked, this, &AccountRow::startReconnect);
    connect(m_trashButton, &QToolButton::clicked, this, &AccountRow::requestRemoval);
    connect(&m_auth, &AuthenticationService::registryChanged, this, &AccountRow::refreshAccount);
    connect(&m_removal, &AccountRemovalController::removingAccountEmailChanged, this,
            &AccountRow::refreshRemoval);

    // The observer holds the row through a QPointer, so a notification that comes after the row is
    // gone does nothing.
    m_scopesObserver =
        m_options.center->addObserver(QString::fromLatin1(GrantedScopeStore::didChangeNotification),
                                      [self = QPointer<AccountRow>(this)](const Notification&) {
                                          if (self) self->refreshReconnect();
                                      });

    // refreshReconnect is left to the first showEvent: until then the Reconnect button stays
    // hidden, unless a scope change is announced earlier.
    refreshAccount();
    refreshRemoval();
}

AccountRow::~AccountRow() = default;

// Counts in graphemes, so an accented letter or an emoji made of several code units stays whole.
// "Anna Maria Berg" gives "AM", the third word being ignored; an empty text or one of spaces gives
// an empty string.
QString AccountRow::initials(const QString& displayName) {
    // Split at spaces only, as a name is typed.
    const QStringList words = displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString letters;
    if (words.size() >= 2)
        letters = text::leftGraphemes(words.at(0), 1) + text::leftGraphemes(words.at(1), 1);
    else if (words.size() == 1)
        // The word, not the whole text: " mira" gives "MI", not " M".
        letters = text::leftGraphemes(words.at(0), 2);
    return text::uppercased(letters);
}

// Sets the label but leaves the text of the edit field alone, so a registry change that arrives
// while the user types does not overwrite the typing.
void AccountRow::refreshAccount() {
    const QString name = m_auth.displayName(m_email);
    m_nameLabel->setText(name);
    m_emailLabel->setText(m_auth.currentEmail(m_email));
    m_avatar->setInitials(initials(name));
    m_nameLabel->setVisible(!m_editingName);
    m_nameEdit->setVisible(m_editingName);
    m_renameButton->setIcon(glyphIcon(m_editingName ? Glyph::checkmark : Glyph::pencil, kSecondaryGlyph));
    const QString renameHelp = m_editingName ? tr("Save name") : tr("Rename account");
    m_renameButton->setToolTip(renameHelp);
    m_renameButton->setAccessibleName(renameHelp);
}

// Three cases for an ordinary account: with no removal running the bin can be clicked; while
// another account is removed it stays visible but disabled; while this one is removed the busy bar
// takes its place.
void AccountRow::refreshRemoval() {
    const std::optional<QString>& removing = m_removal.removingAccountEmail();
    const bool removingThis = removing && *removing == m_email;
    m_trashButton->setVisible(!removingThis);
    // A demo account is made up: it cannot be signed out.
    m_trashButton->setEnabled(!removing.has_value() && !m_options.demoAccount);
    const QString help = m_options.demoAccount ? tr("Demo accounts can’t be removed") : tr("Remove account");
    m_trashButton->setToolTip(help);
    m_trashButton->setStatusTip(help);
    m_removalProgress->setVisible(removingThis);
}

// Runs on the first show and on each announced scope change, and works out the missing scopes
// anew. Once none is missing the button goes, which is how a successful reconnect gets rid of it.
void AccountRow::refreshReconnect() {
    const GrantedScopeStore store(m_options.defaults, m_options.center);
    // A demo account was granted nothing and needs nothing: it never signs in.
    m_needsReconnect =
        !m_options.demoAccount && !store.missingScopes(m_email, m_options.requiredScopes).isEmpty();
    m_reconnectButton->setVisible(m_needsReconnect);
}

void AccountRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the row becomes visible again; the flag keeps the scope
    // check and the download to the first one.
    if (m_loadStarted) return;
    m_loadStarted = true;
    refreshReconnect();
    loadAvatar();
}

void AccountRow::loadAvatar() {
    // The lambda captures nothing and takes what it needs as parameters. Those are copied into the
    // coroutine's frame, while captures would live in the temporary lambda, which is gone once
    // this statement ends. shared_from_this() requires that the service is owned by a shared
    // pointer.
    [](QPointer<AccountRow> self, std::shared_ptr<AuthenticationService> auth,
       QString email) -> QCoro::Task<void> {
        auto loading = auth->avatarImage(email);
        std::optional<QImage> image = co_await std::move(loading);
        // The row may have been destroyed during the download, or there is no picture; then the
        // initials stay.
        if (!self || !image) co_return;
        self->m_avatar->setImage(std::move(image));
        Q_EMIT self->avatarLoaded();
    }(QPointer<AccountRow>(this), m_auth.shared_from_this(), m_email);
}

void AccountRow::toggleRename() {
    if (m_editingName) {
        commitName();
        return;
    }
    // Filled here because refreshAccount does not touch the field's text. The focus comes last,
    // once refreshAccount has made the field visible.
    m_nameEdit->setText(m_auth.displayName(m_email));
    m_editingName = true;
    refreshAccount();
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

void AccountRow::commitName() {
    // Outside editing the hidden field may hold an old text, which must not be saved.
    if (!m_editingName) return;
    // Cleared before the name is written, so a refresh set off by the write already shows the
    // label again.
    m_editingName = false;
    // A name of nothing but spaces would show a blank row: like an empty
    // one, it brings the e-mail back. Any other name is kept as typed. Only
    // a changed name is written.
    QString typed = m_nameEdit->text();
    if (text::trimmed(typed).isEmpty()) typed.clear();
    const QString shown = typed.isEmpty() ? m_email : typed;
    // Compares what the row would show, with the e-mail standing in for an empty name. Clearing
    // the field of an account already shown by its e-mail writes nothing; if it was shown as
    // "Work", the two differ and the empty name is stored.
    if (shown != m_auth.displayName(m_email)) m_auth.setDisplayName(typed, m_email);
    refreshAccount();
}

void AccountRow::cancelRename() {
    if (!m_editingName) return;
    m_editingName = false;
    refreshAccount();
}

bool AccountRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_nameEdit && event->type() == QEvent::KeyPress && m_editingName &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelRename();
        // True ends the key press here; passed on, Escape would reach the window around the row.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AccountRow::startReconnect() {
    // One sign-in at a time: a second click would only restart the browser step.
    if (m_reconnecting) return;
    m_reconnecting = true;
    m_reconnectButton->setEnabled(false);
    [](QPointer<AccountRow> self, std::shared_ptr<AuthenticationService> auth) -> QCoro::Task<void> {
        try {
            auto signingIn = auth->signIn();
            co_await std::move(signingIn);
        } catch (...) {
            // A cancelled or failed reconnect leaves the button; the sign-in logs its failure.
        }
        // The row may have gone while the browser was open, so it is checked before its members
        // are touched. Success and failure both enable the button again; hiding it is up to
        // refreshReconnect.
        if (!self) co_return;
        self->m_reconnecting = false;
        self->m_reconnectButton->setEnabled(true);
    }(QPointer<AccountRow>(this), m_auth.shared_from_this());
}

// Only asks. Setting the pending e-mail makes the settings page show its confirmation, and the
// removal starts from there. An earlier error is cleared first, so its message does not stand
// beside the new question.
void AccountRow::requestRemoval() {
    if (m_removal.removingAccountEmail()) return;
    m_removal.setErrorMessage(std::nullopt);
    m_removal.setPendingAccountEmail(m_email);
}

}  // namespace orvu
