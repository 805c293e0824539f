#include "orvu_Calendar/Settings/Focus/FocusSyncSetupDialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/Keychain.h"

namespace orvu {

namespace {

constexpr int kWidth = 440;

QLabel* wrappingText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* secondaryText(const QString& text, QWidget* parent) {
    QLabel* label = wrappingText(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The folder as a person knows it: its last part.
QString folderName(const QString& folder) {
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    return name.isEmpty() ? QDir::cleanPath(folder) : name;
}

}  // namespace

FocusSyncSetupDialog::FocusSyncSetupDialog(Environment environment, QWidget* parent)
    : QDialog(parent),
      m_env(std::move(environment)),
      m_setup(std::make_shared<FocusFolderSetup>(m_env.keychain)) {
    setObjectName(QStringLiteral("focusSyncSetup"));
    setWindowTitle(tr("Set Up Focus Sync"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(kWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    m_pages = new QStackedWidget(this);
    column->addWidget(m_pages);

    // The first page: the folder and how to use it.
    auto* choose = new QWidget(m_pages);
    auto* chooseColumn = new QVBoxLayout(choose);
    chooseColumn->setContentsMargins(0, 0, 0, 0);
    chooseColumn->setSpacing(10);
    auto* title = new QLabel(tr("Sync Focus sessions through a folder"), choose);
    QFont headline = title->font();
    headline.setWeight(QFont::DemiBold);
    headline.setPointSizeF(headline.pointSizeF() + 1);
    title->setFont(headline);
    chooseColumn->addWidget(title);
    chooseColumn->addWidget(secondaryText(
        tr("Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus "
           "sessions there, encrypted with a key only your computers know."),
        choose));
    auto* folderLine = new QHBoxLayout;
    m_folderText = new QLabel(tr("No folder chosen"), choose);
    m_folderText->setTextFormat(Qt::PlainText);
    folderLine->addWidget(m_folderText, 1);
    m_choose = new QPushButton(tr("Choose Folder…"), choose);
    connect(m_choose, &QPushButton::clicked, this, &FocusSyncSetupDialog::chooseFolder);
    folderLine->addWidget(m_choose);
    chooseColumn->addLayout(folderLine);
    m_create = new QRadioButton(tr("Start a new Focus sync in this folder"), choose);
    m_join = new QRadioButton(tr("Join the Focus sync of another computer"), choose);
    m_create->setChecked(true);
    chooseColumn->addWidget(m_create);
    m_startOver = secondaryText(tr("This folder already holds a Focus sync: starting over resets it on every "
                                   "computer."),
                                choose);
    m_startOver->setIndent(24);
    m_startOver->hide();
    chooseColumn->addWidget(m_startOver);
    chooseColumn->addWidget(m_join);
    m_code = new QLineEdit(choose);
    m_code->setPlaceholderText(tr("Setup code"));
    m_code->setAccessibleName(tr("Setup code"));
    chooseColumn->addWidget(m_code);
    m_error = wrappingText(QString(), choose);
    m_error->setObjectName(QStringLiteral("focusSyncSetupError"));
    QPalette warning = m_error->palette();
    warning.setColor(QPalette::WindowText, QColor(0xd9, 0x4f, 0x00));
    m_error->setPalette(warning);
    m_error->hide();
    chooseColumn->addWidget(m_error);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), choose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_continue = new QPushButton(tr("Continue"), choose);
    m_continue->setDefault(true);
    connect(m_continue, &QPushButton::clicked, this, &FocusSyncSetupDialog::submit);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_continue);
    chooseColumn->addStretch(1);
    chooseColumn->addLayout(buttons);
    m_pages->addWidget(choose);

    // The second page: the new sync's setup code, this once.
    auto* created = new QWidget(m_pages);
    auto* createdColumn = new QVBoxLayout(created);
    createdColumn->setContentsMargins(0, 0, 0, 0);
    createdColumn->setSpacing(10);
    auto* createdTitle = new QLabel(tr("Your setup code"), created);
    createdTitle->setFont(headline);
    createdColumn->addWidget(createdTitle);
    createdColumn->addWidget(secondaryText(
        tr("Type this code on each of your other computers to join. It is shown only now: copy it "
           "or write it down before you close this window. A lost code cannot be recovered; the sync "
           "is then started again."),
        created));
    auto* codeLine = new QHBoxLayout;
    m_shownCode = new QLabel(created);
    m_shownCode->setObjectName(QStringLiteral("focusSyncSetupCode"));
    m_shownCode->setTextFormat(Qt::PlainText);
    m_shownCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_shownCode->setAccessibleName(tr("Setup code"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(fixed.pointSizeF() + 1);
    m_shownCode->setFont(fixed);
    codeLine->addWidget(m_shownCode, 1);
    m_copy = new QPushButton(tr("Copy"), created);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_setupCode);
    });
    codeLine->addWidget(m_copy, 0, Qt::AlignTop);
    createdColumn->addLayout(codeLine);
    auto* doneLine = new QHBoxLayout;
    doneLine->addStretch(1);
    m_done = new QPushButton(tr("Done"), created);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    doneLine->addWidget(m_done);
    createdColumn->addStretch(1);
    createdColumn->addLayout(doneLine);
    m_pages->addWidget(created);

    connect(m_create, &QRadioButton::toggled, this, &FocusSyncSetupDialog::refreshControls);
    connect(m_code, &QLineEdit::textChanged, this, [this] {
        m_error->hide();
        refreshControls();
    });
    // The code is forgotten with the sheet.
    connect(this, &QDialog::finished, this, [this] {
        m_shownCode->clear();
        m_setupCode.clear();
    });
    refreshControls();
}

FocusSyncSetupDialog::~FocusSyncSetupDialog() = default;

void FocusSyncSetupDialog::setFolder(const QString& folder) {
    if (folder.isEmpty() || m_busy) return;
    m_folder = folder;
    m_folderText->setText(tr("Folder: %1").arg(folderName(folder)));
    // A folder that already carries a sync is joined; starting over resets it.
    m_folderHasSync = FocusFolderSetup::status(folder, std::nullopt).account.has_value();
    m_create->setText(m_folderHasSync ? tr("Start over in this folder")
                                      : tr("Start a new Focus sync in this folder"));
    m_startOver->setVisible(m_folderHasSync);
    (m_folderHasSync ? m_join : m_create)->setChecked(true);
    m_error->hide();
    refreshControls();
}

void FocusSyncSetupDialog::chooseFolder() {
    const QString chosen = m_env.chooseFolder ? m_env.chooseFolder(this)
                                              : QFileDialog::getExistingDirectory(
                                                    this, tr("Choose the Synced Folder"), QDir::homePath());
    setFolder(chosen);
}

QString FocusSyncSetupDialog::shownSetupCode() const {
    return m_pages->currentIndex() == 1 ? m_setupCode : QString();
}

bool FocusSyncSetupDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) fitHeight();
    return handled;
}

void FocusSyncSetupDialog::fitHeight() {
    QLayout* column = layout();
    if (!column) return;
    column->activate();
    const int needed =
        column->hasHeightForWidth() ? column->totalHeightForWidth(width()) : column->totalSizeHint().height();
    if (minimumHeight() != needed) setMinimumHeight(needed);
    if (height() < needed) resize(width(), needed);
}

void FocusSyncSetupDialog::refreshControls() {
    const bool joining = m_join->isChecked();
    m_code->setVisible(joining);
    m_code->setEnabled(!m_busy);
    m_choose->setEnabled(!m_busy);
    m_create->setEnabled(!m_busy);
    m_join->setEnabled(!m_busy);
    m_continue->setEnabled(!m_busy && !m_folder.isEmpty() &&
                           (!joining || !m_code->text().trimmed().isEmpty()));
}

void FocusSyncSetupDialog::showError(const QString& text) {
    m_error->setText(text);
    m_error->show();
}

void FocusSyncSetupDialog::submit() {
    if (m_busy || m_folder.isEmpty()) return;
    m_error->hide();
    m_busy = true;
    refreshControls();
    if (m_join->isChecked())
        runJoin(this, m_setup, m_folder, m_code->text());
    else
        runCreate(this, m_setup, m_folder);
}

QCoro::Task<void> FocusSyncSetupDialog::runCreate(QPointer<FocusSyncSetupDialog> dialog,
                                                  std::shared_ptr<FocusFolderSetup> setup, QString folder) {
    QCoro::Task<std::optional<FocusFolderSetup::Created>> creating = setup->create(folder);
    const std::optional<FocusFolderSetup::Created> result = co_await creating;
    if (dialog) dialog->created(result);
}

QCoro::Task<void> FocusSyncSetupDialog::runJoin(QPointer<FocusSyncSetupDialog> dialog,
                                                std::shared_ptr<FocusFolderSetup> setup, QString folder,
                                                QString code) {
    QCoro::Task<FocusFolderSetup::JoinResult> joining = setup->join(folder, code);
    const FocusFolderSetup::JoinResult result = co_await joining;
    if (dialog) dialog->joined(result);
}

void FocusSyncSetupDialog::created(const std::optional<FocusFolderSetup::Created>& result) {
    m_busy = false;
    refreshControls();
    if (!result) {
        showError(
            tr("Orvu couldn’t set up Focus sync in this folder. Check that the folder can be "
               "written and that the keyring is unlocked, then try again."));
        return;
    }
    m_env.defaults->set(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey), m_folder);
    m_setupCode = result->setupCode;
    // Two lines of groups, so the whole code shows at the sheet's width.
    QStringList groups = m_setupCode.split(u'-');
    const qsizetype half = (groups.size() + 1) / 2;
    m_shownCode->setText(groups.mid(0, half).join(u'-') + u'\n' + groups.mid(half).join(u'-'));
    m_pages->setCurrentIndex(1);
    m_done->setDefault(true);
    Q_EMIT setUp();
}

void FocusSyncSetupDialog::joined(FocusFolderSetup::JoinResult result) {
    m_busy = false;
    refreshControls();
    switch (result) {
        case FocusFolderSetup::JoinResult::joined:
            m_env.defaults->set(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey), m_folder);
            Q_EMIT setUp();
            accept();
            return;
        case FocusFolderSetup::JoinResult::wrongCode:
            showError(
                tr("This setup code doesn’t fit the Focus sync in this folder. Check the code and "
                   "try again."));
            return;
        case FocusFolderSetup::JoinResult::notSetUp:
            showError(
                tr("This folder holds no Focus sync yet. Start one on another computer, or wait "
                   "until your sync program has brought the folder here."));
            return;
        case FocusFolderSetup::JoinResult::keyringFailed:
            showError(tr("Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again."));
            return;
    }
}

}  // namespace orvu
