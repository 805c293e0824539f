/*
 * Shows the recorder's report in a window and keeps the two in step through signals: a new report
 * refills the text, a renderer change moves the combo box, and a choice in the box goes back to
 * the recorder. Copying and exporting read the text view and not the recorder, so what leaves the
 * window is what the user sees. install() gives the recorder a callback that makes the window when
 * first needed and calls present(), and exportReport() ends in exportTo() once a file is chosen.
 */
#include "orvu_Calendar/Settings/Diagnostics/ResponsivenessReportWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

// qCWarning() calls this function itself, so exportTo() passes its name without parentheses.
const QLoggingCategory& lcReport() {
    return log::category("ResponsivenessReport");
}

// Gives back the source text unchanged when no translation is loaded.
QString uiText(const char* text) {
    return QCoreApplication::translate("ResponsivenessReportWindow", text);
}

constexpr mode_t kExportMode = 0644;  // a document of the user's, like any other they save

}  // namespace

ResponsivenessReportWindow::ResponsivenessReportWindow(ResponsivenessRecorder& recorder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_recorder(recorder) {
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(tr("Orvu — Responsiveness Report"));
    setMinimumSize(620, 400);
    resize(kSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* row = new QHBoxLayout;
    auto* heading = new QLabel(uiText("Responsiveness recording"), this);
    QFont headline = heading->font();
    headline.setBold(true);
    heading->setFont(headline);
    row->addWidget(heading);
    row->addStretch(1);
    auto* rendererLabel = new QLabel(uiText("Week renderer:"), this);
    m_renderer = new QComboBox(this);
    m_renderer->setObjectName(QStringLiteral("weekRenderer"));
    // Each item carries its renderer as an int, so the code below converts through the item data
    // and never relies on the position in the list.
    for (const ResponsivenessRecorder::Renderer renderer : ResponsivenessRecorder::kRenderers)
        m_renderer->addItem(renderer == ResponsivenessRecorder::Renderer::experimental
                                ? uiText("Experimental")
                                : uiText("Standard"),
                            static_cast<int>(renderer));
    rendererLabel->setBuddy(m_renderer);
    row->addWidget(rendererLabel);
    row->addWidget(m_renderer);
    m_copy = new QPushButton(uiText("Copy Report"), this);
    m_export = new QPushButton(uiText("Export…"), this);
    row->addWidget(m_copy);
    row->addWidget(m_export);
    layout->addLayout(row);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("reportText"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines wrap at the width of the view; the scroll bar is always there, so that width, and with
    // it the line breaks, does not jump when a report grows past one page.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    m_text->setFont(mono);
    layout->addWidget(m_text, 1);

    connect(m_copy, &QPushButton::clicked, this, &ResponsivenessReportWindow::copyReport);
    connect(m_export, &QPushButton::clicked, this, &ResponsivenessReportWindow::exportReport);
    connect(&m_recorder, &ResponsivenessRecorder::reportChanged, this, [this] { showReportText(); });
    // findData() gives -1 for a renderer that is not in the list, which leaves the box without a
    // choice; the index test in the handler below keeps that from reaching the recorder.
    const auto showRenderer = [this] {
        m_renderer->setCurrentIndex(m_renderer->findData(static_cast<int>(m_recorder.renderer())));
    };
    // Runs before the box's own signal is connected, so the first selection is not sent back to
    // the recorder.
    showRenderer();
    connect(&m_recorder, &ResponsivenessRecorder::rendererChanged, this, showRenderer);
    // A change made elsewhere also passes through here and sets the renderer the recorder already
    // has. It goes no further, because setCurrentIndex() with the current index emits nothing.
    connect(m_renderer, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        m_recorder.setRenderer(
            static_cast<ResponsivenessRecorder::Renderer>(m_renderer->itemData(index).toInt()));
    });
    showReportText();
}

void ResponsivenessReportWindow::install(ResponsivenessRecorder& recorder) {
    // Owned by the presenter, so the window goes with the recorder's hook.
    auto window = std::make_shared<std::unique_ptr<ResponsivenessReportWindow>>();
    // The shared pointer makes the callback copyable, which a bare unique_ptr would not, and lets
    // its copies share one window. Closing that window only hides it, since it is not set to
    // delete itself, so the next report finds it again.
    recorder.setReportPresenter([&recorder, window] {
        if (!*window) *window = std::make_unique<ResponsivenessReportWindow>(recorder);
        (*window)->present();
    });
}

void ResponsivenessReportWindow::setTheme(const AppTheme& theme) {
    setPalette(themedPalette(palette(), theme, theme.palette.canvas));
    QPalette text = themedPalette(m_text->palette(), theme, theme.palette.canvas);
    // Base is the background of a text view; it takes the canvas colour so that the report does
    // not stand out as a separate box.
    text.setColor(QPalette::Base, theme.palette.canvas);
    m_text->setPalette(text);
}

void ResponsivenessReportWindow::showReportText() {
    // setPlainText() drops the selection and the scroll position, so an unchanged text is left
    // alone.
    if (m_text->toPlainText() != m_recorder.report()) m_text->setPlainText(m_recorder.report());
}

void ResponsivenessReportWindow::present() {
    if (m_recorder.report().isEmpty()) return;
    showReportText();
    show();
    raise();
    activateWindow();
}

void ResponsivenessReportWindow::copyReport() {
    QGuiApplication::clipboard()->setText(m_text->toPlainText());
}

void ResponsivenessReportWindow::exportReport() {
    auto* dialog = new QFileDialog(this, uiText("Export Report"));
    dialog->setObjectName(QStringLiteral("exportDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(uiText("Plain text (*.txt)"));
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setDirectory(QDir::homePath());
    dialog->selectFile(QString::fromLatin1(kSuggestedFileName));
    dialog->setWindowModality(Qt::WindowModal);
    // Emitted only when the user accepts the dialog; cancelling writes nothing.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!path.isEmpty()) exportTo(path);
    });
    // open() returns at once, so the dialog has to live on the heap and delete itself when closed.
    dialog->open();
}

bool ResponsivenessReportWindow::exportTo(const QString& path) {
    try {
        AtomicFile::write(path, m_text->toPlainText().toUtf8(), kExportMode);
        return true;
    } catch (const AtomicFileError& error) {
        qCWarning(lcReport) << "The report could not be exported:" << error.what();
    }
    // Reached only after a failed write. The alert does not block, so the caller gets false while
    // it is still on screen.
    auto* alert = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                  uiText("The report could not be saved"), QMessageBox::Ok, this);
    alert->setInformativeText(
        uiText("Orvu could not write the file. Check that the folder still exists and that "
               "you can save files there, then try again."));
    alert->setObjectName(QStringLiteral("exportFailedAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->open();
    return false;
}

}  // namespace orvu
