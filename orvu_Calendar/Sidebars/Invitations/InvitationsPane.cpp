#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationDateText.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRow.h"
#include "orvu_Calendar/Sidebars/Invitations/RecurringInvitationRow.h"

namespace orvu {

namespace {

QString uiText(const char* text) {
    return QCoreApplication::translate("Invitations", text);
}

constexpr const char* kItemIDProperty = "invitationItemID";
constexpr const char* kKindProperty = "invitationKind";

}  // namespace

InvitationsPane::InvitationsPane(Environment environment, QWidget* parent)
    : QWidget(parent),
      m_env(std::move(environment)),
      m_model(std::make_unique<InvitationsModel>(m_env.model)),
      m_dates(std::make_unique<InvitationDateText>(
          m_env.calendar, m_env.model.defaults ? TimeDisplayModes::current(*m_env.model.defaults)
                                               : TimeDisplayMode::system)) {
    setObjectName(QString::fromLatin1(kObjectName));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 0);
    column->setSpacing(0);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("invitationTabs"));
    m_tabs->addTab(uiText("New"));
    m_tabs->addTab(uiText("Ignored"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    column->addWidget(m_tabs);
    column->addSpacing(4);

    m_stack = new QStackedWidget(this);
    m_new = makePage(QStringLiteral("invitationsNewList"), uiText("No invitations to answer"));
    m_ignoredPage = makePage(QStringLiteral("invitationsIgnoredList"), uiText("No ignored invitations"));
    m_stack->addWidget(m_new.scroll);
    m_stack->addWidget(m_ignoredPage.scroll);
    column->addWidget(m_stack, 1);

    m_showMore = new QPushButton(m_new.body);
    m_showMore->setObjectName(QStringLiteral("invitationsShowMore"));
    m_showMore->setFlat(true);
    m_showMore->setCursor(Qt::PointingHandCursor);
    m_showMore->setVisible(false);
    connect(m_showMore, &QPushButton::clicked, m_model.get(), &InvitationsModel::showMore);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_model->setTab(index == 1 ? InvitationsModel::Tab::ignored : InvitationsModel::Tab::newInvitations);
    });
    connect(m_model.get(), &InvitationsModel::tabChanged, this, [this] {
        const int index = m_model->tab() == InvitationsModel::Tab::ignored ? 1 : 0;
        if (m_tabs->currentIndex() != index) m_tabs->setCurrentIndex(index);
        m_stack->setCurrentIndex(index);
    });
    connect(m_model.get(), &InvitationsModel::listsChanged, this, &InvitationsPane::rebuild);
    connect(m_model.get(), &InvitationsModel::visibleLimitChanged, this, &InvitationsPane::rebuild);
    setTheme(m_theme);
}

InvitationsPane::~InvitationsPane() {
    if (m_detailHost) m_detailHost->closeAs(PopoverCloseReason::program);
}

InvitationsPane::Page InvitationsPane::makePage(const QString& name, const QString& emptyText) {
    Page page;
    page.scroll = new QScrollArea(this);
    page.scroll->setObjectName(name);
    page.scroll->setFrameShape(QFrame::NoFrame);
    page.scroll->setWidgetResizable(true);
    page.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page.body = new QWidget(page.scroll);
    page.layout = new QVBoxLayout(page.body);
    page.layout->setContentsMargins(4, 0, 4, 8);
    page.layout->setSpacing(2);
    page.empty = new QLabel(emptyText, page.body);
    page.empty->setObjectName(name + QStringLiteral("Empty"));
    page.empty->setWordWrap(true);
    page.empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    page.empty->setForegroundRole(QPalette::PlaceholderText);
    page.empty->setContentsMargins(8, 16, 8, 0);
    page.empty->hide();
    page.layout->addWidget(page.empty);
    page.layout->addStretch(1);
    page.scroll->setWidget(page.body);
    return page;
}

void InvitationsPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_model->appear();
}

void InvitationsPane::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_model->disappear();
}

