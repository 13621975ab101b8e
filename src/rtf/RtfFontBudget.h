// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QTextCharFormat>
#include <cstddef>
#include <vector>

namespace qm {

// The toolkit loads a font engine for every family, size, weight and slant that a document
// shows, at a cost that tens of thousands of them make minutes. Past MaxFonts different ones,
// text takes the nearest font already in use: of its family if there is one, then of the
// nearest size, then of its weight and slant.
class RtfFontBudget
{
public:
    static constexpr std::size_t MaxFonts = 256;
    static constexpr std::size_t MaxChosen = 4096;

    // Gives `format` the nearest font in use when its own is past the bound.
    void fit(QTextCharFormat &format);

private:
    struct Font
    {
        QString family;    // empty for the document's default
        double points = 0; // 0 for the document's default
        bool bold = false;
        bool italic = false;

        bool operator==(const Font &) const = default;
        friend size_t qHash(const Font &font, size_t seed = 0)
        {
            return qHashMulti(seed, font.family, font.points, font.bold, font.italic);
        }
    };

    static Font fontOf(const QTextCharFormat &format);
    static void setFont(const Font &font, QTextCharFormat &format);
    const Font &nearest(const Font &font) const;
    void remember(const Font &asked, const Font &shown);

    std::vector<Font> used_;
    // The font each font asked for got: text switches among a few fonts many times over.
    // Emptied when full.
    QHash<Font, Font> chosen_;
};

} // namespace qm
