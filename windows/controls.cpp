// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/controls.h"

#include "costing/shipcost.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace korvane::ui {

QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

namespace {

// Texts like those the windows show, and how wide they set per pixel of font size in the
// look-alikes InstallLook puts first (P052, Nimbus Sans, URW Gothic): the room the
// window tables give a text is the room it takes in these.
const QString kWidthSample =
    "0123456789 Destroy: Kill: ENGINES BEAMS TUBES Torps cost Mass Cargo Delete";
struct FaceWidth {
    const char* family;
    const char* designed; // the look-alike the widths were measured in
    double regular, bold;
};
constexpr FaceWidth kFaceWidths[] = {{"Book Antiqua", "P052", 0.4877, 0.5089},
                                     {"MS Sans Serif", "Nimbus Sans", 0.5054, 0.5271},
                                     {"System", "Nimbus Sans", 0.5054, 0.5271},
                                     {"Copperplate Gothic Bold", "URW Gothic", 0.4985, 0.5013}};

// The face standing in for each family the window tables name: the first of its
// substitutes that is installed, as the toolkit would pick it. Found once by
// InstallLook, so that no window asks the font system for a family it lacks.
QHash<QString, QString>& StandIns() {
    static QHash<QString, QString> standIns;
    return standIns;
}

// How wide a face sets per pixel of font size, measured once for each family and
// weight: the fonts installed do not change while the program runs.
QHash<QPair<QString, bool>, double>& Widths() {
    static QHash<QPair<QString, bool>, double> widths;
    return widths;
}

double MeasuredWidth(const QFont& font) {
    auto& measured = Widths();
    const QPair<QString, bool> key(font.family(), font.bold());
    if (const auto it = measured.constFind(key); it != measured.cend()) {
        return *it;
    }
    QFont probe = font;
    probe.setPixelSize(100);
    const double width =
        QFontMetricsF(probe).horizontalAdvance(kWidthSample) / 100.0 / kWidthSample.size();
    measured.insert(key, width);
    return width;
}

} // namespace

QFont TableFont(const QString& family, double points, bool bold, bool underline) {
    const QString standIn = StandIns().value(family);
    QFont font(standIn.isEmpty() ? family : standIn);
    const int size = static_cast<int>(std::lround(points * 96.0 / 72.0));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setUnderline(underline);
    // Where none of the look-alikes is installed, a wider face stands in (DejaVu): it
    // is set smaller, so that texts keep to the room the tables give them. The
    // look-alike the widths were measured in needs no measuring.
    for (const FaceWidth& face : kFaceWidths) {
        if (family == face.family && standIn.compare(face.designed, Qt::CaseInsensitive) != 0) {
            const double width = MeasuredWidth(font);
            const double designed = bold ? face.bold : face.regular;
            if (width > designed * 1.02) {
                font.setPixelSize(std::max(1, static_cast<int>(size * designed / width)));
            }
        }
    }
    return font;
}

