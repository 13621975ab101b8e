// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "Environment.h"
#include "MessageSink.h"
#include "PageComboBox.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "RichEditPane.h"
#include "SourceRadioButton.h"
#include "TopicList.h"
#include "global.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <memory>

// The program's one window: a borderless 800 x 600 viewer of the forum archive and the
// category collection. Its methods are the event handlers and the operations they use;
// the reading itself is done by the collection core.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    TfrmMain(qm::Global &global, qm::Environment environment, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Which table ShowPageValue lists.
    enum class ListedSource
    {
        Forum = 1,
        Category = 2
    };

    // The controls keep the design's names.
    qm::PictureBox *imgBackground;
    qm::RichEditPane *RichEdit1; // upper right: the question or the item's summary
    qm::RichEditPane *RichEdit2; // below: the first reply or the item's text
    QFrame *Bevel1;
    qm::PageComboBox *comPage; // the forum page or the category
    QFrame *Bevel2;
    qm::SourceRadioButton *optHome; // "大陆": the category collection
    qm::SourceRadioButton *optHK;   // "港台": the forum archive, selected at start
    // The menus' names are the design's, out of order: N1 is copy in the upper menu, N4 in
    // the lower one.
    QMenu *PopupMenu1; // RichEdit1's menu
    QAction *N1;       // its "复制" (copy)
    QAction *N2;       // its "全选" (select all)
    QMenu *PopupMenu2; // RichEdit2's menu
    QAction *N3;       // its "全选" (select all)
    QAction *N4;       // its "复制" (copy)
    qm::PictureBox *imgExit;
    qm::ImageList ImageList1;
    qm::TopicList *ListView1; // the topic list: row r shows slot r + 1

    void FormCreate(QObject *Sender);
    void Init();
    void ReadIndex(const qm::CollectionPath &page);
    void ReadIndex1(const qm::CollectionPath &index);
    void ReadIndex2(const qm::CollectionPath &page);
    void ShowPageValue(ListedSource k); // fills ListView1 from table k
    void ShowInfo(qm::Bytes id);
    void ShowInfo2(qm::Bytes id);
    void optHomeClick(QObject *Sender);
    void optHKClick(QObject *Sender);
    void comPageChange(QObject *Sender);
    void N1Click(QObject *Sender);
    void N2Click(QObject *Sender);
    void N3Click(QObject *Sender);
    void N4Click(QObject *Sender);
    void ListView1Click(QObject *Sender);
    void imgExitClick(QObject *Sender);

private:
    void buildLayout();
    QMenu *buildMenu(QAction *&selectAll, QAction *&copy);
    void describeForAssistiveTools();
    void connectHandlers();
    template <typename Handler> void guarded(Handler handler);
    void reportFailure(const std::exception *failure) noexcept;
    qm::MessageSink &messages();

    void placeWindow();
    bool loadBackground();
    void addColumns();
    void loadItemFile(const qm::CollectionPath &file);

    qm::Global &global_;
    qm::Environment environment_;
    qm::MessageBoxSink ownMessages_;
};

// The running program's window, set as soon as it exists.
extern TfrmMain *frmMain;
