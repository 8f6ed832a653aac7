// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A hull's figures in words, as the hull list's lines tell them, from the values alone.
#include "windows/words.h"

#include <QTest>

using namespace korvane;
using namespace korvane::ui;

namespace {

HullSpec Hull(std::int16_t bays, std::int16_t tubes, std::int16_t beams) {
    HullSpec h;
    h.Name = "Test Hull";
    h.Tech = 6;
    h.Mass = 150;
    h.Crew = 180;
    h.Fuel = 260;
    h.Cargo = 40;
    h.Engines = 2;
    h.Beams = beams;
    h.Tubes = tubes;
    h.Bays = bays;
    h.Dur = 7;
    h.Tri = 5;
    h.Mol = 9;
    h.MC = 100;
    return h;
}

} // namespace

Q_DECLARE_METATYPE(HullSpec)

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    void hullFigures_data() {
        QTest::addColumn<HullSpec>("hull");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << Hull(0, 3, 4)
                               << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, Engines 2, "
                                  "Beams 4, Tubes 3; DUR 7, TRI 5, MOL 9, MC 100";
        QTest::newRow("carrier") << Hull(8, 0, 2)
                                 << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, Engines 2, "
                                    "Beams 2, Bays 8; DUR 7, TRI 5, MOL 9, MC 100";
        QTest::newRow("damaged maxima") << Hull(-1, -2, -3)
                                        << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, "
                                           "Engines 2, Beams -3, Tubes -2; DUR 7, TRI 5, MOL 9, "
                                           "MC 100";
    }
    void hullFigures() {
        QFETCH(HullSpec, hull);
        QFETCH(QString, text);
        QCOMPARE(HullFigures(hull), text);
    }
};

QTEST_APPLESS_MAIN(WordsTest)
#include "words_test.moc"
