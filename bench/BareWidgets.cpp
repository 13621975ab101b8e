// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bare_widgets ROWS
//
// The floor for the window's memory and its interactions: the toolkit's own widgets in its
// own style at the window's places (a list, two text views, a drop-down, two radio buttons,
// the background picture), in the window's fonts drawn the same way, listing the same rows.
// ROWS is the folder listed_rows writes, its texts decoded from code page 936 by the toolkit. It
// starts as the window does, on forum page 1; choosing a page or a category, or the other source,
// lists that one's rows; a left click on a row shows its two files in the two views: plain
// text in code page 936, or HTML where the name ends in .html. It runs until it is ended.
#include "Fonts.h"
#include "WindowFigures.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Rows as tall as the window's, so that a click lands on the same row in both.
class RowHeight : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 18};
    }
};

QString decodeGbk(const QByteArray &bytes)
{
    QStringDecoder gbk("GBK");
    return gbk(bytes);
}

QList<QByteArray> lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

void show(QTextEdit &view, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        view.clear();
        return;
    }
    const QByteArray bytes = file.readAll();
    if (path.endsWith(QStringLiteral(".html"))) {
        view.document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/'));
        view.setHtml(QString::fromUtf8(bytes));
    } else {
        view.setPlainText(decodeGbk(bytes));
    }
}

QTextEdit *textView(QWidget &window, const QRect &place)
{
    auto *view = new QTextEdit(&window);
    view->setReadOnly(true);
    view->setFont(qm::PaneFont());
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setGeometry(place);
    return view;
}

class Floor
{
public:
    explicit Floor(const QString &rows) : rows_(rows + u'/')
    {
        window_.setFixedSize(qm::figures::Window.size());
        window_.setScaledContents(true);
        window_.setPixmap(QPixmap(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/pic/background.jpg")));
        category_ = radio(qm::figures::CategorySource, QStringLiteral("大陆"));
        forum_ = radio(qm::figures::ForumSource, QStringLiteral("港台"));
        forum_->setChecked(true);
        pages_ = new QComboBox(&window_);
        pages_->setFont(qm::ComboFont());
        pages_->setGeometry(qm::figures::PageList);
        question_ = textView(window_, qm::figures::QuestionPane);
        answer_ = textView(window_, qm::figures::AnswerPane);
        buildList();
        QObject::connect(pages_, &QComboBox::currentIndexChanged, [this] { listChosen(); });
        QObject::connect(forum_, &QRadioButton::toggled, [this] { switchSource(); });
        switchSource();
        window_.show();
    }

private:
    QRadioButton *radio(const QRect &place, const QString &caption)
    {
        auto *button = new QRadioButton(caption, &window_);
        button->setFont(qm::RadioFont());
        button->setGeometry(place);
        return button;
    }

    void buildList()
    {
        list_ = new QTreeWidget(&window_);
        list_->setFont(qm::PaneFont());
        list_->setGeometry(qm::figures::TopicList);
        list_->setHeaderHidden(true);
        list_->setRootIsDecorated(false);
        list_->setColumnCount(2);
        list_->setColumnWidth(0, 64);
        list_->setUniformRowHeights(true);
        list_->setItemDelegate(new RowHeight(list_));
        QObject::connect(list_, &QTreeWidget::itemClicked, [this](QTreeWidgetItem *item) {
            const QStringList &files = files_.value(list_->indexOfTopLevelItem(item));
            show(*question_, files.value(0));
            show(*answer_, files.value(1));
        });
    }

    void switchSource()
    {
        {
            const QSignalBlocker fromCode(pages_);
            pages_->clear();
            if (forum_->isChecked()) {
                for (int page = 1; page <= 18; ++page)
                    pages_->addItem(QStringLiteral("第%1页").arg(page));
            } else {
                for (const QByteArray &name : lines(rows_ + QStringLiteral("categories")))
                    if (!name.isEmpty())
                        pages_->addItem(decodeGbk(name));
            }
            pages_->setCurrentIndex(0);
        }
        listChosen();
    }

    void listChosen()
    {
        const QString name =
            forum_->isChecked() ? QStringLiteral("forum-%1") : QStringLiteral("category-%1");
        list_->clear();
        files_.clear();
        for (const QByteArray &line : lines(rows_ + name.arg(pages_->currentIndex() + 1))) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 3)
                continue;
            new QTreeWidgetItem(list_, {QString(), decodeGbk(fields[0])});
            files_.append({QString::fromLocal8Bit(fields[1]), QString::fromLocal8Bit(fields[2])});
        }
    }

    QString rows_;
    QLabel window_{nullptr, Qt::Window | Qt::FramelessWindowHint};
    QRadioButton *category_ = nullptr;
    QRadioButton *forum_ = nullptr;
    QComboBox *pages_ = nullptr;
    QTextEdit *question_ = nullptr;
    QTextEdit *answer_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QList<QStringList> files_; // each row's upper and lower file
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qm::InstallFontSubstitutions();
    Floor floor(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    return QApplication::exec();
}
