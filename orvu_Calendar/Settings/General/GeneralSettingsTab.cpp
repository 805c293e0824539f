/*
 * Builds the General settings pane and keeps its controls in step with a settings model. The
 * constructor lays out the sections once. From then on a click goes to a setter on m_model, and
 * the model's changed signal leads to refresh(), which writes the model's state back into the
 * controls. The sidebar summary takes another path: it is read straight from the user defaults and
 * renewed when the layout's key changes there. Icon previews pass through a cache shared by the
 * panes of the process. refresh() does nothing until m_built is set, because it touches widgets
 * from all the build steps.
 */
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"

#include <QtCore/QHash>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Settings/General/AppIconOptionButton.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Shared/SegmentedControl.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SymbolLabel.h"

namespace orvu {

namespace {

constexpr double kSmallTextSize = 11;
constexpr std::array<AppIconStyle, 2> kIconStyles = {AppIconStyle::modern, AppIconStyle::classic};

// The process renderer's icon previews drawn so far, scaled to the options'
// size: every later opening of the pane takes them from here. Main thread
// only; emptied as a whole before it would hold more than 16.
struct PreviewKey {
    // Whatever changes the drawn picture has to be part of the key, or a stale image would be
    // handed out. The day counts even while showsDate is false, so a new day leads to new entries
    // in both cases.
    int style;
    bool showsDate;
    bool dark;
    qint64 day;
    int pixels;
    bool operator==(const PreviewKey&) const = default;
    friend size_t qHash(const PreviewKey& key, size_t seed = 0) {
        // The defaulted comparison takes in a newly added field by itself, but this list does not.
        // A field left out here still gives right lookups, at the price of more collisions.
        return qHashMulti(seed, key.style, key.showsDate, key.dark, key.day, key.pixels);
    }
};
// One refresh asks for two styles in two schemes, so four entries for a given day, size and date
// setting. Sixteen therefore hold four such sets, for example date on and off at two screen
// scales.
constexpr qsizetype kPreviewCacheCapacity = 16;

// The hash is made on first use and handed out by reference, so callers change the one shared
// copy. It has no lock.
QHash<PreviewKey, QImage>& previewCache() {
    static QHash<PreviewKey, QImage> cache;
    return cache;
}

// Null defaults, a missing key and a raw value that fromRawValue turns down all end in the default
// layout, so callers get a usable layout without checking.
RightSidebarLayout storedLayout(const UserDefaults* defaults) {
    const QString raw =
        defaults ? defaults->string(QString::fromLatin1(RightSidebarLayout::storageKey)).value_or(QString())
                 : QString();
    return RightSidebarLayout::fromRawValue(raw).value_or(RightSidebarLayout::defaultLayout());
}

QFont smallFont() {
    return AppTypography::standard().font(kSmallTextSize, QFont::Normal);
}

// The check box has no text of its own, since the row shows the title beside it. The accessible
// name is what tells a screen reader which switch this is.
QCheckBox* switchNamed(const QString& title, QWidget* parent) {
    auto* toggle = new QCheckBox(parent);
    toggle->setAccessibleName(title);
    return toggle;
}

// A segmented control of `titles`; `segments` gets its segments in order.
QWidget* segmentedControl(const QStringList& titles, QWidget* parent,
                          std::vector<QAbstractButton*>& segments) {
    auto* control = new SegmentedControl(titles, parent);
    // Segments are appended, so position i in the vector matches title i only if the vector comes
    // in empty, as it does from both callers.
    for (int index = 0; index < control->count(); ++index) segments.push_back(control->segment(index));
    return control;
}

// Shows the segment at `chosen` of `segments` (one control's) as the choice,
// without a click.
template <typename Segments>
void showChoice(const Segments& segments, std::size_t chosen) {
    // The control is found through the first segment's parent, so the segments must stay direct
    // children of their SegmentedControl; otherwise nothing is selected. An index past the end
    // becomes -1: with three segments, 2 picks the last and 3 gives -1.
    if (segments.empty() || !segments[0]) return;
    if (auto* control = qobject_cast<SegmentedControl*>(segments[0]->parentWidget()))
        control->setCurrentIndex(chosen < segments.size() ? static_cast<int>(chosen) : -1);
}

}  // namespace

// The order matters here. The defaults and the model must exist before the build steps, which
// query the model, and the sections appear in the order in which they are added.
GeneralSettingsTab::GeneralSettingsTab(Environment environment, QWidget* parent)
    : SettingsForm(parent), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("generalSettingsTab"));
    // With a store in memory standing in for a missing one, the model, the advanced section and
    // the connection below can use the defaults without a null check. It has to be set before
    // m_env is passed to the model.
    if (!m_env.defaults) m_env.defaults = UserDefaults::inMemory();
    m_model = new GeneralSettingsModel(m_env, this);

    addRow(new SettingsScrollableHeader(
        tr("General"), tr("Choose how Orvu looks and appears in the tray and on its app icon."),
        QStringLiteral("gear"), document()));

    buildAppearance();

    SettingsSection* sidebar = addSection(tr("Right Sidebar"));
    // Every widget is made in the document it stays in, so it takes the
    // form's font and palette once.
    auto* label = new QWidget(document());
    auto* lines = new QVBoxLayout(label);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(new QLabel(tr("Widgets"), label));
    m_summary = new QLabel(label);
    m_summary->setObjectName(QStringLiteral("sidebarSummary"));
    m_summary->setFont(smallFont());
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    lines->addWidget(m_summary);
    m_customize = new QPushButton(tr("Customize…"), document());
    m_customize->setAccessibleName(tr("Customize Right Sidebar"));
    // In a dialog, Qt lets an auto-default button react to Enter. Turning that off keeps Enter in
    // another control from opening the sheet.
    m_customize->setAutoDefault(false);
    connect(m_customize, &QPushButton::clicked, this, &GeneralSettingsTab::showSidebarSheet);
    sidebar->addRow(label, m_customize);

    buildTray();
    buildAdvanced();

    // This also catches changes made in the open sidebar sheet, as long as they are written to the
    // same defaults object, so the summary follows while the sheet is still up.
    connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(RightSidebarLayout::storageKey)) refreshSummary();
    });
    connect(m_model, &GeneralSettingsModel::changed, this, &GeneralSettingsTab::refresh);
    // refresh() leaves the summary alone, so it needs its own first fill.
    refreshSummary();
    // Must come after the last build step and before the call below, which would otherwise return
    // at once and leave the controls unfilled.
    m_built = true;
    refresh();
}

