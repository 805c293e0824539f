#include "orvu_Calendar/MainWindow/OverlayDialogs.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/GoToDatePanel.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/OverlayCard.h"

namespace orvu {

namespace {

// A see-through layer over the host: dims it, centres one card, and reports
// a click that lands outside the card.
class OverlayLayer : public QWidget {
public:
    OverlayLayer(QWidget* host, QWidget* card, std::function<void()> onBackdropClick)
        : QWidget(host), m_onBackdropClick(std::move(onBackdropClick)) {
        setProperty(ShortcutKeyMonitor::kInWindowSheetProperty, true);
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        card->setParent(this);
        grid->addWidget(card, 0, 0, Qt::AlignCenter);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor backdrop(Qt::black);
        backdrop.setAlphaF(float(OverlayDialogs::kBackdropOpacity));
        painter.fillRect(rect(), backdrop);
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (m_onBackdropClick) m_onBackdropClick();
    }

private:
    std::function<void()> m_onBackdropClick;
};

}  // namespace

OverlayDialogs::OverlayDialogs(QWidget* host, Dependencies dependencies)
    : QObject(host), m_host(host), m_deps(std::move(dependencies)) {
    if (!m_host) throw std::invalid_argument("OverlayDialogs needs a host widget");
    if (!m_deps.model) throw std::invalid_argument("OverlayDialogs needs a model");
    MainWindowModel* model = m_deps.model;

    m_goToDatePanel = new GoToDatePanel(model, m_deps.calendar, m_deps.defaults);
    m_goToDateLayer = new OverlayLayer(host, m_goToDatePanel, [model] { model->setShowGoToDate(false); });

    auto* availability = new OverlayCard();
    m_availabilityCard = availability;
    auto* column = new QVBoxLayout(availability);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_deps.availability.close = [model] { model->setShowAvailabilitySheet(false); };
    m_availabilityLayer =
        new OverlayLayer(host, availability, [model] { model->setShowAvailabilitySheet(false); });

    connect(model, &MainWindowModel::showGoToDateChanged, this, &OverlayDialogs::refresh);
    connect(model, &MainWindowModel::showAvailabilitySheetChanged, this, &OverlayDialogs::refresh);
    if (m_deps.center)
        m_dismissToken = m_deps.center->addObserver(AppCommandNames::dismissOverlay,
                                                    [this](const Notification&) { dismissOne(); });
    host->installEventFilter(this);
    refresh();
}

OverlayDialogs::~OverlayDialogs() = default;

void OverlayDialogs::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_goToDatePanel->setTheme(theme);
    m_availabilityCard->setTheme(theme);
    if (m_availabilitySheet) m_availabilitySheet->setTheme(theme);
}

QPushButton* OverlayDialogs::availabilityCloseButton() const {
    return m_availabilitySheet ? m_availabilitySheet->closeButton() : nullptr;
}

void OverlayDialogs::rebuildAvailabilitySheet() {
    // The old sheet goes with its state; its running tasks hold it weakly.
    delete m_availabilitySheet.data();
    auto* sheet = new AvailabilitySheet(m_deps.availability, m_availabilityCard);
    sheet->setTheme(m_theme);
    m_availabilityCard->layout()->addWidget(sheet);
    m_availabilitySheet = sheet;
}

void OverlayDialogs::dismissOne() {
    MainWindowModel& model = *m_deps.model;
    if (model.showAvailabilitySheet()) {
        model.setShowAvailabilitySheet(false);
    } else if (model.showGoToDate()) {
        model.setShowGoToDate(false);
    }
}

bool OverlayDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        m_goToDateLayer->setGeometry(m_host->rect());
        m_availabilityLayer->setGeometry(m_host->rect());
    }
    return QObject::eventFilter(watched, event);
}

void OverlayDialogs::refresh() {
    const MainWindowModel& model = *m_deps.model;
    for (auto [layer, shown] : {std::pair{m_goToDateLayer, model.showGoToDate()},
                                std::pair{m_availabilityLayer, model.showAvailabilitySheet()}}) {
        if (layer->isHidden() != shown) continue;
        if (layer == m_availabilityLayer && shown) rebuildAvailabilitySheet();
        layer->setGeometry(m_host->rect());
        layer->setVisible(shown);
        if (shown) layer->raise();
    }
    if (model.showGoToDate()) m_goToDatePanel->focusCalendar();
    if (model.showAvailabilitySheet()) {
        m_availabilityLayer->raise();
        if (m_availabilitySheet) m_availabilitySheet->setFocus();
    }
}

}  // namespace orvu
