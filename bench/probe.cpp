// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paint probe of the start-up benchmark, linked into korvane-probe (korvane's own
// sources) and korvane-baseline, and into nothing else.
//
// When the application object is made it starts watching every event. Once the first
// top-level window has been painted and the event that painted it has finished (the
// frame is then in the platform's backing store), it writes one line to standard
// output and ends the process at once:
//
//     painted <ns> <app made ns> <window shown ns> <paint started ns> <width>x<height> <ok|error>
//
// on CLOCK_MONOTONIC: the painted frame; the application object made (the libraries
// are loaded and linked by then); the window's Show event (its contents made and
// loaded); the first Paint event of the window.
// "error" when the window shows an error line (korvane's lblError) rather than an
// empty one: the catalogue did not load.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

class PaintProbe : public QObject {
public:
    explicit PaintProbe(long long madeAt) : QObject(QCoreApplication::instance()), made_(madeAt) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (window_ != nullptr || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow()) {
            return false;
        }
        if (event->type() == QEvent::Show && shown_ == 0) {
            shown_ = NowNs();
        } else if (event->type() == QEvent::Paint) {
            paintStart_ = NowNs();
            window_ = static_cast<QWidget*>(watched);
            // Runs once the paint and the flush that follows it are done.
            QMetaObject::invokeMethod(this, &PaintProbe::Painted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Painted() {
        const long long at = NowNs();
        const auto* error = window_->findChild<QLabel*>("lblError");
        const bool ok = error == nullptr || error->text().isEmpty();
        std::printf("painted %lld %lld %lld %lld %dx%d %s\n", at, made_, shown_, paintStart_,
                    window_->width(), window_->height(), ok ? "ok" : "error");
        std::fflush(stdout);
        std::_Exit(ok ? 0 : 3);
    }

    long long made_;
    long long shown_ = 0;
    long long paintStart_ = 0;
    QWidget* window_ = nullptr;
};

void StartProbe() {
    auto* probe = new PaintProbe(NowNs());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
