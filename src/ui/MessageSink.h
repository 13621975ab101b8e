// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace qm {

// Where the window's message boxes go; tests record them instead of blocking on them.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // The standard error box: error icon, one OK button.
    virtual void showError(const QString &text) = 0;
    // A box without an icon, one OK button.
    virtual void showPlain(const QString &text) = 0;
};

// Modal message boxes captioned with the application title.
class MessageBoxSink : public MessageSink
{
public:
    explicit MessageBoxSink(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }
    void showError(const QString &text) override;
    void showPlain(const QString &text) override;

private:
    QWidget *parent_;
};

} // namespace qm
