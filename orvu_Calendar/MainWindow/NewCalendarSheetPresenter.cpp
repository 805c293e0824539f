#include "orvu_Calendar/MainWindow/NewCalendarSheetPresenter.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QWidget>
#include <stdexcept>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcNewCalendar, "app.quillet.orvu.MainWindow")

// `writes` lives in this frame for as long as the creation runs.
QCoro::Task<void> createThrough(CalendarWrites writes, NewCalendarRequest request, QString colorHex,
                                std::function<void(bool)> done) {
    bool created = false;
    try {
        created = co_await writes.createCalendar(request.name, request.colorID, colorHex,
                                                 request.accountEmail, request.requestID);
    } catch (const std::exception& error) {
        qCWarning(lcNewCalendar) << "A calendar could not be created:" << error.what();
    }
    done(created);
}

}  // namespace

NewCalendarSheetPresenter::NewCalendarSheetPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    if (!m_deps.model) throw std::invalid_argument("NewCalendarSheetPresenter needs a model");
    if (!m_deps.defaults) throw std::invalid_argument("NewCalendarSheetPresenter needs user defaults");
    if (m_deps.center)
        m_token = m_deps.center->addObserver(AppCommandNames::newCalendar,
                                             [this](const Notification&) { chooseAccount(); });
    connect(m_deps.model, &MainWindowModel::newCalendarAccountChanged, this,
            &NewCalendarSheetPresenter::refresh);
    refresh();
}

NewCalendarSheetPresenter::~NewCalendarSheetPresenter() {
    if (m_sheet) {
        m_sheet->disconnect(this);
        m_sheet->deleteLater();
    }
}

QStringList NewCalendarSheetPresenter::orderedAccounts(const QStringList& accounts,
                                                       const QString& storedOrder) {
    QStringList ordered;
    for (const QString& account : storedOrder.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (accounts.contains(account) && !ordered.contains(account)) ordered << account;
    }
    for (const QString& account : accounts) {
        if (!ordered.contains(account)) ordered << account;
    }
    return ordered;
}

void NewCalendarSheetPresenter::chooseAccount() {
    const QStringList accounts = m_deps.accounts ? m_deps.accounts() : QStringList();
    const QStringList ordered = orderedAccounts(
        accounts, m_deps.defaults->string(QString::fromLatin1(kAccountOrderKey)).value_or(QString()));
    if (ordered.isEmpty() || !m_deps.model->repository()) return;
    m_deps.model->setNewCalendarAccount(ordered.first());
}

void NewCalendarSheetPresenter::refresh() {
    const std::optional<QString> account = m_deps.model->newCalendarAccount();
    if (!account) {
        if (m_sheet) m_sheet->reject();
        return;
    }
    if (m_sheet || !m_deps.window) return;
    auto* sheet = new NewCalendarSheet(
        m_deps.accounts ? m_deps.accounts() : QStringList(), account,
        m_deps.displayName ? m_deps.displayName : [](const QString& email) { return email; },
        [this](const NewCalendarRequest& request, std::function<void(bool)> done) {
            create(request, std::move(done));
        },
        m_deps.center ? m_deps.center : &NotificationCenter::defaultCenter(), m_deps.window);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this] { m_deps.model->setNewCalendarAccount(std::nullopt); });
    m_sheet = sheet;
    sheet->open();
}

void NewCalendarSheetPresenter::create(const NewCalendarRequest& request, std::function<void(bool)> done) {
    std::shared_ptr<CalendarRepository> repository = m_deps.model->repository();
    if (!repository) {
        done(false);
        return;
    }
    QString colorHex = GoogleCalendarPaletteColor::peacock().hex;
    for (const GoogleCalendarPaletteColor& color : GoogleCalendarPaletteColor::allCases())
        if (color.calendarColorID == request.colorID) colorHex = color.hex;
    ModelContext& context = repository->modelContext();
    createThrough(CalendarWrites({WriteRoute(m_deps.demoMode),
                                  std::move(repository),
                                  &context,
                                  {m_deps.clock, m_deps.center, {}, {}}}),
                  request, colorHex, std::move(done));
}

}  // namespace orvu
