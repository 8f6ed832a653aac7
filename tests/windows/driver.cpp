// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include "i18n/language.h"
#include "windows/controls.h"
#include "windows/windowset.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <optional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>

namespace korvane::testing {

namespace {

// Whether a step may be taken: the test has not failed, and the widget is there.
bool Ready(const QWidget* widget, const QString& what, Where where) {
    if (QTest::currentTestFailed()) {
        return false;
    }
    return widget != nullptr || Fail("no " + what, where);
}

// Qt's Wayland client (6.8 at least) may never end a program whose main thread handled
// the display's events just before the toolkit is torn down. Handling them, the main
// thread prepares the next read of the display for its event thread and wakes that
// thread; if the thread has not run yet when the display is destroyed, it sees itself
// told to quit and ends without cancelling the read, and the display's other event
// thread, that of the frame callbacks, then waits in wl_display_read_events for that
// read for ever, and the display's destructor for it. A loaded machine leaves a woken
// thread waiting for a core long enough. The program ends a while after its last
// window has gone; a window test ends right after handling the events of its last
// windows' closing. So at the end of a test, before the toolkit goes, the driver waits
// until neither event thread is runnable: each then sleeps in poll(), holding its read,
// or waits for the main thread without one, and the display's destructor stops both.

// Whether every thread of the process named name sleeps, as /proc says.
bool ThreadsSleep(const QString& name) {
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream comm((tasks.filePath(task) + "/comm").toStdString());
        std::string threadName;
        std::getline(comm, threadName);
        if (QString::fromStdString(threadName) != name) {
            continue;
        }
        // stat is "pid (comm) state ...": the state follows the last parenthesis.
        std::ifstream statFile((tasks.filePath(task) + "/stat").toStdString());
        std::string stat;
        std::getline(statFile, stat);
        const auto close = stat.rfind(") ");
        if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'S') {
            return false;
        }
    }
    return true;
}

void AwaitWaylandEventThreads() {
    if (QGuiApplication::platformName() != "wayland") {
        return;
    }
    // The threads' name as the system keeps it: Qt's "WaylandEventThread", cut to 15.
    const QString name = QString("WaylandEventThread").left(15);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        // Asleep twice a little apart: not merely between two steps of their work.
        if (ThreadsSleep(name)) {
            QThread::msleep(2);
            if (ThreadsSleep(name)) {
                return;
            }
        }
        QThread::msleep(1);
    }
}

// Every window test makes a QApplication: the wait is registered as it is made, and
// runs as it is destroyed, before the platform's display.
void RegisterAwaitWaylandEventThreads() {
    qAddPostRoutine(AwaitWaylandEventThreads);
}
Q_COREAPP_STARTUP_FUNCTION(RegisterAwaitWaylandEventThreads)

} // namespace

QString InitLook() {
    QStringList preferred = QLocale::system().uiLanguages();
#ifdef _WIN32
    // Windows takes its display language from the system, which a test cannot set (nor
    // can Wine's environment, unless the machine has the locale): here the tests name
    // it in LANGUAGE, as on Linux.
    if (!qEnvironmentVariableIsEmpty("LANGUAGE")) {
        // A list in order of preference: "de:en" becomes de, then en.
        preferred = qEnvironmentVariable("LANGUAGE").split(':');
    }
#endif
    const QString language = i18n::InstallTranslations(*QCoreApplication::instance(), preferred);
    ui::InstallLook();
    return language;
}

bool Fail(const QString& message, Where where) {
    QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
    return false;
}

// Members are made in the order of their declaration, which matters here: the old directory is
// noted before it is changed, the state exists before the host that refers to it, and the spy
// listens before a window is shown.
Session::Session(const sample::GameData& game)
    : previousDir_(std::filesystem::current_path()), dir_(game),
      state_(std::make_unique<AppState>()),
      host_(std::make_unique<ui::FormHost>(*state_, ui::MakeKorvaneWindow)),
      ended_(host_.get(), &ui::FormHost::AllUnloaded) {
    std::filesystem::current_path(dir_.path());
}

// The windows go first, while the state and the game directory still exist; Settle then carries
// out deletions they left queued. The process leaves the game directory before dir_ is destroyed,
// and the next Session finds the old one to note.
Session::~Session() {
    host_.reset();
    Settle();
    std::filesystem::current_path(previousDir_);
}

