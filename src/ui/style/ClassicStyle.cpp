// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassicStyle.h"

#include "DevicePixels.h"
#include "Fonts.h"
#include "Palette.h"
#include "PixelIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace qm {
namespace {

constexpr int RadioMarkSize = 12; // the flat round mark

// A picture of whole pixels, a row of text a row of pixels, '#' for a drawn one.
using Glyph = std::span<const std::string_view>;

// The flat radio mark: a ring of pixels around its face, and the dot of a selected one.
constexpr std::string_view RadioRing[] = {
    "....####....", "..##....##..", ".#........#.", ".#........#.", "#..........#", "#..........#",
    "#..........#", "#..........#", ".#........#.", ".#........#.", "..##....##..", "....####....",
};
constexpr std::string_view RadioFace[] = {
    "............", "....####....", "..########..", "..########..", ".##########.", ".##########.",
    ".##########.", ".##########.", "..########..", "..########..", "....####....", "............",
};
constexpr std::string_view RadioDot[] = {".##.", "####", "####", ".##."};

// The arrows of scroll bars and drop-down buttons.
constexpr std::string_view ArrowDown[] = {"#######", ".#####.", "..###..", "...#..."};
constexpr std::string_view ArrowUp[] = {"...#...", "..###..", ".#####.", "#######"};
constexpr std::string_view ArrowRight[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
constexpr std::string_view ArrowLeft[] = {"...#", "..##", ".###", "####", ".###", "..##", "...#"};
constexpr int RadioCaptionLeft = 17;
constexpr int ScrollBarExtent = 16;
constexpr int DropDownButtonWidth = 16;
constexpr int MenuItemHeight = 18;
// The menus' picture column: as wide as the picture, where the toolkit adds four pixels, so
// that the text follows the picture as closely as in a classic menu.
constexpr int MenuPictureColumn = 16;

// Every edge is a filled row or column of whole device pixels, one line wide: a drawn line
// would sit half a pixel off at other scales. The top row stops short of the top-right
// corner and the bottom row of the bottom-left one, so each of those corners takes the
// other colour. `inset` counts lines in from the edge of `r`, so that the rings of a frame
// are as wide on every side.
void edges(QPainter &painter, const QRect &r, int inset, const QColor &topLeft,
           const QColor &bottomRight)
{
    const DevicePixels device(painter);
    const int t = device.lineWidth(), in = inset * t;
    const QRect o = device.snapped(r).adjusted(in, in, -in, -in);
    device.fill(QRect(o.left(), o.top(), o.width() - t, t), topLeft);
    device.fill(QRect(o.left(), o.top(), t, o.height()), topLeft);
    device.fill(QRect(o.right() - t + 1, o.top(), t, o.height()), bottomRight);
    device.fill(QRect(o.left() + t, o.bottom() - t + 1, o.width() - t, t), bottomRight);
}

void ring(QPainter &painter, const QRect &r, int inset, const QColor &colour)
{
    edges(painter, r, inset, colour, colour);
}

// What lies `inset` lines inside `r`.
void inside(QPainter &painter, const QRect &r, int inset, const QBrush &brush)
{
    const DevicePixels device(painter);
    const int in = inset * device.lineWidth();
    device.fill(device.snapped(r).adjusted(in, in, -in, -in), brush);
}

// A raised button face: light and dark outer edges, highlight and shadow inner ones.
void raisedEdges(QPainter &painter, const QRect &r, const QPalette &colours)
{
    edges(painter, r, 0, colours.color(QPalette::Midlight), colours.color(QPalette::Shadow));
    edges(painter, r, 1, colours.color(QPalette::Light), colours.color(QPalette::Dark));
}

void raised(QPainter &painter, const QRect &r, const QPalette &colours)
{
    raisedEdges(painter, r, colours);
    inside(painter, r, 2, colours.button());
}

// A pushed button: dark shadow and shadow at the top and left, highlight and face at the
// right and bottom.
void sunken(QPainter &painter, const QRect &r, const QPalette &colours)
{
    edges(painter, r, 0, colours.color(QPalette::Shadow), colours.color(QPalette::Light));
    edges(painter, r, 1, colours.color(QPalette::Dark), colours.color(QPalette::Midlight));
    inside(painter, r, 2, colours.button());
}

// A pressed button, or a part of a flat scroll bar: a shadow ring around the face.
void flat(QPainter &painter, const QRect &r, const QPalette &colours)
{
    ring(painter, r, 0, colours.color(QPalette::Dark));
    inside(painter, r, 1, colours.button());
}

// The scroll bar's groove: highlight dots on the button face, darker while pressed. A dot
// is a line wide and high, so it grows with the scale as the frames do, and the dots lie on
// the device's grid, so that they stay even at any scale.
void groove(QPainter &painter, const QRect &r, const QPalette &colours, bool pressed)
{
    const DevicePixels device(painter);
    const QRect area = device.snapped(r);
    device.fill(area, pressed ? colours.color(QPalette::Shadow) : colours.button().color());
    const int dot = device.lineWidth();
    QImage dots(2 * dot, 2 * dot, QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    const QColor colour = pressed ? colours.color(QPalette::Dark) : colours.color(QPalette::Light);
    for (const QPoint at : {QPoint(0, 0), QPoint(dot, dot)})
        for (int y = 0; y < dot; ++y)
            for (int x = 0; x < dot; ++x)
                dots.setPixelColor(at + QPoint(x, y), colour);
    device.fill(area, QBrush(dots));
}

// Pictures drawn from whole layout pixels, each '#' a pixel of the mark; at other scales each
// is the device pixels it covers, as a picture scaled without smoothing.
void pixels(QPainter &painter, const QPoint &at, Glyph rows, const QColor &colour)
{
    const DevicePixels device(painter);
    int y = at.y();
    for (const std::string_view row : rows) {
        for (std::size_t x = row.find('#'); x != std::string_view::npos;) {
            const std::size_t end = std::min(row.find('.', x), row.size());
            device.fill(device.snapped(QRect(at.x() + int(x), y, int(end - x), 1)), colour);
            x = row.find('#', end);
        }
        ++y;
    }
}

// The look each control asked for, until the control goes.
QHash<const QObject *, Look> &looks()
{
    static QHash<const QObject *, Look> applied;
    return applied;
}

std::optional<Look> lookOf(const QWidget *widget)
{
    const auto found = widget ? looks().constFind(widget) : looks().constEnd();
    return found == looks().constEnd() ? std::nullopt : std::optional(*found);
}

bool flatScrollBar(const QWidget *bar)
{
    for (const QWidget *w = bar; w && w != bar->window(); w = w->parentWidget()) {
        if (lookOf(w) == Look::FlatList)
            return true;
    }
    return false;
}

int flatFrameBevels(const QWidget *widget)
{
    const std::optional<Look> look = lookOf(widget);
    if (look == Look::FlatPanel)
        return 1;
    if (look == Look::DoubleFlatPanel || look == Look::FlatList)
        return 2;
    return 0;
}

void useFlatPanel(QWidget &control)
{
    auto *frame = qobject_cast<QFrame *>(&control);
    Q_ASSERT(frame);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain); // takes the frame's width anew
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Base, Palette::Lavender);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    frame->setPalette(colours);
}

void useSunkenBevel(QWidget &control)
{
    auto *frame = qobject_cast<QFrame *>(&control);
    Q_ASSERT(frame);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
}

// A list in a pop-up: the drop-down's open list.
bool inPopupList(const QWidget *widget)
{
    return widget && widget->window()->windowType() == Qt::Popup &&
           (qobject_cast<const QAbstractItemView *>(widget) ||
            qobject_cast<const QAbstractItemView *>(widget->parentWidget()));
}

const QWidget *paintedWidget(const QPainter &painter)
{
    QPaintDevice *device = painter.device();
    return device && device->devType() == QInternal::Widget ? static_cast<QWidget *>(device)
                                                            : nullptr;
}

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::Install()
{
    auto *style = new ClassicStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    InstallFontSubstitutions();
}

void ClassicStyle::Apply(QWidget &control, Look look)
{
    const bool known = looks().contains(&control);
    looks().insert(&control, look);
    if (!known)
        QObject::connect(&control, &QObject::destroyed,
                         [](QObject *gone) { looks().remove(gone); });
    switch (look) {
    case Look::FlatPanel:
    case Look::DoubleFlatPanel:
    case Look::FlatList:
        useFlatPanel(control);
        break;
    case Look::SunkenBevel:
        useSunkenBevel(control);
        break;
    case Look::FlatRadioButton:
        Q_ASSERT(qobject_cast<QRadioButton *>(&control));
        break;
    }
}

// The classic system colours.
QPalette ClassicStyle::standardPalette() const
{
    QPalette colours(Qt::black, Palette::ButtonFace, Palette::ButtonHighlight,
                     Palette::ButtonShadow, Palette::ButtonShadow, Qt::black, Qt::white, Qt::white,
                     Palette::ButtonFace);
    colours.setColor(QPalette::Midlight, Palette::ButtonFace);
    colours.setColor(QPalette::Shadow, Palette::ButtonDarkShadow);
    colours.setColor(QPalette::Highlight, Palette::Selection);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::ToolTipBase, Palette::InfoBackground);
    colours.setColor(QPalette::ToolTipText, Qt::black);
    colours.setColor(QPalette::Link, Qt::blue);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, Palette::ButtonShadow);
    return colours;
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && flatFrameBevels(widget) > 0)
        return flatFrameBevels(widget);
    if (metric == PM_ScrollBarExtent)
        return ScrollBarExtent;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returned) const
{
    switch (hint) {
    case SH_ComboBox_Popup: // the list drops down below the control instead of over it
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_Menu_FlashTriggeredItem: // a chosen entry closes its list at once
    case SH_Menu_FadeOutOnHide:
        return 0;
    case SH_MessageBox_CenterButtons:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
}

// A menu's items are as tall and their text as near the pictures as in the classic menus.
QSize ClassicStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                     const QSize &contents, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    QStyleOptionMenuItem classic(*item);
    const int narrower = std::max(0, classic.maxIconWidth - MenuPictureColumn);
    classic.maxIconWidth -= narrower;
    const QSize size = QProxyStyle::sizeFromContents(type, &classic, contents, widget);
    return {size.width(), MenuItemHeight};
}

