// Collects the Qt log's messages while it lives, so a test can check what a
// failure logged (and that no secret or identifying value was). One at a
// time, on the thread that made it; messages of other threads are appended
// as they come.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace orvu::test {

class LogCapture {
public:
    LogCapture() {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const QString& text() const { return m_text; }

private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (current()) current()->m_text += message + u'\n';
    }
    QtMessageHandler m_previous = nullptr;
    QString m_text;
};

}  // namespace orvu::test
