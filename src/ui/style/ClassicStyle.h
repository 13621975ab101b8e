// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionComboBox;
class QStyleOptionFrame;

namespace qm {

// The design's own kinds of control, each drawn its own way. A flat bevel is a ring one
// pixel wide; the panels are lavender behind their text.
enum class Look
{
    FlatPanel,       // a frame of one flat bevel
    DoubleFlatPanel, // a frame of two flat bevels, the outer one in shadow
    FlatList,        // a double flat panel whose scroll bars are flat too
    FlatRadioButton, // its window colour all over, a flat round mark, the caption in its
                     // window-text colour
    SunkenBevel,     // a lowered box frame one pixel wide around nothing, taking no input
};

// How every control of the program is drawn: the classic desktop look in the classic system
// colours, on the toolkit's classic style. Frames and bevels are filled as whole pixels, so
// they keep their proportions at any scale.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle();

    // Makes the style the application's, with its palette and its font mapping, in that
    // order: a new style resets the controls' fonts. For the program and for everything that
    // draws its window.
    static void Install();

    // `control` is drawn as `look` from now on. A panel's look needs a QFrame, the radio
    // button's a QRadioButton.
    static void Apply(QWidget &control, Look look);

    QPalette standardPalette() const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;

private:
    void drawScrollBarPart(ControlElement element, const QStyleOption &option, QPainter &painter,
                           const QWidget *widget) const;
    void drawFlatBevels(const QStyleOptionFrame &frame, int bevels, QPainter &painter) const;
    void drawArrow(PrimitiveElement element, const QStyleOption &option, QPainter &painter) const;
    void drawFlatRadioButton(const QStyleOptionButton &option, QPainter &painter) const;
    void drawComboBox(const QStyleOptionComboBox &option, QPainter &painter,
                      const QWidget *widget) const;
};

} // namespace qm
