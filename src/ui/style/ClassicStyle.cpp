// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassicStyle.h"

#include "Fonts.h"
#include "Palette.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace qm {
namespace {

constexpr int RadioMarkSize = 12; // the flat round mark
constexpr int RadioCaptionLeft = 17;
constexpr int ScrollBarExtent = 16;
constexpr int DropDownButtonWidth = 16;

// Every edge is a filled row or column of whole pixels: a drawn line would sit half a pixel
// off at other scales. The top row stops short of the top-right corner and the bottom row
// of the bottom-left one, so each of those corners takes the other colour.
void edges(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), bottomRight);
}

void ring(QPainter &painter, const QRect &r, const QColor &colour)
{
    edges(painter, r, colour, colour);
}

// A raised button face: light and dark outer edges, highlight and shadow inner ones.
void raisedEdges(QPainter &painter, const QRect &r, const QPalette &colours)
{
    edges(painter, r, colours.color(QPalette::Midlight), colours.color(QPalette::Shadow));
    edges(painter, r.adjusted(1, 1, -1, -1), colours.color(QPalette::Light),
          colours.color(QPalette::Dark));
}

void raised(QPainter &painter, const QRect &r, const QPalette &colours)
{
    raisedEdges(painter, r, colours);
    painter.fillRect(r.adjusted(2, 2, -2, -2), colours.button());
}

// A pushed button: dark shadow and shadow at the top and left, highlight and face at the
// right and bottom.
void sunken(QPainter &painter, const QRect &r, const QPalette &colours)
{
    edges(painter, r, colours.color(QPalette::Shadow), colours.color(QPalette::Light));
    edges(painter, r.adjusted(1, 1, -1, -1), colours.color(QPalette::Dark),
          colours.color(QPalette::Midlight));
    painter.fillRect(r.adjusted(2, 2, -2, -2), colours.button());
}

// A pressed button, or a part of a flat scroll bar: a shadow ring around the face.
void flat(QPainter &painter, const QRect &r, const QPalette &colours)
{
    ring(painter, r, colours.color(QPalette::Dark));
    painter.fillRect(r.adjusted(1, 1, -1, -1), colours.button());
}

// The scroll bar's groove: highlight dots on the button face, darker while pressed. A dot
// is a pixel of the layout, so it grows with the scale as the frames do.
void groove(QPainter &painter, const QRect &r, const QPalette &colours, bool pressed)
{
    painter.save();
    painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(r, pressed ? colours.color(QPalette::Shadow) : colours.button().color());
    painter.fillRect(
        r, QBrush(pressed ? colours.color(QPalette::Dark) : colours.color(QPalette::Light),
                  Qt::Dense4Pattern));
    painter.restore();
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
    ring(painter, option.rect, colours.color(QPalette::Dark));
    painter.fillRect(option.rect.adjusted(1, 1, -1, -1), colours.base());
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
        ring(*painter, option->rect, option->palette.color(QPalette::WindowText));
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
                // A flat bevel is a shadow ring outside, the button face inside.
                for (int i = 0; i < bevels; ++i)
                    ring(*painter, frame->rect.adjusted(i, i, -i, -i),
                         colours.color(i == 0 ? QPalette::Dark : QPalette::Button));
                return;
            }
            if (frame->frameShape == QFrame::Panel && frame->lineWidth == 1) {
                const bool sunken = frame->state & State_Sunken;
                edges(*painter, frame->rect,
                      colours.color(sunken ? QPalette::Dark : QPalette::Light),
                      colours.color(sunken ? QPalette::Light : QPalette::Dark));
                return;
            }
            // An open list's plain black frame.
            const bool plain = !(frame->state & (State_Sunken | State_Raised));
            if (plain && widget && widget->windowType() == Qt::Popup) {
                ring(*painter, frame->rect, colours.color(QPalette::WindowText));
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
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(r.left() + 1.5, r.top() + (r.height() - RadioMarkSize) / 2 + 0.5,
                      RadioMarkSize - 1, RadioMarkSize - 1);
    painter.setPen(colours.color(QPalette::Dark));
    painter.setBrush(
        colours.color((option.state & State_Sunken) ? QPalette::Button : QPalette::Light));
    painter.drawEllipse(mark);
    if (option.state & State_On) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.color(QPalette::ButtonText));
        painter.drawEllipse(mark.center(), 2.0, 2.0);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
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

// A selected row keeps its picture as it is; the selection colour lies behind it.
QPixmap ClassicStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                          const QStyleOption *option) const
{
    if (mode == QIcon::Selected)
        return pixmap;
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

} // namespace qm
