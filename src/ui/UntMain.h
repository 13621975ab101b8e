#pragma once

#include "Bevel.h"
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

    qm::PictureBox *imgBackground;
    qm::RichEditPane *RichEdit1;
    qm::RichEditPane *RichEdit2;
    qm::Bevel *Bevel1;
    qm::PageComboBox *comPage;
    qm::Bevel *Bevel2;
    qm::SourceRadioButton *optHome;
    qm::SourceRadioButton *optHK;
    QMenu *PopupMenu1;
    QAction *N1;
    QAction *N2;
    QMenu *PopupMenu2;
    QAction *N3;
    QAction *N4;
    qm::PictureBox *imgExit;
    qm::ImageList ImageList1;
    qm::TopicList *ListView1;

    void FormCreate(QObject *Sender);
    void Init();
    void ReadIndex(const qm::CollectionPath &page);
    void ReadIndex1(const qm::CollectionPath &index);
    void ReadIndex2(const qm::CollectionPath &page);
    void ShowPageValue(int k);
    void ShowInfo(qm::Bytes id);
    void ShowInfo2(qm::Bytes id);
    void optHomeClick(QObject *Sender);
    void optHKClick(QObject *Sender);
    void comPageChange(QObject *Sender);
    qm::Bytes HtmlToStr(qm::BytesView s);
    void N1Click(QObject *Sender);
    void N2Click(QObject *Sender);
    void N3Click(QObject *Sender);
    void N4Click(QObject *Sender);
    qm::Bytes GetStr(qm::BytesView s, int n, char separator);
    void ListView1Click(QObject *Sender);
    void imgExitClick(QObject *Sender);

private:
    void buildLayout();
    QMenu *buildMenu(QAction *&selectAll, QAction *&copy);
    void describeForAssistiveTools();
    void connectHandlers();
    template <typename Handler> void guarded(Handler handler);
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
