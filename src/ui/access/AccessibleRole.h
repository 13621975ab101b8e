// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace qm {

// Makes assistive tools see a plain widget as a control of the given role, for widgets
// that draw a control Qt does not know (a picture that acts as a button, a bevel frame).
// The press action of a button clicks its middle, so it goes where a mouse click goes.
// Call it before anything asks for the widget's accessible interface.
void SetAccessibleRole(QWidget *widget, QAccessible::Role role);

// Leaves a widget that only decorates (a picture behind the controls, a frame around them)
// out of what assistive tools see of its parent, when the parent has a role set as above.
void LeaveOutOfAccessibleTree(QWidget *widget);

} // namespace qm
