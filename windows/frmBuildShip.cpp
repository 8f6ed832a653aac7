// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmBuildShip.h"

#include "costing/fleets.h"
#include "gamedata/gamefiles.h"
#include "windows/controls.h"
#include "windows/words.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>

namespace korvane::ui {

namespace {

// The three columns of the left part: beams, engines, launchers.
constexpr int kBeamLeft = 120;
// The columns start 1680 twips apart and their lists and buttons are 1575 wide, which leaves a gap
// of 105. The third ends at 5055, short of the ship panel at 5280.
constexpr int kEngineLeft = 1800;
constexpr int kTubeLeft = 3480;

// Rows of the part columns, top in twips.
constexpr int kDurRow = 4320, kTriRow = 4560, kMolRow = 4800, kMcRow = 5040;
constexpr int kTorpCostRow = 5280, kKillRow = 5640, kDestroyRow = 5880, kButtonRow = 6360;

// Every number on the window shows as plain decimal text, "-" before a negative one;
// one wider than its label (a figure of a damaged catalogue) shows whole in a smaller
// face (ShowWhole).
QString Number(std::int64_t value) {
    return QString::number(value);
}

QString Text(const std::string& name) {
    return NameText(name);
}

// Appends the parts of table to list, each line telling its figures to a screen reader.
template <typename Table> void AddParts(ListBox* list, const Table& table) {
    // Lines go in table order and the list never sorts, so line n stands for table entry n.
    // Reprice relies on this when it turns a selected line into a part number.
    for (const auto& part : table) {
        list->AddItem(Text(part.Name));
        list->item(list->count() - 1)->setData(Qt::AccessibleDescriptionRole, PartFigures(part));
    }
}

LabelStyle FigureStyle(Qt::Alignment align) {
    return {.fore = Qt::white, .align = align, .font = TableFont("Book Antiqua", 9.75)};
}

} // namespace

// The constructor only makes and connects the controls; the hull's figures and the part lists come
// in Load. Every label must exist by then, because setting a scroll bar in Load already runs the
// Change handlers, which write to labels of several panels.
frmBuildShip::frmBuildShip(FormHost& host, AppState& state)
    : Form(host, state, FormId::BuildShip, tr("Build Ship"), 7920, 6840, colour::Maroon) {
    MakePartColumns();
    MakeFleetButtons();
    MakeShipPanel();
    cmdBuildQuit_ = new CommandButton(this, "cmdBuildQuit", TwipsRect(6840, 6360, 975, 375),
                                      tr("BACK"), colour::Grey);
    cmdBuildQuit_->setAccessibleName(tr("Back to the hull list"));
    connect(cmdBuildQuit_, &QPushButton::clicked, this, &frmBuildShip::cmdBuildQuit_Click);
    // Escape anywhere on the window is BACK, as a desktop player expects of a window
    // that leads back to the one before.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, cmdBuildQuit_, &QAbstractButton::click,
                  Qt::WindowShortcut);

    // Hidden scroll bars and disabled lists may stay in this chain, since Tab passes over them.
    // BACK comes first and takes the focus, so Enter in a newly opened window leads back to the
    // list.
    SetTabOrder(std::array<QWidget*, 9>{cmdBuildQuit_, lstBeamList_, lstEngineList_, lstTorpList_,
                                        hscBeamNum_, hscTubeNum_, cmdAddFleet_[0], cmdAddFleet_[1],
                                        cmdAddFleet_[2]});
    cmdBuildQuit_->setFocus();

    // Copy anywhere on the window, or its context menu, takes the ship as priced.
    AddMenuAction(this, tr("Copy Ship"), QKeySequence::Copy, Qt::WidgetWithChildrenShortcut, this,
                  [this] { CopyShip(); });
    // Undo and Redo take back and make again the last change of the fleets, as on the
    // main window's fleet lists.
    undo_ = AddMenuAction(this, UndoEntryText(nullptr), QKeySequence::Undo,
                          Qt::WidgetWithChildrenShortcut, this, [this] { frmBuildShip_Undo(); });
    // The texts made here last only until Load calls ShowHistory, which sets the wording of both
    // entries and whether they are enabled.
    redo_ = AddMenuAction(this, RedoEntryText(nullptr), QKeySequence::Redo,
                          Qt::WidgetWithChildrenShortcut, this, [this] { frmBuildShip_Redo(); });
}