GeneralSettingsTab::~GeneralSettingsTab() = default;

// The connections here use clicked and activated, which Qt emits for user actions and not for
// setChecked or setCurrentIndex. That lets refresh() write to the controls without sending the
// values back to the model.
void GeneralSettingsTab::buildAppearance() {
    m_appearanceSection = addSection(tr("Appearance"));
    QWidget* host = document();

    std::vector<QAbstractButton*> modes;
    QStringList modeTitles;
    for (const AppearanceMode mode : AppearanceModes::allCases)
        modeTitles.append(AppearanceModes::displayName(mode));
    QWidget* modeControl = segmentedControl(modeTitles, host, modes);
    // Titles, segments and m_appearance share the order of AppearanceModes::allCases. The setter
    // bound here, refresh() and appearanceSegment() all match by that index, so a reordering has
    // to happen in allCases and not in one of the lists.
    for (size_t i = 0; i < modes.size(); ++i) {
        m_appearance[i] = modes[i];
        connect(modes[i], &QAbstractButton::clicked, this,
                [this, mode = AppearanceModes::allCases[i]] { m_model->setAppearanceMode(mode); });
    }
    modeControl->setAccessibleName(tr("Appearance"));
    m_appearanceSection->addRow(tr("Appearance"), modeControl);

    m_theme = new QComboBox(host);
    m_theme->setAccessibleName(tr("Theme"));
    // The item's data holds the theme's raw value, so the choice does not depend on the row
    // number, which can shift when refresh() rebuilds the list. Data that maps to no theme is
    // ignored.
    connect(m_theme, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<AppThemeID> theme =
                AppThemeIDs::fromRawValue(m_theme->itemData(index).toString()))
            m_model->setThemeID(*theme);
    });
    m_appearanceSection->addRow(tr("Theme"), m_theme);

    std::vector<QAbstractButton*> sizes;
    QStringList sizeTitles;
    for (const AppTextScale scale : AppTextScales::allCases)
        sizeTitles.append(AppTextScales::displayName(scale));
    QWidget* sizeControl = segmentedControl(sizeTitles, host, sizes);
    // The same index rule as for the appearance modes: segment i stands for
    // AppTextScales::allCases[i], here, in refresh() and in textSizeSegment().
    for (size_t i = 0; i < sizes.size(); ++i) {
        m_textSizes[i] = sizes[i];
        connect(sizes[i], &QAbstractButton::clicked, this,
                [this, scale = AppTextScales::allCases[i]] { m_model->setTextScale(scale); });
    }
    sizeControl->setAccessibleName(tr("Text Size"));
    m_appearanceSection->addRow(tr("Text Size"), sizeControl);

    m_iconLabel = new SettingsLabel(tr("Icon"), iconHelp(), host);
    auto* options = new QWidget(host);
    auto* line = new QHBoxLayout(options);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    // The group makes the options exclude each other, so checking one unchecks the other. It
    // belongs to the options widget and goes away with it.
    auto* exclusive = new QButtonGroup(options);
    for (size_t i = 0; i < kIconStyles.size(); ++i) {
        auto* option = new AppIconOptionButton(kIconStyles[i], options);
        exclusive->addButton(option);
        m_iconOptions[i] = option;
        connect(option, &QAbstractButton::clicked, this,
                [this, style = kIconStyles[i]] { m_model->setAppIconStyle(style); });
        // The divider is added just before the second option and so lands between the two. A third
        // style would get no divider of its own.
        if (i == 1) {
            auto* divider = new QFrame(options);
            divider->setFrameShape(QFrame::VLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setFixedHeight(kIconDividerHeight);
            divider->setForegroundRole(QPalette::Mid);
            line->addWidget(divider, 0, Qt::AlignTop);
        }
        line->addWidget(option, 0, Qt::AlignTop);
    }
    m_appearanceSection->addRow(m_iconLabel, options);
}