void InvitationsPane::setTheme(const AppTheme& theme) {
    m_theme = theme;
    setPalette(themedPalette(palette(), theme, theme.palette.canvas));
    for (Page* page : {&m_new, &m_ignoredPage}) {
        page->body->setPalette(themedPalette(page->body->palette(), theme, theme.palette.canvas));
        page->scroll->viewport()->setPalette(page->body->palette());
        for (QWidget* row : page->order) {
            if (auto* single = qobject_cast<InvitationRow*>(row)) single->setTheme(theme);
            if (auto* series = qobject_cast<RecurringInvitationRow*>(row)) series->setTheme(theme);
        }
    }
    m_tabs->setFont(theme.typography.font(12, QFont::Medium));
    for (Page* page : {&m_new, &m_ignoredPage})
        page->empty->setFont(theme.typography.font(12, QFont::Normal));
    m_showMore->setFont(theme.typography.font(11, QFont::Medium));
    QPalette more = m_showMore->palette();
    more.setColor(QPalette::ButtonText, theme.palette.textSecondary);
    m_showMore->setPalette(more);
}

QList<QWidget*> InvitationsPane::rows() const {
    return m_model->tab() == InvitationsModel::Tab::ignored ? m_ignoredPage.order : m_new.order;
}

QWidget* InvitationsPane::rowFor(const QString& itemID) const {
    const Page& page = m_model->tab() == InvitationsModel::Tab::ignored ? m_ignoredPage : m_new;
    return page.rows.value(itemID);
}

void InvitationsPane::rebuild() {
    const std::vector<InvitationItem> shown = m_model->visibleUpcoming();
    fill(m_new, shown, false);
    const qsizetype total = static_cast<qsizetype>(m_model->upcoming().size());
    const qsizetype visible = static_cast<qsizetype>(shown.size());
    m_showMore->setVisible(visible < total);
    if (visible < total) {
        m_showMore->setText(uiText("Show more (%1/%2)").arg(visible).arg(total));
        m_new.layout->removeWidget(m_showMore);
        m_new.layout->insertWidget(m_new.layout->count() - 1, m_showMore);
    }
    fill(m_ignoredPage, m_model->ignoredItems(), true);
}

void InvitationsPane::fill(Page& page, const std::vector<InvitationItem>& items, bool ignoredTab) {
    QHash<QString, QWidget*> kept;
    QList<QWidget*> order;
    for (const InvitationItem& item : items) {
        const QString id = item.id();
        const QString kind = ignoredTab || item.kind == InvitationItem::Kind::single
                                 ? QStringLiteral("single")
                                 : QStringLiteral("series");
        QWidget* row = page.rows.take(id);
        if (row && row->property(kKindProperty).toString() != kind) {
            page.layout->removeWidget(row);
            row->hide();
            row->deleteLater();
            row = nullptr;
        }
        if (!row) {
            row = makeRow(item, ignoredTab, page.body);
            row->setProperty(kKindProperty, kind);
        }
        updateRow(row, item, ignoredTab);
        kept.insert(id, row);
        order.append(row);
    }
    for (QWidget* gone : std::as_const(page.rows)) {
        page.layout->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
    }
    for (int index = 0; index < order.size(); ++index) {
        page.layout->removeWidget(order[index]);
        page.layout->insertWidget(index, order[index]);
        order[index]->show();
    }
    page.rows = std::move(kept);
    page.order = std::move(order);
    page.empty->setVisible(page.order.isEmpty() && m_model->loadsApplied() > 0);
}

QWidget* InvitationsPane::makeRow(const InvitationItem& item, bool ignoredTab, QWidget* parent) {
    QWidget* row = nullptr;
    if (ignoredTab || item.kind == InvitationItem::Kind::single) {
        auto* single = new InvitationRow(*m_dates, parent);
        single->setTheme(m_theme);
        row = single;
    } else {
        auto* series = new RecurringInvitationRow(*m_dates, parent);
        series->setTheme(m_theme);
        row = series;
    }
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this, [this, row](const QPoint& position) {
        openMenu(row->property(kItemIDProperty).toString(), row, position);
    });
    return row;
}