// The three part columns: heading and the part's four costs, the counts and lists the
// player sets, and the torpedo's own cost and the kill and destroy powers below them.
void frmBuildShip::MakePartColumns() {
    // MakeColumn hands each heading back through a reference. Only the third is kept, because Load
    // renames it for a carrier; the other two are never changed after this.
    QLabel* unusedHeading = nullptr;
    beamCost_ = MakeColumn(kBeamLeft, "Beam", tr("BEAMS"), tr("Beam"), unusedHeading);
    engineCost_ = MakeColumn(kEngineLeft, "Eng", tr("ENGINES"), tr("Engine"), unusedHeading);
    tubeCost_ = MakeColumn(kTubeLeft, "Tube", tr("TUBES"), tr("Launcher"), lblTubeHeading_);
    MakePartPickers();

    const LabelStyle caption = FigureStyle(Qt::AlignLeft);
    const LabelStyle figure = FigureStyle(Qt::AlignRight);
    MakeLabel(this, "lblTorpCTxt", TwipsRect(kTubeLeft, kTorpCostRow, 840, 255), tr("Torps cost"),
              {.fore = Qt::white})
        ->setAccessibleDescription(tr("Torpedo cost in MC"));
    lblTorpCost_ =
        MakeLabel(this, "lblTorpCost", TwipsRect(4320, kTorpCostRow, 495, 255), "0", figure);
    lblTorpCost_->setAccessibleDescription(tr("Torpedo cost in MC"));
    MakeLabel(this, "lblBeamKillCaption", TwipsRect(kBeamLeft, kKillRow, 780, 255), tr("Kill:"),
              caption)
        ->setAccessibleDescription(tr("Beam kill power"));
    MakeLabel(this, "lblBeamDestroyCaption", TwipsRect(kBeamLeft, kDestroyRow, 780, 255),
              tr("Destroy:"), caption)
        ->setAccessibleDescription(tr("Beam destroy power"));
    MakeLabel(this, "lblTorpKillCaption", TwipsRect(kTubeLeft, kKillRow, 780, 255), tr("Kill:"),
              caption)
        ->setAccessibleDescription(tr("Torpedo kill power"));
    MakeLabel(this, "lblTorpDestroyCaption", TwipsRect(kTubeLeft, kDestroyRow, 780, 255),
              tr("Destroy:"), caption)
        ->setAccessibleDescription(tr("Torpedo destroy power"));
    lblBeamKill_ = MakeLabel(this, "lblBeamKill", TwipsRect(960, kKillRow, 375, 255), "0", figure);
    lblBeamDestroy_ =
        MakeLabel(this, "lblBeamDestroy", TwipsRect(960, kDestroyRow, 375, 255), "0", figure);
    lblTorpKill_ = MakeLabel(this, "lblTorpKill", TwipsRect(4320, kKillRow, 375, 255), "0", figure);
    lblTorpDestroy_ =
        MakeLabel(this, "lblTorpDestroy", TwipsRect(4320, kDestroyRow, 375, 255), "0", figure);
    lblBeamKill_->setAccessibleDescription(tr("Beam kill power"));
    lblBeamDestroy_->setAccessibleDescription(tr("Beam destroy power"));
    lblTorpKill_->setAccessibleDescription(tr("Torpedo kill power"));
    lblTorpDestroy_->setAccessibleDescription(tr("Torpedo destroy power"));
}

