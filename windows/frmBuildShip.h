// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The build window: the picked hull's figures and picture, the beam, engine and
// torpedo lists, the beam and launcher counts, each part's figures and the whole
// ship's cost, and the buttons that add the ship to a fleet.
#pragma once

#include "costing/shipcost.h"
#include "windows/copytext.h"
#include "windows/form.h"

#include <array>

class QLabel;

namespace korvane::ui {

class CommandButton;
class ListBox;
class ScrollBar;

class frmBuildShip : public Form {
    Q_OBJECT

public:
    frmBuildShip(FormHost& host, AppState& state);

    void Load() override;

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

    // The ship as the window prices it, and the clipboard copy of it; nothing on the
    // window changes.
    PricedShip ShownShip() const;
    void CopyShip();

    void RecalcShipCost();
    void LoadPicture(const HullSpec& hull);
    ShipCost ShownCost() const;
    const HullSpec& Hull() const;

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
};

} // namespace korvane::ui
