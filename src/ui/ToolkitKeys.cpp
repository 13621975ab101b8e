#include "ToolkitKeys.h"

#include <QKeyEvent>

namespace qm {

bool IsToolkitOnlyKey(const QKeyEvent &key)
{
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
}

} // namespace qm