// What the player sets in the part columns: the counts, their scroll bars and the
// part lists.
void frmBuildShip::MakePartPickers() {
    const LabelStyle count{.fore = colour::Red, .back = Qt::black, .align = Qt::AlignHCenter};
    lblBeamNum_ = MakeLabel(this, "lblBeamNum", TwipsRect(600, 840, 615, 255), "", count);
    lblEngineNum_ = MakeLabel(this, "lblEngineNum", TwipsRect(2280, 840, 615, 255), "", count);
    lblTubeNum_ = MakeLabel(this, "lblTubeNum", TwipsRect(3960, 840, 615, 255), "", count);
    lblBeamNum_->setAccessibleDescription(tr("Beam count"));
    lblEngineNum_->setAccessibleDescription(tr("Engine count"));
    lblTubeNum_->setAccessibleDescription(tr("Launcher count, or bay count for a carrier"));

    // The range of 20 holds only until Load sets the hull's own maximum, or hides the bar when the
    // hull takes none.
    hscBeamNum_ = new ScrollBar(this, "hscBeamNum", TwipsRect(kBeamLeft, 1080, 1575, 255), 20);
    hscTubeNum_ = new ScrollBar(this, "hscTubeNum", TwipsRect(kTubeLeft, 1080, 1575, 255), 20);
    hscBeamNum_->setAccessibleName(tr("Beam count"));
    hscBeamNum_->setAccessibleDescription(tr("Sets how many beams the ship mounts"));
    hscTubeNum_->setAccessibleName(tr("Launcher count"));
    hscTubeNum_->setAccessibleDescription(tr("Sets how many torpedo launchers the ship mounts"));
    // Connected here, before Load, so a count set by the program takes the same path as one set by
    // the player: Change, the handler, then Reprice.
    connect(hscBeamNum_, &ScrollBar::Change, this, &frmBuildShip::hscBeamNum_Change);
    connect(hscTubeNum_, &ScrollBar::Change, this, &frmBuildShip::hscTubeNum_Change);

    lstBeamList_ = new ListBox(this, "lstBeamList", TwipsRect(kBeamLeft, 1320, 1575, 2985),
                               colour::Navy, colour::Cyan);
    lstEngineList_ = new ListBox(this, "lstEngineList", TwipsRect(kEngineLeft, 1320, 1575, 2985),
                                 colour::Navy, colour::Cyan);
    lstTorpList_ = new ListBox(this, "lstTorpList", TwipsRect(kTubeLeft, 1320, 1575, 2985),
                               colour::Navy, colour::Cyan);
    lstBeamList_->setAccessibleName(tr("Beam to fit"));
    lstBeamList_->setAccessibleDescription(tr("Pick the beam weapon the ship mounts"));
    lstEngineList_->setAccessibleName(tr("Engine to fit"));
    lstEngineList_->setAccessibleDescription(tr("Pick the engine the ship mounts"));
    lstTorpList_->setAccessibleName(tr("Torpedo system to fit"));
    lstTorpList_->setAccessibleDescription(tr("Pick the torpedo system the launchers fire"));
    connect(lstBeamList_, &ListBox::Click, this, &frmBuildShip::lstBeamList_Click);
    connect(lstEngineList_, &ListBox::Click, this, &frmBuildShip::lstEngineList_Click);
    connect(lstTorpList_, &ListBox::Click, this, &frmBuildShip::lstTorpList_Click);
}

// The Add to Fleet buttons, one under each part column.
void frmBuildShip::MakeFleetButtons() {
    constexpr std::array<int, kFleetCount> buttonLeft = {kBeamLeft, kEngineLeft, kTubeLeft};
    // Fleets count from 1 and the arrays from 0, so Fleet 1 uses buttonLeft[0] and
    // cmdAddFleet_[0]. A larger kFleetCount would need more left edges here, as missing ones
    // become 0, and more entries in the tab order.
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        auto* button = new CommandButton(
            this, QString("cmdAddFleet%1").arg(fleet),
            TwipsRect(buttonLeft[static_cast<std::size_t>(fleet - 1)], kButtonRow, 1575, 375),
            tr("Add to Fleet %1").arg(fleet));
        button->setAccessibleDescription(tr("Adds the ship as priced to Fleet %1").arg(fleet));
        connect(button, &QPushButton::clicked, this, [this, fleet] { cmdAddFleet_Click(fleet); });
        cmdAddFleet_[static_cast<std::size_t>(fleet - 1)] = button;
    }
}

