// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-screenshots DIR [SUFFIX]: plays a short build on the sample game, offscreen,
// in the desktop's language, and saves a picture of each window into DIR (main.png,
// hull-list.png, build-ship.png, and end-question.png of the question EXIT asks with
// those ships in the fleets; with a suffix such as -de, main-de.png...).
#include "driver.h"

#include <QApplication>
#include <QDir>
#include <iostream>

using namespace korvane::testing;

namespace {

bool Save(Session& s, FormId id, const QString& path) {
    QWidget* window = s.Window(id);
    if (window == nullptr || !window->grab().save(path)) {
        std::cerr << "korvane-screenshots: cannot save " << path.toStdString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: korvane-screenshots DIR [SUFFIX]\n";
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString suffix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    InitLook();

    Session s;
    s.Start();
    s.PickRace(1);
    s.PickLine(FormId::HullList, "lstHullList", 4);
    s.PickLine(FormId::BuildShip, "lstBeamList", 3);
    s.PickLine(FormId::BuildShip, "lstEngineList", 5);
    s.PickLine(FormId::BuildShip, "lstTorpList", 2);
    s.Click(FormId::BuildShip, "cmdAddFleet1");
    s.Click(FormId::BuildShip, "cmdAddFleet2");
    s.Click(FormId::BuildShip, "cmdAddFleet2");
    bool saved = Save(s, FormId::BuildShip, out + "/build-ship" + suffix + ".png");
    s.Click(FormId::BuildShip, "cmdBuildQuit");
    saved = Save(s, FormId::HullList, out + "/hull-list" + suffix + ".png") && saved;
    s.Click(FormId::HullList, "cmdHullQuit");
    saved = Save(s, FormId::Main, out + "/main" + suffix + ".png") && saved;
    s.Click(FormId::Main, "cmdMainQuit");
    const QString question = out + "/end-question" + suffix + ".png";
    if (s.Question() == nullptr || !s.Question()->grab().save(question)) {
        std::cerr << "korvane-screenshots: cannot save " << question.toStdString() << '\n';
        saved = false;
    }
    s.AnswerQuestion(Qt::Key_Escape);
    return saved ? 0 : 1;
}