// The drop-down list: a one-pixel ring, the button inside it at the right, the text field
// left of the button.
QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl sub, const QWidget *widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect inside = option->rect.adjusted(1, 1, -1, -1);
    const QRect button(inside.right() - DropDownButtonWidth + 1, inside.top(), DropDownButtonWidth,
                       inside.height());
    switch (sub) {
    case SC_ComboBoxArrow:
        return visualRect(option->direction, option->rect, button);
    case SC_ComboBoxEditField:
        return visualRect(
            option->direction, option->rect,
            QRect(inside.topLeft(), button.bottomLeft() - QPoint(1, 0)).adjusted(2, 2, -2, -2));
    case SC_ComboBoxFrame:
        return option->rect;
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        combo && control == CC_ComboBox) {
        drawComboBox(*combo, *painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ClassicStyle::drawComboBox(const QStyleOptionComboBox &option, QPainter &painter,
                                const QWidget *widget) const
{
    const QPalette &colours = option.palette;
    ring(painter, option.rect, 0, colours.color(QPalette::Dark));
    inside(painter, option.rect, 1, colours.base());
    const QRect button = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget);
    const bool open = option.state & State_On;
    const bool pressed =
        open || ((option.state & State_Sunken) && (option.activeSubControls & SC_ComboBoxArrow));
    if (pressed)
        flat(painter, button, colours);
    else
        raised(painter, button, colours);
    QStyleOption arrow(option);
    arrow.rect = button.adjusted(2, 2, -2, -2).translated(pressed ? QPoint(1, 1) : QPoint());
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, &painter, widget);

    if ((option.state & State_HasFocus) && !open) {
        const QRect field = subControlRect(CC_ComboBox, &option, SC_ComboBoxEditField, widget);
        painter.fillRect(field, colours.highlight());
        QStyleOptionFocusRect cue;
        cue.QStyleOption::operator=(option);
        cue.rect = field;
        cue.backgroundColor = colours.color(QPalette::Highlight);
        proxy()->drawPrimitive(PE_FrameFocusRect, &cue, &painter, widget);
    }
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    // The drop-down's open list shows its current entry by the selection alone. A list draws
    // its row's cue without naming itself: its viewport is what is painted.
    if (element == PE_FrameFocusRect &&
        (inPopupList(widget) || inPopupList(paintedWidget(*painter))))
        return;
    switch (element) {
    case PE_FrameMenu:
        raisedEdges(*painter, option->rect, option->palette);
        return;
    case PE_PanelButtonCommand:
        if (option->state & (State_Sunken | State_On))
            sunken(*painter, option->rect, option->palette);
        else
            raised(*painter, option->rect, option->palette);
        return;
    case PE_FrameDefaultButton:
        ring(*painter, option->rect, 0, option->palette.color(QPalette::WindowText));
        return;
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        drawArrow(element, *option, *painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case CE_ShapedFrame:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const QPalette &colours = frame->palette;
            if (const int bevels = flatFrameBevels(widget); bevels > 0) {
                drawFlatBevels(*frame, bevels, *painter);
                return;
            }
            if (frame->frameShape == QFrame::Panel && frame->lineWidth == 1) {
                const bool sunken = frame->state & State_Sunken;
                edges(*painter, frame->rect, 0,
                      colours.color(sunken ? QPalette::Dark : QPalette::Light),
                      colours.color(sunken ? QPalette::Light : QPalette::Dark));
                return;
            }
            // An open list's plain black frame.
            const bool plain = !(frame->state & (State_Sunken | State_Raised));
            if (plain && widget && widget->windowType() == Qt::Popup) {
                ring(*painter, frame->rect, 0, colours.color(QPalette::WindowText));
                return;
            }
        }
        break;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarSlider:
        drawScrollBarPart(element, *option, *painter, widget);
        return;
    case CE_RadioButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && lookOf(widget) == Look::FlatRadioButton) {
            drawFlatRadioButton(*button, *painter);
            return;
        }
        break;
    case CE_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem classic(*item);
            classic.maxIconWidth = std::min(classic.maxIconWidth, MenuPictureColumn);
            QProxyStyle::drawControl(element, &classic, painter, widget);
            return;
        }
        break;
    case CE_ComboBoxLabel: {
        const bool selected = (option->state & State_HasFocus) && !(option->state & State_On);
        painter->setPen(
            option->palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        break;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawFlatRadioButton(const QStyleOptionButton &option, QPainter &painter) const
{
    const QPalette &colours = option.palette;
    const QRect r = option.rect;
    painter.save();
    painter.fillRect(r, colours.window());
    const QPoint mark(r.left() + 1, r.top() + (r.height() - RadioMarkSize) / 2);
    pixels(painter, mark, RadioFace,
           colours.color((option.state & State_Sunken) ? QPalette::Button : QPalette::Light));
    pixels(painter, mark, RadioRing, colours.color(QPalette::Dark));
    if (option.state & State_On)
        pixels(painter, mark + QPoint(4, 4), RadioDot, colours.color(QPalette::ButtonText));
    painter.setPen(colours.color(QPalette::WindowText));
    QRect drawn;
    painter.drawText(r.adjusted(RadioCaptionLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     option.text, &drawn);
    if (option.state & State_HasFocus) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.adjusted(-1, 0, 0, -1) & r.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

// A flat bevel is a shadow ring outside, the button face inside. Where the frame is a device
// pixel wider than its rings on some side, at a fractional scale, that pixel takes the
// colour behind the text, so that every side shows rings of the same width.
void ClassicStyle::drawFlatBevels(const QStyleOptionFrame &frame, int bevels,
                                  QPainter &painter) const
{
    const QPalette &colours = frame.palette;
    for (int i = 0; i < bevels; ++i)
        ring(painter, frame.rect, i, colours.color(i == 0 ? QPalette::Dark : QPalette::Button));
    const DevicePixels device(painter);
    const int in = bevels * device.lineWidth();
    const QRect rings = device.snapped(frame.rect).adjusted(in, in, -in, -in);
    const QRect content = device.snapped(frame.rect.adjusted(bevels, bevels, -bevels, -bevels));
    const QRegion left = QRegion(rings) - QRegion(content);
    for (const QRect &band : left)
        device.fill(band, colours.base());
}

// The classic arrow glyph, 7 by 4 pixels, in the middle of its rectangle; a disabled one is
// etched: a highlight arrow below and right of a shadow one. The caller shifts it while its
// button is pressed.
void ClassicStyle::drawArrow(PrimitiveElement element, const QStyleOption &option,
                             QPainter &painter) const
{
    Glyph glyph = ArrowDown;
    if (element == PE_IndicatorArrowUp)
        glyph = ArrowUp;
    else if (element == PE_IndicatorArrowLeft)
        glyph = ArrowLeft;
    else if (element == PE_IndicatorArrowRight)
        glyph = ArrowRight;
    const QSize size(int(glyph.front().size()), int(glyph.size()));
    const QPoint at = option.rect.topLeft() + QPoint((option.rect.width() - size.width()) / 2,
                                                     (option.rect.height() - size.height()) / 2);
    const QPalette &colours = option.palette;
    if (option.state & State_Enabled) {
        pixels(painter, at, glyph, colours.color(QPalette::Active, QPalette::ButtonText));
        return;
    }
    pixels(painter, at + QPoint(1, 1), glyph, colours.color(QPalette::Light));
    pixels(painter, at, glyph, colours.color(QPalette::Dark));
}

void ClassicStyle::drawScrollBarPart(ControlElement element, const QStyleOption &option,
                                     QPainter &painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(&option);
    const bool pressed = option.state & State_Sunken;
    const bool usable = (option.state & State_Enabled) && bar && bar->maximum > bar->minimum;
    const QPalette &colours = option.palette;
    if (element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage ||
        (element == CE_ScrollBarSlider && !usable)) {
        groove(painter, option.rect, colours, pressed && usable);
        return;
    }
    const bool flatBar = flatScrollBar(widget);
    if (flatBar || (pressed && element != CE_ScrollBarSlider))
        flat(painter, option.rect, colours);
    else
        raised(painter, option.rect, colours);
    if (element == CE_ScrollBarSlider)
        return;
    const bool horizontal = option.state & State_Horizontal;
    const bool forward = element == CE_ScrollBarAddLine;
    const PrimitiveElement direction =
        horizontal ? (forward ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft)
                   : (forward ? PE_IndicatorArrowDown : PE_IndicatorArrowUp);
    QStyleOption arrow(option);
    arrow.rect = option.rect.adjusted(2, 2, -2, -2);
    if (pressed && !flatBar)
        arrow.rect.translate(1, 1);
    if (!usable)
        arrow.state &= ~State_Enabled;
    proxy()->drawPrimitive(direction, &arrow, &painter, widget);
}

// The message boxes' icons are built in, drawn for scale 1 and for twice the density.
QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    const char *name = nullptr;
    switch (icon) {
    case SP_MessageBoxCritical:
        name = "error";
        break;
    case SP_MessageBoxWarning:
        name = "warning";
        break;
    case SP_MessageBoxInformation:
        name = "information";
        break;
    case SP_MessageBoxQuestion:
        name = "question";
        break;
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    const QString file = QStringLiteral("box-%1-%2").arg(QLatin1String(name));
    return PixelIcon({BuiltInPicture(file.arg(32)), BuiltInPicture(file.arg(64))});
}

// A selected row keeps its picture as it is; the selection colour lies behind it.
QPixmap ClassicStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                          const QStyleOption *option) const
{
    if (mode == QIcon::Selected)
        return pixmap;
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

} // namespace qm
