// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bare_widgets ROWS
//
// The floor for the window's memory and its interactions: the toolkit's own widgets in its
// own style at the window's places (a list, two text views, a drop-down, two radio buttons,
// the background picture), in the window's fonts drawn the same way. ROWS is a file in code
// page 936, decoded by the toolkit: one row a line, its title, a tab and the file a left click
// on the row shows in the lower view: plain text in code page 936, or HTML where its name ends
// in .html. It runs until it is ended.
#include "Fonts.h"
#include "WindowFigures.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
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

void show(QTextEdit &view, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qm::InstallFontSubstitutions();
    QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(qm::figures::Window.size());
    window.setScaledContents(true);
    window.setPixmap(
        QPixmap(QCoreApplication::applicationDirPath() + QStringLiteral("/pic/background.jpg")));

    for (const auto &[place, caption] :
         {std::pair(qm::figures::CategorySource, QStringLiteral("大陆")),
          std::pair(qm::figures::ForumSource, QStringLiteral("港台"))}) {
        auto *button = new QRadioButton(caption, &window);
        button->setFont(qm::RadioFont());
        button->setGeometry(place);
        button->setChecked(place == qm::figures::ForumSource);
    }
    auto *pages = new QComboBox(&window);
    pages->setFont(qm::ComboFont());
    pages->setGeometry(qm::figures::PageList);
    for (int page = 1; page <= 18; ++page)
        pages->addItem(QStringLiteral("第%1页").arg(page));

    textView(window, qm::figures::QuestionPane);
    QTextEdit *answer = textView(window, qm::figures::AnswerPane);

    auto *list = new QTreeWidget(&window);
    list->setFont(qm::PaneFont());
    list->setGeometry(qm::figures::TopicList);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setColumnCount(2);
    list->setColumnWidth(0, 64);
    list->setUniformRowHeights(true);
    list->setItemDelegate(new RowHeight(list));
    QStringList files;
    QFile rows(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (rows.open(QIODevice::ReadOnly)) {
        for (const QString &line : decodeGbk(rows.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            new QTreeWidgetItem(list, {QString(), fields.value(0)});
            files << fields.value(1);
        }
    }
    QObject::connect(list, &QTreeWidget::itemClicked, answer, [=](QTreeWidgetItem *item) {
        show(*answer, files.value(list->indexOfTopLevelItem(item)));
    });

    window.show();
    return QApplication::exec();
}
