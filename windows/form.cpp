// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/form.h"

#include "costing/fleets.h"
#include "windows/controls.h"
#include "windows/endquestion.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QWindow>
#include <algorithm>

namespace korvane::ui {

namespace {

// FormId's values Main 0, HullList 1 and BuildShip 2 index the three-slot open_, so a new FormId
// needs a longer array there too.
std::size_t Slot(FormId id) {
    return static_cast<std::size_t>(id);
}

// A window is a window to screen readers too (a frame, named by its caption), rather
// than the plain panel Qt takes a bare QWidget for.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
    // Null for an object that is not a Form leaves Qt free to ask its other factories.
    auto* form = qobject_cast<Form*>(object);
    return form == nullptr ? nullptr : new QAccessibleWidget(form, QAccessible::Window);
}

} // namespace

Form::Form(FormHost& host, AppState& state, FormId id, const QString& caption, int widthTwips,
           int heightTwips, const QColor& background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host), state_(state), id_(id) {
    // The static runs installFactory once, with the first window made; later windows skip it, so
    // Qt does not gather duplicate factories.
    static const bool accessibleAsWindow = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setWindowTitle(caption);
    setFixedSize(Px(widthTwips), Px(heightTwips));
    move(0, 0);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(SharedPalette(p));
    setAutoFillBackground(true);
    // This constructor runs before the derived window's, so the ring is there before any control.
    new FocusRing(this);
}

void Form::closeEvent(QCloseEvent* event) {
    // When End returns true the window is already hidden but only marked for deletion, so
    // finishing this handler is still valid.
    if (host_.End(id_)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && windowState().testFlag(Qt::WindowMaximized)) {
        // This sends a nested WindowStateChange; the flag is gone by then, so the nested call does
        // not come back here.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        // A Wayland compositor answers a maximize with a configure that Qt 6.8 reports
        // while it still holds the window's old state, so the take-back above asks
        // nothing of the compositor and the window keeps the screen's size. Asked again
        // once that configure is applied, the compositor gives the window its size back.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The window is the call's context, so a window destroyed meanwhile drops the
                // call. QWindow takes no WindowActive state, hence the mask.
                if (windowHandle() != nullptr && !windowState().testFlag(Qt::WindowMaximized)) {
                    windowHandle()->setWindowStates(windowState() & ~Qt::WindowActive);
                }
            },
            Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

FormHost::FormHost(AppState& state, FormFactory make) : state_(state), make_(std::move(make)) {}

// A window sits in one list at a time, and a QPointer turns null once its window is destroyed, so
// nothing is deleted twice.
FormHost::~FormHost() {
    for (auto& form : open_) {
        delete form.data();
    }
    for (auto& form : unloading_) {
        delete form.data();
    }
}

Form* FormHost::Find(FormId id) const {
    return open_[Slot(id)].data();
}

void FormHost::Show(FormId id) {
    Form* form = Find(id);
    if (form == nullptr) {
        form = make_(id, *this, state_);
        // The slot is filled before Cycle and Load run, so the window is found as open while the
        // others unload.
        open_[Slot(id)] = form;
        Cycle(id, CycleMoment::Load);
        form->Load();
        ShareLooks(form);
    }
    // Load may have unloaded this very window, which empties the slot; it must then stay hidden.
    if (Find(id) == form) {
        form->show();
    }
}

void FormHost::Unload(FormId id) {
    Form* form = Find(id);
    if (form == nullptr) {
        return;
    }
    // Emptying the slot first makes a second Unload do nothing, and lets a Show in the same
    // handler make a new window.
    open_[Slot(id)] = nullptr;
    std::erase_if(standing_,
                  [id](const Pair& pair) { return pair.window == id || pair.kept == id; });
    std::erase_if(unloading_, [](const auto& f) { return f.isNull(); });
    unloading_.emplace_back(form);
    form->hide();
    form->deleteLater();
    // The check is queued so that a handler may unload one window and then show another without
    // ending the program.
    QMetaObject::invokeMethod(this, &FormHost::EndIfNoneLeft, Qt::QueuedConnection);
}

void FormHost::Cycle(FormId window, CycleMoment when) {
    const bool catalogue = state_.CatalogueLoaded();
    for (const CycleRule& rule : kWindowCycle) {
        if (rule.window != window || rule.when != when) {
            continue;
        }
        // With Main loading, no catalogue and the list open, the pair {Main, HullList} is recorded
        // and the list stays. The RacePick rule lacks the flag, so it unloads the list either way.
        if (rule.keptWithoutCatalogue && !catalogue) {
            if (Find(rule.unloads) != nullptr) {
                standing_.push_back({window, rule.unloads});
            }
        } else {
            Unload(rule.unloads);
        }
    }
}

bool FormHost::MayStandTogether(FormId a, FormId b) const {
    return std::any_of(standing_.begin(), standing_.end(), [&](const Pair& pair) {
        return (pair.window == a && pair.kept == b) || (pair.window == b && pair.kept == a);
    });
}

bool FormHost::EndDropsShips(FormId id) const {
    for (const FormId other : {FormId::Main, FormId::HullList, FormId::BuildShip}) {
        // Passes only while id is open and both other windows are closed.
        if ((other == id) != (Find(other) != nullptr)) {
            return false;
        }
    }
    return ShipsInFleets(state_) > 0;
}

bool FormHost::End(FormId id) {
    if (question_ != nullptr) {
        question_->activateWindow();
        return false;
    }
    if (!EndDropsShips(id)) {
        Unload(id);
        return true;
    }
    auto* question = new EndQuestion(Find(id), state_);
    question_ = question;
    connect(question, &QMessageBox::finished, this, [this, question, id] {
        // Cleared before Unload, so a later End is not mistaken for one asked twice.
        question_ = nullptr;
        if (question->Ends()) {
            Unload(id);
        }
    });
    question->open();
    return false;
}

EndQuestion* FormHost::Question() const {
    return question_.data();
}

void FormHost::EndIfNoneLeft() {
    if (std::none_of(open_.begin(), open_.end(), [](const auto& f) { return !f.isNull(); })) {
        emit AllUnloaded();
    }
}

} // namespace korvane::ui