void Session::Start() {
    host_->Show(FormId::Main);
    Settle();
}

// Deferred deletions are sent by name because processEvents does not carry them out when called
// outside an event loop. The first pass deletes what the last step marked, the last pass what the
// events in between marked. Pointers to controls of a window deleted here are dead afterwards.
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

// activateWindow only asks the window system, so the answer has to be waited for. The checks
// return from the lambda, and Checked turns their outcome into the result.
bool Activate(QWidget* window) {
    return Checked([&] {
        QVERIFY(window != nullptr);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    });
}

bool NoKeyboardFocus() {
    return QGuiApplication::platformName() == "wayland" &&
           QGuiApplication::focusWindow() == nullptr;
}

ui::Form* Session::Window(FormId id) const {
    return host_->Find(id);
}

QPushButton* Session::RaceButton(int index) const {
    ui::Form* main = Window(FormId::Main);
    if (main == nullptr) {
        return nullptr;
    }
    // The race buttons share one object name and differ in their Index property, so a search by
    // name alone cannot tell them apart.
    for (auto* button : main->findChildren<QPushButton*>("cmdPickRace")) {
        if (button->property("Index").toInt() == index) {
            return button;
        }
    }
    return nullptr;
}

QString Session::Text(FormId id, const QString& label, Where where) const {
    auto* l = Control<QLabel>(id, label, where);
    return l == nullptr ? QString("<no %1>").arg(label) : l->text();
}

QStringList Session::Lines(FormId id, const QString& list, Where where) const {
    QStringList lines;
    if (auto* l = Control<QListWidget>(id, list, where)) {
        for (int row = 0; row < l->count(); ++row) {
            lines.push_back(l->item(row)->text());
        }
    }
    return lines;
}

bool Session::Click(QWidget* widget, Where where) {
    if (!Ready(widget, "control to click", where)) {
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    Settle();
    return true;
}

bool Session::Click(FormId id, const QString& name, Where where) {
    return !QTest::currentTestFailed() && Click(Control(id, name, where), where);
}

bool Session::PickRace(int index, Where where) {
    if (QTest::currentTestFailed()) {
        return false;
    }
    QPushButton* button = RaceButton(index);
    return button != nullptr ? Click(button, where)
                             : Fail(QString("no race button %1").arg(index), where);
}

bool Session::PickLine(FormId id, const QString& list, int row, Where where) {
    return !QTest::currentTestFailed() &&
           PickLine(Control<QListWidget>(id, list, where), row, where);
}

bool Session::PickLine(QListWidget* list, int row, Where where) {
    if (!Ready(list, "list", where)) {
        return false;
    }
    if (row < 0 || row >= list->count()) {
        return Fail(QString("%1 has no line %2").arg(list->objectName()).arg(row), where);
    }
    list->scrollToItem(list->item(row));
    const QRect line = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    Settle();
    return true;
}

bool Session::Key(QWidget* widget, Qt::Key key, Where where) {
    if (!Ready(widget, "control for the key", where)) {
        return false;
    }
    QTest::keyClick(widget, key);
    Settle();
    return true;
}

bool Session::CloseBox(FormId id, Where where) {
    ui::Form* form = Window(id);
    if (!Ready(form, "window to close", where)) {
        return false;
    }
    form->close();
    Settle();
    return true;
}

bool Session::WindowManagerClose(FormId id, Where where) {
    ui::Form* form = Window(id);
    if (!Ready(form, "window to close", where)) {
        return false;
    }
    if (form->windowHandle() == nullptr) {
        return Fail("the window has no handle", where);
    }
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        form->windowHandle());
    Settle();
    return true;
}

ui::EndQuestion* Session::Question(Where where) const {
    ui::EndQuestion* question = host_->Question();
    if (question == nullptr || !question->isVisible()) {
        return nullptr;
    }
    // A window system takes a click or a key only once it has put the question on
    // screen, which a loaded one does in its own time.
    if (question->windowHandle() != nullptr && !question->windowHandle()->isExposed() &&
        !QTest::qWaitForWindowExposed(question)) {
        Fail("the question did not come on screen", where);
    }
    return question;
}

bool Session::AnswerQuestion(Qt::Key key, Where where) {
    ui::EndQuestion* question = Question(where);
    if (!Ready(question, "question to answer", where)) {
        return false;
    }
    QWidget* focus = question->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : question, key);
    Settle();
    return true;
}