void InstallLook() {
    QApplication::setStyle("Fusion");
    // Palatino-style for Book Antiqua; a plain sans for the Windows system faces; a
    // wide geometric face for Copperplate Gothic. Each list falls back in order.
    QFont::insertSubstitutions("Book Antiqua",
                               {"P052", "TeX Gyre Pagella", "Palatino", "DejaVu Serif"});
    QFont::insertSubstitutions("System", {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Copperplate Gothic Bold",
                               {"URW Gothic", "Nimbus Sans", "DejaVu Sans"});
    // The installed families by their names in any case, without the foundry Qt adds
    // to a family that several make.
    QHash<QString, QString> installed;
    for (QString name : QFontDatabase::families()) {
        if (const auto foundry = name.indexOf(" ["); foundry > 0) {
            name.truncate(foundry);
        }
        installed.insert(name.toCaseFolded(), name);
    }
    StandIns().clear();
    Widths().clear(); // measured, if at all, before the substitutes were in place
    for (const FaceWidth& face : kFaceWidths) {
        for (const QString& substitute : QFont::substitutes(face.family)) {
            if (const auto it = installed.constFind(substitute.toCaseFolded());
                it != installed.cend()) {
                StandIns().insert(face.family, *it);
                break;
            }
        }
    }
    QApplication::setFont(TableFont("MS Sans Serif", 8.25));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                  const LabelStyle& style) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(style.align | (style.wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(style.wrap);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, style.fore);
    if (style.back) {
        p.setColor(QPalette::Window, *style.back);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    if (style.font) {
        label->setFont(*style.font);
    }
    return label;
}

std::array<QLabel*, 4> MakeCostTotals(QWidget* parent, int left, int top, const QString& suffix,
                                      const QString& owner, const QString& initial) {
    const LabelStyle heading{.fore = colour::Yellow, .back = Qt::black, .align = Qt::AlignHCenter};
    MakeLabel(parent, "lblTotalCost" + suffix, TwipsRect(left, top, 2535, 255), "Total Cost",
              heading)
        ->setAccessibleDescription(owner + " total cost heading");
    LabelStyle head = heading;
    head.font = TableFont("MS Sans Serif", 8.25, false, true);
    const LabelStyle value{
        .fore = colour::Yellow, .back = colour::Midnight, .align = Qt::AlignHCenter};
    struct Column {
        const char* head;
        const char* value;
        int offset, headWidth, valueWidth;
    };
    constexpr Column columns[] = {{"DUR", "lblDur", 0, 630, 615},
                                  {"TRI", "lblTri", 600, 615, 615},
                                  {"MOL", "lblMol", 1200, 630, 615},
                                  {"MC", "lblCredits", 1800, 735, 735}};
    std::array<QLabel*, 4> values{};
    for (std::size_t c = 0; c < values.size(); ++c) {
        const Column& col = columns[c];
        MakeLabel(parent, "lblHead" + suffix + col.head,
                  TwipsRect(left + col.offset, top + 240, col.headWidth, 375), col.head, head)
            ->setAccessibleDescription(QString("%1 %2 heading").arg(owner, col.head));
        values[c] =
            MakeLabel(parent, col.value + suffix,
                      TwipsRect(left + col.offset, top + 600, col.valueWidth, 255), initial, value);
        values[c]->setAccessibleDescription(QString("%1 %2 total").arg(owner, col.head));
    }
    return values;
}

void ShowCost(const std::array<QLabel*, 4>& labels, const std::array<std::int64_t, 4>& values) {
    for (std::size_t c = 0; c < labels.size(); ++c) {
        labels[c]->setText(QString::fromStdString(NumberText(values[c])));
    }
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QRect& rect,
                             const QString& text, const std::optional<QColor>& back)
    : QPushButton(text, parent) {
    setObjectName(name);
    setGeometry(rect);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    if (back) {
        QPalette p = palette();
        p.setColor(QPalette::Button, *back);
        setPalette(p);
    }
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

ListBox::ListBox(QWidget* parent, const QString& name, const QRect& rect, const QColor& back,
                 const QColor& fore, const std::optional<QFont>& font)
    : QListWidget(parent) {
    setObjectName(name);
    setGeometry(rect);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // Names keep their trailing blanks; a line too long for the box is cut at its
    // edge rather than shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    QPalette p = palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    // A disabled list keeps its colours but dims its lines, so it reads as out of use.
    p.setColor(QPalette::Disabled, QPalette::Text, fore.darker(200));
    setPalette(p);
    if (font) {
        setFont(*font);
    }
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::SelectionChanged);
    connect(this, &QListWidget::itemClicked, this, &ListBox::ItemClicked);
}

void ListBox::AddItem(const QString& text) {
    programChange_ = true;
    addItem(text);
    programChange_ = false;
}

void ListBox::RemoveItem(int index) {
    programChange_ = true;
    delete takeItem(index);
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    programChange_ = false;
}

int ListBox::ListIndex() const {
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // A right click opens the list's context menu, if it has one; it picks no line.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    selectionMoved_ = false;
    QListWidget::mousePressEvent(event);
}

void ListBox::SelectionChanged() {
    if (programChange_ || ListIndex() < 0) {
        return;
    }
    selectionMoved_ = true;
    emit Click();
}

void ListBox::ItemClicked(QListWidgetItem* item) {
    if (!selectionMoved_ && item != nullptr && row(item) == ListIndex()) {
        emit Click();
    }
    selectionMoved_ = true;
}

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const QRect& rect, int maximum)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(name);
    setGeometry(rect);
    setRange(0, maximum);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    // Qt's scroll bars invert the arrow keys by default; here Left lowers the value.
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& rect,
                        const QColor& back) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, back);
    box->setPalette(p);
    box->setAutoFillBackground(true);
    return box;
}

} // namespace korvane::ui
