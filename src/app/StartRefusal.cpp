// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartRefusal.h"

#include "DescriptorLimit.h"
#include "DisplayPlatform.h"

namespace qm {

// Runs its checks in order and gives the message of the first that fails.
std::optional<std::string> StartRefusal(long descriptors)
{
    if (!DisplayNamed())
        return "Quillmoor needs a graphical display; on a machine without one, run it as "
               "\"xvfb-run quillmoor\".\n";
    // A limit of 31 is refused and 32 passes, as does one that could not be read, since
    // RaiseDescriptorLimit then gives the minimum itself.
    if (descriptors < MinimumDescriptors) {
        const std::string needed = std::to_string(MinimumDescriptors);
        return "Quillmoor needs at least " + needed + " open files but may open only " +
               std::to_string(descriptors) + "; raise the limit (ulimit -n " + needed +
               ") and start it again.\n";
    }
    // Comes last because asking opens a connection, which takes a descriptor and stays open if the
    // display answers.
    if (const auto display = UnreachableXDisplay())
        return "Quillmoor cannot open the display \"" + *display +
               "\"; check that it is running and that DISPLAY names it.\n";
    return std::nullopt;
}

} // namespace qm
