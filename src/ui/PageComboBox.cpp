#include "PageComboBox.h"

#include "FlatFrame.h"
#include "Fonts.h"
#include "TextForDisplay.h"

#include <QPainter>

namespace qm {
namespace {

constexpr int EntryBytes = Qt::UserRole;

// Sets a flag for the length of a change made from code.
class FromCode
{
public:
    explicit FromCode(bool &flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ~FromCode() { flag_ = was_; }

private:
    bool &flag_;
    bool was_;
};

} // namespace

PageComboBox::PageComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(8);
    setFont(ComboFont());
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Button, colours.color(QPalette::Base));
    colours.setColor(QPalette::ButtonText, colours.color(QPalette::Text));
    setPalette(colours);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!fromCode_)
            Q_EMIT userChanged();
    });
}

void PageComboBox::clearEntries()
{
    const FromCode guard(fromCode_);
    clear();
}

void PageComboBox::addEntry(const Bytes &text)
{
    const FromCode guard(fromCode_);
    const int selected = currentIndex();
    addItem(DisplayText(text), QByteArray(text.data(), qsizetype(text.size())));
    setCurrentIndex(selected); // adding selects nothing, unlike QComboBox's first entry
}

void PageComboBox::selectFromCode(int index)
{
    const FromCode guard(fromCode_);
    setCurrentIndex(index);
}

Bytes PageComboBox::text() const
{
    const QByteArray bytes = currentData(EntryBytes).toByteArray();
    return Bytes(bytes.constData(), std::size_t(bytes.size()));
}

void PageComboBox::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    FlatFrame::outerOnly().paint(painter, rect());
}

} // namespace qm
