// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sighted player reads in every desktop theme, measured from the rendered pixels of
// the real windows. Each row puts the windows in a theme, as a desktop's platform theme
// hands Qt its colours before any window is made: the platform's own palette ("desktop":
// light offscreen, the desktop's own under QT_QPA_PLATFORMTHEME=gtk3 or under Wine with
// Windows' system colours), a dark one like GNOME's Adwaita dark, and Windows' High
// Contrast Black and White. In each:
// - every enabled text reaches 4.5:1 against its ground (WCAG's AA for text);
// - the marks a player needs reach 3:1: a check box's square and its tick, a scroll bar's
//   arrows and thumb, a list's picked line against the list;
// - a disabled button reads as disabled: its text stands out less than when enabled;
// - every Tab stop shows its focus with a mark at least 2 px thick all round it, whose
//   pixels change by at least 3:1 from the control's look without the focus.
// Each figure is printed, control by control, so a run also reports them.
#include "driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace korvane;
using korvane::testing::Checked;
using korvane::testing::FormId;
using korvane::testing::Session;

namespace {

constexpr double kText = 4.5; // text against its ground
constexpr double kMark = 3.0; // marks against their ground; the focus against no focus

// Relative luminance of a colour as WCAG defines it, and the contrast of two colours.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A rectangle of a widget's coordinates in the pixels of a picture taken at ratio
// device pixels to one.
QRect InPixels(const QRect& rect, qreal ratio) {
    const auto px = [ratio](int v) {
        return static_cast<int>(std::lround(v * ratio));
    };
    return QRect(QPoint(px(rect.left()), px(rect.top())),
                 QPoint(px(rect.right() + 1) - 1, px(rect.bottom() + 1) - 1));
}

// The colour most pixels of the area have, leaving out those of except: a control's ground.
QRgb Ground(const QImage& image, const QRect& area, const QRect& except = {}) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!except.contains(x, y)) {
                ++counts[image.pixel(x, y) & RGB_MASK];
            }
        }
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return ground;
}

// The contrast of what stands out most in the area against ground: for a text, the
// contrast of its fully covered pixels, the colour the text is drawn in.
double MostAgainst(const QImage& image, const QRect& area, QRgb ground) {
    double most = 1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            most = std::max(most, Contrast(image.pixel(x, y), ground));
        }
    }
    return most;
}

double TextContrast(const QImage& image, const QRect& area) {
    return MostAgainst(image, area, Ground(image, area));
}

// The themes, by the colours a platform theme gives Qt.
struct Theme {
    const char* name;
    QColor window, windowText, base, text, button, buttonText, highlight, highlightedText,
        disabledText;
};

// The platform's own palette, as the test finds it.
constexpr const char* kDesktop = "desktop";

const Theme kThemes[] = {
    // GNOME's Adwaita dark, as Qt's GTK 3 platform theme reads it.
    {"dark", QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC), QColor(0x2D, 0x2D, 0x2D),
     QColor(0xFF, 0xFF, 0xFF), QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC),
     QColor(0x15, 0x53, 0x9E), QColor(0xFF, 0xFF, 0xFF), QColor(0x91, 0x91, 0x90)},
    // Windows' High Contrast Black and White system colours.
    {"high contrast black", Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::white,
     QColor(0x1A, 0xEB, 0xFF), Qt::black, QColor(0x3F, 0xF2, 0x3F)},
    {"high contrast white", Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::black,
     QColor(0x37, 0x00, 0x6E), Qt::white, QColor(0x60, 0x00, 0x00)},
};

QPalette ThemePalette(const Theme& theme) {
    QPalette p(theme.button, theme.window);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::WindowText, disabled ? theme.disabledText : theme.windowText);
        p.setColor(group, QPalette::Text, disabled ? theme.disabledText : theme.text);
        p.setColor(group, QPalette::ButtonText, disabled ? theme.disabledText : theme.buttonText);
        p.setColor(group, QPalette::Base, theme.base);
        p.setColor(group, QPalette::Highlight, theme.highlight);
        p.setColor(group, QPalette::HighlightedText, theme.highlightedText);
    }
    return p;
}

