#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsView.h"

#include <QtCore/QEvent>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "OrvuSync/SyncDiagnosticsReport.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsTableModel.h"

namespace orvu {

namespace {

// The calendar's name over its account in a smaller, secondary line; both cut to one line.
class CalendarCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        base.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &base, painter, option.widget);
        const QRect area = option.rect.adjusted(4, 2, -4, -2);
        const QFontMetrics nameMetrics(option.font);
        QFont small = option.font;
        small.setPointSizeF(10);
        const QFontMetrics smallMetrics(small);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Text));
        painter->setFont(option.font);
        const QRect nameRect(area.left(), area.top(), area.width(), nameMetrics.height());
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          nameMetrics.elidedText(index.data().toString(), Qt::ElideRight, area.width()));
        painter->setFont(small);
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        const QRect accountRect(area.left(), nameRect.bottom() + 1, area.width(), smallMetrics.height());
        painter->drawText(
            accountRect, Qt::AlignLeft | Qt::AlignVCenter,
            smallMetrics.elidedText(index.data(SyncDiagnosticsTableModel::kAccountRole).toString(),
                                    Qt::ElideRight, area.width()));
        painter->restore();
    }
};

}  // namespace

SyncDiagnosticsView::SyncDiagnosticsView(Environment environment, QWidget* parent)
    : QDialog(parent), m_environment(std::move(environment)) {
    setObjectName(QStringLiteral("syncDiagnostics"));
    setWindowTitle(tr("Sync Diagnostics"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(kSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(tr("Sync Diagnostics"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(16);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    m_spinner = new QProgressBar(this);
    m_spinner->setObjectName(QStringLiteral("loadingIndicator"));
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(40, 10);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_spinner);
    layout->addLayout(header);

    const auto divider = [this] {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    layout->addWidget(divider());

    m_model = new SyncDiagnosticsTableModel(m_environment.now, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("diagnosticsTable"));
    m_table->setModel(m_model);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing to pick in it: no row takes the focus or shows a current cell.
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(false);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 2 + 6);
    m_table->setItemDelegateForColumn(SyncDiagnosticsTableModel::calendar, new CalendarCellDelegate(m_table));
    QHeaderView* columns = m_table->horizontalHeader();
    const std::pair<int, int> fixed[] = {{SyncDiagnosticsTableModel::sync, 44},
                                         {SyncDiagnosticsTableModel::access, 80},
                                         {SyncDiagnosticsTableModel::events, 60},
                                         {SyncDiagnosticsTableModel::cursor, 52}};
    for (const auto& [column, width] : fixed) {
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        columns->resizeSection(column, width);
    }
    for (const int column :
         {int(SyncDiagnosticsTableModel::calendar), int(SyncDiagnosticsTableModel::lastSync),
          int(SyncDiagnosticsTableModel::thisRun)})
        columns->setSectionResizeMode(column, QHeaderView::Stretch);
    columns->setSectionsClickable(false);
    m_model->setSecondaryColor(palette().color(QPalette::PlaceholderText));

    m_empty = new QLabel(tr("No calendars are stored on this computer."), this);
    m_empty->setObjectName(QStringLiteral("emptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    m_content = new QStackedWidget(this);
    m_content->addWidget(m_table);
    m_content->addWidget(m_empty);
    layout->addWidget(m_content, 1);
    layout->addWidget(divider());

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("copyReport"));
    m_copy->setAutoDefault(false);
    m_refresh = new QPushButton(tr("Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("refresh"));
    m_refresh->setAutoDefault(false);
    m_done = new QPushButton(tr("Done"), this);
    m_done->setObjectName(QStringLiteral("done"));
    m_done->setDefault(true);
    footer->addWidget(m_copy);
    footer->addWidget(m_refresh);
    footer->addStretch(1);
    footer->addWidget(m_done);
    layout->addLayout(footer);

    connect(m_copy, &QPushButton::clicked, this, &SyncDiagnosticsView::copyReport);
    connect(m_refresh, &QPushButton::clicked, this, &SyncDiagnosticsView::load);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // Opened: loading (the first load starts when the dialog is first
    // shown), with the table shown empty.
    m_loading = 1;
    refreshState();
}

SyncDiagnosticsView::~SyncDiagnosticsView() = default;

const QList<SyncDiagnosticsRow>& SyncDiagnosticsView::rows() const {
    return m_model->rows();
}

void SyncDiagnosticsView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_model->setSecondaryColor(palette().color(QPalette::PlaceholderText));
}

void SyncDiagnosticsView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_firstLoadPending) load();
}

void SyncDiagnosticsView::load() {
    if (m_firstLoadPending)
        m_firstLoadPending = false;
    else
        ++m_loading;
    m_didCopy = false;
    refreshState();
    runLoad(QPointer<SyncDiagnosticsView>(this), m_environment.loadRows);
}

QCoro::Task<void> SyncDiagnosticsView::runLoad(
    QPointer<SyncDiagnosticsView> self, std::function<QCoro::Task<QList<SyncDiagnosticsRow>>()> loadRows) {
    QList<SyncDiagnosticsRow> rows;
    if (loadRows) rows = co_await loadRows();
    // The dialog went away meanwhile: the rows have nowhere to go.
    if (!self) co_return;
    self->m_model->setRows(std::move(rows));
    --self->m_loading;
    self->refreshState();
    Q_EMIT self->loaded();
}

void SyncDiagnosticsView::copyReport() {
    if (rows().isEmpty()) return;
    const Date now = m_environment.now();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(SyncDiagnosticsReport::text(rows(), now));
    m_didCopy = true;
    refreshState();
}

void SyncDiagnosticsView::refreshState() {
    m_spinner->setVisible(isLoading());
    const bool hasRows = !rows().isEmpty();
    m_content->setCurrentWidget(hasRows || isLoading() ? static_cast<QWidget*>(m_table) : m_empty);
    m_copy->setText(m_didCopy ? tr("Copied") : tr("Copy Report"));
    m_copy->setEnabled(hasRows);
}

}  // namespace orvu
