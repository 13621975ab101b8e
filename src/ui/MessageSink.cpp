// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageSink.h"

#include "ApplicationTitle.h"

#include <QMessageBox>

namespace qm {
namespace {

// A path has no spaces to wrap at: without a break after each folder separator, a long one
// would run past the edge of the screen.
QString wrappable(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        out.append(c);
        if (c == u'\\' || c == u'/')
            out.append(QChar(0x200B)); // zero-width space: a break, nothing drawn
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

void MessageBoxSink::showError(const QString &text)
{
    show(parent_, QMessageBox::Critical, text);
}

void MessageBoxSink::showPlain(const QString &text)
{
    show(parent_, QMessageBox::NoIcon, text);
}

} // namespace qm
