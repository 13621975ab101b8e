// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rich text of any shape must end in a document that a pane lays out within the bounds,
// never in a crash or a hang.
#include "LayoutBounds.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The text widths of the upper and the lower pane.
constexpr double PaneWidths[] = {333, 760};

// Fonts and images need an application; one lives for the whole run.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "rtf_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

QFont paneFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    return font;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    const double width = PaneWidths[size % 2];
    QTextDocument document;
    document.setDefaultFont(paneFont());
    if (!qm::ReadRtf(qm::BytesView(reinterpret_cast<const char *>(data), size), document))
        return 0;
    qm::FitForLayout(document, width);
    document.setTextWidth(width);
    if (document.documentLayout()->documentSize().height() >= qm::ToolkitLayoutHeight)
        std::abort(); // the estimate let through more than the layout can take
    return 0;
}
