// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxText.h"

#include <QString>

class QWidget;

namespace qm {

// Where the window's message boxes go; tests record them instead of blocking on them. Each
// gets the text as a box shows it, cut to a screen's worth.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // The standard error box: error icon, one OK button.
    void showError(const QString &text) { error(BoxText(text)); }
    // A box without an icon, one OK button.
    void showPlain(const QString &text) { plain(BoxText(text)); }

protected:
    virtual void error(const QString &text) = 0;
    virtual void plain(const QString &text) = 0;
};

// Modal message boxes captioned with the application title.
class MessageBoxSink : public MessageSink
{
public:
    explicit MessageBoxSink(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

protected:
    void error(const QString &text) override;
    void plain(const QString &text) override;

private:
    QWidget *parent_;
};

} // namespace qm
