// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays Korvane as a player would, for the window tests: a sample game directory of
// its own as the working directory, one AppState, the windows, and the player's
// clicks and keys sent through Qt Test. Controls are found by their object names.
#pragma once

#include "support/gamedir.h"
#include "windows/form.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <memory>

namespace korvane::testing {

using ui::FormId;

// The sentences a player reads when a file is missing, written out as they show.
inline const QString kSpec =
    "Error:  SPEC file not found.  This program must be run from your Winplan directory.";
inline const QString kTrueHull = "Error:  TRUEHULL.DAT not found.  This program must be run from "
                                 "your WinPlan directory, or try checking the HULL.TXT box.";
inline const QString kHullTxt = "Error:  HULL.TXT not found.  Make sure it is in the same "
                                "directory as this program, or uncheck the HULL.TXT box.";
inline const QString kNoPicture = "BMP not found";

// Sets up the toolkit as the program does; call from initTestCase().
void InitLook();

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

    // A control of an open window; fails the test (returns nullptr) when it is missing.
    template <typename T = QWidget> T* Control(FormId id, const QString& name) const {
        ui::Form* form = Window(id);
        return form == nullptr ? nullptr : form->findChild<T*>(name);
    }
    QPushButton* RaceButton(int index) const;

    QString Text(FormId id, const QString& label) const;
    QStringList Lines(FormId id, const QString& list) const;

    // The player's actions; each lets the toolkit finish the event, as it would
    // between two real clicks.
    void Click(QWidget* widget);
    void Click(FormId id, const QString& name) { Click(Control(id, name)); }
    void PickRace(int index) { Click(RaceButton(index)); }
    void PickLine(FormId id, const QString& list, int row);
    void PickLine(QListWidget* list, int row);
    void Key(QWidget* widget, Qt::Key key);
    void CloseBox(FormId id);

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

} // namespace korvane::testing
