#pragma once

#include "Bytes.h"

#include <string>

// How a collection path (code page 936 bytes, backslash separators) names a file here.
namespace qm {

// The UTF-8 spelling the file system uses: decoded as GB18030 (so a 0x5C trail byte stays
// inside its character), every U+005C turned into '/'.
std::string NativeSpelling(BytesView path);

// The path as the user reads it, with the native separators.
std::u16string DisplayPath(BytesView path);

// True when any component of the path is "..".
bool ClimbsOut(BytesView path);

// Finds the file `nativePath` names when the exact spelling does not exist, looking each
// missing component up in its folder ignoring ASCII letter case, as the system the
// collections come from does. `missing` tells which part could not be found.
struct CaseResolution
{
    enum class Missing
    {
        Nothing,
        File,
        Folder
    };
    std::string path;
    Missing missing = Missing::Nothing;
};
CaseResolution ResolveIgnoringCase(const std::string &nativePath);

} // namespace qm
