// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays Korvane as a player would, for the window tests: a sample game directory of
// its own as the working directory, one AppState, the windows, and the player's
// clicks and keys sent through Qt Test. Controls are found by their object names.
//
// A step that cannot be taken (a window not open, a control missing, a list without
// the line) fails the running test at the line of the test that asked for it, and does
// nothing; once a test has failed, every later step does nothing either, so no step
// acts on a window the test did not mean.
// QVERIFY and QCOMPARE return only from the function they stand in: a helper built
// on them is written with Checked and called as QVERIFY(Helper(...)), so that its
// caller stops there too.
#pragma once

#include "support/gamedir.h"
#include "windows/endquestion.h"
#include "windows/form.h"
#include "windows/words.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>
#include <source_location>

namespace korvane::testing {

using ui::FormId;

// The sentences a player reads when a file is missing, in English, as the window tests
// run unless given a language (words_test checks their words).
inline const QString kSpec = ui::LoadFaultText(LoadFault::Spec);
inline const QString kTrueHull = ui::LoadFaultText(LoadFault::TrueHull);
inline const QString kHullTxt = ui::LoadFaultText(LoadFault::HullTxt);
inline const QString kNoPicture = "BMP not found";

// Sets up the toolkit as the program does, in the desktop's language; call from
// initTestCase(). Returns the language the windows speak ("en", "de"...).
QString InitLook();

// Runs checks, a function that may use QVERIFY and QCOMPARE, unless the test has
// already failed; then whether the test still passes.
template <typename F> [[nodiscard]] bool Checked(F&& checks) {
    if (!QTest::currentTestFailed()) {
        checks();
    }
    return !QTest::currentTestFailed();
}

// Whether the window system has given no window the keyboard: on a Wayland compositor
// without a keyboard on its seat (weston's headless backend) no window is ever active
// and no widget has the focus. Tests of the keyboard focus and of copying by keys skip
// there, saying kNoKeyboardFocus; X11 runs them (docs/desktop.md).
bool NoKeyboardFocus();
inline constexpr const char* kNoKeyboardFocus =
    "the Wayland compositor has no keyboard: no window gets the focus";

// Makes window the active one, as a player's click on it would: on a real window
// system only the active window takes keys and gives its widgets the focus.
[[nodiscard]] bool Activate(QWidget* window);

// The line of a test that a driver step reports its failure at: the caller's, given by
// default.
using Where = std::source_location;

// Fails the running test with message, at where; false.
bool Fail(const QString& message, Where where = Where::current());

class Session {
public:
    explicit Session(const sample::GameData& game = sample::SampleGame());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    GameDir& dir() { return dir_; }
    AppState& state() { return *state_; }
    ui::FormHost& host() { return *host_; }

    // Starts the program: shows the main window.
    void Start();

    // The windows now open, in the order Main, HullList, BuildShip.
    QList<FormId> Open() const;
    ui::Form* Window(FormId id) const;

    // A control of an open window. A window that is not open or a control it lacks
    // fails the test and gives nullptr: QVERIFY the control before using it.
    template <typename T = QWidget>
    T* Control(FormId id, const QString& name, Where where = Where::current()) const {
        ui::Form* form = Window(id);
        T* control = form == nullptr ? nullptr : form->findChild<T*>(name);
        if (control == nullptr) {
            Fail(form == nullptr ? QString("no window for %1").arg(name)
                                 : QString("no control %1").arg(name),
                 where);
        }
        return control;
    }
    QPushButton* RaceButton(int index) const;

    // The text of a label, or of a list's lines; a missing one fails the test.
    QString Text(FormId id, const QString& label, Where where = Where::current()) const;
    QStringList Lines(FormId id, const QString& list, Where where = Where::current()) const;

    // The player's actions; each lets the toolkit finish the event, as it would
    // between two real clicks, and says whether it was taken.
    bool Click(QWidget* widget, Where where = Where::current());
    bool Click(FormId id, const QString& name, Where where = Where::current());
    bool PickRace(int index, Where where = Where::current());
    bool PickLine(FormId id, const QString& list, int row, Where where = Where::current());
    bool PickLine(QListWidget* list, int row, Where where = Where::current());
    bool Key(QWidget* widget, Qt::Key key, Where where = Where::current());
    bool CloseBox(FormId id, Where where = Where::current());
    // The close the window manager sends, for its close box or Alt+F4, as the platform
    // hands it to the window.
    bool WindowManagerClose(FormId id, Where where = Where::current());

