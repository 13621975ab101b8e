// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleClasses.h"

#include "AccessibleFactory.h"
#include "PageComboAccessible.h"
#include "PageComboBox.h"
#include "PaneAccessible.h"
#include "RichEditPane.h"
#include "TopicList.h"
#include "TopicListAccessible.h"

namespace qm {

void InstallAccessibleClasses()
{
    InstallAccessibleFactory<TopicList, TopicListAccessible>();
    InstallAccessibleFactory<PageComboBox, PageComboAccessible>();
    InstallAccessibleFactory<RichEditPane, PaneAccessible>();
}

} // namespace qm
