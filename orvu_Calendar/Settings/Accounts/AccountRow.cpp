#include "orvu_Calendar/Settings/Accounts/AccountRow.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>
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

QToolButton* plainButton(const QString& iconName, QStyle::StandardPixmap fallback, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(iconName, parent->style()->standardIcon(fallback)));
    button->setIconSize(QSize(14, 14));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

AccountAvatar::AccountAvatar(Placeholder placeholder, QColor tint, QWidget* parent)
    : QWidget(parent), m_placeholder(placeholder), m_tint(tint) {
    setFixedSize(kDiameter, kDiameter);
}

void AccountAvatar::setImage(std::optional<QImage> image) {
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

AccountRow::AccountRow(QString email, AuthenticationService& auth, AccountRemovalController& removal,
                       Options options, QWidget* parent)
    : QWidget(parent),
      m_email(std::move(email)),
      m_auth(auth),
      m_removal(removal),
      m_options(std::move(options)) {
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
    m_nameLabel = new QLabel(this);
    m_nameLabel->setFont(sizedFont(font(), 13, QFont::Medium));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setFont(sizedFont(font(), 13, QFont::Medium));
    m_nameEdit->setPlaceholderText(tr("Display name"));
    m_nameEdit->setFrame(false);
    m_nameEdit->hide();
    m_emailLabel = new QLabel(this);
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
    m_reconnectButton->setIcon(
        QIcon::fromTheme(QStringLiteral("dialog-password"), style()->standardIcon(QStyle::SP_BrowserReload)));
    m_reconnectButton->setIconSize(QSize(14, 14));
    m_reconnectButton->setFont(sizedFont(font(), 11, QFont::Normal));
    m_reconnectButton->setToolTip(tr("Grant the new Google permissions this account is missing"));
    QPalette orange = m_reconnectButton->palette();
    orange.setColor(QPalette::ButtonText, QColor(255, 149, 0));
    m_reconnectButton->setPalette(orange);
    m_reconnectButton->hide();
    row->addWidget(m_reconnectButton, 0, Qt::AlignVCenter);

    m_renameButton = plainButton(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView, this);
    row->addWidget(m_renameButton, 0, Qt::AlignVCenter);

    m_trashButton = plainButton(QStringLiteral("edit-delete"), QStyle::SP_TrashIcon, this);
    m_trashButton->setToolTip(tr("Remove account"));
    m_trashButton->setAccessibleName(tr("Remove account"));
    row->addWidget(m_trashButton, 0, Qt::AlignVCenter);

    m_removalProgress = new QProgressBar(this);
    m_removalProgress->setRange(0, 0);
    m_removalProgress->setTextVisible(false);
    m_removalProgress->setFixedSize(16, 16);
    m_removalProgress->setAccessibleName(tr("Removing account"));
    m_removalProgress->hide();
    row->addWidget(m_removalProgress, 0, Qt::AlignVCenter);

    connect(m_renameButton, &QToolButton::clicked, this, &AccountRow::toggleRename);
    connect(m_nameEdit, &QLineEdit::returnPressed, this, &AccountRow::commitName);
    connect(m_reconnectButton, &QToolButton::clicked, this, &AccountRow::startReconnect);
    connect(m_trashButton, &QToolButton::clicked, this, &AccountRow::requestRemoval);
    connect(&m_auth, &AuthenticationService::registryChanged, this, &AccountRow::refreshAccount);
    connect(&m_removal, &AccountRemovalController::removingAccountEmailChanged, this,
            &AccountRow::refreshRemoval);

    m_scopesObserver =
        m_options.center->addObserver(QString::fromLatin1(GrantedScopeStore::didChangeNotification),
                                      [self = QPointer<AccountRow>(this)](const Notification&) {
                                          if (self) self->refreshReconnect();
                                      });

    refreshAccount();
    refreshRemoval();
}

AccountRow::~AccountRow() = default;

QString AccountRow::initials(const QString& displayName) {
    // Split at spaces only, as a name is typed.
    const QStringList words = displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString letters;
    if (words.size() >= 2)
        letters = text::leftGraphemes(words.at(0), 1) + text::leftGraphemes(words.at(1), 1);
    else
        letters = text::leftGraphemes(displayName, 2);
    return text::uppercased(letters);
}

void AccountRow::refreshAccount() {
    const QString name = m_auth.displayName(m_email);
    m_nameLabel->setText(name);
    m_emailLabel->setText(m_auth.currentEmail(m_email));
    m_avatar->setInitials(initials(name));
    m_nameLabel->setVisible(!m_editingName);
    m_nameEdit->setVisible(m_editingName);
    m_renameButton->setIcon(m_editingName
                                ? QIcon::fromTheme(QStringLiteral("dialog-ok-apply"),
                                                   style()->standardIcon(QStyle::SP_DialogApplyButton))
                                : QIcon::fromTheme(QStringLiteral("document-edit"),
                                                   style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    const QString renameHelp = m_editingName ? tr("Save name") : tr("Rename account");
    m_renameButton->setToolTip(renameHelp);
    m_renameButton->setAccessibleName(renameHelp);
}

void AccountRow::refreshRemoval() {
    const std::optional<QString>& removing = m_removal.removingAccountEmail();
    const bool removingThis = removing && *removing == m_email;
    m_trashButton->setVisible(!removingThis);
    m_trashButton->setEnabled(!removing.has_value());
    m_removalProgress->setVisible(removingThis);
}

void AccountRow::refreshReconnect() {
    const GrantedScopeStore store(m_options.defaults, m_options.center);
    m_needsReconnect = !store.missingScopes(m_email, m_options.requiredScopes).isEmpty();
    m_reconnectButton->setVisible(m_needsReconnect);
}

void AccountRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_loadStarted) return;
    m_loadStarted = true;
    refreshReconnect();
    loadAvatar();
}

void AccountRow::loadAvatar() {
    [](QPointer<AccountRow> self, std::shared_ptr<AuthenticationService> auth,
       QString email) -> QCoro::Task<void> {
        auto loading = auth->avatarImage(email);
        std::optional<QImage> image = co_await std::move(loading);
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
    m_nameEdit->setText(m_auth.displayName(m_email));
    m_editingName = true;
    refreshAccount();
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

void AccountRow::commitName() {
    if (!m_editingName) return;
    m_editingName = false;
    const QString typed = m_nameEdit->text();
    // An empty name shows the e-mail again; only a changed name is written.
    const QString shown = typed.isEmpty() ? m_email : typed;
    if (shown != m_auth.displayName(m_email)) m_auth.setDisplayName(typed, m_email);
    refreshAccount();
}

void AccountRow::startReconnect() {
    [](std::shared_ptr<AuthenticationService> auth) -> QCoro::Task<void> {
        try {
            auto signingIn = auth->signIn();
            co_await std::move(signingIn);
        } catch (...) {
            // A cancelled or failed reconnect leaves the button; the sign-in logs its failure.
        }
    }(m_auth.shared_from_this());
}

void AccountRow::requestRemoval() {
    if (m_removal.removingAccountEmail()) return;
    m_removal.setErrorMessage(std::nullopt);
    m_removal.setPendingAccountEmail(m_email);
}

}  // namespace orvu
