#pragma once

#include <QString>

namespace qm {

// The caption of the task bar entry and of every message box.
inline QString ApplicationTitle()
{
    return QStringLiteral("Quillmoor");
}

} // namespace qm