// The ship: name, tech, picture, total cost, figures and the fleet message.
void frmBuildShip::MakeShipPanel() {
    const LabelStyle caption = FigureStyle(Qt::AlignLeft);
    const LabelStyle figure = FigureStyle(Qt::AlignRight);
    lblShipName_ = MakeLabel(this, "lblShipName", TwipsRect(5520, 0, 2055, 975), tr("ShipName"),
                             {.fore = colour::Yellow,
                              .align = Qt::AlignHCenter,
                              .font = TableFont("Book Antiqua", 12),
                              .wrap = true});
    lblShipName_->setAccessibleDescription(tr("Hull name"));
    MakeLabel(this, "lblTechCaption", TwipsRect(6120, 960, 495, 255), tr("Tech"),
              {.fore = Qt::white})
        ->setAccessibleDescription(tr("Hull tech level"));
    lblTech_ = MakeLabel(this, "lblTech", TwipsRect(6720, 960, 255, 255), "0", {.fore = Qt::white});
    lblTech_->setAccessibleDescription(tr("Hull tech level"));
    Image1_ = new QLabel(this);
    Image1_->setObjectName("Image1");
    Image1_->setGeometry(TwipsRect(5520, 1320, 2055, 2055));
    Image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The picture is stretched to fill the square frame whatever its own size, so one that is not
    // square loses its proportions.
    Image1_->setScaledContents(true);
    // A picture has no text to stand for it: it is named for what it shows.
    Image1_->setAccessibleName(tr("Hull picture"));
    Image1_->setAccessibleDescription(tr("Picture of the hull from the game directory"));
    // This label lies inside the picture's frame (5640 to 7455 within 5520 to 7575 across), so the
    // message appears where the picture would have been. It stays empty when a picture loads.
    lblPictureError_ =
        MakeLabel(this, "lblPictureError", TwipsRect(5640, 1560, 1815, 1455), "",
                  {.fore = colour::Yellow, .font = TableFont("System", 9.75, true), .wrap = true});
    lblPictureError_->setAccessibleDescription(tr("Hull picture error message"));

    shipCost_ = MakeCostTotals(this, 5280, 3480, "", tr("Ship"), "");

    // Each entry refers to the member that will hold its label. The loop can assign through
    // f.label although f is const, because the constness does not reach what the reference names.
    struct Figure {
        const char* name;
        QString caption;
        QString meaning;
        int top;
        QLabel*& label;
    };
    const Figure figures[] = {{"lblMass", tr("Mass"), tr("Hull mass"), 4440, lblMass_},
                              {"lblCrew", tr("Crew"), tr("Hull crew"), 4680, lblCrew_},
                              {"lblFuel", tr("Fuel"), tr("Hull fuel"), 4920, lblFuel_},
                              {"lblCargo", tr("Cargo"), tr("Hull cargo"), 5160, lblCargo_}};
    for (const Figure& f : figures) {
        const QString& meaning = f.meaning;
        f.label = MakeLabel(this, f.name, TwipsRect(6000, f.top, 495, 255), "0", figure);
        f.label->setAccessibleDescription(meaning);
        MakeLabel(this, QString(f.name) + "Caption", TwipsRect(6600, f.top, 735, 255), f.caption,
                  caption)
            ->setAccessibleDescription(meaning);
    }
    // Refusals, adds, undos and redos share this one label, and each new text replaces the last.
    // Reprice empties it.
    lblAddMessage_ =
        MakeLabel(this, "lblAddMessage", TwipsRect(5280, 5520, 2535, 780), "",
                  {.fore = colour::Yellow, .font = TableFont("System", 9.75, true), .wrap = true});
    lblAddMessage_->setAccessibleDescription(tr("Fleet message"));
}

// Object names are put together from part and field: "Eng" with "Cost" gives lblEngCost for the
// value and lblEngCostCaption for its caption. Changing part therefore renames every label of the
// column.
frmBuildShip::CostLabels frmBuildShip::MakeColumn(int left, const QString& part,
                                                  const QString& heading, const QString& meaning,
                                                  QLabel*& headingLabel) {
    headingLabel =
        MakeLabel(this, "lbl" + part + "Heading", TwipsRect(left, 240, 1575, 495), heading,
                  {.fore = colour::Yellow,
                   .align = Qt::AlignHCenter,
                   .font = TableFont("Book Antiqua", 15.75)});
    headingLabel->setAccessibleDescription(tr("%1 column heading").arg(meaning));
    struct Row {
        const char* caption;
        const char* field;
        const char* unit;
        int top;
        Qt::Alignment align;
    };
    // The captions are translated for their punctuation (French writes "DUR :").
    constexpr Row rows[] = {{QT_TR_NOOP("DUR:"), "Dur", "DUR", kDurRow, Qt::AlignRight},
                            {QT_TR_NOOP("TRI:"), "Tri", "TRI", kTriRow, Qt::AlignRight},
                            {QT_TR_NOOP("MOL:"), "Mol", "MOL", kMolRow, Qt::AlignRight},
                            {QT_TR_NOOP("MC:"), "Cost", "MC", kMcRow, Qt::AlignLeft}};
    // Filled in the order of rows, DUR, TRI, MOL, MC, which is the order ShowCost expects.
    // Reordering rows would put figures beside the wrong captions.
    CostLabels values{};
    for (std::size_t r = 0; r < 4; ++r) {
        const Row& row = rows[r];
        const QString name = "lbl" + part + row.field;
        const QString cost = tr("%1 %2 cost").arg(meaning, row.unit);
        MakeLabel(this, name + "Caption", TwipsRect(left, row.top, 615, 255), tr(row.caption),
                  FigureStyle(row.align))
            ->setAccessibleDescription(cost);
        values[r] = MakeLabel(this, name, TwipsRect(left + 720, row.top, 495, 255), "0",
                              FigureStyle(Qt::AlignRight));
        values[r]->setAccessibleDescription(cost);
    }
    return values;
}

