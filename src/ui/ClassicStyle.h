// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FlatFrame.h"

#include <QProxyStyle>

class QAbstractScrollArea;
class QFrame;
class QRadioButton;
class QStyleOptionButton;
class QStyleOptionComboBox;

namespace qm {

// How every control of the program is drawn: the classic desktop look in the classic system
// colours, on the toolkit's classic style. Frames and bevels are filled as whole pixels, so
// they keep their proportions at any scale. Controls that want a flat frame or flat scroll
// bars ask for them here; the style draws them.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle();

    // Makes the style the application's, with its palette.
    static void Install();

    // `control` gets a flat frame in place of the classic sunken one.
    static void UseFlatFrame(QFrame &control, const FlatFrame &frame);
    // The scroll bars of `area` are drawn flat, without raised edges.
    static void UseFlatScrollBars(QAbstractScrollArea &area);
    // `button` is drawn flat: its window colour over its whole rectangle, a flat round mark
    // and its caption in its window-text colour.
    static void UseFlatRadioButton(QRadioButton &button);

    QPalette standardPalette() const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;

private:
    void drawScrollBarPart(ControlElement element, const QStyleOption &option, QPainter &painter,
                           const QWidget *widget) const;
    void drawFlatRadioButton(const QStyleOptionButton &option, QPainter &painter) const;
    void drawComboBox(const QStyleOptionComboBox &option, QPainter &painter,
                      const QWidget *widget) const;
};

} // namespace qm