// The wording depends on whether something outside the running application keeps the icon up to
// date. Without that updater, a chosen style holds just while the application runs, and the text
// says so.
QString GeneralSettingsTab::iconHelp() const {
    if (m_model->datedIconUpdaterInstalled())
        return tr("Orvu keeps this icon current, also while it’s closed.");
    return tr(
        "Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the "
        "Modern icon.");
}

QString GeneralSettingsTab::traySectionTitle() {
    return tr("Tray and App Icon");
}

void GeneralSettingsTab::buildTray() {
    QWidget* host = document();
    auto* trayHeader =
        new SettingsLabel(traySectionTitle(),
                          tr("If both the date and countdown are off, Orvu is hidden from the tray."), host);
    // The title in the font of the other sections' headers (the first label is the title).
    if (auto* title = trayHeader->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        title->setFont(AppTypography::standard().font(SettingsForm::kFontSize, QFont::DemiBold));
    m_traySection = addSection(trayHeader);
    // The position in this list is the switch's identity: m_tray, the setters connected below,
    // refresh() and traySwitch() use the same indices. Insert or move a title only together with
    // all of them, and keep one title per element of m_tray.
    const QString titles[] = {
        tr("Show Orvu in the tray"),
        tr("Show day and date"),
        tr("Show countdown to next event"),
        tr("Show event title with countdown"),
        tr("Show today’s date on the app icon"),
    };
    for (size_t i = 0; i < m_tray.size(); ++i) {
        m_tray[i] = switchNamed(titles[i], host);
        m_traySection->addRow(titles[i], m_tray[i]);
    }
    connect(m_tray[0], &QCheckBox::clicked, this, [this](bool on) { m_model->setMenuBarExtraShown(on); });
    connect(m_tray[1], &QCheckBox::clicked, this, [this](bool on) { m_model->setShowDate(on); });
    connect(m_tray[2], &QCheckBox::clicked, this, [this](bool on) { m_model->setShowCountdown(on); });
    connect(m_tray[3], &QCheckBox::clicked, this, [this](bool on) { m_model->setShowEventTitle(on); });
    connect(m_tray[4], &QCheckBox::clicked, this, [this](bool on) { m_model->setAppIconShowsDate(on); });

    const QString autostartTitle = tr("Run in the background at login");
    m_autostart = switchNamed(autostartTitle, host);
    auto* autostartLabel = new QWidget(host);
    auto* autostartLines = new QVBoxLayout(autostartLabel);
    autostartLines->setContentsMargins(0, 0, 0, 0);
    autostartLines->setSpacing(2);
    autostartLines->addWidget(new SettingsLabel(
        autostartTitle, tr("Reminders arrive while no Orvu window is open."), autostartLabel));
    m_autostartError =
        new QLabel(tr("Orvu couldn’t change its login entry. Nothing was changed."), autostartLabel);
    m_autostartError->setObjectName(QStringLiteral("autostartError"));
    m_autostartError->setFont(smallFont());
    m_autostartError->setForegroundRole(QPalette::PlaceholderText);
    m_autostartError->setWordWrap(true);
    m_autostartError->hide();
    autostartLines->addWidget(m_autostartError);
    // The click has already flipped the check box before the model tries the change. If the model
    // reports failure, the error line appears and refresh() puts the box back to the model's
    // actual state. A later success hides the line again.
    connect(m_autostart, &QCheckBox::clicked, this, [this](bool on) {
        const bool done = m_model->setAutostartEnabled(on);
        m_autostartError->setVisible(!done);
        refresh();
    });
    m_traySection->addRow(autostartLabel, m_autostart);
    // The row is looked up by its control. Its visibility is decided once, at build time;
    // refresh() updates the check mark but not the row.
    m_traySection->setRowVisible(m_autostart, m_model->hasAutostart());
}

void GeneralSettingsTab::buildAdvanced() {
    m_advanced =
        new SettingsAdvanced(m_env.defaults, QString::fromLatin1(kAdvancedPane), nullptr, document());
    addRow(m_advanced);
    QWidget* content = m_advanced->content();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsForm::kSpacing);

    auto* typography = new SettingsSection(tr("Typography & Language"), content);
    m_typographySection = typography;
    m_font = new QComboBox(content);
    m_font->setAccessibleName(tr("Font"));
    // Adds a heading row and then the families. The heading has no item flags, so it can't be
    // picked, and no data, so findData() in refresh() passes over it. With three families in the
    // first group, say, its heading is row 0, the families are rows 1 to 3 and the next heading is
    // row 4.
    const auto addGroup = [this](const QString& title, auto families) {
        m_font->addItem(title);
        auto* items = qobject_cast<QStandardItemModel*>(m_font->model());
        if (QStandardItem* header = items ? items->item(m_font->count() - 1) : nullptr) {
            header->setFlags(Qt::NoItemFlags);
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
        }
        for (const AppFontFamily family : families)
            m_font->addItem(AppFontFamilies::displayName(family), AppFontFamilies::rawValue(family));
    };
    addGroup(tr("Standard"), AppFontFamilies::standardChoices);
    addGroup(tr("Nerd Fonts"), AppFontFamilies::nerdFontChoices);
    connect(m_font, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<AppFontFamily> family =
                AppFontFamilies::fromRawValue(m_font->itemData(index).toString()))
            m_model->setFontFamily(*family);
    });
    typography->addRow(tr("Font"), m_font);

    m_language = new QComboBox(content);
    m_language->setAccessibleName(tr("Language"));
    // refresh() falls back to row 0 when the stored code isn't in the list, so the first option
    // offered has to be the one that stands for the desktop's language.
    for (const GeneralSettingsModel::LanguageOption& option : m_model->offeredLanguages())
        m_language->addItem(option.label, option.code);
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_model->setLanguage(m_language->itemData(index).toString()); });
    typography->addRow(tr("Language"), m_language);

    m_restartHint = new QWidget(content);
    m_restartHint->setObjectName(QStringLiteral("restartHint"));
    auto* hintLine = new QHBoxLayout(m_restartHint);
    hintLine->setContentsMargins(0, 0, 0, 0);
    hintLine->setSpacing(4);
    auto* hintSymbol = new SymbolLabel(QStringLiteral("arrow.clockwise"), kSmallTextSize,
                                       QPalette::PlaceholderText, m_restartHint);
    hintLine->addWidget(hintSymbol);
    auto* hintText = new QLabel(tr("Restart Orvu to apply the language change."), m_restartHint);
    hintText->setFont(smallFont());
    hintText->setForegroundRole(QPalette::PlaceholderText);
    hintLine->addWidget(hintText, 1);
    typography->addRow(m_restartHint);
    // Starts hidden; refresh() shows the row when the model asks for a restart hint.
    typography->setRowVisible(m_restartHint, false);
    column->addWidget(typography);

    auto* widgets = new SettingsSection(tr("Widgets"), content);
    const QString widgetsTitle = tr("Apply app theme to widgets");
    m_widgetsTheme = switchNamed(widgetsTitle, content);
    widgets->addRow(
        new SettingsLabel(widgetsTitle,
                          tr("When off, widgets follow the system appearance. Desktop tint always "
                             "uses system colors for readability."),
                          content),
        m_widgetsTheme);
    connect(m_widgetsTheme, &QCheckBox::clicked, this,
            [this](bool on) { m_model->setApplyThemeToWidgets(on); });
    column->addWidget(widgets);

    auto* contacts = new SettingsSection(tr("Contacts"), content);
    const QString contactsTitle = tr("Use contacts from this computer");
    m_localContacts = switchNamed(contactsTitle, content);
    contacts->addRow(
        new SettingsLabel(contactsTitle,
                          tr("Guest suggestions and avatars always use your Google contacts. Turn "
                             "this off to keep Orvu out of the system address book."),
                          content),
        m_localContacts);
    connect(m_localContacts, &QCheckBox::clicked, this,
            [this](bool on) { m_model->setLocalContactsEnabled(on); });
    column->addWidget(contacts);

    m_privacySection = new SettingsSection(tr("Privacy"), content);
    const QString crashTitle = tr("Send crash reports");
    m_crashReports = switchNamed(crashTitle, content);
    m_privacySection->addRow(
        new SettingsLabel(
            crashTitle,
            tr("Crash and hang reports without your account, device name or calendar data. Off by "
               "default."),
            content),
        m_crashReports);
    const QString usageTitle = tr("Share anonymous usage counts");
    m_usageCounts = switchNamed(usageTitle, content);
    m_privacySection->addRow(
        new SettingsLabel(usageTitle,
                          tr("A few anonymous counts (no IP, no account, no calendar data). Off by default."),
                          content),
        m_usageCounts);
    const QString liveTitle = tr("Use live calendar updates");
    m_liveUpdates = switchNamed(liveTitle, content);
    m_privacySection->addRow(liveTitle, m_liveUpdates);
    connect(m_crashReports, &QCheckBox::clicked, this,
            [this](bool on) { m_model->setCrashReportsEnabled(on); });
    connect(m_usageCounts, &QCheckBox::clicked, this,
            [this](bool on) { m_model->setUsageCountsEnabled(on); });
    connect(m_liveUpdates, &QCheckBox::clicked, this,
            [this](bool on) { m_model->setLiveUpdatesEnabled(on); });

    // Only the product's own page: no client of an outside service is part
    // of this build, so no outside privacy page applies.
    m_privacyLink = new QPushButton(tr("Privacy Policy"), content);
    m_privacyLink->setFlat(true);
    m_privacyLink->setAutoDefault(false);
    m_privacyLink->setFont(smallFont());
    m_privacyLink->setCursor(Qt::PointingHandCursor);
    // The address is read from the model at click time. A handler supplied in the environment
    // takes precedence over the desktop's own way of opening links.
    connect(m_privacyLink, &QPushButton::clicked, this, [this] {
        const QUrl address = m_model->privacyPolicy();
        if (m_env.openUrl)
            m_env.openUrl(address);
        else
            QDesktopServices::openUrl(address);
    });
    auto* links = new QWidget(content);
    auto* linkLine = new QHBoxLayout(links);
    linkLine->setContentsMargins(0, 0, 0, 0);
    linkLine->addStretch(1);
    linkLine->addWidget(m_privacyLink);
    linkLine->addStretch(1);
    m_privacySection->addRow(links);

    // These visibilities are settled once, while building. The live updates row follows
    // hasConsents(), whereas the two report rows have conditions of their own.
    m_privacySection->setRowVisible(m_crashReports, m_model->showsCrashReports());
    m_privacySection->setRowVisible(m_usageCounts, m_model->showsUsageCounts());
    m_privacySection->setRowVisible(m_liveUpdates, m_model->hasConsents());
    const QUrl privacy = m_model->privacyPolicy();
    m_privacySection->setRowVisible(links, privacy.isValid() && privacy.scheme() == QLatin1String("https"));
    // The section is worth showing if it has consents to offer or a link to show. Without
    // consents, a valid https address leaves the section with its link, while an http address
    // hides it altogether.
    const bool showsPrivacy =
        m_model->hasConsents() || (privacy.isValid() && privacy.scheme() == QLatin1String("https"));
    if (m_privacySection->isHidden() == showsPrivacy) m_privacySection->setVisible(showsPrivacy);
    column->addWidget(m_privacySection);
}

