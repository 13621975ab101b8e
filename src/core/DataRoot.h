#pragma once

#include "Bytes.h"

#include <string_view>

namespace qm {

// The folder that holds the executable, without a final separator, as GB18030 text
// (the code page 936 superset, so that any folder name survives).
Bytes DataRootFromExePath(std::string_view nativeExePath);

// The same for the running program, from /proc/self/exe.
Bytes DeriveDataRoot();

} // namespace qm
