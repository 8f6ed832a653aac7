// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/controls.h"

#include "windows/words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QStyledItemDelegate>
#include <cmath>

namespace korvane::ui {

namespace {

// The spoken notice of a window (see Announce): a widget of no size that takes no
// focus, no click and no key, which assistive technology sees as a notification
// holding the text to say.
constexpr const char* kNoticeName = "SpokenNotice";
constexpr const char* kNoticeText = "NoticeText";

class SpokenNotice : public QAccessibleWidget {
public:
    explicit SpokenNotice(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->property(kNoticeText).toString() : QString();
    }
};

QAccessibleInterface* SpokenNoticeFactory(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->objectName() == kNoticeName) {
        return new SpokenNotice(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// Says text through window's spoken notice: a notification that comes into view is
// read at once by a screen reader (Orca, through AT-SPI), wherever the focus is.
[[maybe_unused]] void ShowNotice(QWidget* window, const QString& text) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SpokenNoticeFactory);
        return true;
    }();
    (void)factoryInstalled;
    auto* notice = window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new QWidget(window);
        notice->setObjectName(kNoticeName);
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    notice->hide();
    notice->setProperty(kNoticeText, text);
    notice->show();
}

// Draws a list's lines as the style does, with a ring 3 px thick just inside the
// current line, beneath its text (a descender may reach into it): yellow, which stands
// out from the list's dark ground (17:1) and from the picked line's blue (3.4:1). The
// style's own mark of the current line is a faint band (1.3:1), shown only while the
// list has the focus.
class CurrentLineRing : public QStyledItemDelegate {
public:
    explicit CurrentLineRing(QAbstractItemView* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool current = index == list_->currentIndex();
        if (current) {
            Ring(painter, option.rect);
        }
        QStyledItemDelegate::paint(painter, option, index);
        // A picked line's ground covers what lies beneath it.
        if (current && (option.state & QStyle::State_Selected) != 0) {
            Ring(painter, option.rect);
        }
    }

private:
    static void Ring(QPainter* painter, const QRect& line) {
        constexpr int kWidth = 3;
        painter->save();
        painter->setClipRegion(QRegion(line) -
                               QRegion(line.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
        painter->fillRect(line, colour::Yellow);
        painter->restore();
    }

    QAbstractItemView* list_;
};

} // namespace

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
    label->setPalette(SharedPalette(p));
    if (style.font) {
        label->setFont(*style.font);
    }
    return label;
}

std::array<QLabel*, 4> MakeCostTotals(QWidget* parent, int left, int top, const QString& suffix,
                                      const QString& owner, const QString& initial) {
    const LabelStyle heading{.fore = colour::Yellow, .back = Qt::black, .align = Qt::AlignHCenter};
    const TotalsWords words = CostTotalsWords(owner);
    MakeLabel(parent, "lblTotalCost" + suffix, TwipsRect(left, top, 2535, 255), words.heading,
              heading)
        ->setAccessibleDescription(words.headingMeaning);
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
            ->setAccessibleDescription(words.headMeaning[c]);
        values[c] =
            MakeLabel(parent, col.value + suffix,
                      TwipsRect(left + col.offset, top + 600, col.valueWidth, 255), initial, value);
        values[c]->setAccessibleDescription(words.totalMeaning[c]);
    }
    return values;
}

void ShowWhole(QLabel* label, const QString& text, int gap) {
    // The label's own font, kept the first time a text makes it smaller.
    constexpr const char* kOwnFont = "korvaneOwnFont";
    const QVariant own = label->property(kOwnFont);
    const QFont font = own.isValid() ? own.value<QFont>() : label->font();
    const QFont fitted = FontToFit(font, text, label->contentsRect().width() - 2 * gap);
    if (!own.isValid() && fitted != font) {
        label->setProperty(kOwnFont, font);
    }
    if (label->font() != fitted) {
        label->setFont(fitted);
    }
    label->setText(text);
}