// When the state has no hull for the number, callers get a default HullSpec instead of null and
// need no check of their own. It is static so that the returned reference outlives the call.
const HullSpec& frmBuildShip::Hull() const {
    static const HullSpec none;
    const HullSpec* hull = state_.Hull(fit_.hull);
    return hull != nullptr ? *hull : none;
}

void frmBuildShip::Load() {
    // The hull number is copied once, so a later change of SelectedHull does not alter the ship in
    // this window. It has to be set before anything calls Hull or Reprice.
    fit_.hull = state_.SelectedHull;
    const HullSpec& h = Hull();
    // With no launchers the torpedo list is disabled, and no torpedo is priced.
    const int tubes = MostLaunchers(h);
    const int beams = MostBeams(h);

    // A carrier's bay count takes the place of the launcher count. A hull with launchers writes
    // the same label further down, so this text stands only while tubes is 0.
    if (IsCarrier(h)) {
        lblTubeHeading_->setText(tr("BAYS"));
        lblTubeNum_->setText(Number(BaysOf(h)));
    }
    ShowWhole(lblMass_, Number(h.Mass));
    ShowWhole(lblCrew_, Number(h.Crew));
    ShowWhole(lblFuel_, Number(h.Fuel));
    ShowWhole(lblTech_, Number(h.Tech));
    ShowWhole(lblCargo_, Number(h.Cargo));
    lblEngineNum_->setText(Number(EnginesOf(h)));

    if (tubes != 0) {
        // The maximum goes first because setValue cuts its value to the range: under the initial
        // 20, a larger count would end up as 20. The new value then fires Change, which already
        // prices the ship once.
        hscTubeNum_->setMaximum(tubes);
        hscTubeNum_->setValue(tubes);
        fit_.tubeCount = tubes;
        lblTubeNum_->setText(Number(fit_.tubeCount));
    } else {
        hscTubeNum_->hide();
    }
    hscBeamNum_->setMaximum(beams);
    hscBeamNum_->setValue(beams);
    if (beams == 0) {
        hscBeamNum_->hide();
    }
    // Set here as well as in the Change handler, because a hull without beams leaves the bar at 0,
    // where no Change fires and the label would stay blank.
    fit_.beamCount = beams;
    lblBeamNum_->setText(Number(fit_.beamCount));

    lblShipName_->setText(Text(h.Name));
    // A screen reader names the hull with the window, as the window opens.
    setAccessibleName(tr("%1: %2").arg(windowTitle(), Text(h.Name).trimmed()));
    LoadPicture(h);

    // Filling the lists selects nothing and fires no Click, so the window opens with the counts at
    // their maximum and no part picked.
    AddParts(lstBeamList_, state_.BeamTable);
    lstBeamList_->setEnabled(beams != 0);
    AddParts(lstEngineList_, state_.EngineTable);
    AddParts(lstTorpList_, state_.TorpTable);
    lstTorpList_->setEnabled(tubes != 0);
    // Needed even after the scroll bars were set: with neither beams nor launchers no Change has
    // fired, and the total cost would still be blank.
    Reprice();
    ShowHistory();
}