bool Session::EndKorvane(bool byExit, Where where) {
    // Two windows may stand together: the first to go is no end.
    for (int window = 0; window < 3 && !Open().isEmpty() && !QTest::currentTestFailed(); ++window) {
        if (byExit && Open().contains(FormId::Main)) {
            Click(FormId::Main, "cmdMainQuit", where);
        } else {
            CloseBox(Open().first(), where);
        }
        if (ui::EndQuestion* question = Question(where)) {
            Click(question->EndKorvane(), where);
        }
    }
    return Ended();
}

Gesture Gesture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return {.kind = Kind::Key, .key = key, .modifiers = modifiers};
}

Gesture Gesture::Type(int line) {
    return {.kind = Kind::Type, .line = line};
}

Gesture Gesture::Click(int line, Qt::KeyboardModifiers modifiers) {
    return {.kind = Kind::Click, .line = line, .modifiers = modifiers};
}

Gesture Gesture::ClickBelow(Qt::KeyboardModifiers modifiers) {
    return {.kind = Kind::ClickBelow, .modifiers = modifiers};
}

Gesture Gesture::DragBelow(int line) {
    return {.kind = Kind::DragBelow, .line = line};
}

Gesture Gesture::Action(int line) {
    return {.kind = Kind::Action, .line = line};
}

Gesture Gesture::Button(const QString& name) {
    return {.kind = Kind::Button, .button = name};
}

QString Gesture::Name() const {
    const QString held = QKeySequence(static_cast<int>(modifiers)).toString();
    switch (kind) {
    case Kind::Key:
        return QKeySequence(QKeyCombination(modifiers, key)).toString();
    case Kind::Type:
        return QString("type line %1").arg(line);
    case Kind::Click:
        return held + QString("click line %1").arg(line);
    case Kind::ClickBelow:
        return held + "click below the last line";
    case Kind::DragBelow:
        return QString("drag line %1 below the last").arg(line);
    case Kind::Action:
        return QString("action on line %1").arg(line);
    case Kind::Button:
        return "click " + button;
    }
    return {};
}

namespace {

// A point just below the list's last line, inside it; fails the test where there is none.
std::optional<QPoint> BelowTheLines(const QListWidget* list) {
    if (list->count() == 0) {
        return QPoint(4, 4);
    }
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    const QPoint below(last.center().x(), last.bottom() + 4);
    if (below.y() >= list->viewport()->height()) {
        return std::nullopt;
    }
    return below;
}

// The first letters of the name of line, as many as tell it from every line above it.
std::optional<QString> LettersOf(const QListWidget* list, int line) {
    const QString name = list->item(line)->text();
    int letters = 1;
    for (int above = 0; above < line; ++above) {
        const QString other = list->item(above)->text();
        while (letters < name.size() && other.startsWith(name.left(letters))) {
            ++letters;
        }
    }
    const auto found = list->findItems(name.left(letters), Qt::MatchStartsWith);
    if (found.isEmpty() || found.first() != list->item(line)) {
        return std::nullopt;
    }
    return name.left(letters);
}

// Makes one gesture; what stood in its way, or nothing.
QString Make(QListWidget* list, const Gesture& g) {
    using Kind = Gesture::Kind;
    const bool onLine = g.kind == Kind::Type || g.kind == Kind::Click ||
                        g.kind == Kind::DragBelow || g.kind == Kind::Action;
    if (onLine && (g.line < 0 || g.line >= list->count())) {
        return QString("%1 has no line %2").arg(list->objectName()).arg(g.line);
    }
    QWidget* viewport = list->viewport();
    switch (g.kind) {
    case Kind::Key:
        QTest::keyClick(list, g.key, g.modifiers);
        break;
    case Kind::Type: {
        const auto letters = LettersOf(list, g.line);
        if (!letters) {
            return "no letters lead to the line";
        }
        QTest::keyClicks(list, *letters);
        break;
    }
    case Kind::Click:
        list->scrollToItem(list->item(g.line));
        QTest::mouseClick(viewport, Qt::LeftButton, g.modifiers,
                          list->visualItemRect(list->item(g.line)).center());
        break;
    case Kind::ClickBelow: {
        const auto below = BelowTheLines(list);
        if (!below) {
            return "the lines fill the list";
        }
        list->clearFocus();
        QTest::mouseClick(viewport, Qt::LeftButton, g.modifiers, *below);
        Session::Settle();
        if (!list->hasFocus() && !NoKeyboardFocus()) {
            return "the click left the keyboard elsewhere";
        }
        break;
    }
    case Kind::DragBelow: {
        const auto below = BelowTheLines(list);
        if (!below) {
            return "the lines fill the list";
        }
        QTest::mousePress(viewport, Qt::LeftButton, {},
                          list->visualItemRect(list->item(g.line)).center());
        QTest::mouseMove(viewport, *below);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, *below);
        break;
    }
    case Kind::Action: {
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list);
        QAccessibleInterface* line = lines == nullptr ? nullptr : lines->child(g.line);
        if (line == nullptr || line->actionInterface() == nullptr) {
            return "the line offers assistive technology no action";
        }
        const QStringList actions = line->actionInterface()->actionNames();
        const QString press = actions.contains(QAccessibleActionInterface::pressAction())
                                  ? QAccessibleActionInterface::pressAction()
                                  : QAccessibleActionInterface::toggleAction();
        if (!actions.contains(press)) {
            return "the line's actions are " + actions.join(", ");
        }
        line->actionInterface()->doAction(press);
        break;
    }
    case Kind::Button: {
        auto* button = list->window()->findChild<QAbstractButton*>(g.button);
        if (button == nullptr) {
            return "no button " + g.button;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    }
    Session::Settle();
    return {};
}

} // namespace