// The windows as the checks see them: each reached from a started session.
enum class Scene { MainAtStart, MainWithAShipPicked, HullList, BuildShip };

FormId SceneWindow(Scene scene) {
    switch (scene) {
    case Scene::MainAtStart:
    case Scene::MainWithAShipPicked:
        return FormId::Main;
    case Scene::HullList:
        return FormId::HullList;
    case Scene::BuildShip:
        return FormId::BuildShip;
    }
    return FormId::Main;
}

[[nodiscard]] bool Reach(Session& s, Scene scene) {
    return Checked([&] {
        s.Start();
        if (scene == Scene::MainAtStart) {
            return;
        }
        QVERIFY(s.PickRace(1));
        if (scene == Scene::HullList) {
            return;
        }
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 4));
        QVERIFY(s.PickLine(FormId::BuildShip, "lstBeamList", 3));
        QVERIFY(s.PickLine(FormId::BuildShip, "lstEngineList", 5));
        QVERIFY(s.PickLine(FormId::BuildShip, "lstTorpList", 2));
        if (scene == Scene::BuildShip) {
            return;
        }
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet1"));
        QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        QVERIFY(s.PickLine(FormId::Main, "lstFleet1", 0));
    });
}

// The controls of a window, in the order made.
QList<QWidget*> Controls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            controls << w;
        }
    }
    return controls;
}

// The window's Tab stops, in its Tab order.
QList<QWidget*> TabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->parentWidget() == window && (w->focusPolicy() & Qt::TabFocus) != 0 &&
            w->isVisible() && w->isEnabled()) {
            stops << w;
        }
    }
    return stops;
}

QString Id(const QWidget* w) {
    const auto* button = qobject_cast<const QPushButton*>(w);
    return button != nullptr && w->objectName() == "cmdPickRace"
               ? QString("cmdPickRace(%1)").arg(button->text())
               : w->objectName();
}

void Report(const QString& what, double figure) {
    qInfo("%s %.2f", qPrintable(what), figure);
}

// A finding below its bar, one line each, gathered so that a row names them all.
struct Findings {
    QStringList below;
    void Check(const QString& what, double figure, double bar) {
        Report(what, figure);
        if (figure < bar) {
            below << QString("%1: %2, below %3").arg(what).arg(figure, 0, 'f', 2).arg(bar);
        }
    }
};

QStyleOptionSlider SliderOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    return option;
}

void CheckTexts(QWidget* control, Findings& findings) {
    const QString id = Id(control);
    if (!control->isEnabled()) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->text().trimmed().isEmpty()) {
            const QImage image = Picture(label);
            findings.Check(id + " text", TextContrast(image, image.rect()), kText);
        }
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        const QImage image = Picture(button);
        findings.Check(id + " text", TextContrast(image, image.rect().adjusted(3, 3, -3, -3)),
                       kText);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QImage image = Picture(list);
        const QPoint viewport = list->viewport()->geometry().topLeft();
        const qreal ratio = image.devicePixelRatio();
        const QRect shown = InPixels(list->viewport()->geometry(), ratio);
        const QRgb base = Ground(image, shown);
        for (int row = 0; row < list->count(); ++row) {
            const QRect line =
                InPixels(list->visualItemRect(list->item(row)).translated(viewport), ratio);
            if (!shown.contains(line)) {
                continue;
            }
            const QString what = QString("%1 line %2").arg(id).arg(row);
            findings.Check(what + " text", TextContrast(image, line), kText);
            if (list->item(row)->isSelected()) {
                findings.Check(what + " (picked) against the list",
                               Contrast(Ground(image, line), base), kMark);
            }
        }
    }
}

