// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The thin form layer over Qt: windows that load before they first show, unload by
// being destroyed, and a program that ends when no window is left.
//
// Show(id) creates the window if it is not open, runs its Load, then shows it; it
// never blocks. Unload(id) hides the window at once and destroys it once the event
// being handled has finished, so a window may unload itself, or be unloaded by the
// Load of another, from inside its own handlers. Unloading a window that is not open
// does nothing. A later Show makes the window afresh, every control at its initial
// state. The close box of a window ends it as End does.
#pragma once

#include "gamedata/appstate.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace korvane::ui {

enum class FormId { Main, HullList, BuildShip };

// The window cycle. One window stands on screen at a time: each window's load unloads
// the others. The one pair: Main shown from the hull list before the catalogue has
// ever loaded leaves that list open beside it, hidden under it (Main's load tries the
// catalogue again and the player may still go on from the list). A race pick on Main
// unloads a list left so, whether the roster loads or not: its lines stand for the
// earlier race, and a new list is made for the new one. The build window's load
// unloads Main as well: Main can stand only beside the list, and left open it would
// show fleets the build window changes. FormHost::Show runs the Load moment of a
// window before the window's own Load; the race pick runs its moment where the pick
// is.
enum class CycleMoment { Load, RacePick };

struct CycleRule {
    FormId window;
    CycleMoment when;
    FormId unloads;
    bool keptWithoutCatalogue = false; // left open if the catalogue had not loaded at the load
};

inline constexpr std::array<CycleRule, 6> kWindowCycle = {{
    {FormId::Main, CycleMoment::Load, FormId::HullList, true},
    {FormId::Main, CycleMoment::RacePick, FormId::HullList},
    {FormId::HullList, CycleMoment::Load, FormId::Main},
    {FormId::HullList, CycleMoment::Load, FormId::BuildShip},
    {FormId::BuildShip, CycleMoment::Load, FormId::HullList},
    {FormId::BuildShip, CycleMoment::Load, FormId::Main},
}};

class EndQuestion;
class FormHost;

class Form : public QWidget {
    Q_OBJECT

public:
    // A fixed-size window of the given client size in twips, at the screen's top-left
    // corner, with a single border, minimize button and close box, and no maximize
    // button.
    Form(FormHost& host, AppState& state, FormId id, const QString& caption, int widthTwips,
         int heightTwips, const QColor& background);

    // Runs once, after the controls are made and before the window first shows.
    virtual void Load() = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A window keeps its size: a request to maximize it (from a title bar's button or a
    // double click on it, which some window systems offer whatever a window asks, Qt's
    // own title bar on Wayland among them) is taken back.
    void changeEvent(QEvent* event) override;

    FormHost& host_;
    AppState& state_;

private:
    FormId id_;
};

// Makes a new window of the given kind, not yet loaded, for the host to own.
using FormFactory = std::function<Form*(FormId, FormHost&, AppState&)>;

class FormHost : public QObject {
    Q_OBJECT

public:
    // The host makes its windows with make, which knows the windows built on this layer.
    FormHost(AppState& state, FormFactory make);
    ~FormHost() override;

    // A window made afresh first has the cycle's Load moment run for it, then its own
    // Load: no window can forget to unload the others.
    void Show(FormId id);
    void Unload(FormId id);

    // Unloads what the window cycle says the moment of window unloads. The Load moment
    // is Show's own; the race pick calls this where the pick is.
    void Cycle(FormId window, CycleMoment when);
    // Whether the two windows may stand open together now: a pair the cycle left open
    // at the load of one of them, because the catalogue had not loaded at that moment,
    // and neither unloaded since. A catalogue that loads afterwards (Main's own Load
    // tries it again) does not part them.
    bool MayStandTogether(FormId a, FormId b) const;

    // The open window, or nullptr.
    Form* Find(FormId id) const;

    // The player ends a window: its close box, the window manager's close (Alt+F4
    // among them) or EXIT. The window unloads at once, unless that would leave no window
    // while the fleets hold ships, which Korvane keeps nowhere once it ends: then the
    // window stays, and a question over it asks first. Its answer to end unloads the
    // window; Cancel, Escape and the question's own close box leave everything as it
    // was. While the question stands, a further end asks nothing more. Whether the
    // window unloaded now. A window unloaded by the window cycle asks nothing.
    bool End(FormId id);
    // The question End has put up and the player not yet answered, or nullptr.
    EndQuestion* Question() const;

signals:
    // No window is left once the current event has finished: the program ends.
    void AllUnloaded();

private:
    void EndIfNoneLeft();
    // Whether unloading the window would end the program with ships in the fleets.
    bool EndDropsShips(FormId id) const;

    struct Pair {
        FormId window;
        FormId kept;
    };

    AppState& state_;
    FormFactory make_;
    std::array<QPointer<Form>, 3> open_;
    std::vector<Pair> standing_;            // pairs the cycle left open together
    std::vector<QPointer<Form>> unloading_; // hidden, destroyed once their event ends
    QPointer<EndQuestion> question_;        // asked by End, not yet answered
};

} // namespace korvane::ui
