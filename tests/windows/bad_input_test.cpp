// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged game directories: every file Korvane reads, broken in every way a copy, an
// editor or another version of the game can break it. Each row says what the player
// sees; every row also checks that no fleet changed and that Korvane stays up. A
// second test shows that a whole session, failed loads included, leaves the game
// directory exactly as it was.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"
#include "windows/words.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <fstream>
#include <map>
#include <random>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace korvane;
using namespace korvane::testing;

namespace {

// Text: the file's bytes replaced by the row's text.
enum class Damage {
    Missing,
    Empty,
    CutBeforeLastRecord,
    Directory,
    Fifo,
    Unreadable,
    Sparse,
    Random,
    Text
};

// The picture of the first hull of race 10's roster, which each picture row damages.
std::string PictureOfRace10(const sample::GameData& game) {
    // The roster holds hull numbers counted from one, so the number less one is the index into
    // hulls.
    return "BMP/VPL" + std::to_string(game.hulls[game.roster[10][0] - 1].Picture) + ".BMP";
}

// Bytes needed of each file for the checks below (race 10 is picked).
std::uintmax_t BytesNeeded(const std::string& file) {
    // Each size is records times bytes a record, so hullspec.dat needs 105 * 60 = 6300 bytes. In
    // truehull.dat a race takes 20 numbers of two bytes, so race 10, the eleventh from zero, ends
    // at byte 11 * 40 = 440.
    const std::map<std::string, std::uintmax_t> needed = {{"hullspec.dat", 105 * 60},
                                                          {"beamspec.dat", 10 * 36},
                                                          {"torpspec.dat", 10 * 38},
                                                          {"engspec.dat", 9 * 66},
                                                          {"truehull.dat", 440}};
    const auto it = needed.find(file);
    // A file without an entry gives 0. The random damage copes with that through its floor of 4000
    // bytes, but the one-byte cut subtracts from this value, so a .dat file needs an entry before
    // it gets a cut row.
    return it == needed.end() ? 0 : it->second;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
    // A fixed seed gives the same bytes on each run, so a failing row can be repeated.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

void Apply(GameDir& dir, const std::string& file, Damage damage, const std::string& text) {
    const auto path = dir / file;
    switch (damage) {
    case Damage::Missing:
        dir.Remove(file);
        break;
    case Damage::Empty:
        dir.CutTo(file, 0);
        break;
    case Damage::CutBeforeLastRecord:
        if (file == "hull.txt") {
            // Race 10's last number is gone; the comma before it stays.
            std::string all = sample::HullTxtFile(sample::SampleGame().roster);
            all.erase(all.find_last_of(",\n", all.size() - 3) + 1);
            dir.Write(file, all);
        } else if (file.starts_with("BMP")) {
            dir.CutTo(file, std::filesystem::file_size(path) / 2);
        } else {
            dir.CutTo(file, BytesNeeded(file) - 1);
        }
        break;
    case Damage::Directory:
        dir.Remove(file);
        std::filesystem::create_directory(path);
        break;
    case Damage::Fifo:
#ifndef _WIN32
        // A named pipe that nothing writes to: opening it to read would wait for ever.
        dir.Remove(file);
        if (mkfifo(path.c_str(), 0644) != 0) {
            Fail(QString("no FIFO made at %1").arg(QString::fromStdString(path.string())));
        }
#endif
        break;
    case Damage::Unreadable:
#ifndef _WIN32
        if (geteuid() == 0) {
            // Root reads any file whatever its mode: a link to itself cannot be read.
            dir.Remove(file);
            std::filesystem::create_symlink(path.filename(), path);
        } else {
            std::filesystem::permissions(path, std::filesystem::perms::none);
        }
#endif
        break;
    case Damage::Sparse:
        std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
        break;
    case Damage::Random:
        dir.Write(file, RandomBytes(std::max<std::uintmax_t>(BytesNeeded(file), 4000), 1234));
        break;
    case Damage::Text:
        dir.Write(file, text);
        break;
    }
}

// A roster file whose race 10 holds the given slots, the rest of the sample kept.
std::string HullTxtWithRace10(const std::string& race10) {
    std::string text = sample::HullTxtFile(sample::SampleGame().roster);
    // The names in the text count from one while the roster counts from zero, so the record named
    // Race 11 is race 10. The text is kept up to that name and the new record takes the place of
    // all that followed.
    const auto tenth = text.find("\"Race 11");
    return text.substr(0, tenth) + race10;
}

std::string TrueHullWithRace10(std::initializer_list<int> numbers) {
    auto bytes = sample::TrueHullFile(sample::SampleGame().roster);
    // Race 10 starts at 10 races * 20 slots * 2 bytes = 400. Clearing the rest first leaves each
    // slot that is not given at 0, the value that ends a race's list. There is room for 20
    // numbers.
    std::fill(bytes.begin() + 400, bytes.end(), 0);
    std::size_t at = 400;
    for (const int n : numbers) {
        // Numbers are stored as signed 16-bit values, low byte first: 300 becomes 2C 01, and -5
        // becomes FB FF because the right shift keeps the sign.
        bytes[at] = static_cast<std::uint8_t>(n & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((n >> 8) & 0xFF);
        at += 2;
    }
    return std::string(bytes.begin(), bytes.end());
}

// A BMP header that claims a picture far too large to hold, over a few bytes.
std::string HugeBmp() {
    auto bytes = sample::HullPicture(1, 4, 4);
    const std::uint32_t side = 100000;
    // A BMP header holds the width at byte 18 and the height at byte 22, four bytes each with the
    // low byte first. 100000 is written as A0 86 01 00, while the pixels that follow are still
    // those of a 4 by 4 picture.
    for (std::size_t at : {std::size_t{18}, std::size_t{22}}) {
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[at + b] = static_cast<std::uint8_t>(side >> (8 * b));
        }
    }
    return std::string(bytes.begin(), bytes.end());
}

// Takes a hull number counted from one and gives the text of its line in the hull list, where the
// name is padded to 30 characters. Without the padding the comparison with the list would fail.
QString Line(int hull) {
    const sample::GameData game = sample::SampleGame();
    return QString::fromStdString(Padded(game.hulls[static_cast<std::size_t>(hull - 1)].Name, 30));
}

// What damagedFile compares before and after the damage: the lines of fleet 1, the one fleet it
// fills, and the ship counts of all three, so that a ship turning up in another fleet is noticed
// too.
struct Seen {
    QStringList fleet1;
    std::array<std::int16_t, 3> counts;
};

Seen Fleets(Session& s) {
    Seen seen{{}, s.state().FleetCount};
    for (const auto& name : FleetListing(s.state(), 1)) {
        seen.fleet1 << QString::fromStdString(name);
    }
    return seen;
}

// The whole game directory: every entry with its size, modification time and a hash
// of its bytes.
std::map<std::string, std::string> Record(const std::filesystem::path& dir) {
    // Keys are paths relative to the directory, so a file that is added, removed or renamed makes
    // the two maps differ just as a changed one does.
    std::map<std::string, std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        std::string facts = std::to_string(e.last_write_time().time_since_epoch().count());
        // A directory is recorded by its modification time alone, since it has no bytes of its own
        // to read.
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            std::uint64_t hash = 1469598103934665603ull;
            for (char c; in.get(c);) {
                // Each byte is mixed in before the multiplication, so the order of the bytes
                // counts as well as their values. The cast keeps bytes above 127 from being
                // sign-extended over the upper bits of the hash.
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
            facts += " " + std::to_string(e.file_size()) + " " + std::to_string(hash);
        }
        entries[e.path().lexically_relative(dir).string()] = facts;
    }
    return entries;
}

} // namespace

