#include "MessageSink.h"

#include "ApplicationTitle.h"

#include <QMessageBox>

namespace qm {
namespace {

void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void MessageBoxSink::showError(const QString &text)
{
    show(parent_, QMessageBox::Critical, text);
}

void MessageBoxSink::showPlain(const QString &text)
{
    show(parent_, QMessageBox::NoIcon, text);
}

} // namespace qm
