#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"

namespace orvu {

namespace {

constexpr double kSummarySize = 11;

RightSidebarLayout storedLayout(const UserDefaults* defaults) {
    const QString raw =
        defaults ? defaults->string(QString::fromLatin1(RightSidebarLayout::storageKey)).value_or(QString())
                 : QString();
    return RightSidebarLayout::fromRawValue(raw).value_or(RightSidebarLayout::defaultLayout());
}

}  // namespace

GeneralSettingsTab::GeneralSettingsTab(Environment environment, QWidget* parent)
    : SettingsForm(parent), m_env(std::move(environment)) {
    addRow(new SettingsScrollableHeader(
        tr("General"), tr("How Orvu looks, where it shows in the tray and what the right sidebar holds."),
        QStringLiteral("gear")));

    SettingsSection* sidebar = addSection(tr("Right Sidebar"));
    auto* label = new QWidget;
    auto* lines = new QVBoxLayout(label);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(new QLabel(tr("Widgets")));
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("sidebarSummary"));
    m_summary->setFont(AppTypography::standard().font(kSummarySize, QFont::Normal));
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    lines->addWidget(m_summary);
    m_customize = new QPushButton(tr("Customize…"));
    m_customize->setAccessibleName(tr("Customize Right Sidebar"));
    m_customize->setAutoDefault(false);
    connect(m_customize, &QPushButton::clicked, this, &GeneralSettingsTab::showSidebarSheet);
    sidebar->addRow(label, m_customize);

    if (m_env.defaults)
        connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(RightSidebarLayout::storageKey)) refreshSummary();
        });
    refreshSummary();
}

QString GeneralSettingsTab::sidebarSummary() const {
    QStringList names;
    for (const RightSidebarWidget widget : storedLayout(m_env.defaults.get()).visibleWidgets())
        names.append(rightSidebarWidgetTitle(widget));
    return names.isEmpty() ? tr("None") : names.join(QStringLiteral(" · "));
}

void GeneralSettingsTab::refreshSummary() {
    m_summary->setText(sidebarSummary());
}

void GeneralSettingsTab::showSidebarSheet() {
    if (m_sheet) {
        m_sheet->raise();
        return;
    }
    auto* sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("sidebarSettingsSheet"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setFixedSize(kSidebarSheetSize);
    sheet->setWindowTitle(tr("Right Sidebar"));
    // A window of its own: it takes the settings window's look explicitly.
    sheet->setPalette(window()->palette());
    sheet->setFont(window()->font());
    sheet->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* pane = m_env.makeSidebarPane ? m_env.makeSidebarPane(sheet) : nullptr;
    if (!pane) pane = new SettingsForm(sheet);
    column->addWidget(pane, 1);
    auto* divider = new QFrame(sheet);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette rule = divider->palette();
    QColor line = rule.color(QPalette::WindowText);
    line.setAlphaF(0.15);
    rule.setColor(QPalette::WindowText, line);
    divider->setPalette(rule);
    column->addWidget(divider);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(kSheetInset, kSheetInset, kSheetInset, kSheetInset);
    buttons->addStretch(1);
    auto* done = new QPushButton(tr("Done"), sheet);
    done->setObjectName(QStringLiteral("sidebarSheetDone"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, sheet, &QDialog::accept);
    buttons->addWidget(done);
    column->addLayout(buttons);
    m_sheet = sheet;
    sheet->open();
}

}  // namespace orvu