bool Replay(QListWidget* list, const Gestures& gestures, Where where) {
    const QPointer<QListWidget> target = list;
    for (qsizetype step = 0; step < gestures.size(); ++step) {
        if (QTest::currentTestFailed()) {
            return false;
        }
        const QString at = QString("gesture %1 (%2): ").arg(step + 1).arg(gestures[step].Name());
        if (target == nullptr) {
            return Fail(at + "the list is gone", where);
        }
        if (const QString fault = Make(target, gestures[step]); !fault.isEmpty()) {
            return Fail(at + fault, where);
        }
    }
    return !QTest::currentTestFailed();
}

QList<Way> Ways(QKeySequence::StandardKey what) {
    QList<Way> ways;
    for (const QKeySequence& keys : QKeySequence::keyBindings(what)) {
        ways.push_back({keys.toString(), keys});
    }
    // Added last whatever the platform offers, so there is at least one way; the empty keys are
    // what Copy tests for.
    ways.push_back({"context menu", {}});
    return ways;
}

QString Trimmed(const std::string& name) {
    QString text = QString::fromStdString(name);
    while (text.endsWith(' ')) {
        text.chop(1);
    }
    return text;
}

QString Row(const QStringList& cells) {
    return cells.join('\t') + '\n';
}

QStringList Screen(QWidget* window) {
    QStringList seen;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        seen << QString("%1 '%2' %3")
                    .arg(label->objectName(), label->text())
                    .arg(label->isVisible());
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            // Marked apart from the current line, as a list can have a current line with nothing
            // picked.
            lines << list->item(row)->text() + (list->item(row)->isSelected() ? " [picked]" : "");
        }
        seen << QString("%1 current %2 enabled %3: %4")
                    .arg(list->objectName())
                    .arg(list->currentRow())
                    .arg(list->isEnabled())
                    .arg(lines.join(" | "));
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        seen << QString("%1 enabled %2 checked %3")
                    .arg(button->objectName())
                    .arg(button->isEnabled())
                    .arg(button->isChecked());
    }
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        seen << QString("%1 %2 of %3").arg(bar->objectName()).arg(bar->value()).arg(bar->maximum());
    }
    // The window's own focus: a menu that has just closed may leave the window
    // inactive on a platform without a window manager.
    const QWidget* focus = window->focusWidget();
    seen << "focus " + (focus != nullptr ? focus->objectName() : QString("none"));
    return seen;
}