void InvitationsPane::updateRow(QWidget* row, const InvitationItem& item, bool ignoredTab) {
    row->setProperty(kItemIDProperty, item.id());
    const QStringList accounts = m_model->accounts();
    InvitationsModel* model = m_model.get();
    if (auto* single = qobject_cast<InvitationRow*>(row)) {
        const std::shared_ptr<Event> event = item.first();
        InvitationRow::Actions actions;
        if (!ignoredTab) {
            actions.onSelect = [this, event] { select(event); };
            actions.onShowDetails = [this, event, row] { showDetails(event, row); };
            actions.onRespond = [model, event](const QString& status) { model->respond(event, status); };
            actions.onIgnore = [model, event] { model->ignore(event); };
        }
        single->setContent(event, m_model->colorFor(event->calendarID()), accounts, std::move(actions));
        return;
    }
    auto* series = qobject_cast<RecurringInvitationRow*>(row);
    const std::vector<std::shared_ptr<Event>> events = item.events;
    RecurringInvitationRow::Actions actions;
    actions.onRespondAll = [model, events](const QString& status) { model->respondAll(events, status); };
    actions.onRespondSingle = [model](const std::shared_ptr<Event>& occurrence, const QString& status) {
        model->respond(occurrence, status);
    };
    actions.onIgnoreAll = [model, events] { model->ignoreAll(events); };
    actions.onIgnoreSingle = [model](const std::shared_ptr<Event>& occurrence) { model->ignore(occurrence); };
    actions.onEventSelect = [this](const std::shared_ptr<Event>& occurrence) { select(occurrence); };
    series->setContent(events, m_model->colorMap(), accounts, std::move(actions));
}

const InvitationItem* InvitationsPane::itemFor(const QString& itemID, bool* ignoredTab) const {
    for (const InvitationItem& item : m_model->upcoming())
        if (item.id() == itemID) {
            *ignoredTab = false;
            return &item;
        }
    for (const InvitationItem& item : m_model->ignoredItems())
        if (item.id() == itemID) {
            *ignoredTab = true;
            return &item;
        }
    return nullptr;
}

QList<InvitationsPane::MenuAction> InvitationsPane::menuActions(const QString& itemID) const {
    bool ignoredTab = false;
    const InvitationItem* item = itemFor(itemID, &ignoredTab);
    if (!item) return {};
    InvitationsModel* model = m_model.get();
    const std::vector<std::shared_ptr<Event>> events = item->events;
    if (ignoredTab) return {{uiText("Unignore"), [model, events] { model->unignore(events); }}};
    if (item->kind == InvitationItem::Kind::recurring)
        return {{uiText("Ignore all"), [model, events] { model->ignoreAll(events); }}};
    return {{uiText("Ignore"), [model, event = events.front()] { model->ignore(event); }}};
}

void InvitationsPane::openMenu(const QString& itemID, QWidget* row, const QPoint& position) {
    const QList<MenuAction> actions = menuActions(itemID);
    if (actions.isEmpty()) return;
    QMenu menu(this);
    for (const MenuAction& action : actions) {
        QAction* entry = menu.addAction(action.title);
        connect(entry, &QAction::triggered, this, action.run);
    }
    menu.exec(row->mapToGlobal(position));
}

void InvitationsPane::select(const std::shared_ptr<Event>& event) {
    if (m_env.onEventSelect) m_env.onEventSelect(event);
}

void InvitationsPane::showDetails(const std::shared_ptr<Event>& event, QWidget* anchor) {
    if (!m_env.makeDetailCard || !event) return;
    if (m_detailHost) m_detailHost->closeAs(PopoverCloseReason::program);
    auto* host = new PopoverHost(m_env.popovers);
    host->setDeleteOnClose(true);
    host->setTheme(m_theme);
    m_detailHost = host;
    const QPointer<PopoverHost> closing(host);
    auto close = [closing] {
        if (closing) closing->closeAs(PopoverCloseReason::program);
    };
    EventPopoverContentInputs inputs;
    inputs.event = event;
    inputs.calendarColor = m_model->colorFor(event->calendarID());
    inputs.onEdit = close;
    inputs.onDelete = close;
    inputs.closer = host->closer();
    QWidget* card = m_env.makeDetailCard(inputs);
    if (!card) {
        delete host;
        return;
    }
    host->setContent(card);
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    host->showFor(anchorRect, PopoverEdge::trailing, anchor->screen());
}

}  // namespace orvu
