// The tray icon as desktops meet it: each case runs the icon in a child
// process (this program again, on MenuBarTrayChild) on an X server of its own
// (Xvfb) with QT_QPA_PLATFORM=xcb and a private session bus, since Qt picks
// its tray path once per process. With a StatusNotifierWatcher on the bus Qt
// exports the icon as a StatusNotifierItem the test reads and clicks; with
// an X11 tray (trayer) it embeds the icon; with neither there is no tray.
// The child takes commands on standard input and reports on standard output.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QtEndian>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <unistd.h>

#include "Support/ChildProcess.h"
#include "Support/FakeStatusNotifierWatcher.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "Support/XvfbDisplay.h"
#include "orvu_Calendar/MainWindow/WindowCloseInterceptor.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"

namespace orvu {
namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// --- The child: one tray icon, steered line by line ---------------------------

TEST(MenuBarTrayChild, RunsOneTrayIcon) {
    // In a normal run this case skips itself; start() sets the variable when it launches this
    // program again as the child.
    if (qEnvironmentVariableIsEmpty("ORVU_TRAY_CHILD")) GTEST_SKIP() << "runs only as the tray tests' child";
    QTextStream out(stdout);
    // Standard output is a pipe here, and the parent waits for single lines, so each one is
    // flushed at once instead of staying in the buffer.
    const auto say = [&out](const QString& line) {
        out << line << '\n';
        out.flush();
    };
    // The tooltip function below holds a reference to this string. It is declared before the tray
    // so that it outlives it, and a "tooltip" command changes it before asking the tray to read it
    // again.
    QString text = qEnvironmentVariable("ORVU_TRAY_TEXT");
    TrayStatusIcon::Environment environment;
    environment.isInserted = [] { return true; };
    environment.toolTip = [&text] { return text; };
    environment.dayOfMonth = [] { return std::optional<int>(14); };
    environment.bringMainWindowToFront = [&] { say(QStringLiteral("raise")); };
    TrayStatusIcon tray(std::move(environment));
    // The panel as the application opens it, before its store is open.
    MenuBarMenu::Environment panelEnvironment;
    panelEnvironment.clock = std::make_shared<ManualClock>();
    panelEnvironment.bringMainWindowToFront = [&] { say(QStringLiteral("raise")); };
    MenuBarMenu panel([] { return std::shared_ptr<ModelContainer>(); }, std::move(panelEnvironment));
    QObject::connect(&tray, &TrayStatusIcon::panelRequested, [&] {
        // A panel left open by the previous click is closed first, so each click is tested from a
        // closed panel.
        panel.close();
        panel.open(tray.iconGeometry());
        say(QStringLiteral("panel shown %1 popup %2")
                .arg(int(panel.panel()->isVisible()))
                .arg(int(panel.panel()->windowType() == Qt::Popup)));
    });
    tray.apply();
    QWidget window;
    // The first function is asked about the tray's current state, and the second only reports
    // "quit" instead of ending the program. The child therefore lives on and can still answer the
    // "close" command.
    WindowCloseInterceptor interceptor(&window, [&tray] { return tray.isShown(); },
                                       [&] { say(QStringLiteral("quit")); });
    window.show();

    QEventLoop loop;
    // Holds bytes read but not yet handled, because a read can end in the middle of a line or
    // bring several lines.
    QByteArray pending;
    // The notifier fires when input is there to read, so the event loop stays free to serve D-Bus,
    // X11 and the panel between commands.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // End of input or a read error means that no further command can come, so the child ends
        // instead of lingering after its parent.
        if (n <= 0) return loop.quit();
        pending.append(buffer, n);
        qsizetype end;
        // With "state\nclo" in the buffer, "state" is handled and "clo" waits for the next read.
        // Decoding only whole lines also keeps a multi-byte character such as "·" intact when it
        // is split between two reads.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith(u"tooltip ")) {
                // Eight is the length of "tooltip " with its space, so the rest of the line is the
                // text as sent.
                text = line.mid(8);
                tray.refreshToolTip();
                say(QStringLiteral("ok"));
            } else if (line == u"state") {
                say(QStringLiteral("state shown %1 available %2")
                        .arg(int(tray.isShown()))
                        .arg(int(QSystemTrayIcon::isSystemTrayAvailable())));
            } else if (line == u"shown-tooltip") {
                // What a tooltip that detects rich text (the X11 tray's) shows.
                const QString tip = tray.trayIcon() ? tray.trayIcon()->toolTip() : QString();
                QTextDocument shown;
                // Markup that reached the tooltip unescaped would be rendered here: "<b>x</b>"
                // would come back as "x". The parent expects the text with its tags, so such a
                // loss shows up.
                if (Qt::mightBeRichText(tip))
                    shown.setHtml(tip);
                else
                    shown.setPlainText(tip);
                say(QStringLiteral("tooltip-shows ") + shown.toPlainText());
            } else if (line == u"close") {
                window.close();
                // After what the close posted (a quit, when there is no tray).
                QMetaObject::invokeMethod(
                    &window, [&] { say(QStringLiteral("closed visible %1").arg(int(window.isVisible()))); },
                    Qt::QueuedConnection);
            } else if (line == u"exit") {
                loop.quit();
            }
        }
    });
    say(QStringLiteral("ready"));
    loop.exec();
}

