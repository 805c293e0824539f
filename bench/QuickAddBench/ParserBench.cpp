// The sentence parser's costs: compiling its pattern table against the same
// texts compiled one by one, a parse per sentence of a mixed corpus against
// one firstMatch of every table pattern per sentence (items are sentences),
// and the parse's growth with the sentence's length (items are UTF-16 units).

#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <random>

#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/NameTagger.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

// The parse context keeps only a pointer to the detector, so the caller must hold the returned
// object for as long as it uses the context.
std::unique_ptr<DateDetector> benchDetector() {
    return std::make_unique<IcuDateDetector>(QStringLiteral("en_US"));
}

// Sentences people type in the fifteen languages, each under 120 units.
const QStringList& baseSentences() {
    static const QStringList sentences = [] {
        const char* const texts[] = {
            "Lunch with Dara tomorrow at 1pm at Central Station",
            "zoom call with Tomek next friday 3pm for 45 minutes #work",
            "deep work on the budget tomorrow morning",
            "dinner with my wife @Bistro saturday 7:30",
            "Spotkanie z Olą jutro o 9 w Biurze na 2 godziny",
            "rozmowa za 2 godziny bez zoom",
            "Mittagessen mit Jonas am Freitag um 12 im Café Central",
            "Anruf morgen 14:00 für 30 min",
            "Comida con Lucía el viernes a las 2 en Casa Pepe",
            "llamada en 20 minutos",
            "Déjeuner avec Marie vendredi à 12h chez Paul",
            "appel vidéo demain 10:00 pendant 1 heure",
            "Pranzo con Luca venerdì alle 13 al Bar Roma",
            "chiamata tra 15 minuti",
            "Almoço com Ana sexta às 12 no Café Central",
            "chamada em 30 minutos",
            "Обед со Светой в пятницу в 13:00",
            "созвон через 15 минут на 1 час",
            "Frokost med Mette fredag kl. 12 på Café Norden",
            "opkald om 2 timer",
            "Lunch met Sanne vrijdag om 12 uur bij De Kas",
            "vergadering over 2 uur",
            "Ăn trưa với Lan thứ sáu lúc 12 giờ tại Phở 24",
            "cuộc gọi video sau 30 phút",
            "غداء مع ليلى يوم الجمعة الساعة ١ في مقهى النيل",
            "اجتماع بعد ٢ ساعة",
            "金曜日 12時 田中さんとランチ 渋谷で",
            "会議 30分 オンライン",
            "星期五 12点 和李雷吃午餐 在星巴克",
            "视频会议 2小时后",
            "금요일 12시 민수와 점심 강남역에서",
            "회의 3시간 후 화상",
            "coffee with dara@example.com and ola.nowak@example.org 12/25 noon",
            "all day offsite in Kraków, Rynek 1, tomorrow",
            "standup on google meet 9-9:15am",
        };
        QStringList list;
        for (const char* text : texts) list.append(QString::fromUtf8(text));
        return list;
    }();
    return sentences;
}

// A thousand sentences: the base ones with their numbers and names varied,
// none over 120 units. The same corpus in every run.
const QStringList& corpus1000() {
    // Built on the first call and then shared, so the benchmarks fetch it before their timed
    // loops.
    static const QStringList corpus = [] {
        // A fixed seed, with plain remainders instead of the standard distributions, whose results
        // differ between libraries. The draws form one sequence, so adding a digit to a base
        // sentence changes every draw after it.
        std::mt19937 random(20260313);
        const QStringList names = {QStringLiteral("Dara"), QStringLiteral("Ola"), QStringLiteral("Jonas"),
                                   QStringLiteral("Lucía"), QStringLiteral("Kenji")};
        QStringList sentences;
        for (int index = 0; sentences.size() < 1000; ++index) {
            QString sentence = baseSentences().at(index % baseSentences().size());
            // About one ASCII digit in three is replaced by a random one, so "14:00" may become
            // "94:00" and the corpus also holds times that do not exist. The length stays the
            // same, and digits of other scripts, such as "١", are left alone.
            for (QChar& character : sentence)
                if (character.isDigit() && character.unicode() < 128 && random() % 3 == 0)
                    character = QChar(u'0' + static_cast<char16_t>(random() % 10));
            // Every second pass over the base sentences adds a name: with 35 of them, indexes 0 to
            // 34 stay without one and 35 to 69 get one. The 5 is the size of `names`.
            if (index / baseSentences().size() % 2) sentence += QStringLiteral(" with ") + names.at(random() % 5);
            sentences.append(sentence.left(120));
        }
        return sentences;
    }();
    return corpus;
}

// The long sentence of BM_ParseLength: the corpus's sentences end to end.
QString sentenceOfLength(qsizetype length) {
    // Shorter results are prefixes of longer ones, so the lengths compared share their opening.
    // The cut can fall inside a sentence: 64 units hold the first sentence with its ". " (52
    // units) and 12 units of the second.
    QString sentence;
    for (int index = 0; sentence.size() < length; ++index)
        sentence += corpus1000().at(index % corpus1000().size()) + QStringLiteral(". ");
    return sentence.left(length);
}

