// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which widgets have been painted since the last Reset: the benchmarks wait for a
// window to be drawn, as on a screen, before they take the next step.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>

class PaintWatcher : public QObject {
public:
    PaintWatcher() { qApp->installEventFilter(this); }
    void Reset() { painted_.clear(); }
    bool Saw(const QObject* widget) const { return painted_.contains(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(watched);
        }
        return false;
    }

private:
    QSet<const QObject*> painted_;
};