void frmBuildShip::LoadPicture(const HullSpec& hull) {
    QImage image;
    const auto path = FindHullPicture(GameDirectory(), hull.Picture);
    std::error_code ec;
    // The error_code overload reports a failed file check as false instead of throwing. The
    // picture is read only after it is found, is a regular file and passes BmpIsWhole.
    if (path && std::filesystem::is_regular_file(*path, ec) && BmpIsWhole(*path)) {
        QImageReader reader(QFileInfo(*path).filePath());
        image = reader.read();
    }
    // The image is still null if a check above failed or if the reader could not decode the file,
    // so one test covers every failure with the same message.
    if (image.isNull()) {
        lblPictureError_->setText(tr("BMP not found"));
        return;
    }
    Image1_->setPixmap(QPixmap::fromImage(image));
}

FitOut frmBuildShip::Parts() const {
    return PartsOf(state_, fit_);
}

// Brings the picks, the stored cost and the total on screen into step. Every handler that changes
// a count or a pick calls it before reading Parts or cost_.
void frmBuildShip::Reprice() {
    // The picks are the lists' selections, taken afresh on every change.
    fit_.beam = lstBeamList_->ListIndex() + 1;
    // ListIndex counts from 0 and gives -1 for no selection, while fit_ counts from 1 with 0 for
    // none. The third line is index 2 and becomes 3; no pick becomes 0.
    fit_.engine = lstEngineList_->ListIndex() + 1;
    fit_.torp = lstTorpList_->ListIndex() + 1;
    // Parts reads fit_, so the picks must be stored before this. The result is kept in cost_,
    // which adding, copying and announcing use without working it out again.
    cost_ = RecalcShipCost(Hull(), Parts());
    // A message about the ship as it was no longer applies once the ship changes. A handler that
    // wants to show one must set it after calling Reprice.
    lblAddMessage_->clear();
    ShowCost(shipCost_, {cost_.Dur, cost_.Tri, cost_.Mol, cost_.MC});
}

// Takes parts and cost from the same state that the last Reprice left, so the copied rows agree
// with the total on screen.
PricedShip frmBuildShip::ShownShip() const {
    const FitOut parts = Parts();
    PricedShip ship{.hull = Hull().Name, .cost = cost_};
    if (IsCarrier(Hull())) {
        ship.bays = parts.bays;
    }
    // A null pointer means that no such part is fitted. The optional then stays empty, and
    // ShipText writes no row for it.
    if (parts.beam != nullptr) {
        ship.beams = ShipPart{parts.beam->Name, parts.beamCount};
    }
    if (parts.engine != nullptr) {
        ship.engines = ShipPart{parts.engine->Name, parts.engineCount};
    }
    if (parts.torp != nullptr) {
        ship.tubes = ShipPart{parts.torp->Name, parts.tubeCount};
    }
    return ship;
}

void frmBuildShip::CopyShip() {
    // Without the catalogue the ship's parts may be blank or partly read: the clipboard
    // keeps what it held.
    if (!state_.CatalogueLoaded()) {
        // The refusal is both shown and spoken, since a copy that does nothing would otherwise
        // give no sign of it.
        lblAddMessage_->setText(CopyRefusalText());
        Announce(this, lblAddMessage_->text());
        return;
    }
    // ShipText gives UTF-8, which is the encoding fromStdString reads.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ShipText(ShownShip())));
}

void frmBuildShip::hscBeamNum_Change() {
    // Reprice takes the lists' picks itself but not the scroll bars' values, so the count has to
    // reach fit_ first or the price would be for the previous count.
    fit_.beamCount = hscBeamNum_->value();
    lblBeamNum_->setText(Number(fit_.beamCount));
    Reprice();
    // The load sets the count too: what the player hears starts with the window.
    if (isVisible()) {
        Announce(this, BeamCountSaid(fit_.beamCount, cost_));
    }
}

void frmBuildShip::hscTubeNum_Change() {
    fit_.tubeCount = hscTubeNum_->value();
    lblTubeNum_->setText(Number(fit_.tubeCount));
    Reprice();
    // FormHost runs Load before it shows the window, so the change made there is priced but not
    // spoken.
    if (isVisible()) {
        Announce(this, LauncherCountSaid(fit_.tubeCount, cost_));
    }
}