// The first list holds people and the second places, several of them taken from the base
// sentences. It is static because the contexts keep its address.
const GazetteerNameTagger& benchTagger() {
    static const GazetteerNameTagger tagger({{QStringLiteral("Dara Ko"), QStringLiteral("Ola Nowak"),
                                              QStringLiteral("Jonas"), QStringLiteral("田中"), QStringLiteral("민수")},
                                             {QStringLiteral("Central Station"), QStringLiteral("Café Central"),
                                              QStringLiteral("Rynek"), QStringLiteral("渋谷")}});
    return tagger;
}

// The context points to the detector, the patterns and the tagger without owning them. The last
// two are shared objects, but the detector belongs to the caller and has to outlive the context.
SentenceParseContext benchContext(const DateDetector& detector) {
    SentenceParseContext context;
    // A fixed moment, so words such as "tomorrow" mean the same day in every run. Its +01:00
    // offset is the one Warsaw has on that date.
    context.now = *Date::fromIso8601(QStringLiteral("2026-03-13T10:00:00+01:00"));
    context.currentMoment = context.now;
    context.zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    context.calendarNames = {QStringLiteral("Work projects"), QStringLiteral("Family")};
    context.userFirstName = QStringLiteral("Ola");
    context.patterns = &QuickAddPatterns::shared();
    context.detector = &detector;
    context.tagger = &benchTagger();
    return context;
}

void BM_CompilePatterns(benchmark::State& state) {
    for (auto _ : state) {
        QuickAddPatterns patterns;
        benchmark::DoNotOptimize(patterns.patternCount());
    }
    // Counts the texts in the table, whether or not each of them compiles.
    state.counters["patterns"] = static_cast<double>(QuickAddPatterns::patternTexts().size());
}
BENCHMARK(BM_CompilePatterns)->Unit(benchmark::kMillisecond);

void BM_CompileBaseline(benchmark::State& state) {
    const QList<QuickAddPatterns::PatternText> texts = QuickAddPatterns::patternTexts();
    for (auto _ : state) {
        std::vector<std::optional<RegularExpression>> compiled;
        // Reserved up front, so that growing the vector does not add moves of compiled patterns to
        // the time.
        compiled.reserve(static_cast<size_t>(texts.size()));
        for (const QuickAddPatterns::PatternText& text : texts) {
            try {
                compiled.emplace_back(RegularExpression(text.pattern, text.options));
            } catch (const RegexError&) {
                // A text the engine rejects keeps an empty slot, and the failed attempt stays in
                // the measured time.
                compiled.emplace_back(std::nullopt);
            }
        }
        benchmark::DoNotOptimize(compiled.data());
    }
}
BENCHMARK(BM_CompileBaseline)->Unit(benchmark::kMillisecond);

// One iteration parses the whole corpus, so the reported time is for 1,000 sentences, while the
// item rate is per sentence. The detector, the context and the corpus are all made before the
// timing starts.
void BM_Parse(benchmark::State& state) {
    const std::unique_ptr<DateDetector> detector = benchDetector();
    const SentenceParseContext context = benchContext(*detector);
    const QStringList& corpus = corpus1000();
    for (auto _ : state)
        for (const QString& sentence : corpus) benchmark::DoNotOptimize(SentenceParser::parse(sentence, context));
    state.SetItemsProcessed(state.iterations() * corpus.size());
}
BENCHMARK(BM_Parse)->Name("BM_Parse/corpus1000")->Unit(benchmark::kMillisecond);

// Compiles the table before the timing and leaves out the texts that are rejected, so only
// matching is measured.
void BM_PatternScanBaseline(benchmark::State& state) {
    std::vector<RegularExpression> table;
    for (const QuickAddPatterns::PatternText& text : QuickAddPatterns::patternTexts()) {
        try {
            table.emplace_back(text.pattern, text.options);
        } catch (const RegexError&) {
        }
    }
    const QStringList& corpus = corpus1000();
    // Every pattern searches every sentence, but the items count sentences alone, which keeps the
    // rate comparable with that of BM_Parse.
    for (auto _ : state)
        for (const QString& sentence : corpus)
            for (const RegularExpression& expression : table) benchmark::DoNotOptimize(expression.firstMatch(sentence));
    state.SetItemsProcessed(state.iterations() * corpus.size());
}
BENCHMARK(BM_PatternScanBaseline)->Name("BM_PatternScanBaseline/corpus1000")->Unit(benchmark::kMillisecond);

void BM_ParseLength(benchmark::State& state) {
    const std::unique_ptr<DateDetector> detector = benchDetector();
    const SentenceParseContext context = benchContext(*detector);
    const QString sentence = sentenceOfLength(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SentenceParser::parse(sentence, context));
    state.SetItemsProcessed(state.iterations() * sentence.size());
    // The two flags turn the length into elapsed time / (length * iterations). A parse of 4,096
    // units that takes 2 ms shows about 0.49 microseconds per unit; with linear growth the figure
    // stays about level across the lengths.
    state.counters["seconds_per_unit"] = benchmark::Counter(
        static_cast<double>(sentence.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each length is eight times the one before, so a cost that grew with the square of the length
// would raise the time per unit about eightfold at each step.
BENCHMARK(BM_ParseLength)->Arg(64)->Arg(512)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