// --- The parent: the desktop side --------------------------------------------

class MenuBarTray : public ::testing::Test {
protected:
    // `watcher` registers a StatusNotifierWatcher from the test process, `xembedTray` starts
    // trayer as a process of its own, and `none` leaves the desktop without either.
    enum class Host { watcher, xembedTray, none };

    // Events are handled between checks because the fake watcher lives in this process and has to
    // answer the child while the test waits. The condition is tested before the deadline, so it
    // gets at least one try, and false means that the time ran out.
    static bool waitUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(test::scaledMs(20000));
        while (!condition()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return true;
    }

    // Runs after a skipped or failed start() too, so any of the three processes may not be
    // running. The child goes first and Xvfb last, because the child and trayer are clients of
    // that X server and would lose their display under them.
    void TearDown() override {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.write("exit\n");
            // A child that does not obey "exit" in time is killed; the wait after it collects the
            // process in that case.
            if (!m_child.waitForFinished(test::scaledMs(10000))) m_child.kill();
            m_child.waitForFinished(test::scaledMs(30000));
        }
        for (QProcess* process : {&m_trayer, &m_xvfb}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(test::scaledMs(5000))) process->kill();
            process->waitForFinished(test::scaledMs(30000));
        }
    }

    // The skips and fatal checks in here return from this method only, not from the test. Callers
    // must look at IsSkipped() and HasFatalFailure() before they go on.
    void start(Host host, const QString& text) {
        // Set to 1, this turns a missing program into a failure, so a run that is meant to cover
        // the trays cannot pass by skipping them.
        const bool required = qEnvironmentVariable("ORVU_REQUIRE_TRAY_HOSTS") == QStringLiteral("1");
        QStringList programs{QStringLiteral("Xvfb")};
        if (host == Host::xembedTray) programs.append(QStringLiteral("trayer"));
        for (const QString& program : programs) {
            if (!QStandardPaths::findExecutable(program).isEmpty()) continue;
            if (required) FAIL() << program.toStdString() << " is not installed (scripts/deps --install)";
            GTEST_SKIP() << program.toStdString() << " is not installed";
        }
        ASSERT_TRUE(m_bus.isRunning());
        m_connection = m_bus.connect();
        ASSERT_TRUE(startXvfb());
        QProcessEnvironment environment = m_bus.environment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        // Removed so that the programs started here do not find the Wayland session of whoever
        // runs the tests.
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (host == Host::watcher) {
            m_watcher = std::make_unique<test::FakeStatusNotifierWatcher>(m_connection);
            // The watcher has to be on the bus before the child starts, since the child settles on
            // its kind of tray once and would not notice a later one.
            ASSERT_TRUE(m_watcher->isRegistered());
        }
        if (host == Host::xembedTray) {
            m_trayer.setProcessEnvironment(environment);
            test::endWithThisProgram(m_trayer);
            m_trayer.start(QStringLiteral("trayer"), {});
            // Only the process is known to run here, not that it has become the tray. The X11 test
            // therefore polls the child's state.
            ASSERT_TRUE(m_trayer.waitForStarted(test::scaledMs(30000)));
        }
        // The trayer already has its own copy of the environment, so the settings from here on
        // reach the child alone.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ORVU_TRAY_CHILD"), QStringLiteral("1"));
        environment.insert(QStringLiteral("ORVU_TRAY_TEXT"), text);
        m_child.setProcessEnvironment(environment);
        // Warnings on standard error stay out of the stream that is read line by line.
        // GoogleTest's own lines do arrive on standard output and are passed over, as they do not
        // start with an awaited prefix.
        m_child.setProcessChannelMode(QProcess::SeparateChannels);
        test::endWithThisProgram(m_child);
        m_child.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=MenuBarTrayChild.*")});
        ASSERT_TRUE(m_child.waitForStarted(test::scaledMs(30000)));
        ASSERT_TRUE(waitForLine(QStringLiteral("ready")));
    }

    bool startXvfb() {
        m_display = test::startXvfbDisplay(m_xvfb);
        return !m_display.isEmpty();
    }

    // Reads the child's lines until one starting with `prefix`; every line read is kept.
    bool waitForLine(const QString& prefix, QString* found = nullptr) {
        // The wait also ends when the child has exited, so a crash does not cost the whole time
        // limit. The result then depends on the last line kept: reading stops at a match, so a
        // match is the last line, and after an exit without one it is something else. Lines behind
        // the match stay unread for the next call.
        const bool seen = waitUntil([&] {
            while (m_child.canReadLine()) {
                const QString line = QString::fromUtf8(m_child.readLine()).trimmed();
                m_lines.append(line);
                if (line.startsWith(prefix)) {
                    if (found) *found = line;
                    return true;
                }
            }
            return m_child.state() == QProcess::NotRunning;
        });
        return seen && !m_lines.isEmpty() && m_lines.constLast().startsWith(prefix);
    }

    QString send(const QByteArray& command, const QString& answer) {
        // Afterwards m_lines holds what was read since this command, which lets a test look for
        // lines such as "quit" that came before the answer.
        m_lines.clear();
        m_child.write(command + '\n');
        QString line;
        // A non-fatal check, because fatal ones can only be used in functions returning void. On
        // failure the caller gets an empty line.
        EXPECT_TRUE(waitForLine(answer, &line)) << command.toStdString() << ": " << m_lines.join(u'|').toStdString();
        return line;
    }

    QString state() { return send("state", QStringLiteral("state")); }

    QDBusArgument itemProperty(const QString& name) {
        // Needs Host::watcher and an item already registered, because constFirst() must not be
        // called on an empty list.
        const test::FakeStatusNotifierWatcher::Item item = m_watcher->items().constFirst();
        QDBusMessage get = QDBusMessage::createMethodCall(item.service, item.path,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get.setArguments({kItemInterface, name});
        const QDBusMessage reply = m_connection.call(get);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        if (reply.arguments().isEmpty()) return {};
        // Properties.Get wraps the value in a variant, so there are two layers to take off before
        // the structure can be read. A reply without arguments gives an empty argument above.
        return reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusArgument>();
    }

    // The item's pixmaps: ARGB32 in network byte order.
    QList<QImage> readPixmaps(const QDBusArgument& argument) {
        QList<QImage> images;
        // Reading moves the argument forward, and endArray() leaves it just behind the pixmaps.
        // toolTip() relies on that to reach the fields after them.
        argument.beginArray();
        while (!argument.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray bytes;
            argument.beginStructure();
            argument >> width >> height >> bytes;
            argument.endStructure();
            QImage image(width, height, QImage::Format_ARGB32);
            // Pixels come row by row with four bytes each: at width 22, pixel 23 is x 1, y 1 and
            // uses bytes 92 to 95. The second condition stops the loop before it reads past a
            // buffer shorter than the size claims.
            for (int i = 0; i < width * height && (i + 1) * 4 <= bytes.size(); ++i)
                image.setPixel(i % width, i / width,
                               qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + i * 4));
            images.append(image);
        }
        argument.endArray();
        return images;
    }

    // The tooltip's title and description.
    std::pair<QString, QString> toolTip() {
        const QDBusArgument argument = itemProperty(QStringLiteral("ToolTip"));
        QString icon;
        QString title;
        QString description;
        argument.beginStructure();
        // The fields can only be read in their order in the structure, so the icon name and the
        // pixmaps are read just to get past them.
        argument >> icon;
        readPixmaps(argument);
        argument >> title >> description;
        argument.endStructure();
        return {title, description};
    }

    void click(const QString& method) {
        const test::FakeStatusNotifierWatcher::Item item = m_watcher->items().constFirst();
        QDBusMessage call = QDBusMessage::createMethodCall(item.service, item.path, kItemInterface, method);
        // The two integers are the screen position that these methods take.
        call.setArguments({0, 0});
        const QDBusMessage reply = m_connection.call(call);
        EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    // Declared first and so destroyed last, after the connection, the watcher and the process
    // objects that use the bus.
    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    QDBusConnection m_connection{QString()};
    std::unique_ptr<test::FakeStatusNotifierWatcher> m_watcher;
    QProcess m_xvfb;
    QProcess m_trayer;
    QProcess m_child;
    QString m_display;
    QStringList m_lines;
};