void CheckMarks(QWidget* control, Findings& findings) {
    const QString id = Id(control);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const bool was = box->isChecked();
        box->setChecked(false);
        const QImage unticked = Picture(box);
        box->setChecked(true);
        const QImage ticked = Picture(box);
        box->setChecked(was);
        const QRect square = InPixels(indicator, ticked.devicePixelRatio());
        const QRgb ground = Ground(unticked, unticked.rect(), square);
        findings.Check(id + " square", MostAgainst(unticked, square, ground), kMark);
        double tick = 1;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                tick = std::max(tick, Contrast(ticked.pixel(x, y), unticked.pixel(x, y)));
            }
        }
        findings.Check(id + " tick", tick, kMark);
    } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
        const QImage image = Picture(bar);
        const QStyleOptionSlider option = SliderOption(bar);
        const auto rect = [&](QStyle::SubControl part) {
            return InPixels(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar),
                            image.devicePixelRatio());
        };
        for (const auto& [part, name] : {std::pair{QStyle::SC_ScrollBarSubLine, "left arrow"},
                                         std::pair{QStyle::SC_ScrollBarAddLine, "right arrow"}}) {
            // The arrow inside the button, without the button's outline.
            findings.Check(QString("%1 %2").arg(id, name),
                           TextContrast(image, rect(part).adjusted(3, 3, -3, -3)), kMark);
        }
        const QRect thumb = rect(QStyle::SC_ScrollBarSlider);
        const QRgb groove = Ground(image, rect(QStyle::SC_ScrollBarGroove), thumb);
        findings.Check(id + " thumb", MostAgainst(image, thumb, groove), kMark);
    }
}

// How many pixels thick the focus mark is at its thinnest, along the control's edges:
// at each place along each edge, the longest run of pixels across the edge, from reach
// pixels inside to reach outside, that change by at least 3:1 between without and with
// the focus. The corners are left out.
int ThinnestFocusMark(const QImage& without, const QImage& with, const QRect& control) {
    constexpr int reach = 6, corner = 4;
    const auto changed = [&](int x, int y) {
        return without.rect().contains(x, y) &&
               Contrast(without.pixel(x, y), with.pixel(x, y)) >= kMark;
    };
    // The longest run from (x, y) stepping by (dx, dy), 2 * reach + 1 pixels.
    const auto run = [&](int x, int y, int dx, int dy) {
        int longest = 0, current = 0;
        for (int i = 0; i <= 2 * reach; ++i, x += dx, y += dy) {
            current = changed(x, y) ? current + 1 : 0;
            longest = std::max(longest, current);
        }
        return longest;
    };
    int thinnest = reach * 2 + 1;
    for (int x = control.left() + corner; x <= control.right() - corner; ++x) {
        thinnest = std::min(thinnest, run(x, control.top() + reach, 0, -1));
        thinnest = std::min(thinnest, run(x, control.bottom() - reach, 0, 1));
    }
    for (int y = control.top() + corner; y <= control.bottom() - corner; ++y) {
        thinnest = std::min(thinnest, run(control.left() + reach, y, -1, 0));
        thinnest = std::min(thinnest, run(control.right() - reach, y, 1, 0));
    }
    return thinnest;
}

// How many pixels of area (a picture's pixels) change by at least 3:1 from one picture
// to the other.
int ChangedPixels(const QImage& without, const QImage& with, const QRect& area) {
    int changed = 0;
    const QRect inside = area.intersected(without.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Contrast(without.pixel(x, y), with.pixel(x, y)) >= kMark) {
                ++changed;
            }
        }
    }
    return changed;
}

// The pixels of a ring 2 px thick round a rectangle of the picture: the least a mark
// of it must change.
int RingPixels(const QRect& area, qreal ratio) {
    const int thick = static_cast<int>(std::lround(2 * ratio));
    return (area.width() + 2 * thick) * (area.height() + 2 * thick) - area.width() * area.height();
}

