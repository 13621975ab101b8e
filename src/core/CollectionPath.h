#pragma once

#include "Bytes.h"

namespace qm {

// A path into the collection: `root` is DataRoot, which comes from the system; `rest` is
// built from constants and collection data, and starts with a backslash. Keeping the two
// apart lets the file layer refuse a `rest` that would climb out of the collection.
struct CollectionPath
{
    Bytes root;
    Bytes rest;

    Bytes Full() const { return root + rest; }
};

} // namespace qm