// Counts the item's NewToolTip signals.
class ToolTipSignals : public QObject {
    Q_OBJECT
public:
    int count = 0;
public Q_SLOTS:
    // QDBusConnection::connect finds the slot by its name in text form, so this must be a real
    // slot of a Q_OBJECT class.
    void newToolTip() { ++count; }
};

TEST_F(MenuBarTray, WithAWatcherTheItemRegistersShowsTheStatusTextAndAnswersClicks) {
    start(Host::watcher, QStringLiteral("Standup · in 5m"));
    if (IsSkipped() || HasFatalFailure()) return;
    // The child can say "ready" before its item has reached the watcher, and the helpers below
    // take the first item without checking.
    ASSERT_TRUE(waitUntil([&] { return !m_watcher->items().isEmpty(); }));
    EXPECT_EQ(state(), QStringLiteral("state shown 1 available 1"));

    // Each tray size, with the symbol drawn on it.
    const QList<QImage> pixmaps = readPixmaps(itemProperty(QStringLiteral("IconPixmap")));
    for (const int size : {22, 32, 48}) {
        const auto pixmap = std::find_if(pixmaps.cbegin(), pixmaps.cend(),
                                         [size](const QImage& image) { return image.size() == QSize(size, size); });
        ASSERT_NE(pixmap, pixmaps.cend()) << size;
        // Counts pixels that are not fully transparent. The count must exceed the side length, so
        // a 22 by 22 icon needs at least 23 of its 484; an empty image or a single thin line
        // fails.
        int drawn = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) drawn += qAlpha(pixmap->pixel(x, y)) > 0;
        EXPECT_GT(drawn, size) << size;
    }
    EXPECT_EQ(toolTip().first, QStringLiteral("Standup · in 5m"));

    const test::FakeStatusNotifierWatcher::Item item = m_watcher->items().constFirst();
    ToolTipSignals changes;
    ASSERT_TRUE(m_connection.connect(item.service, item.path, kItemInterface, QStringLiteral("NewToolTip"),
                                     &changes, SLOT(newToolTip())));
    // The table: each new text, whether the tooltip changes, what it then reads.
    const struct {
        QByteArray text;
        bool changes;
    } steps[] = {
        {"Standup · in 4m", true},
        {"Standup · in 4m", false},
        {"<b>x</b><img src=y>", true},
    };
    for (const auto& step : steps) {
        // The second step repeats the first one's text and must send no signal. The others need at
        // least one more than before; the exact number is left open.
        const int before = changes.count;
        send("tooltip " + step.text, QStringLiteral("ok"));
        // A call answered after the child's signals were sent: they are all in.
        EXPECT_EQ(toolTip().first, QString::fromUtf8(step.text)) << step.text.toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(changes.count > before, step.changes) << step.text.toStdString();
    }

    // A click and a context click show the panel (a popup on X11); a middle click raises the window.
    for (const auto& [method, answer] : {std::pair{"Activate", "panel shown 1 popup 1"},
                                         std::pair{"ContextMenu", "panel shown 1 popup 1"},
                                         std::pair{"SecondaryActivate", "raise"}}) {
        // Activate and ContextMenu expect the same answer, so the line kept from the first click
        // must not be there to stand in for the second.
        m_lines.clear();
        click(QString::fromLatin1(method));
        EXPECT_TRUE(waitForLine(QString::fromLatin1(answer))) << method << ": " << m_lines.join(u'|').toStdString();
    }

    // Shown in a tray: closing the window only hides it.
    send("close", QStringLiteral("closed"));
    EXPECT_FALSE(m_lines.contains(QStringLiteral("quit"))) << m_lines.join(u'|').toStdString();
}

