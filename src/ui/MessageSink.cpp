// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageSink.h"

#include "ApplicationTitle.h"

#include <QMessageBox>

namespace qm {
namespace {

// A path has no spaces to wrap at: without a break after each folder separator, and within
// a name too long for a line, a long one would run past the edge of the screen.
QString wrappable(const QString &text)
{
    constexpr qsizetype LongestUnbroken = 40;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype run = 0;
    for (const QChar c : text) {
        out.append(c);
        run = c.isSpace() ? 0 : run + 1;
        const bool separator = c == u'\\' || c == u'/';
        if (separator || (run >= LongestUnbroken && !c.isHighSurrogate())) {
            out.append(QChar(0x200B)); // zero-width space: a break, nothing drawn
            run = 0;
        }
    }
    return out;
}

void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, ApplicationTitle(), wrappable(text), QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void MessageBoxSink::error(const QString &text)
{
    show(parent_, QMessageBox::Critical, text);
}

void MessageBoxSink::plain(const QString &text)
{
    show(parent_, QMessageBox::NoIcon, text);
}

} // namespace qm
