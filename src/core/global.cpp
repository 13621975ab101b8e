#include "global.h"

#include <memory>

namespace qm {

Global &ProcessGlobal()
{
    static const auto store = std::make_unique<Global>();
    return *store;
}

} // namespace qm