void GeneralSettingsTab::refresh() {
    // Besides waiting for the build to finish, this stops re-entry: if a model call made below
    // emits changed, the nested refresh returns here instead of starting over halfway through.
    if (m_refreshing || !m_built) return;
    m_refreshing = true;
    // Sets a button while its signals are blocked, so that listeners don't take the update for a
    // change by the user.
    const auto check = [](QAbstractButton* button, bool on) {
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    };
    for (size_t i = 0; i < m_appearance.size(); ++i)
        if (AppearanceModes::allCases[i] == m_model->appearanceMode()) showChoice(m_appearance, i);
    {
        const QSignalBlocker blocker(m_theme);
        // The list is rebuilt each time because the themes on offer can change with the window's
        // scheme. Clearing and refilling moves the current index, hence the blocker. A theme that
        // isn't offered gives -1 from findData(), which leaves the box without a selection.
        m_theme->clear();
        for (const AppThemeID theme : m_model->availableThemes())
            m_theme->addItem(AppThemeIDs::displayName(theme), AppThemeIDs::rawValue(theme));
        m_theme->setCurrentIndex(m_theme->findData(AppThemeIDs::rawValue(m_model->themeID())));
    }
    for (size_t i = 0; i < m_textSizes.size(); ++i)
        if (AppTextScales::allCases[i] == m_model->textScale()) showChoice(m_textSizes, i);
    {
        // The button's text is painted in the ButtonText role, so the link colour is copied into
        // it. A colour set this way doesn't follow the scheme by itself; it is taken anew from the
        // pane's palette at each refresh, also after a palette change.
        QPalette link = palette();
        link.setColor(QPalette::ButtonText, palette().color(QPalette::Link));
        m_privacyLink->setPalette(link);
    }
    // In an exclusive group Qt ignores unchecking the checked button. The old option goes off when
    // the new one is checked, so the loop ends up right in either order.
    for (AppIconOptionButton* option : m_iconOptions)
        check(option, option->style() == m_model->appIconStyle());
    refreshPreviews();

    const bool item = m_model->showMenuBarExtra();
    check(m_tray[0], item);
    check(m_tray[1], m_model->showDate());
    check(m_tray[2], m_model->showCountdown());
    check(m_tray[3], m_model->showEventTitle());
    check(m_tray[4], m_model->appIconShowsDate());
    // Date and countdown depend on the tray item, and the event title also on the countdown. With
    // the item on and the countdown off, the date switch is usable and the title switch is greyed
    // out, yet it keeps showing its stored value. The app icon switch depends on none of them.
    m_tray[1]->setEnabled(item);
    m_tray[2]->setEnabled(item);
    m_tray[3]->setEnabled(item && m_model->showCountdown());
    check(m_autostart, m_model->autostartEnabled());

    {
        const QSignalBlocker blocker(m_font);
        m_font->setCurrentIndex(m_font->findData(AppFontFamilies::rawValue(m_model->fontFamily())));
    }
    {
        const QSignalBlocker blocker(m_language);
        // A stored code the list does not hold stays stored, unused, and
        // shows as what is in effect: the desktop's language ("System").
        const int language = m_language->findData(m_model->language());
        m_language->setCurrentIndex(language >= 0 ? language : 0);
    }
    m_typographySection->setRowVisible(m_restartHint, m_model->showsRestartHint());
    check(m_widgetsTheme, m_model->applyThemeToWidgets());
    check(m_localContacts, m_model->localContactsEnabled());
    check(m_crashReports, m_model->crashReportsEnabled());
    check(m_usageCounts, m_model->usageCountsEnabled());
    check(m_liveUpdates, m_model->liveUpdatesEnabled());
    m_refreshing = false;
}