TEST_F(MenuBarTray, WithAnX11TrayTheIconIsEmbeddedWithItsTooltipAsWritten) {
    start(Host::xembedTray, QStringLiteral("in 5m"));
    if (IsSkipped() || HasFatalFailure()) return;
    // trayer takes the tray selection once it runs; the child asks again until then.
    ASSERT_TRUE(waitUntil([&] { return state() == QStringLiteral("state shown 1 available 1"); }))
        << m_lines.join(u'|').toStdString();
    for (const QByteArray& text : {QByteArray("Standup · in 4m"), QByteArray("<b>x</b><img src=y>")}) {
        send("tooltip " + text, QStringLiteral("ok"));
        // The child answers with what a reader of the tooltip would see, so the tags must appear
        // as plain characters and not as formatting.
        EXPECT_EQ(send("shown-tooltip", QStringLiteral("tooltip-shows")),
                  QStringLiteral("tooltip-shows ") + QString::fromUtf8(text));
    }
    send("close", QStringLiteral("closed"));
    EXPECT_FALSE(m_lines.contains(QStringLiteral("quit"))) << m_lines.join(u'|').toStdString();
}

TEST_F(MenuBarTray, WithoutATrayTheIconIsNotShownAndClosingTheWindowQuits) {
    start(Host::none, QStringLiteral("in 5m"));
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(state(), QStringLiteral("state shown 0 available 0"));
    send("close", QStringLiteral("closed"));
    // The child reports "quit" before "closed", so the line is already in m_lines when send()
    // returns.
    EXPECT_TRUE(m_lines.contains(QStringLiteral("quit"))) << m_lines.join(u'|').toStdString();
}

}  // namespace
}  // namespace orvu

#include "MenuBarTrayTest.moc"
