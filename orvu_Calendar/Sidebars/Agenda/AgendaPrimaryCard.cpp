/*
 * Shows the plan's primary item as a card: header, title, progress bar, detail and overlap line
 * over a painted ground with an accent bar. setModel turns the plan's variant into a few local
 * values and then applies them to child widgets made once in the constructor. The Join button and
 * the event interaction are made when a model first calls for them. Clicks use the copies m_event
 * and m_context, and the look depends on m_theme and m_focusHeader, which applyLook reads.
 * joinMeeting needs no card and also serves the collapsed layout.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaPrimaryCard.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <variant>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventInteraction.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLabel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

constexpr double kCornerRadius = 6;
constexpr double kAccentWidth = 3;
constexpr double kTrackHeight = 4;

}  // namespace

// The 4-point track with its filled share.
class AgendaPrimaryCard::ProgressBar : public QWidget {
public:
    explicit ProgressBar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(static_cast<int>(kTrackHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Expects progress as a share from 0 to 1, since paintEvent multiplies the track's width by
    // it. Equal values return early, so a refresh that changes nothing costs no repaint.
    void set(double progress, const QColor& fill, const QColor& track) {
        if (progress == m_progress && fill == m_fill && track == m_track) return;
        m_progress = progress;
        m_fill = fill;
        m_track = track;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF track(rect());
        const double radius = track.height() / 2;
        painter.setBrush(m_track);
        painter.drawRoundedRect(track, radius, radius);
        // The track is already painted, so at zero it stays bare.
        if (m_progress <= 0) return;
        painter.setBrush(m_fill);
        // A share of 0.25 on a track 200 wide fills 50. The fill has the track's own radius, so
        // the two line up at the left end.
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * m_progress, track.height()),
                                radius, radius);
    }

private:
    double m_progress = 0;
    QColor m_fill;
    QColor m_track;
};

AgendaPrimaryCard::AgendaPrimaryCard(std::shared_ptr<const AgendaServices> services, const AppTheme& theme,
                                     QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_theme(theme) {
    setObjectName(QStringLiteral("agendaPrimaryCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 9, 10, 9);
    column->setSpacing(4);
    m_headerRow = new QWidget(this);
    auto* header = new QHBoxLayout(m_headerRow);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    m_header = new AgendaLabel(m_headerRow);
    // The stretch gives the label the free width, which pushes a Join button added later to the
    // trailing edge.
    header->addWidget(m_header, 1);
    column->addWidget(m_headerRow);
    m_title = new QLabel(this);
    // Titles come from event data, so they are shown as typed and not read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_bar = new ProgressBar(this);
    column->addWidget(m_bar);
    m_detail = new AgendaLabel(this);
    column->addWidget(m_detail);
    m_overlap = new AgendaLabel(this);
    column->addWidget(m_overlap);
    // Styles the labels made above, so it has to come after all of them.
    applyLook();
}

AgendaPrimaryCard::~AgendaPrimaryCard() = default;

void AgendaPrimaryCard::setTheme(const AppTheme& theme) {
    m_theme = theme;
    // The interaction and the Join button hold the theme themselves and may not exist yet.
    if (m_interaction) m_interaction->setTheme(theme);
    if (m_join) m_join->setTheme(theme);
    applyLook();
    update();
}

// Applies what depends on the theme and on the focus header, but no texts. setModel calls it again
// only when the header changes between focus and other, because the moon symbol hangs on that.
void AgendaPrimaryCard::applyLook() {
    const AppTypography& type = m_theme.typography;
    const bool focus = m_focusHeader;
    m_header->setLook(type.font(11, QFont::DemiBold), m_theme.palette.textSecondary);
    m_header->setSymbol(focus ? QStringLiteral("moon.fill") : QString(), focusAccentColor());
    m_title->setFont(type.font(14, QFont::DemiBold));
    m_title->setPalette(themedPalette(m_title->palette(), m_theme, m_theme.palette.canvas));
    // Holds the wrapped title to two lines. It measures the font set above, so the order matters:
    // a line spacing of 17.3 gives 34.6, rounded up to 35.
    m_title->setMaximumHeight(static_cast<int>(std::ceil(QFontMetricsF(m_title->font()).lineSpacing() * 2)));
    m_detail->setLook(type.font(11, QFont::Normal), m_theme.palette.textSecondary);
    m_overlap->setLook(type.font(12, QFont::Normal), SidebarTints::caution(m_theme.scheme));
    m_overlap->setSymbol(QStringLiteral("exclamationmark.triangle.fill"),
                         SidebarTints::caution(m_theme.scheme));
}

void AgendaPrimaryCard::setJoin(const std::optional<QColor>& color) {
    // Kept once made: a refresh shows or hides it; only a new colour makes a new one.
    if (color && (!m_join || color != m_joinColor)) {
        // Deleting the old button also takes it out of the header's layout and drops its
        // connection.
        delete m_join;
        m_join = new SidebarJoinButton(*color, m_theme, m_headerRow);
        m_join->setObjectName(QStringLiteral("agendaCardJoin"));
        static_cast<QHBoxLayout*>(m_headerRow->layout())->addWidget(m_join, 0, Qt::AlignVCenter);
        connect(m_join, &QAbstractButton::clicked, this, [this] {
            // The event is looked up at the click, not captured, so a button kept over several
            // models joins the meeting of the latest one.
            if (m_event && m_services->modelContext)
                joinMeeting(*m_event, m_context, *m_services->modelContext, *m_services);
        });
        // Left as it is when color is empty, so a link that comes back in the same colour finds
        // its button again.
        m_joinColor = color;
    }
    if (m_join) m_join->setVisible(color.has_value());
}

// Works out all values first and touches the widgets afterwards. Fields that a case does not set
// stay empty, and that is what hides their widgets.
void AgendaPrimaryCard::setModel(const AgendaDayModel& model) {
    const AgendaContext& context = model.context;
    const Date now = context.now;
    const AgendaPlan& plan = model.plan;
    m_context = context;
    const CalendarRenderEvent* event = model.primaryEvent();
    // A copy, because event points to data reached through the caller's model, while clicks come
    // after this call.
    m_event = event ? std::optional<CalendarRenderEvent>(*event) : std::nullopt;

    QString header;
    QString title;
    QString detail;
    std::optional<double> progress;
    std::optional<QColor> join;
    bool focus = false;
    // Called for a current or next item only; in the other cases join stays empty and setJoin
    // hides the button. offersJoin must refuse when there is no event, since event is dereferenced
    // right after.
    const auto joinFor = [&](const AgendaSlot& slot) {
        if (AgendaTexts::offersJoin(slot, event != nullptr, now))
            join = conferenceAccentColor(event->conferenceLink.value_or(QString()));
    };
    // The last branch stands for Clear. A new alternative without a branch of its own would land
    // there, and would compile only if it had a matching until.
    std::visit(
        [&](const auto& primary) {
            using Case = std::decay_t<decltype(primary)>;
            if constexpr (std::is_same_v<Case, AgendaPrimary::FocusSession>) {
                focus = true;
                header = AgendaTexts::focusHeader(primary.end, now);
                title = tr("Focus session");
                // Giving progress a value is what makes the bar visible. The next item and a clear
                // day leave it empty.
                progress = AgendaTexts::progress(primary.start, primary.end, now);
                detail = AgendaTexts::focusUntil(primary.end, model.nextSlot(), context);
                m_accent = focusAccentColor();
            } else if constexpr (std::is_same_v<Case, AgendaPrimary::FocusBlock>) {
                focus = true;
                header = AgendaTexts::focusHeader(primary.slot.end, now);
                title = primary.slot.title;
                progress = AgendaTexts::progress(primary.slot.start, primary.slot.end, now);
                detail = AgendaTexts::focusUntil(primary.slot.end, model.nextSlot(), context);
                m_accent = focusAccentColor();
            } else if constexpr (std::is_same_v<Case, AgendaPrimary::Now>) {
                header = AgendaTexts::nowHeader(primary.slot, now);
                title = primary.slot.title;
                progress = AgendaTexts::progress(primary.slot.start, primary.slot.end, now);
                joinFor(primary.slot);
                // The plan can name a slot for which the model has no event; the card then takes
                // the neutral secondary colour.
                m_accent =
                    event ? context.color(event->calendarID, event->colorID) : m_theme.palette.textSecondary;
            } else if constexpr (std::is_same_v<Case, AgendaPrimary::UpNext>) {
                header = AgendaTexts::upNextHeader(primary.slot, now);
                title = primary.slot.title;
                detail = context.timeRange(primary.slot.start, primary.slot.end);
                joinFor(primary.slot);
                m_accent =
                    event ? context.color(event->calendarID, event->colorID) : m_theme.palette.textSecondary;
            } else {
                title = AgendaTexts::clearText(primary.until, context);
                m_accent = m_theme.palette.textSecondary;
            }
        },
        plan.primary.value);

    const bool clear = std::holds_alternative<AgendaPrimary::Clear>(plan.primary.value);
    // applyLook sets the title to 14 points, so it has to run before the title font is chosen
    // below, or a clear day would lose its 13.
    if (focus != m_focusHeader) {
        m_focusHeader = focus;
        applyLook();
    }
    m_headerRow->setVisible(!clear);
    m_header->setText(header);
    // A clear day's one line is 13 points, the other titles 14.
    m_title->setFont(m_theme.typography.font(clear ? 13 : 14, QFont::DemiBold));
    if (m_title->text() != title) m_title->setText(title);
    // A hidden bar counts as 0, so no share from an earlier item lingers.
    m_progress = progress.value_or(0);
    m_bar->setVisible(progress.has_value());
    m_bar->set(m_progress, focus ? focusAccentColor() : m_accent, SidebarTints::strongFill(m_theme));
    m_detail->setVisible(!detail.isEmpty());
    m_detail->setText(detail);
    // The line needs both an item on the card and an earlier item that it overlaps.
    m_overlap->setVisible(!clear && plan.primaryOverlaps.has_value());
    m_overlap->setText(plan.primaryOverlaps ? AgendaTexts::overlapLine(*plan.primaryOverlaps) : QString());
    // Comes after the header row's visibility is set, but does not depend on it: the button is a
    // child of that row and disappears with it on a clear day.
    setJoin(join);

    // One interaction object is kept while there are events and is only given the new one. It goes
    // away with the last event, so a card without an event has nothing to act on.
    if (m_event) {
        if (!m_interaction) m_interaction = new AgendaEventInteraction(this, m_services, m_theme);
        m_interaction->setEvent(*m_event, m_accent, context);
    } else if (m_interaction) {
        delete m_interaction;
        m_interaction = nullptr;
        // Both are properties of the card itself, so they are put back here to leave a card
        // without an event with no effect and the default menu handling.
        setGraphicsEffect(nullptr);
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    setAccessibleName(QStringList{header, title, detail}.join(QStringLiteral(", ")));
    // m_accent may have changed, and the card paints it itself.
    update();
}

QString AgendaPrimaryCard::headerText() const {
    // Visibility is asked relative to the card, so these readers also work while the card is not
    // on screen. A hidden label can still hold text, which is why the text alone would not do.
    return m_headerRow->isVisibleTo(this) ? m_header->text() : QString();
}

QString AgendaPrimaryCard::titleText() const {
    return m_title->text();
}

QString AgendaPrimaryCard::detailText() const {
    return m_detail->isVisibleTo(this) ? m_detail->text() : QString();
}

std::optional<QString> AgendaPrimaryCard::overlapText() const {
    if (!m_overlap->isVisibleTo(this)) return std::nullopt;
    return m_overlap->text();
}

bool AgendaPrimaryCard::showsJoin() const {
    // The button may never have been made; if it was, a hidden header row counts as hidden too.
    return m_join && m_join->isVisibleTo(this);
}

bool AgendaPrimaryCard::showsProgress() const {
    return m_bar->isVisibleTo(this);
}

// Paints only the ground; the texts, bar and button are child widgets and lie on top of it.
void AgendaPrimaryCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(rect());
    QPainterPath shape;
    shape.addRoundedRect(card, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, SidebarTints::faintFill(m_theme));
    // The accent bar: the card's leading 3 points, its corners the card's.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(card.left(), card.top(), kAccentWidth, card.height()), m_accent);
}

// Returns false without opening anything if the event is gone or gives no usable link. Otherwise
// the result is that of openMeetingLink. Both click handlers ignore it, so a failed join stays
// silent.
bool AgendaPrimaryCard::joinMeeting(const CalendarRenderEvent& event, const AgendaContext& context,
                                    ModelContext& modelContext, const AgendaServices& services) {
    // Goes back to the stored event instead of using the link in the render copy, since the event
    // may have changed or been removed after the last model.
    const std::shared_ptr<Event> live = event.resolveModel(modelContext);
    if (!live) return false;
    std::optional<QString> link = live->effectiveConferenceLink();
    // Description and location are searched only when the event has no link of its own. A link
    // that is present but malformed ends in false below, without this search.
    if (!link) link = ConferenceLinkResolver::extract({live->eventDescription(), live->location()});
    if (!link) return false;
    const QUrl url(link->trimmed(), QUrl::StrictMode);
    // Both tests are needed: a bare host and path parses as a valid relative URL, and only its
    // empty scheme gives it away.
    if (!url.isValid() || url.scheme().isEmpty()) return false;
    const QString account = context.accountByCalendar.value(event.calendarID);
    // openMeetingLink opens https and the meeting applications' own links only.
    return openMeetingLink(conferenceOpenURL(url, account, services.hasMeetingApplication),
                           services.openLink);
}

}  // namespace orvu
