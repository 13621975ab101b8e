// Rich text of any shape must end in a document, never in a crash or a hang.
#include "RtfReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    QTextDocument document;
    qm::ReadRtf(qm::BytesView(reinterpret_cast<const char *>(data), size), document);
    return 0;
}