// A part picked: its figures and the ship's new cost are shown, and said with the
// part's name (a screen reader may cut its reading of the line short to say them).
void frmBuildShip::lstBeamList_Click() {
    // Reprice must come first, because it moves the new selection into fit_, which Parts reads. In
    // the other order the column would show the beam picked before.
    Reprice();
    if (const BeamSpec* b = Parts().beam) {
        // These are the figures of a single beam, straight from the table. The number mounted does
        // not enter here, so moving the scroll bar leaves this column as it is.
        ShowCost(beamCost_, {b->Dur, b->Tri, b->Mol, b->MC});
        ShowWhole(lblBeamKill_, Number(b->Kill));
        ShowWhole(lblBeamDestroy_, Number(b->Destroy));
        Announce(this, PartPickedSaid(*b, cost_));
    }
}

void frmBuildShip::lstEngineList_Click() {
    Reprice();
    // Engines have no scroll bar, as their count comes from the hull, so a pick here is the one
    // way the player changes the engine part of the price.
    if (const EngineSpec* e = Parts().engine) {
        ShowCost(engineCost_, {e->Dur, e->Tri, e->Mol, e->MC});
        Announce(this, PartPickedSaid(*e, cost_));
    }
}

void frmBuildShip::lstTorpList_Click() {
    Reprice();
    if (const TorpSpec* t = Parts().torp) {
        // The column's MC is the launcher's price, TubeMC. The price of a torpedo, TorpMC, goes to
        // its own label below, so the two must not be swapped.
        ShowCost(tubeCost_, {t->Dur, t->Tri, t->Mol, t->TubeMC});
        ShowWhole(lblTorpCost_, Number(t->TorpMC));
        ShowWhole(lblTorpKill_, Number(t->Kill));
        ShowWhole(lblTorpDestroy_, Number(t->Destroy));
        Announce(this, PartPickedSaid(*t, cost_));
    }
}

void frmBuildShip::cmdAddFleet_Click(int fleet) {
    // The fleet gets the cost from the last Reprice, which is the total on screen, so the player
    // adds exactly the price shown.
    const AddResult result = AddToFleet(state_, fleet, cost_);
    if (!result.added) {
        lblAddMessage_->setText(AddRefusalText(result.refusal, fleet));
        Announce(this, lblAddMessage_->text());
        // A refused add leaves before ShowHistory, so the Undo and Redo entries keep their
        // wording.
        return;
    }
    // The line shows what a screen reader hears, in short: the window itself does not
    // change with an add.
    lblAddMessage_->setText(AddedShown(fleet, state_));
    // The fleets have just changed, so the Undo entry has to name this add.
    ShowHistory();
    Announce(this, AddedSaid(Hull().Name, fleet, state_));
}

void frmBuildShip::frmBuildShip_Undo() {
    // With nothing to undo the result is empty, and the message line stays as it was. The ship
    // being built is not touched, only the fleets, so there is no call to Reprice, which would
    // also clear the message.
    if (const auto change = UndoFleetChange(state_)) {
        lblAddMessage_->setText(UndoneShown(*change));
        ShowHistory();
        Announce(this, UndoneText(*change, state_));
    }
}

void frmBuildShip::frmBuildShip_Redo() {
    // Mirrors the undo handler: the change that was made again is shown in short, the menu entries
    // are brought up to date, and the longer text is spoken.
    if (const auto change = RedoFleetChange(state_)) {
        lblAddMessage_->setText(RedoneShown(*change));
        ShowHistory();
        Announce(this, RedoneText(*change, state_));
    }
}

// Call this after every change of the fleets made from this window. Both entries are set together,
// since an undo or a redo moves the next step in both directions.
void frmBuildShip::ShowHistory() {
    const FleetChange* undo = NextUndo(state_);
    const FleetChange* redo = NextRedo(state_);
    undo_->setText(UndoEntryText(undo));
    // A disabled action does not answer its keys either, so Undo pressed with no change to take
    // back does nothing.
    undo_->setEnabled(undo != nullptr);
    redo_->setText(RedoEntryText(redo));
    redo_->setEnabled(redo != nullptr);
}

void frmBuildShip::cmdBuildQuit_Click() {
    // This window does not unload itself: showing the hull list runs that window's Load moment,
    // whose rules unload BuildShip. Destruction waits until the current event has ended, so the
    // click can finish first. Ships already added are held in the shared state and outlast the
    // window.
    host_.Show(FormId::HullList);
}

} // namespace korvane::ui