// Returns the icon at the size of an option, in device pixels, for m_previewDay. That member must
// be set first, as refreshPreviews() does.
QImage GeneralSettingsTab::preview(AppIconStyle style, bool dark) {
    DateIconRenderer& renderer = m_env.renderer ? *m_env.renderer : DateIconRenderer::shared();
    // Only the process's renderer draws the same tiles for every pane.
    const bool kept = &renderer == &DateIconRenderer::shared();
    const double scale = std::max(1.0, devicePixelRatioF());
    // The size is in physical pixels, so the image stays sharp on dense screens: a scale of 2
    // doubles kImageSize, and a fractional product is cut to a whole number. Each scale gets its
    // own cache entries.
    const int pixels = static_cast<int>(AppIconOptionButton::kImageSize * scale);
    const PreviewKey key{static_cast<int>(style), m_model->appIconShowsDate(), dark,
                         m_previewDay.toJulianDay(), pixels};
    QHash<PreviewKey, QImage>& cache = previewCache();
    if (kept)
        if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
    // Drawn at the size shown: no 1024-pixel tile is made or kept for it.
    const std::optional<QImage> drawn =
        renderer.previewImage(style, key.showsDate, m_previewDay, dark, pixels);
    // No artwork for this style: the application's own icon stands in (and is not kept).
    if (!drawn) return QGuiApplication::windowIcon().pixmap(QSize(pixels, pixels)).toImage();
    const QImage image = *drawn;
    if (kept) {
        // Reached only when the key was not found. With 16 entries held, the cache is emptied and
        // then holds just this one. Images already handed out stay valid, since QImage shares its
        // data by reference count.
        if (cache.size() >= kPreviewCacheCapacity) cache.clear();
        cache.insert(key, image);
    }
    return image;
}