void ShowCost(const std::array<QLabel*, 4>& labels, const std::array<std::int64_t, 4>& values) {
    // Neighbouring labels share their edge pixel: a pixel more on each side keeps two
    // long numbers apart.
    constexpr int kNumberGap = 2;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        ShowWhole(labels[c], QString::number(values[c]), kNumberGap);
    }
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QRect& rect,
                             const QString& text, const std::optional<QColor>& back)
    : QPushButton(text, parent) {
    setObjectName(name);
    setGeometry(rect);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // A face of the table's keeps black text, as in the light palette; out of use, the
    // text greys into the face.
    if (back) {
        QPalette p = OnTableGround(palette());
        p.setColor(QPalette::Button, *back);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, back->darker(150));
        setPalette(SharedPalette(p));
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
                 const QColor& fore, const std::optional<QFont>& font, ListKeys keys)
    : QListWidget(parent), keys_(keys) {
    setObjectName(name);
    setGeometry(rect);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // Names keep their trailing blanks; a line too long for the box is cut at its
    // edge rather than shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    // The lines, the picked line and the list's own scroll bar stand on the table's
    // colour.
    QPalette p = OnTableGround(palette());
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    // The picked line's text is black: white on the light palette's highlight stands out
    // at 3.7:1 only, black at 5.7:1.
    p.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    // A disabled list keeps its colours but dims its lines, so it reads as out of use.
    p.setColor(QPalette::Disabled, QPalette::Text, fore.darker(200));
    setPalette(SharedPalette(p));
    if (font) {
        setFont(*font);
    }
    if (keys_ == ListKeys::PickOnSpaceOrReturn) {
        setItemDelegate(new CurrentLineRing(this));
    }
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::SelectionChanged);
    connect(this, &QListWidget::itemClicked, this, &ListBox::ItemClicked);
}

void ListBox::AddItem(const QString& text) {
    programChange_ = true;
    addItem(text);
    programChange_ = false;
    FitLine(item(count() - 1));
}

void ListBox::FitLine(QListWidgetItem* line) {
    QString shown = line->text();
    while (shown.endsWith(' ')) {
        shown.chop(1);
    }
    // A line's text stands a margin in from each side of the line (as the style lays out
    // an item's text).
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    fittedTo_ = viewport()->width();
    const QFont fitted = FontToFit(font(), shown, fittedTo_ - 2 * margin);
    line->setData(Qt::FontRole, fitted == font() ? QVariant() : QVariant(fitted));
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    // The list's own scroll bar narrows the lines' room once they outgrow the list.
    if (viewport()->width() != fittedTo_) {
        for (int row = 0; row < count(); ++row) {
            FitLine(item(row));
        }
    }
}

void ListBox::RemoveItem(int index) {
    programChange_ = true;
    delete takeItem(index);
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    pick_ = -1;
    programChange_ = false;
}