// The Tab stop farthest from stop: where the focus rests while stop is seen without it.
QWidget* Farthest(const QList<QWidget*>& stops, const QWidget* stop) {
    QWidget* farthest = nullptr;
    qint64 most = -1;
    for (QWidget* other : stops) {
        const QPoint d = other->geometry().center() - stop->geometry().center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (distance > most) {
            most = distance;
            farthest = other;
        }
    }
    return farthest;
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testing::InitLook();
        desktop_ = QApplication::palette();
        qInfo("the desktop's palette: %s text on %s, %s on buttons of %s, highlight %s",
              qPrintable(desktop_.color(QPalette::WindowText).name()),
              qPrintable(desktop_.color(QPalette::Window).name()),
              qPrintable(desktop_.color(QPalette::ButtonText).name()),
              qPrintable(desktop_.color(QPalette::Button).name()),
              qPrintable(desktop_.color(QPalette::Highlight).name()));
    }

    void cleanup() { QApplication::setPalette(desktop_); }

    void windowsReadInEveryTheme_data() { Rows(); }

    void windowsReadInEveryTheme() {
        QFETCH(QString, theme);
        QFETCH(Scene, scene);
        Use(theme);
        Session s;
        QVERIFY(Reach(s, scene));
        ui::Form* window = s.Window(SceneWindow(scene));
        QVERIFY(window != nullptr);
        QVERIFY(testing::Activate(window));
        Findings findings;
        for (QWidget* control : Controls(window)) {
            CheckTexts(control, findings);
            CheckMarks(control, findings);
        }
        QVERIFY2(findings.below.isEmpty(), qPrintable(findings.below.join("\n")));
    }

    // The Delete buttons of fleets with no ship picked are out of use: their text stands
    // out less than that of the Delete button of the fleet whose ship is picked.
    void disabledButtonsReadAsDisabled_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow(kDesktop) << QString(kDesktop);
        for (const Theme& theme : kThemes) {
            QTest::newRow(theme.name) << QString(theme.name);
        }
    }

    void disabledButtonsReadAsDisabled() {
        QFETCH(QString, theme);
        Use(theme);
        Session s;
        QVERIFY(Reach(s, Scene::MainWithAShipPicked));
        auto* enabled = s.Control<QPushButton>(FormId::Main, "cmdDelete1");
        QVERIFY(enabled != nullptr && enabled->isEnabled());
        const QImage on = Picture(enabled);
        const double inUse = TextContrast(on, on.rect().adjusted(3, 3, -3, -3));
        Report("cmdDelete1 text (in use)", inUse);
        for (const QString name : {"cmdDelete2", "cmdDelete3"}) {
            auto* disabled = s.Control<QPushButton>(FormId::Main, name);
            QVERIFY(disabled != nullptr && !disabled->isEnabled());
            const QImage off = Picture(disabled);
            const double outOfUse = TextContrast(off, off.rect().adjusted(3, 3, -3, -3));
            Report(name + " text (out of use)", outOfUse);
            QVERIFY2(outOfUse < inUse, qPrintable(name));
        }
    }

    void everyTabStopShowsItsFocus_data() { Rows(); }

    void everyTabStopShowsItsFocus() {
        QFETCH(QString, theme);
        QFETCH(Scene, scene);
        if (testing::NoKeyboardFocus()) {
            QSKIP(testing::kNoKeyboardFocus);
        }
        Use(theme);
        Session s;
        QVERIFY(Reach(s, scene));
        ui::Form* window = s.Window(SceneWindow(scene));
        QVERIFY(window != nullptr);
        QVERIFY(testing::Activate(window));
        const QList<QWidget*> stops = TabStops(window);
        QVERIFY(stops.size() >= 2);
        QStringList faint;
        for (QWidget* stop : stops) {
            Farthest(stops, stop)->setFocus(Qt::TabFocusReason);
            Session::Settle();
            const QImage without = Picture(window);
            stop->setFocus(Qt::TabFocusReason);
            Session::Settle();
            QVERIFY2(stop->hasFocus(), qPrintable(Id(stop)));
            const QImage with = Picture(window);
            // In the picture's pixels: at a scale factor of 1.5 the ring is 3 px thick.
            const qreal ratio = with.devicePixelRatio();
            const QRect control = InPixels(stop->geometry(), ratio);
            const int thick = ThinnestFocusMark(without, with, control);
            Report(Id(stop) + " focus mark, px at its thinnest", thick / ratio);
            // As many pixels as a ring 2 px thick round the control holds, so that none
            // is lost where the ring lies on a light part of the control's own look.
            const int changed = ChangedPixels(without, with, control.adjusted(-6, -6, 6, 6));
            const int ring = RingPixels(control, ratio);
            Report(Id(stop) + " focus mark, px changed against a ring's", double(changed) / ring);
            if (thick < std::lround(2 * ratio) || changed < ring) {
                faint << QString("%1: %2 px thick, %3 px changed of %4")
                             .arg(Id(stop))
                             .arg(thick)
                             .arg(changed)
                             .arg(ring);
            }
        }
        QVERIFY2(faint.isEmpty(),
                 qPrintable("focus fainter than a 2 px ring: " + faint.join(", ")));
    }

    // The hull list's keys move its current line without picking: a ring marks it, as
    // it moves and once the list has lost the focus to BACK, in every theme.
    void hullListMarksItsCurrentLine_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow(kDesktop) << QString(kDesktop);
        for (const Theme& theme : kThemes) {
            QTest::newRow(theme.name) << QString(theme.name);
        }
    }

    void hullListMarksItsCurrentLine() {
        QFETCH(QString, theme);
        Use(theme);
        Session s;
        QVERIFY(Reach(s, Scene::HullList));
        ui::Form* window = s.Window(FormId::HullList);
        QVERIFY(window != nullptr);
        QVERIFY(testing::Activate(window));
        auto* list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        auto* back = s.Control<QPushButton>(FormId::HullList, "cmdHullQuit");
        QVERIFY(list != nullptr && back != nullptr && list->count() > 4);
        list->setFocus(Qt::TabFocusReason);
        Session::Settle();
        QCOMPARE(list->currentRow(), 0);
        const QImage atFirst = Picture(list);
        const qreal ratio = atFirst.devicePixelRatio();
        const auto line = [&](int row) {
            return InPixels(list->visualItemRect(list->item(row))
                                .translated(list->viewport()->mapTo(list, QPoint(0, 0))),
                            ratio);
        };
        // Lines touch each other: the ring a line's mark must match lies inside it.
        const int thick = static_cast<int>(std::lround(2 * ratio));
        const auto marked = [&](const QString& what, const QImage& without, const QImage& with,
                                int row) {
            const int changed = ChangedPixels(without, with, line(row));
            const int ring = RingPixels(line(row).adjusted(thick, thick, -thick, -thick), ratio);
            Report(QString("%1, px changed against a ring's %2").arg(what).arg(ring), changed);
            return changed >= ring;
        };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(s.Key(list, Qt::Key_Down));
        }
        QCOMPARE(list->currentRow(), 3);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        QVERIFY(list->selectedItems().isEmpty());
        const QImage atFourth = Picture(list);
        QVERIFY(marked("line 3 marked", atFirst, atFourth, 3));
        QVERIFY(marked("line 0 unmarked", atFourth, atFirst, 0));

        QVERIFY(s.Key(list, Qt::Key_Tab));
        QCOMPARE(window->focusWidget(), back);
        QVERIFY(marked("line 3 marked, the focus on BACK", atFirst, Picture(list), 3));
        QCOMPARE(list->currentRow(), 3);
        QVERIFY(list->selectedItems().isEmpty());
    }

private:
    static void Rows() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<Scene>("scene");
        QList<QString> themes{kDesktop};
        for (const Theme& theme : kThemes) {
            themes << theme.name;
        }
        const std::pair<Scene, const char*> scenes[] = {
            {Scene::MainAtStart, "main window at start"},
            {Scene::MainWithAShipPicked, "main window, a ship picked"},
            {Scene::HullList, "hull list"},
            {Scene::BuildShip, "build window"}};
        for (const QString& theme : themes) {
            for (const auto& [scene, name] : scenes) {
                QTest::addRow("%s, %s", qPrintable(theme), name) << theme << scene;
            }
        }
    }

    // Puts the application in the theme, as a platform theme would before any window.
    void Use(const QString& name) {
        QPalette palette = desktop_;
        for (const Theme& theme : kThemes) {
            if (name == theme.name) {
                palette = ThemePalette(theme);
            }
        }
        QApplication::setPalette(palette);
    }

    QPalette desktop_;
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