bool Copy(const Way& way, QWidget* focus, QWidget* menuTarget, QPoint menuAt, const QString& entry,
          const QStringList& menu) {
    return Checked([&] {
        // Emptied so that text left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        if (way.keys.isEmpty()) {
            QVERIFY(menuTarget != nullptr);
            QStringList offered;
            PickFromContextMenu(menuTarget, menuAt, entry, offered);
            QCOMPARE(offered, menu);
        } else {
            QVERIFY(focus != nullptr);
            focus->setFocus(Qt::TabFocusReason);
            // Checked before the keys are sent, so that missing focus is reported as such and not
            // as a failed copy.
            QCOMPARE(QApplication::focusWidget(), focus);
            QTest::keySequence(focus, way.keys);
            Session::Settle();
        }
    });
}

bool OpenHullWithoutPicture(Session& s, Where where) {
    if (!s.PickRace(0, where)) {
        return Fail("no race picked", where);
    }
    const HullSpec* hull = s.state().Hull(s.state().RaceHulls[0]);
    if (hull == nullptr) {
        return Fail("the first race's first hull is not in the catalogue", where);
    }
    s.dir().Remove("BMP/VPL" + std::to_string(hull->Picture) + ".BMP");
    return s.PickLine(FormId::HullList, "lstHullList", 0, where);
}

// Opens target's context menu at pos as a right click there does, and picks the entry
// named entry; offered receives the entries the menu showed (none when none opened),
// a disabled one followed by " (disabled)". A disabled entry cannot be picked.
void PickFromContextMenu(QWidget* target, QPoint pos, const QString& entry, QStringList& offered) {
    // Queued before the click because the menu may run an event loop of its own, in which the
    // timer fires while the call below is still waiting. offered is captured by reference, so the
    // timer has to fire before this function returns; the Settle at the end sees to that if the
    // menu did not wait.
    QTimer::singleShot(0, target, [&offered, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        QAction* wanted = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text() + (action->isEnabled() ? "" : " (disabled)");
            if (action->text() == entry) {
                wanted = action;
            }
        }
        // Picked by keyboard, Down to the entry and Return, as a player may; a mouse click
        // sent this soon after the menu opens is ignored by some Qt versions.
        for (qsizetype step = 0;
             wanted != nullptr && menu->activeAction() != wanted && step < menu->actions().size();
             ++step) {
            // One Down per entry at most, so the loop ends even if the wanted entry cannot be
            // reached.
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (wanted != nullptr && menu->activeAction() == wanted) {
            QTest::keyClick(menu, Qt::Key_Return);
        }
        // Closed whether or not something was picked, since an open menu would keep a waiting loop
        // running.
        menu->close();
    });
    QTest::mousePress(target, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    QTest::mouseRelease(target, Qt::RightButton, {}, pos);
    Session::Settle();
}

namespace {

// Qt's update handler is a plain function without a place for an object, so the live Announcements
// leaves the address of its list here; null while there is none.
QStringList* heard = nullptr;

// What Announce hands to Qt's accessibility: an announcement (Qt 6.8 and later), or a
// spoken notice that comes into view (before 6.8).
void Hear(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard->push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
    }
#endif
    if (event->type() == QAccessible::ObjectShow && event->object() != nullptr &&
        event->object()->objectName() == "SpokenNotice") {
        heard->push_back(event->object()->property("NoticeText").toString());
    }
}

// The platform's accessibility, which an assistive technology turns on; Qt hands it
// nothing while it is off. The offscreen platform has one that nothing turns on.
QPlatformAccessibility* PlatformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration == nullptr ? nullptr : integration->accessibility();
}

} // namespace

Announcements::Announcements(Where where) : handler_(QAccessible::installUpdateHandler(Hear)) {
    heard = &said_;
    if (QPlatformAccessibility* accessibility = PlatformAccessibility()) {
        wasActive_ = accessibility->isActive();
        accessibility->setActive(true);
    }
    if (!QAccessible::isActive()) {
        Fail("Qt's accessibility cannot be turned on: nothing announced can be heard", where);
    }
}

// Undoes the constructor: the old handler is back before the pointer is cleared, so Hear does not
// run without a list to write to.
Announcements::~Announcements() {
    if (QPlatformAccessibility* accessibility = PlatformAccessibility()) {
        accessibility->setActive(wasActive_);
    }
    QAccessible::installUpdateHandler(handler_);
    heard = nullptr;
}

QStringList Announcements::Take() {
    Session::Settle();
    // Leaves the list empty, so two Takes in a row do not return the same announcement twice.
    return std::exchange(said_, {});
}

} // namespace korvane::testing
