// The local address book: reading a folder of 5,000 vCards against reading
// the same files with QFile alone, and a keystroke's name search and a group
// lookup over 5,000 cards against a plain containsFolded scan of the names.
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsFolderRead.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"
#include "orvu_Calendar/Contacts/Local/VCardFolderProvider.h"
#include "orvu_Calendar/Contacts/Local/VCardReader.h"

namespace {

using namespace orvu;

const char* const kGiven[] = {"Ada",  "Bruno", "Chiara", "Dmitri", "Elena", "Farid", "Greta", "Hugo",
                              "Ines", "Jonas", "Keiko",  "Lars",   "Marta", "Nils",  "Olga",  "Pavel"};
const char* const kFamily[] = {"Andersen", "Berger",    "Castillo", "Dubois",  "Eriksen",
                               "Fischer",  "Garcia",    "Horvat",   "Ivanova", "Jensen",
                               "Kowalski", "Lindqvist", "Moreau",   "Novak",   "Olsen",
                               "Petrov",   "Quist",     "Rossi",    "Schmidt", "Tanaka"};
constexpr int kGroups = 50;

// One card of the synthetic book, as a 3.0 vCard with two addresses, a
// category (one of 50 teams) and a folded line.
QByteArray card(int i) {
    const QString given = QString::fromLatin1(kGiven[i % 16]);
    const QString family = QString::fromLatin1(kFamily[(i / 16) % 20]) + QString::number(i / 320);
    return QStringLiteral(
               "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-%1\r\nFN:%2 %3\r\nN:%3;%2;;;\r\n"
               "EMAIL;TYPE=INTERNET:%4.%5@example.com\r\nEMAIL;TYPE=INTERNET,WORK:person%1@work.exa\r\n "
               "mple\r\n"
               "CATEGORIES:Team %6\r\nEND:VCARD\r\n")
        .arg(i)
        .arg(given, family, given.toLower(), family.toLower())
        .arg(i % kGroups)
        .toUtf8();
}

// The folder of `count` one-card files, written once per size.
const QTemporaryDir& folder(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        for (int i = 0; i < count; ++i) {
            QFile file(dir->filePath(QStringLiteral("card-%1.vcf").arg(i)));
            if (file.open(QIODevice::WriteOnly)) file.write(card(i));
        }
    }
    return *dir;
}

// A provider over a snapshot built once per size.
class BenchContacts final : public LocalContactsProvider {
public:
    explicit BenchContacts(std::shared_ptr<const LocalContactsSnapshot> snapshot)
        : m_snapshot(std::move(snapshot)) {}
    LocalContactsStatus status() const override { return LocalContactsStatus::authorized; }
    QCoro::Task<LocalContactsStatus> requestAccess() override { co_return LocalContactsStatus::authorized; }
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override { return m_snapshot; }

private:
    std::shared_ptr<const LocalContactsSnapshot> m_snapshot;
};

const BenchContacts& book(int count) {
    static std::map<int, std::unique_ptr<BenchContacts>> books;
    auto& provider = books[count];
    if (!provider) {
        VCardReader reader(VCardFolderProvider::kMaximumCards);
        for (int i = 0; i < count; ++i) reader.read(card(i), QStringLiteral("bench"));
        provider =
            std::make_unique<BenchContacts>(std::make_shared<const LocalContactsSnapshot>(reader.snapshot()));
    }
    return *provider;
}

void BM_VCardFolderLoad(benchmark::State& state) {
    const QString path = folder(int(state.range(0))).path();
    for (auto _ : state) {
        const VCardFolderRead read =
            readVCardFolder(path, VCardFolderProvider::kMaximumFileBytes, VCardFolderProvider::kMaximumCards);
        benchmark::DoNotOptimize(read.snapshot);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VCardFolderLoad)->Arg(5000)->Unit(benchmark::kMillisecond);

// Baseline: the same files listed and read whole with QFile, nothing parsed.
void BM_VCardFolderQFileBaseline(benchmark::State& state) {
    const QString path = folder(int(state.range(0))).path();
    for (auto _ : state) {
        qsizetype bytes = 0;
        QDirIterator files(path, {QStringLiteral("*.vcf")}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) bytes += file.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VCardFolderQFileBaseline)->Arg(5000)->Unit(benchmark::kMillisecond);

// A keystroke of the guest field: a name's first letters, through the query
// the contacts service runs (name pass; no "@", so no address pass).
void BM_LocalNameSearch(benchmark::State& state) {
    const BenchContacts& contacts = book(int(state.range(0)));
    for (auto _ : state) {
        const auto found =
            AddressBookQueries::searchLocalContacts(contacts, QStringLiteral("mar mor"), true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LocalNameSearch)->Arg(5000)->Unit(benchmark::kMicrosecond);

// An address being typed: the name pass, then every address.
void BM_LocalAddressSearch(benchmark::State& state) {
    const BenchContacts& contacts = book(int(state.range(0)));
    for (auto _ : state) {
        const auto found =
            AddressBookQueries::searchLocalContacts(contacts, QStringLiteral("marta.moreau1@"), true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LocalAddressSearch)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A group of a name: 50 teams over 5,000 cards.
void BM_GroupSearch(benchmark::State& state) {
    const BenchContacts& contacts = book(int(state.range(0)));
    for (auto _ : state) {
        const auto found = AddressBookQueries::searchGroupContacts(contacts, QStringLiteral("team 7"));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GroupSearch)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baseline of both searches: containsFolded over every card's display name.
void BM_LocalContainsFoldedScan(benchmark::State& state) {
    const auto snapshot = book(int(state.range(0))).snapshot();
    QStringList names;
    for (const LocalContact& contact : snapshot->contacts()) names << contact.displayName();
    for (auto _ : state) {
        qsizetype hits = 0;
        for (const QString& name : names) hits += text::containsFolded(name, QStringLiteral("mar")) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_LocalContainsFoldedScan)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
