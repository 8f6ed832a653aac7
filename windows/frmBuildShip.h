// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The build window: the picked hull's figures and picture, the beam, engine and
// torpedo lists, the beam and launcher counts, each part's figures and the whole
// ship's cost, and the buttons that add the ship to a fleet.
//
// Two words for the torpedo side, as the window tables name its controls: a launcher is
// what the tables call a tube (hscTubeNum, lblTubeNum, the TUBES column and its costs,
// tubeCost_), counted by the player; the torpedo system (lstTorpList, lblTorpCost,
// lblTorpKill) is what the launchers fire, picked once. Tube and launcher are one
// thing; torpedo is the other.
#pragma once

#include "costing/fitout.h"
#include "costing/shipcost.h"
#include "fleettext/copytext.h"
#include "windows/form.h"

#include <array>

class QAction;
class QLabel;

namespace korvane::ui {

class CommandButton;
class ListBox;
class ScrollBar;

// The window keeps the fit-out and the cost it shows; every count and cost label is
// written from these two, and an add to a fleet takes the cost as kept, so what the
// player reads and what a fleet gets are the same value.
class frmBuildShip : public Form {
    Q_OBJECT

public:
    frmBuildShip(FormHost& host, AppState& state);

    void Load() override;

    const ShipFit& Fit() const { return fit_; }
    const ShipCost& Cost() const { return cost_; }

private:
    // The four cost labels of one column, DUR, TRI, MOL, MC.
    using CostLabels = std::array<QLabel*, 4>;

    void hscBeamNum_Change();
    void hscTubeNum_Change();
    void lstBeamList_Click();
    void lstEngineList_Click();
    void lstTorpList_Click();
    void cmdAddFleet_Click(int fleet);
    void cmdBuildQuit_Click();
    // Takes back the last change of the fleets, or makes again the one last taken back,
    // and says which; nothing while there is none.
    void frmBuildShip_Undo();
    void frmBuildShip_Redo();
    // Names on the Undo and Redo entries what they would do.
    void ShowHistory();

    // The ship as the window prices it, and the clipboard copy of it; nothing on the
    // window changes.
    PricedShip ShownShip() const;
    void CopyShip();

    // The fit-out's parts from the catalogue with their counts, as priced, shown and
    // copied (PartsOf).
    FitOut Parts() const;
    // Takes the picks from the lists, prices the fit-out and shows the cost; clears
    // the fleet message.
    void Reprice();
    void LoadPicture(const HullSpec& hull);
    const HullSpec& Hull() const;

    void MakePartColumns();
    void MakePartPickers();
    void MakeFleetButtons();
    void MakeShipPanel();
    // meaning: the part as a screen reader names it ("Beam").
    CostLabels MakeColumn(int left, const QString& part, const QString& heading,
                          const QString& meaning, QLabel*& headingLabel);

    QLabel* lblTubeHeading_ = nullptr;
    QLabel* lblBeamNum_ = nullptr;
    QLabel* lblEngineNum_ = nullptr;
    QLabel* lblTubeNum_ = nullptr;
    ScrollBar* hscBeamNum_ = nullptr;
    ScrollBar* hscTubeNum_ = nullptr;
    ListBox* lstBeamList_ = nullptr;
    ListBox* lstEngineList_ = nullptr;
    ListBox* lstTorpList_ = nullptr;
    CostLabels beamCost_{};
    CostLabels engineCost_{};
    CostLabels tubeCost_{};
    QLabel* lblTorpCost_ = nullptr;
    QLabel* lblBeamKill_ = nullptr;
    QLabel* lblBeamDestroy_ = nullptr;
    QLabel* lblTorpKill_ = nullptr;
    QLabel* lblTorpDestroy_ = nullptr;
    std::array<CommandButton*, kFleetCount> cmdAddFleet_{};

    QLabel* lblShipName_ = nullptr;
    QLabel* lblTech_ = nullptr;
    QLabel* Image1_ = nullptr;
    QLabel* lblPictureError_ = nullptr;
    CostLabels shipCost_{}; // lblDur, lblTri, lblMol, lblCredits
    QLabel* lblMass_ = nullptr;
    QLabel* lblCrew_ = nullptr;
    QLabel* lblFuel_ = nullptr;
    QLabel* lblCargo_ = nullptr;
    QLabel* lblAddMessage_ = nullptr;
    CommandButton* cmdBuildQuit_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;

    ShipFit fit_;
    ShipCost cost_;
};

} // namespace korvane::ui
