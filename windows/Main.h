// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the race buttons that start a ship build, the "Use HULL.TXT" box,
// a line for error messages, and the three fleets with their Delete buttons and
// totals. Its Load reads the catalogue until that has worked once. A fleet's list
// copies the whole fleet to the clipboard and pastes a copied fleet or ship into it;
// a paste refused says why beside the fleets.
#pragma once

#include "version.h"
#include "windows/form.h"

#include <array>

class QAction;
class QCheckBox;
class QLabel;

namespace korvane::ui {

// The main window's caption: the program's name and version, "Korvane v3.0".
inline constexpr char kMainCaption[] = "Korvane v" KORVANE_VERSION;

class CommandButton;
class ListBox;

class Main : public Form {
    Q_OBJECT

public:
    Main(FormHost& host, AppState& state);

    void Load() override;

private:
    struct FleetPanel {
        ListBox* list = nullptr;
        CommandButton* remove = nullptr;
        QAction* paste = nullptr; // "Paste into Fleet N", enabled once the catalogue has loaded
        QAction* undo = nullptr;  // "Undo ...", naming the change it takes back
        QAction* redo = nullptr;  // "Redo ...", naming the change it makes again
        std::array<QLabel*, 4> totals{}; // DUR, TRI, MOL, MC
    };

    void cmdPickRace_Click(int index);
    void lstFleet_Click(int fleet);
    void cmdDelete_Click(int fleet);
    // Puts the whole fleet on the clipboard as text; nothing on the window changes.
    void lstFleet_Copy(int fleet);
    // Appends the ships of the clipboard's text to the fleet, or none and says why.
    void lstFleet_Paste(int fleet);
    // Takes back the last change of the fleets, whichever window made it, or makes again
    // the change last taken back; nothing while there is none.
    void lstFleet_Undo();
    void lstFleet_Redo();
    void cmdMainQuit_Click();

    void FillFleetLists();
    void RefreshFleetTotals();
    // Shows the fleet a change taken back or made again left: its list afresh, with the
    // line of the change current, and the totals; says so to a screen reader.
    void ShowFleetChange(const FleetChange& change, const QString& said);
    // Names on every fleet list's Undo and Redo entries what they would do.
    void ShowHistory();
    void MakeFleetPanel(int fleet);

    std::array<CommandButton*, kRaceCount> cmdPickRace_{};
    QLabel* lblUseHull_ = nullptr;
    QCheckBox* chkUseHull_ = nullptr;
    QLabel* lblError_ = nullptr;
    // Why the last paste put nothing in, until a paste works, a ship is picked or deleted, or
    // a change is taken back or made again.
    QLabel* lblPasteError_ = nullptr;
    CommandButton* cmdMainQuit_ = nullptr;
    std::array<FleetPanel, kFleetCount> fleets_{};
};

} // namespace korvane::ui
