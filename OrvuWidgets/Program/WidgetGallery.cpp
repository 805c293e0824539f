/*
 * Shows a preview and an add button for each size a widget kind is offered in. The constructor
 * builds the controls once and records them in m_offers; redraw() then gives each record a scene
 * and a pixmap, and runs again when the styles or the calendar change. It asks the providers anew
 * each time, so the previews show the data of that moment. A click only emits addRequested;
 * placing the widget is left to the receiver.
 */
#include "OrvuWidgets/Program/WidgetGallery.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "OrvuUI/Theme/ThemedPalette.h"
#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Core/FocusProvider.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "OrvuWidgets/Views/WidgetViews.h"

namespace orvu {

WidgetGallery::WidgetGallery(Environment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)) {
    setWindowTitle(tr("Orvu Widgets"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    // The content follows the viewport's width, so the wrapped descriptions fold to fit while the
    // horizontal bar stays off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(18);

    for (WidgetKind kind : WidgetKinds::allCases) {
        auto* name = new QLabel(WidgetKinds::displayName(kind), content);
        QFont bold = name->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        name->setFont(bold);
        column->addWidget(name);
        auto* description = new QLabel(WidgetKinds::description(kind), content);
        description->setWordWrap(true);
        column->addWidget(description);
        auto* row = new QHBoxLayout();
        row->setSpacing(16);
        for (WidgetFamily family : WidgetKinds::families(kind)) {
            auto* cell = new QVBoxLayout();
            auto* preview = new QLabel(content);
            // The size is fixed from the family before there is a pixmap, so a later redraw() does
            // not shift the layout.
            preview->setFixedSize(WidgetFamilies::size(family).toSize());
            preview->setAccessibleName(WidgetKinds::displayName(kind));
            cell->addWidget(preview, 0, Qt::AlignLeft | Qt::AlignTop);
            auto* button = new QPushButton(tr("Add Widget"), content);
            button->setAccessibleDescription(WidgetKinds::displayName(kind) + u' ' +
                                             WidgetFamilies::rawValue(family));
            // Kind and family are captured by value because the loop variables are gone by the
            // time of a click.
            connect(button, &QPushButton::clicked, this,
                    [this, kind, family] { Q_EMIT addRequested(kind, family); });
            cell->addWidget(button, 0, Qt::AlignLeft);
            cell->addStretch();
            row->addLayout(cell);
            // The scene stays null until redraw() fills it. The label and the button belong to the
            // content widget; the record only points to them.
            m_offers.push_back({kind, family, preview, button, nullptr});
        }
        row->addStretch();
        column->addLayout(row);
    }
    column->addStretch();
    scroll->setWidget(content);
    // As wide as the widest row beside the vertical scroll bar.
    const QMargins margins = outer->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll) +
                          2 * style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, scroll);
    // Without a horizontal bar, a narrower window would cut off the end of a row with no way to
    // reach it. For example, content of 1100 with margins of 9 and 9 and 14 for the bar gives
    // 1132, which then also wins over the 980 below.
    setMinimumWidth(content->minimumSizeHint().width() + margins.left() + margins.right() + scrollBar);
    resize(std::max(980, minimumWidth()), 760);

    if (m_environment.styles)
        connect(m_environment.styles, &WidgetStyles::changed, this, &WidgetGallery::redraw);
    redraw();
}

// Gives nullptr for a family the kind is not offered in, as do the two lookups below.
QPushButton* WidgetGallery::addButton(WidgetKind kind, WidgetFamily family) const {
    for (const Offer& offer : m_offers) {
        if (offer.kind == kind && offer.family == family) return offer.button;
    }
    return nullptr;
}

QLabel* WidgetGallery::preview(WidgetKind kind, WidgetFamily family) const {
    for (const Offer& offer : m_offers) {
        if (offer.kind == kind && offer.family == family) return offer.preview;
    }
    return nullptr;
}

const WidgetScene* WidgetGallery::scene(WidgetKind kind, WidgetFamily family) const {
    for (const Offer& offer : m_offers) {
        // The offer holds the scene and the next redraw() replaces it, so the pointer must not be
        // kept across a style or calendar change.
        if (offer.kind == kind && offer.family == family) return offer.scene.get();
    }
    return nullptr;
}

void WidgetGallery::setCalendar(const GregorianCalendar& calendar) {
    m_environment.calendar = calendar;
    redraw();
}

void WidgetGallery::redraw() {
    const double scale = devicePixelRatioF();
    const AgendaProvider::Environment agendaEnvironment{m_environment.clock, m_environment.calendar,
                                                        m_environment.directory};
    // The focus entry is fetched once and shared by every focus offer, while agenda entries are
    // fetched per offer in the loop.
    const FocusProvider focusProvider({m_environment.clock, m_environment.calendar, m_environment.directory});
    // The user's own focus once exported, else the sample figures.
    FocusEntry focus = focusProvider.liveEntry();
    if (!focus.payload) focus = focusProvider.placeholder();
    // The look the app exported (the sample focus keeps the fallback one).
    WidgetAppearanceSnapshot exported = focus.appearance;
    for (Offer& offer : m_offers) {
        WidgetEntry entry;
        if (WidgetKinds::readsFocus(offer.kind)) {
            entry = focus;
        } else {
            // Any kind that neither reads focus nor is monthAgenda is drawn as an agenda, so a new
            // kind would land here as well.
            const auto providerKind = offer.kind == WidgetKind::monthAgenda
                                          ? AgendaProvider::Kind::monthAgenda
                                          : AgendaProvider::Kind::agenda;
            const AgendaProvider provider(providerKind, agendaEnvironment);
            // The user's own days once exported, else the neutral samples,
            // both in the look the app exported.
            const AgendaEntry own = provider.snapshot(AgendaConfiguration{});
            // Each agenda offer overwrites this, so the window takes its colours from the last
            // one; with none, the look of the focus entry stays.
            exported = own.appearance;
            AgendaEntry shown = own;
            if (own.dataState.isMissing()) {
                shown = provider.placeholder();
                // The placeholder comes with an appearance of its own, which would otherwise
                // replace the exported look.
                shown.appearance = own.appearance;
            }
            entry = shown;
        }
        // The style that builds the scene and the renderer that paints it come from one drawing,
        // so they agree in appearance and scale. It is fetched per offer because the sample focus
        // can have another look than the agendas.
        const WidgetStyles::Drawing drawing =
            m_environment.styles->drawing(widgetEntryAppearance(entry), scale);
        WidgetViewContext context;
        context.style = drawing.style;
        context.calendar = m_environment.calendar;
        context.urlScheme = m_environment.urlScheme;
        context.now = m_environment.clock->now();
        auto scene =
            std::make_shared<WidgetScene>(WidgetViews::scene(offer.kind, offer.family, entry, context));
        QImage image = drawing.renderer->image(*scene, scale);
        // Moved only after the image is drawn, since the move leaves the local pointer null.
        offer.scene = std::move(scene);
        offer.preview->setPixmap(QPixmap::fromImage(std::move(image)));
    }
    // The window around the previews in the colours of the theme they draw
    // in, for the desktop's scheme, whatever Qt's own palette says; on the
    // theme's surface, where the previews' canvas stands out as on a desktop.
    const AppTheme theme = m_environment.styles->theme(exported);
    // Starts from the application's palette, not this window's own, so repeated redraws do not
    // build on each other's colours.
    setPalette(themedPalette(QGuiApplication::palette(), theme, theme.palette.surface));
}

}  // namespace orvu
