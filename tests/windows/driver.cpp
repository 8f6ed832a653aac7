// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include "windows/controls.h"

#include <QApplication>
#include <QTest>

namespace korvane::testing {

void InitLook() {
    ui::InstallLook();
}

Session::Session(const sample::GameData& game)
    : previousDir_(std::filesystem::current_path()), dir_(game),
      state_(std::make_unique<AppState>()), host_(std::make_unique<ui::FormHost>(*state_)),
      ended_(host_.get(), &ui::FormHost::AllUnloaded) {
    std::filesystem::current_path(dir_.path());
}

Session::~Session() {
    host_.reset();
    Settle();
    std::filesystem::current_path(previousDir_);
}

void Session::Start() {
    host_->Show(FormId::Main);
    Settle();
}

void Session::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<FormId> Session::Open() const {
    QList<FormId> open;
    for (const FormId id : {FormId::Main, FormId::HullList, FormId::BuildShip}) {
        if (ui::Form* form = host_->Find(id); form != nullptr && form->isVisible()) {
            open.push_back(id);
        }
    }
    return open;
}

ui::Form* Session::Window(FormId id) const {
    return host_->Find(id);
}

QPushButton* Session::RaceButton(int index) const {
    ui::Form* main = Window(FormId::Main);
    if (main == nullptr) {
        return nullptr;
    }
    for (auto* button : main->findChildren<QPushButton*>("cmdPickRace")) {
        if (button->property("Index").toInt() == index) {
            return button;
        }
    }
    return nullptr;
}

QString Session::Text(FormId id, const QString& label) const {
    auto* l = Control<QLabel>(id, label);
    return l == nullptr ? QString("<no %1>").arg(label) : l->text();
}

QStringList Session::Lines(FormId id, const QString& list) const {
    QStringList lines;
    if (auto* l = Control<QListWidget>(id, list)) {
        for (int row = 0; row < l->count(); ++row) {
            lines.push_back(l->item(row)->text());
        }
    }
    return lines;
}

void Session::Click(QWidget* widget) {
    QVERIFY2(widget != nullptr, "no such control");
    QTest::mouseClick(widget, Qt::LeftButton);
    Settle();
}

void Session::PickLine(FormId id, const QString& list, int row) {
    auto* l = Control<QListWidget>(id, list);
    QVERIFY2(l != nullptr, qPrintable("no list " + list));
    PickLine(l, row);
}

void Session::PickLine(QListWidget* list, int row) {
    QVERIFY2(row < list->count(),
             qPrintable(QString("%1 has no line %2").arg(list->objectName()).arg(row)));
    list->scrollToItem(list->item(row));
    const QRect line = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    Settle();
}

void Session::Key(QWidget* widget, Qt::Key key) {
    QVERIFY2(widget != nullptr, "no such control");
    QTest::keyClick(widget, key);
    Settle();
}

void Session::CloseBox(FormId id) {
    ui::Form* form = Window(id);
    QVERIFY2(form != nullptr, "window not open");
    form->close();
    Settle();
}

} // namespace korvane::testing