void GeneralSettingsTab::refreshPreviews() {
    // The day is read once, before the loop, so that all previews of this pass show the same date
    // even around midnight.
    m_previewDay = m_model->today();
    // Both schemes are drawn once, so switching the appearance shows the
    // other look at once.
    const bool dark = m_model->effectiveScheme() == ColorScheme::dark;
    for (AppIconOptionButton* option : m_iconOptions) {
        // The result is dropped on purpose: the call is there for the entry it leaves in the
        // cache, which happens with the shared renderer.
        preview(option->style(), !dark);
        option->setImage(preview(option->style(), dark));
    }
}

// The model is synced before the refresh, so the controls show the state after the sync each time
// the pane appears, even if the sync emits no signal.
void GeneralSettingsTab::showEvent(QShowEvent* event) {
    SettingsForm::showEvent(event);
    m_model->syncOnAppear();
    refresh();
}

void GeneralSettingsTab::changeEvent(QEvent* event) {
    SettingsForm::changeEvent(event);
    // The window's scheme changed: the theme may no longer be offered.
    if (event->type() == QEvent::PaletteChange && m_built) {
        // Resetting comes first, so that the theme list rebuilt by refresh() contains the theme to
        // be selected.
        m_model->resetThemeIfUnavailable();
        refresh();
    }
}