    // The question an end put up and the player has not answered, or nullptr.
    ui::EndQuestion* Question(Where where = Where::current()) const;
    // Answers the question with a key, as a player does, to the control with the focus
    // (the question itself where the window system gives it none); fails the test when
    // no question stands.
    bool AnswerQuestion(Qt::Key key, Where where = Where::current());
    // Ends Korvane, asked or not: EXIT or the close box of each open window in turn,
    // answering the question to end if one comes up. Whether the program ended.
    bool EndKorvane(bool byExit = false, Where where = Where::current());

    // Whether the program has ended (no window left).
    bool Ended() const { return ended_.count() > 0; }

    static void Settle();

private:
    std::filesystem::path previousDir_;
    GameDir dir_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ui::FormHost> host_;
    QSignalSpy ended_;
};

// One gesture of a player on a list: a step of a table's row of gestures, which Replay
// plays in order.
struct Gesture {
    enum class Kind { Key, Type, Click, ClickBelow, DragBelow, Action, Button };
    Kind kind = Kind::Key;
    int line = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
    QString button = {};

    // A key, with the keyboard on the list.
    static Gesture Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The first letters of the line's name, as many as tell it from every line above it.
    static Gesture Type(int line);
    // A click on the line.
    static Gesture Click(int line, Qt::KeyboardModifiers modifiers = {});
    // A click just below the last line, inside the list, taken with the keyboard
    // elsewhere: it must give the list the keyboard, in a window made active first
    // (where the window system gives one).
    static Gesture ClickBelow(Qt::KeyboardModifiers modifiers = {});
    // A press on the line, dragged to just below the last line and released there.
    static Gesture DragBelow(int line);
    // Assistive technology's action on the line: its press, or its toggle.
    static Gesture Action(int line);
    // A click on the button of that name in the list's window.
    static Gesture Button(const QString& name);

    // What a failure names it by: "Down", "Ctrl+Space", "click line 2"...
    QString Name() const;
};
using Gestures = QList<Gesture>;

// Plays gestures on list as a player would, each let to finish as between two real
// ones. A gesture that cannot be made (a line the list lacks, a list an earlier gesture
// closed) fails the test at where, naming the gesture and its place in the row, and
// ends the replay; whether every gesture was made.
[[nodiscard]] bool Replay(QListWidget* list, const Gestures& gestures,
                          Where where = Where::current());

// A way of asking for a copy or a paste: one of the platform's key sequences for it,
// or the context menu's entry when keys is empty.
struct Way {
    QString name;
    QKeySequence keys;
};

// Each of the platform's key sequences for what, then the context menu.
QList<Way> Ways(QKeySequence::StandardKey what);

// A name from the game's files without the blanks that pad it to its width.
QString Trimmed(const std::string& name);

// Cells as a row of a copied text: joined by tabs, ended by a line feed.
QString Row(const QStringList& cells);

// Everything a player sees of a window: each label's text, each list's lines, picked
// line and current line, each button's and scroll bar's state, and the focus.
QStringList Screen(QWidget* window);

// Asks for a copy the given way with the focus on focus, or by the context menu of
// menuTarget at menuAt, picking entry; the clipboard is emptied first. Fails the test
// when the menu offers other entries than menu or the focus cannot be put on focus.
[[nodiscard]] bool Copy(const Way& way, QWidget* focus, QWidget* menuTarget, QPoint menuAt,
                        const QString& entry, const QStringList& menu);

// Opens target's context menu at pos as a right click there does, and picks the entry
// named entry; offered receives the entries the menu showed (none when none opened),
// a disabled one followed by " (disabled)". A disabled entry cannot be picked.
void PickFromContextMenu(QWidget* target, QPoint pos, const QString& entry, QStringList& offered);

// What the windows tell a screen reader through Announce while one of these lives: it
// turns the platform's accessibility on, as an assistive technology does, and catches
// each announcement through Qt's own update handler, in place of the platform's
// bridge. One at a time.
class Announcements {
public:
    explicit Announcements(Where where = Where::current());
    ~Announcements();
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // What was announced since the last Take, in order, once the events in hand are
    // handled (Announce speaks after them).
    QStringList Take();

private:
    QAccessible::UpdateHandler handler_;
    bool wasActive_ = false;
    QStringList said_;
};

// Opens the build window on the first hull of the first race, its picture file taken
// from the game directory first; whether it opened.
[[nodiscard]] bool OpenHullWithoutPicture(Session& s, Where where = Where::current());

} // namespace korvane::testing

Q_DECLARE_METATYPE(korvane::testing::Gesture)