void ListBox::Clear() {
    programChange_ = true;
    clear();
    pick_ = -1;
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

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (keys_ == ListKeys::PickOnSpaceOrReturn && plain &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        const QModelIndex line = currentIndex();
        if (!line.isValid() || !(line.flags() & Qt::ItemIsEnabled)) {
            return;
        }
        if (ListIndex() == line.row()) {
            emit Click();
        } else {
            selectionModel()->select(line, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
        }
        return;
    }
    QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // Keys, and typed letters (which come with no event), move the current line only.
    if (keys_ == ListKeys::PickOnSpaceOrReturn &&
        (event == nullptr || event->type() == QEvent::KeyPress)) {
        return QItemSelectionModel::NoUpdate;
    }
    return QListWidget::selectionCommand(index, event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Qt tells assistive technology of the current line's focus before the list's own,
    // and a screen reader then stays on the list without reading the line: the line is
    // told again once the list's focus is told.
    QMetaObject::invokeMethod(this, &ListBox::TellCurrentLine, Qt::QueuedConnection);
}

void ListBox::TellCurrentLine() {
    const int line = currentRow();
    if (!hasFocus() || line < 0 || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(line);
    QAccessible::updateAccessibility(&event);
}

void ListBox::SelectionChanged() {
    if (programChange_) {
        return;
    }
    if (ListIndex() < 0) {
        // Qt dropped the pick (a click beside the lines, Ctrl with a click or Space):
        // it is put back at once, as the program's own change, so no Click fires.
        if (pick_ >= 0 && pick_ < count()) {
            programChange_ = true;
            selectionModel()->select(model()->index(pick_, 0), QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
            programChange_ = false;
        }
        return;
    }
    pick_ = ListIndex();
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
    // Its outline is drawn from the window's colour, which the table fixes.
    setPalette(SharedPalette(OnTableGround(palette())));
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
}

void SetTabOrder(std::span<QWidget* const> widgets) {
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

QAction* AddMenuAction(QWidget* owner, const QString& text, QKeySequence::StandardKey keys,
                       Qt::ShortcutContext where, QObject* receiver,
                       std::function<void()> handler) {
    auto* action = new QAction(text, owner);
    action->setShortcuts(keys);
    action->setShortcutContext(where);
    QObject::connect(action, &QAction::triggered, receiver, std::move(handler));
    owner->addAction(action);
    owner->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void Announce(QWidget* window, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    QMetaObject::invokeMethod(
        window,
        [window = QPointer<QWidget>(window), text] {
            if (window == nullptr || !window->isVisible()) {
                return;
            }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAnnouncementEvent event(window, text);
            QAccessible::updateAccessibility(&event);
#else
            ShowNotice(window, text);
#endif
        },
        Qt::QueuedConnection);
}

namespace {

constexpr int kRingGap = 1;
constexpr int kRingWidth = 2;

// Relative luminance, as contrast ratios are reckoned.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// What a ring round control lies on: the window as a grab of around draws it, drawn only
// outside the control, whose own pixels the ring never covers. Drawing the control
// (its text shaped, and the first time its face loaded) was most of what a grab of the
// whole area cost; the window's ground and any neighbour under the ring are drawn as
// a grab draws them, into a picture of the same kind.
QImage Beneath(QWidget* window, const QRect& around, const QRect& control) {
    const qreal ratio = window->devicePixelRatio();
    QPixmap picture((QSizeF(around.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    // Of the kind a grab makes: without alpha when the window fills its ground.
    picture.fill(window->autoFillBackground() ? Qt::black : Qt::transparent);
    window->render(&picture, QPoint(), QRegion(around) - QRegion(control),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return picture.toImage();
}

} // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window) {
    setObjectName("FocusRing");
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* focus) {
    QWidget* window = parentWidget();
    hide();
    if (focus == nullptr || focus == window || focus->window() != window || !focus->isVisible()) {
        return;
    }
    // The ring is laid in whole pixels of the screen: at a scale factor such as 1.5 a
    // ring of 2 px, 1 px off the control, would fall between them and thin out or touch
    // the control. In the screen's pixels it is at least 2 px of the window's thick and
    // stands at least 1 px off the pixels the control touches; the ring's widget starts
    // on a whole pixel, a pixel or so farther out where it must.
    const double ratio = window->devicePixelRatioF();
    const int gap = static_cast<int>(std::ceil(kRingGap * ratio - 1e-9));
    const int width = static_cast<int>(std::ceil(kRingWidth * ratio - 1e-9));
    const bool whole = std::abs(ratio - std::round(ratio)) < 1e-9;
    const QPoint at = focus->mapTo(window, QPoint(0, 0));
    int left = at.x() - static_cast<int>(std::ceil((gap + width) / ratio - 1e-9)) - (whole ? 0 : 1);
    int top = at.y() - static_cast<int>(std::ceil((gap + width) / ratio - 1e-9)) - (whole ? 0 : 1);
    const auto onPixel = [ratio](int v) {
        return std::abs(v * ratio - std::round(v * ratio)) < 1e-6;
    };
    for (int i = 0; i < 4 && !onPixel(left); ++i) {
        --left;
    }
    for (int i = 0; i < 4 && !onPixel(top); ++i) {
        --top;
    }
    const int margin = std::max(at.x() - left, at.y() - top);
    const QRect around =
        QRect(at, focus->size()).adjusted(-(at.x() - left), -(at.y() - top), margin, margin);
    // The control's pixels in the ring's picture, and the ring round them.
    const QPointF origin = QPointF(around.topLeft()) * ratio;
    const QRect touched(
        QPoint(static_cast<int>(std::floor(at.x() * ratio - origin.x())),
               static_cast<int>(std::floor(at.y() * ratio - origin.y()))),
        QPoint(static_cast<int>(std::ceil((at.x() + focus->width()) * ratio - origin.x())) - 1,
               static_cast<int>(std::ceil((at.y() + focus->height()) * ratio - origin.y())) - 1));
    const QRect inside = touched.adjusted(-gap, -gap, gap, gap);
    const QRect outside = inside.adjusted(-width, -width, width, width);
    // The ring is yellow where it lies on the window's maroon or on anything dark, and
    // black where a light neighbour reaches under it (a count bar touches the list below
    // it): either way it stands out at least 3:1 from what it covers.
    ring_ =
        Beneath(window, around, QRect(at, focus->size())).convertToFormat(QImage::Format_ARGB32);
    const double yellow = Luminance(colour::Yellow.rgb());
    // Line by line, each pixel written in place: a call of QImage's for each pixel cost
    // more than the rest of the ring together.
    for (int y = 0; y < ring_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ring_.scanLine(y));
        for (int x = 0; x < ring_.width(); ++x) {
            if (inside.contains(x, y) || !outside.contains(x, y)) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const double beneath = Luminance(line[x]);
            const bool light = (yellow + 0.05) / (beneath + 0.05) < 3.0;
            line[x] = light ? qRgb(0, 0, 0) : colour::Yellow.rgb();
        }
    }
    setGeometry(around);
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
    // The ring alone, pixel for pixel (the widget starts on a whole pixel of the
    // screen): what lies inside it shows through.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), ring_);
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& rect,
                        const QColor& back) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    // The square and its tick stand on the table's colour.
    QPalette p = OnTableGround(box->palette());
    p.setColor(QPalette::Window, back);
    box->setPalette(SharedPalette(p));
    box->setAutoFillBackground(true);
    return box;
}

} // namespace korvane::ui