QAbstractButton* GeneralSettingsTab::appearanceSegment(AppearanceMode mode) const {
    for (size_t i = 0; i < m_appearance.size(); ++i)
        if (AppearanceModes::allCases[i] == mode) return m_appearance[i];
    return nullptr;
}

QAbstractButton* GeneralSettingsTab::textSizeSegment(AppTextScale scale) const {
    for (size_t i = 0; i < m_textSizes.size(); ++i)
        if (AppTextScales::allCases[i] == scale) return m_textSizes[i];
    return nullptr;
}

AppIconOptionButton* GeneralSettingsTab::iconOption(AppIconStyle style) const {
    for (AppIconOptionButton* option : m_iconOptions)
        if (option->style() == style) return option;
    return nullptr;
}

QCheckBox* GeneralSettingsTab::traySwitch(TraySwitch which) const {
    // The enum's numeric value is used directly as an index, without a range check, so its order
    // must match the titles in buildTray().
    return m_tray[static_cast<size_t>(which)];
}

// Names the visible widgets in layout order, joined by dots: two widgets give "A · B". If none is
// visible the text is "None", so the line doesn't go blank.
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
    // A second request brings the open sheet to the front instead of making another. This counts
    // on m_sheet reading as null once a closed sheet has deleted itself.
    if (m_sheet) {
        m_sheet->raise();
        return;
    }
    auto* sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("sidebarSettingsSheet"));
    sheet->setWindowModality(Qt::WindowModal);
    // Finishing the dialog with Done deletes it too, since QDialog honours this attribute in
    // accept(). Each opening therefore builds a new sheet and a new pane.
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
    // The factory gets the sheet as the parent to use. Without a factory, or if it returns null,
    // an empty form fills the space so that the divider and the Done button keep their place at
    // the bottom.
    QWidget* pane = m_env.makeSidebarPane ? m_env.makeSidebarPane(sheet) : nullptr;
    if (!pane) pane = new SettingsForm(sheet);
    column->addWidget(pane, 1);
    auto* divider = new QFrame(sheet);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    // A plain line frame is painted in the WindowText colour. Taking that colour at 15 percent
    // opacity gives a faint rule that suits both light and dark palettes.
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
    // As the default button it answers to Enter, so the sheet can be closed from the keyboard.
    done->setDefault(true);
    connect(done, &QPushButton::clicked, sheet, &QDialog::accept);
    buttons->addWidget(done);
    column->addLayout(buttons);
    m_sheet = sheet;
    // Unlike exec(), open() returns at once and runs no event loop of its own, so the sheet has to
    // live on the heap and is tracked through m_sheet.
    sheet->open();
}

}  // namespace orvu
