// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

namespace qmtest {

// The titles' entity decoding by its definition: for each of &amp; &quot; &nbsp; &lt; &gt;
// in that order, the leftmost occurrence replaced until none is left. Slow and plain, for
// the readers' one-pass decoder to be checked against.
qm::Bytes DecodeEntitiesByDefinition(qm::Bytes text);

} // namespace qmtest
