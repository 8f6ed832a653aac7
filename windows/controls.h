// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls the windows are built from, on Qt Widgets, in the look of windows/look.h,
// and the few behaviours the windows rely on (a list's Click, a scroll bar's Change, a
// button that answers Enter only when it has the focus).
#pragma once

#include "windows/look.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace korvane::ui {

// A plain-text label: its text is shown as written, never as markup.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                  const LabelStyle& style);

// The "Total Cost" block of both windows, its heading's top-left corner at left, top
// (twips): the heading, the DUR, TRI, MOL and MC heads below it, and their four value
// labels, returned in that order. suffix follows every name ("1" gives lblDur1); owner
// ("Fleet 1", "Ship") begins what each label tells a screen reader it means.
std::array<QLabel*, 4> MakeCostTotals(QWidget* parent, int left, int top, const QString& suffix,
                                      const QString& owner, const QString& initial);

// Shows text on label whole, never cut: where it is wider than the label, less gap
// pixels at either side, the label's font is set smaller until it fits (FontToFit);
// a later text that fits takes the label's own font back.
void ShowWhole(QLabel* label, const QString& text, int gap = 0);

// Shows four numbers, DUR, TRI, MOL and MC, as plain decimal text in four labels, each
// whole and clear of its neighbours (the labels of a row touch), however many digits.
void ShowCost(const std::array<QLabel*, 4>& labels, const std::array<std::int64_t, 4>& values);

// A command button: Click on a mouse click, Space, or Enter while it has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                  const std::optional<QColor>& back = std::nullopt);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// How the keys of a list pick its lines.
enum class ListKeys {
    // Every key that moves the current line picks it, and Click fires.
    PickAsTheyMove,
    // The arrows, Home, End, Page Up, Page Down and typed letters move the current line
    // and pick nothing; Space or Return picks the current line. For a list whose Click
    // leaves the window: else the keyboard could reach only the lines next to the first
    // and the last.
    PickOnSpaceOrReturn,
};

// A list box: lines in the order appended, never sorted; ListIndex is the selected
// line (0-based) or -1. Click fires when the player selects a line, by mouse, by
// keyboard (as keys says) or through assistive technology, and when the selected line
// is clicked again; never for the program's own changes. A disabled list takes no
// selection, and a right click picks no line.
// A line once picked stays picked until the player picks another line of the list or
// the program removes it: no gesture drops the pick (a click below the last line,
// Ctrl with a click or with Space), so what a window shows for the pick stays true.
// As the list takes the focus it tells assistive technology its current line, so that
// a screen reader reads the line and not the list alone.
// A line wider than the list shows whole, in the list's face set smaller (FontToFit);
// the blanks that pad a name may run past the edge unseen.
// Where the keys move the current line without picking it, a ring marks the current
// line, whether or not the list has the focus: a player moving by keys sees where
// Space or Return would pick.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(QWidget* parent, const QString& name, const QRect& rect, const QColor& back,
            const QColor& fore, const std::optional<QFont>& font = std::nullopt,
            ListKeys keys = ListKeys::PickAsTheyMove);

    void AddItem(const QString& text);
    void RemoveItem(int index);
    // Removes every line; the pick goes with them.
    void Clear();
    int ListIndex() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void SelectionChanged();
    void ItemClicked(QListWidgetItem* item);
    void TellCurrentLine();
    void FitLine(QListWidgetItem* line);

    ListKeys keys_;
    bool programChange_ = false;
    bool selectionMoved_ = false;
    int pick_ = -1;     // the line the player picked last, kept through gestures that drop it
    int fittedTo_ = -1; // the width the lines were last fitted to
};

// Has a screen reader say text at once, as a spoken notice that shows nothing and
// leaves the focus where it is; window is the window the notice belongs to. Said once
// the events in hand are handled, so that it follows what the focus makes the screen
// reader read. Does nothing while no assistive technology listens.
void Announce(QWidget* window, const QString& text);

// A horizontal scroll bar from 0, stepping 1 for the arrows and the trough. Change
// fires when the value changes, also when the program sets it, and at the end of a
// drag rather than while the thumb moves.
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    ScrollBar(QWidget* parent, const QString& name, const QRect& rect, int maximum);

signals:
    void Change();
};

// Sets the Tab key's order through widgets, first to last.
void SetTabOrder(std::span<QWidget* const> widgets);

// Gives owner a context menu entry, text, that also answers keys while owner has the
// focus (with Qt::WidgetWithChildrenShortcut, while anything inside it has). Each call
// adds one entry below those added before; handler runs in receiver's thread and
// never after receiver is gone.
QAction* AddMenuAction(QWidget* owner, const QString& text, QKeySequence::StandardKey keys,
                       Qt::ShortcutContext where, QObject* receiver, std::function<void()> handler);

// A window's mark of the control that has the keyboard: a ring 2 px thick, 1 px off the
// control's edge, where the style's own mark is 1 px of the desktop's highlight on a
// button and nothing on an empty list. It is yellow on the window's maroon (10:1) in every
// desktop theme, drawn over the edges of neighbours that touch the control, and black
// over a light one. It shows while the window is active and one of its controls has the
// focus. Made by the window, before its controls; a focus frame, which assistive
// technology does not list among the controls.
class FocusRing : public QFocusFrame {
public:
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(QWidget* focus);

    QImage ring_; // the ring's pixels, transparent inside it
};

// A check box showing its box alone.
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& rect,
                        const QColor& back);

} // namespace korvane::ui
