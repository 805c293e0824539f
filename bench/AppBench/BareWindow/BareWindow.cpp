// orvu-bare-window: bench/AppBench's baseline, a bare Qt program's launch to
// its first paint. A QApplication shows one empty window of the main
// window's size; once that window's first paint is done it prints
//   painted <uptime in seconds>
// (the monotonic clock every process of the machine shares) and leaves.
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <chrono>
#include <cstdio>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (m_painted) return;
        m_painted = true;
        // The first event after the paint: the frame is done.
        QTimer::singleShot(0, this, [] {
            const double uptime =
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            std::printf("painted %.6f\n", uptime);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.resize(1440, 864);
    window.show();
    return application.exec();
}