// Lets QTest carry a Damage value in a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Damage)

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void damagedFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QByteArray>("text");
        // What the player sees: an error sentence, "lines:" and the hull list's lines,
        // "loads" for a catalogue read without complaint, or "picture" for a picture
        // shown.
        QTest::addColumn<QString>("seen");

        const std::pair<const char*, Damage> breakages[] = {
            {"missing", Damage::Missing},
            {"empty", Damage::Empty},
            {"cut one byte short", Damage::CutBeforeLastRecord},
            {"a directory", Damage::Directory},
            {"a FIFO", Damage::Fifo},
            {"unreadable", Damage::Unreadable},
        };
        for (const char* spec : {"hullspec.dat", "beamspec.dat", "torpspec.dat", "engspec.dat"}) {
            for (const auto& [what, damage] : breakages) {
                QTest::addRow("%s %s", spec, what) << spec << damage << QByteArray() << kSpec;
            }
            QTest::addRow("%s very large", spec)
                << spec << Damage::Sparse << QByteArray() << "loads";
            QTest::addRow("%s random bytes", spec)
                << spec << Damage::Random << QByteArray() << "loads";
        }
        for (const auto& [what, damage] : breakages) {
            QTest::addRow("truehull.dat %s", what)
                << "truehull.dat" << damage << QByteArray() << kTrueHull;
            QTest::addRow("hull.txt %s", what) << "hull.txt" << damage << QByteArray() << kHullTxt;
        }
        QTest::addRow("hull.txt random bytes")
            << "hull.txt" << Damage::Random << QByteArray() << kHullTxt;
        QTest::addRow("truehull.dat very large")
            << "truehull.dat" << Damage::Sparse << QByteArray()
            << "lines:" + Line(sample::SampleGame().roster[10][0]);
        QTest::addRow("hull.txt very large") << "hull.txt" << Damage::Sparse << QByteArray()
                                             << "lines:" + Line(sample::SampleGame().roster[10][0]);

        const QString outside = QStringList{Line(5), ui::MissingHullText(106),
                                            ui::MissingHullText(-5), ui::MissingHullText(300)}
                                    .join('|');
        QTest::addRow("truehull.dat numbers out of range")
            << "truehull.dat" << Damage::Text
            << QByteArray::fromStdString(TrueHullWithRace10({5, 106, -5, 300, 0, 7}))
            << "lines:" + outside;
        QTest::addRow("hull.txt numbers out of range")
            << "hull.txt" << Damage::Text
            << QByteArray::fromStdString(
                   HullTxtWithRace10("a,b,5,106,-5,300,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n"))
            << "lines:" + outside;
        QTest::addRow("hull.txt non-numeric number")
            << "hull.txt" << Damage::Text
            << QByteArray::fromStdString(
                   HullTxtWithRace10("a,b,5,6,seven,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"))
            << kHullTxt;
        QTest::addRow("hull.txt quotes and CR, LF, CRLF endings")
            << "hull.txt" << Damage::Text
            << QByteArray::fromStdString(HullTxtWithRace10(
                   "\"Colonial, the\",\"x\"\r3,\"4\"\n5\r\n6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"))
            << "lines:" + QStringList{Line(3), Line(4), Line(5), Line(6)}.join('|');
        {
            std::string text = "\xEF\xBB\xBF" + sample::HullTxtFile(sample::SampleGame().roster);
            QTest::addRow("hull.txt with a byte-order mark")
                << "hull.txt" << Damage::Text << QByteArray::fromStdString(text)
                << "lines:" + Line(sample::SampleGame().roster[10][0]);
        }

        const QString picture = QString::fromStdString(PictureOfRace10(sample::SampleGame()));
        QTest::addRow("picture missing")
            << picture << Damage::Missing << QByteArray() << kNoPicture;
        QTest::addRow("picture empty") << picture << Damage::Empty << QByteArray() << kNoPicture;
        QTest::addRow("picture cut short")
            << picture << Damage::CutBeforeLastRecord << QByteArray() << kNoPicture;
        QTest::addRow("picture a directory")
            << picture << Damage::Directory << QByteArray() << kNoPicture;
        QTest::addRow("picture unreadable")
            << picture << Damage::Unreadable << QByteArray() << kNoPicture;
        QTest::addRow("picture not a BMP")
            << picture << Damage::Random << QByteArray() << kNoPicture;
        QTest::addRow("picture claiming huge dimensions")
            << picture << Damage::Text << QByteArray::fromStdString(HugeBmp()) << kNoPicture;
        const auto small = sample::HullPicture(3, 8, 8);
        QTest::addRow("picture fine")
            << picture << Damage::Text
            << QByteArray(reinterpret_cast<const char*>(small.data()), qsizetype(small.size()))
            << "picture";
    }

    void damagedFile() {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        QFETCH(QByteArray, text);
        QFETCH(QString, seen);
#ifdef _WIN32
        // Windows reads a file whatever its mode; there a file is unreadable while
        // another program holds it open without sharing, which this test does not do;
        // and it has no FIFOs in its folders.
        if (damage == Damage::Unreadable || damage == Damage::Fifo) {
            QSKIP("no unreadable file and no FIFO made on Windows");
        }
#endif
        const std::string name = file.toStdString();
        const bool spec = name.ends_with("spec.dat");
        Session s;
        // For the roster and the pictures, Korvane is already running with fleets.
        if (!spec) {
            QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
            s.state().SelectedHull = 1;
            QVERIFY(AddToFleet(s.state(), 1, {1, 2, 3, 4}).added);
            QVERIFY(AddToFleet(s.state(), 1, {5, 6, 7, 8}).added);
        }
        const Seen before = Fleets(s);
        Apply(s.dir(), name, damage, text.toStdString());

        s.Start();
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        if (spec) {
            QCOMPARE(s.Text(FormId::Main, "lblError"), seen == "loads" ? QString() : seen);
            QCOMPARE(s.state().SpecLoaded, seen == "loads" ? 1 : 0);
        } else {
            if (name == "hull.txt") {
                s.Click(FormId::Main, "chkUseHull");
            }
            s.PickRace(10);
            if (seen.startsWith("lines:")) {
                QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
                // One line names the first; several are the whole list.
                const QStringList lines = s.Lines(FormId::HullList, "lstHullList");
                const QStringList want = seen.mid(6).split('|');
                if (want.size() == 1) {
                    QCOMPARE(lines.value(0), want[0]);
                } else {
                    QCOMPARE(lines, want);
                }
            } else if (!file.startsWith("BMP")) {
                QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
                QCOMPARE(s.Text(FormId::Main, "lblError"), seen);
            } else {
                s.PickLine(FormId::HullList, "lstHullList", 0);
                QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
                auto* image = s.Control<QLabel>(FormId::BuildShip, "Image1");
                QVERIFY(image);
                QCOMPARE(!image->pixmap().isNull(), seen == "picture");
                QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"),
                         seen == "picture" ? QString() : seen);
            }
        }
        const Seen after = Fleets(s);
        QCOMPARE(after.fleet1, before.fleet1);
        QCOMPARE(after.counts, before.counts);
        QVERIFY(!s.Ended());
    }

    // While the catalogue has not loaded, the race buttons and the hull list still lead
    // to the build window, but nothing priced there leaves it: Add to Fleet and Copy
    // Ship are refused with a sentence that shows and is heard, no fleet and no history
    // changes, and the next load of Main finds them as they were.
    void nothingIsBuiltOnACatalogueThatDidNotLoad_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        QTest::newRow("beamspec.dat missing") << "beamspec.dat" << Damage::Missing;
        QTest::newRow("beamspec.dat a directory") << "beamspec.dat" << Damage::Directory;
        QTest::newRow("beamspec.dat a FIFO") << "beamspec.dat" << Damage::Fifo;
        QTest::newRow("beamspec.dat empty") << "beamspec.dat" << Damage::Empty;
        QTest::newRow("beamspec.dat unreadable") << "beamspec.dat" << Damage::Unreadable;
        QTest::newRow("hullspec.dat missing") << "hullspec.dat" << Damage::Missing;
    }
    void nothingIsBuiltOnACatalogueThatDidNotLoad() {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
#ifdef _WIN32
        if (damage == Damage::Fifo || damage == Damage::Unreadable) {
            QSKIP("no FIFO and no unreadable file made on Windows");
        }
#endif
        Announcements heard;
        Session s;
        Apply(s.dir(), file.toStdString(), damage, {});
        s.Start();
        QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        ui::Form* build = s.Window(FormId::BuildShip);
        QVERIFY(build != nullptr);
        heard.Take();

        const QString notAdded = "Not added: the SPEC files did not load.";
        for (const char* add : {"cmdAddFleet1", "cmdAddFleet2", "cmdAddFleet3"}) {
            QVERIFY(s.Click(FormId::BuildShip, add));
            QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"), notAdded);
        }
        QCOMPARE(heard.Take(), QStringList(3, notAdded));
        // A Wayland compositor without a keyboard gives no window the clipboard: there
        // the refusal alone is checked.
        QVERIFY(Activate(build));
        const bool clipboard = !NoKeyboardFocus();
        if (clipboard) {
            QGuiApplication::clipboard()->setText("kept");
        }
        QStringList offered;
        PickFromContextMenu(build, {2, 2}, "Copy Ship", offered);
        Session::Settle();
        QCOMPARE(offered, (QStringList{"Copy Ship", "Undo (disabled)", "Redo (disabled)"}));
        if (clipboard) {
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        }
        const QString notCopied = "Not copied: the SPEC files did not load.";
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"), notCopied);
        QCOMPARE(heard.Take(), QStringList{notCopied});
        QCOMPARE(s.state().FleetCount, (std::array<std::int16_t, 3>{0, 0, 0}));
        QVERIFY(s.state().History.Done.empty());

        // BACK twice: Main loads again, fails again, and has nothing to empty.
        QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        QVERIFY(s.Open().contains(FormId::Main));
        QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
        QCOMPARE(s.state().FleetCount, (std::array<std::int16_t, 3>{0, 0, 0}));
        QVERIFY(s.state().History.Done.empty());
        QVERIFY(s.state().History.Undone.empty());
        for (const char* list : {"lstFleet1", "lstFleet2", "lstFleet3"}) {
            QCOMPARE(s.Lines(FormId::Main, list), QStringList{});
        }
    }

    // hull.txt as players write it, the races' blocks parted by blank lines (one with
    // blanks and a tab on it), and one before the first: Federation and Robotic, first
    // and ninth, get their own hulls.
    void hullTxtBlocksPartedByBlankLines() {
        const sample::GameData game = sample::SampleGame();
        std::string text = "\r\n" + sample::HullTxtFile(game.roster);
        for (auto at = text.find("\r\n\"Race "); at != std::string::npos;
             at = text.find("\r\n\"Race ", at + 12)) {
            text.insert(at + 2, "\r\n \t\r\n");
        }
        Session s;
        s.dir().Write("hull.txt", text);
        s.Start();
        for (const int race : {0, 8}) {
            auto* box = s.Control<QCheckBox>(FormId::Main, "chkUseHull");
            QVERIFY(box);
            if (!box->isChecked()) {
                s.Click(FormId::Main, "chkUseHull");
            }
            QVERIFY(s.PickRace(race));
            QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
            QStringList want;
            for (const std::int16_t hull : game.roster[static_cast<std::size_t>(race)]) {
                if (hull == 0) {
                    break;
                }
                want << Line(hull);
            }
            QCOMPARE(s.Lines(FormId::HullList, "lstHullList"), want);
            s.Click(FormId::HullList, "cmdHullQuit");
        }
    }

    void aSessionChangesNothingInTheGameDirectory() {
        {
            Session s;
            const auto before = Record(s.dir().path());
            s.Start();
            // The first click switches to hull.txt and the second, below, back to truehull.dat, so
            // one session reads both rosters, a picture and the catalogue, and also adds and
            // deletes a ship.
            s.Click(FormId::Main, "chkUseHull");
            s.PickRace(1);
            s.Click(FormId::HullList, "cmdHullQuit");
            s.Click(FormId::Main, "chkUseHull");
            s.PickRace(2);
            s.PickLine(FormId::HullList, "lstHullList", 0);
            s.PickLine(FormId::BuildShip, "lstEngineList", 2);
            s.Click(FormId::BuildShip, "cmdAddFleet1");
            s.Click(FormId::BuildShip, "cmdBuildQuit");
            s.Click(FormId::HullList, "cmdHullQuit");
            s.PickLine(FormId::Main, "lstFleet1", 0);
            s.Click(FormId::Main, "cmdDelete1");
            s.Click(FormId::Main, "cmdMainQuit");
            QVERIFY(s.Ended());
            // Compared once the session has ended, so that anything written on the way out would
            // be seen as well.
            QCOMPARE(Record(s.dir().path()), before);
        }
        {
            Session s;
            s.dir().Remove("engspec.dat");
            s.dir().Remove("truehull.dat");
            s.dir().Remove("BMP");
            // Recorded after the three removals, so that these do not count as changes made by the
            // session.
            const auto before = Record(s.dir().path());
            s.Start();
            QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
            s.PickRace(1);
            QCOMPARE(s.Text(FormId::Main, "lblError"), kTrueHull);
            // truehull.dat is gone but hull.txt is still there, so the same race now opens its
            // hull list.
            s.Click(FormId::Main, "chkUseHull");
            s.PickRace(1);
            s.PickLine(FormId::HullList, "lstHullList", 0);
            QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), kNoPicture);
            s.Click(FormId::BuildShip, "cmdAddFleet1");
            s.Click(FormId::BuildShip, "cmdBuildQuit");
            s.Click(FormId::HullList, "cmdHullQuit");
            // The catalogue fails again, so the hull list stays open beside the main window.
            QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));
            s.CloseBox(FormId::HullList);
            s.Click(FormId::Main, "cmdMainQuit");
            QVERIFY(s.Ended());
            QCOMPARE(Record(s.dir().path()), before);
        }
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
