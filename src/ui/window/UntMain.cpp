// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UntMain.h"

#include "AccessibleClasses.h"
#include "AccessibleRole.h"
#include "ApplicationTitle.h"
#include "CategoryIndexReader.h"
#include "ClassicStyle.h"
#include "CollectionLayout.h"
#include "ErrorText.h"
#include "FileAccess.h"
#include "FocusAnnouncer.h"
#include "ForumIndexReader.h"
#include "IoFailure.h"
#include "JpegImage.h"
#include "MessageReader.h"
#include "NativePath.h"
#include "SourceCaptions.h"
#include "StrOps.h"
#include "TabCaptions.h"
#include "TextCodec.h"
#include "TextForDisplay.h"
#include "WholeFile.h"
#include "WindowFigures.h"
#include "WindowPlacement.h"

#include <cmath>
#include <new>

TfrmMain *frmMain = nullptr;

namespace {

constexpr QSize WindowSize = qm::figures::Window.size();
// Larger item files are refused rather than read into memory; other files have the file
// layer's own limit.
constexpr std::size_t MaxItemBytes = 16u << 20;

const QString InitialisationError = QStringLiteral("初始化错误");
// What the drop-down list chooses, for assistive tools.
const QString PageChoice = QStringLiteral("页面");
const QString CategoryChoice = QStringLiteral("分类");
const qm::Bytes PageWord = "\xB5\xDA";   // 第
const qm::Bytes PageSuffix = "\xD2\xB3"; // 页

template <typename T> T *place(T *control, const QRect &figure)
{
    control->setGeometry(figure);
    return control;
}

QFrame *sunkenBevel(QWidget *parent)
{
    auto *bevel = new QFrame(parent);
    qm::ClassicStyle::Apply(*bevel, qm::Look::SunkenBevel);
    return bevel;
}

} // namespace

TfrmMain::TfrmMain(qm::Global &global, qm::Environment environment, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), global_(global),
      environment_(std::move(environment)), ownMessages_(this)
{
    frmMain = this;
    qm::InstallAccessibleClasses();
    buildLayout();
    connectHandlers();
    FormCreate(this);
}

TfrmMain::~TfrmMain()
{
    if (frmMain == this)
        frmMain = nullptr;
}

// Controls are made bottom to top: the window's own pictures and frames first, the
// controls above them after.
void TfrmMain::buildLayout()
{
    setFixedSize(WindowSize);
    using Fit = qm::PictureBox::Fit;
    namespace figures = qm::figures;

    // Its built-in picture is decoded only if start-up leaves it without one: the window is
    // not shown before then.
    imgBackground = place(new qm::PictureBox(Fit::Stretch, this), figures::Background);
    Bevel1 = place(sunkenBevel(this), figures::Bevel1);
    Bevel2 = place(sunkenBevel(this), figures::Bevel2);
    imgExit = place(new qm::PictureBox(Fit::Natural, this), figures::Exit);
    imgExit->setPicture(qm::BuiltIn::ExitPicture(imgExit->devicePixelRatioF()));
    imgExit->setCursor(Qt::PointingHandCursor);
    imgExit->setToolTip(QStringLiteral("退出"));
    // A key way out where no window manager offers one.
    imgExit->setFocusPolicy(Qt::StrongFocus);

    RichEdit1 = place(new qm::RichEditPane(qm::Look::DoubleFlatPanel, this), figures::QuestionPane);
    RichEdit2 = place(new qm::RichEditPane(qm::Look::FlatPanel, this), figures::AnswerPane);
    comPage = place(new qm::PageComboBox(this), figures::PageList);
    optHome = place(new qm::SourceRadioButton(qm::SourceCaptions::Category, this),
                    figures::CategorySource);
    optHK = place(new qm::SourceRadioButton(qm::SourceCaptions::Forum, this), figures::ForumSource);
    optHK->setCheckedFromCode(true);
    ListView1 = place(new qm::TopicList(this), figures::TopicList);
    ListView1->setRowPicture(ImageList1.icon(qm::ImageList::ListRow));

    PopupMenu1 = buildMenu(N2, N1);
    N2->setCheckable(true);
    RichEdit1->setPopupMenu(PopupMenu1);
    PopupMenu2 = buildMenu(N3, N4);
    RichEdit2->setPopupMenu(PopupMenu2);

    describeForAssistiveTools();

    setTabOrder(RichEdit1, RichEdit2);
    setTabOrder(RichEdit2, comPage);
    setTabOrder(comPage, optHome);
    setTabOrder(optHome, optHK);
    setTabOrder(optHK, ListView1);
    setTabOrder(ListView1, imgExit);
    RichEdit1->setFocus();

    // Until start-up decides: normal state, centred on the whole desktop.
    move(qm::CentredOn(environment_.desktop(), WindowSize));
}

// What a screen reader says for each control. The window's caption stays empty, so it is
// named here; the list and the panes take the captions drawn above them; the drop-down
// list is named by what it chooses, as the source is switched; the radio buttons read
// their captions themselves. The background and the frames only decorate.
void TfrmMain::describeForAssistiveTools()
{
    qm::SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(qm::ApplicationTitle());
    qm::AnnounceFocusWhenToolsListen();
    for (QWidget *decoration : {static_cast<QWidget *>(imgBackground),
                                static_cast<QWidget *>(Bevel1), static_cast<QWidget *>(Bevel2)})
        qm::LeaveOutOfAccessibleTree(decoration);
    qm::SetAccessibleRole(imgExit, QAccessible::Button);
    imgExit->setAccessibleName(imgExit->toolTip());
    ListView1->setAccessibleName(qm::TabCaptions::Titles);
    RichEdit1->setAccessibleName(qm::TabCaptions::Details);
    RichEdit2->setAccessibleName(qm::TabCaptions::Answer);
}

QMenu *TfrmMain::buildMenu(QAction *&selectAll, QAction *&copy)
{
    auto *menu = new QMenu(this);
    selectAll = menu->addAction(ImageList1.icon(qm::ImageList::SelectAll), QStringLiteral("全选"));
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    copy = menu->addAction(ImageList1.icon(qm::ImageList::Copy), QStringLiteral("复制"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    return menu;
}

void TfrmMain::connectHandlers()
{
    const auto handle = [this](auto *control, auto signal, void (TfrmMain::*handler)(QObject *)) {
        connect(control, signal, this,
                [this, control, handler] { guarded([&] { (this->*handler)(control); }); });
    };
    handle(optHome, &qm::SourceRadioButton::userClicked, &TfrmMain::optHomeClick);
    handle(optHK, &qm::SourceRadioButton::userClicked, &TfrmMain::optHKClick);
    handle(comPage, &qm::PageComboBox::userChanged, &TfrmMain::comPageChange);
    handle(ListView1, &qm::TopicList::clicked, &TfrmMain::ListView1Click);
    handle(ListView1, &qm::TopicList::chosenByKey, &TfrmMain::ListView1Click);
    handle(imgExit, &qm::PictureBox::clicked, &TfrmMain::imgExitClick);
    handle(N1, &QAction::triggered, &TfrmMain::N1Click);
    handle(N2, &QAction::triggered, &TfrmMain::N2Click);
    handle(N3, &QAction::triggered, &TfrmMain::N3Click);
    handle(N4, &QAction::triggered, &TfrmMain::N4Click);
}

// A failure that leaves a handler is shown in the standard error box; the program goes on.
template <typename Handler> void TfrmMain::guarded(Handler handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        reportFailure(&failure);
    } catch (...) {
        reportFailure(nullptr);
    }
}

// Showing the box can fail as well, out of memory above all: then the short message, and
// when even that fails, none; nothing leaves the handler.
void TfrmMain::reportFailure(const std::exception *failure) noexcept
{
    const auto text = [](const std::exception &e) {
        return qm::MessageText(qm::ErrorBoxText(qm::FailureMessage(e)));
    };
    try {
        messages().showError(failure ? text(*failure) : QStringLiteral("Unexpected failure."));
    } catch (const std::bad_alloc &outOfMemory) {
        try {
            messages().showError(text(outOfMemory));
        } catch (...) {
        }
    } catch (...) {
    }
}

qm::MessageSink &TfrmMain::messages()
{
    return environment_.messages ? *environment_.messages : ownMessages_;
}

void TfrmMain::FormCreate(QObject *Sender)
{
    try {
        global_.DataRoot = environment_.dataRoot();
        Init();
        ReadIndex({global_.DataRoot, qm::layout::ForumPage(1)});
        ShowPageValue(ListedSource::Forum);
        placeWindow();
        // A missing picture is reported, but the window still gets its lists.
        if (!loadBackground())
            messages().showPlain(InitialisationError);
        setWindowTitle(QString());
        optHK->setCheckedFromCode(true);
        optHKClick(Sender);
        comPage->selectFromCode(0);
        addColumns();
    } catch (...) {
        messages().showPlain(InitialisationError);
    }
    if (imgBackground->picture().isNull())
        imgBackground->setPicture(qm::BuiltIn::Background());
}

void TfrmMain::placeWindow()
{
    const QRect screen = environment_.primaryScreen();
    if (screen.width() == WindowSize.width()) {
        setWindowState(Qt::WindowMaximized);
        move(screen.topLeft()); // where a window manager would put it; without one, we do
        return;
    }
    resize(WindowSize);
    imgBackground->resize(size());
    setWindowState(Qt::WindowNoState);
    move(qm::CentredOn(screen, size()));
}

bool TfrmMain::loadBackground()
{
    std::optional<QImage> picture;
    try {
        if (const auto bytes = qm::ReadWholeFile(
                {global_.DataRoot, qm::layout::BackgroundPicture()}, qm::MaxCollectionFileBytes))
            picture = qm::JpegImage(*bytes);
    } catch (const qm::Failure &) { // missing, denied or too large: the built-in picture
    }
    if (!picture)
        return false;
    imgBackground->setPicture(*picture);
    return true;
}

void TfrmMain::addColumns()
{
    const double width = ListView1->width();
    ListView1->addColumn(int(std::trunc(width * 0.15)));
    ListView1->addColumn(int(std::trunc(width * 0.85)) - 20);
}

void TfrmMain::Init()
{
    qm::Init(global_);
}

void TfrmMain::ReadIndex(const qm::CollectionPath &page)
{
    qm::ReadIndex(global_, page);
}

void TfrmMain::ReadIndex1(const qm::CollectionPath &index)
{
    qm::ReadIndex1(global_, index);
}

void TfrmMain::ReadIndex2(const qm::CollectionPath &page)
{
    qm::ReadIndex2(global_, page);
}

void TfrmMain::ShowPageValue(ListedSource k)
{
    std::vector<qm::BytesView> titles;
    if (k == ListedSource::Forum) {
        titles.reserve(std::size_t(std::max(0, global_.ForumTopicCount)));
        for (int slot = 1; slot <= global_.ForumTopicCount; ++slot)
            titles.push_back(global_.ForumTopics[slot].Title);
    } else {
        // Never more rows than the index supplied: later slots hold another category's items.
        const int rows =
            std::min(global_.Categories[global_.CurrentCategory].Count, global_.CategoryItemCount);
        for (int slot = 1; slot <= rows; ++slot)
            titles.push_back(global_.CategoryItems[slot].Title);
    }
    ListView1->showTitles(titles);
}

void TfrmMain::ShowInfo(qm::Bytes id)
{
    const auto text = qm::ShowInfoText(global_.DataRoot, id);
    RichEdit1->setPaneText(text ? qm::PaneText(*text) : QString());
}

void TfrmMain::ShowInfo2(qm::Bytes id)
{
    const auto text = qm::ShowInfo2Text(global_.DataRoot, id);
    RichEdit2->setPaneText(text ? qm::PaneText(*text) : QString());
}

void TfrmMain::optHomeClick(QObject *Sender)
{
    comPage->clearEntries();
    comPage->setAccessibleName(optHome->isChecked() ? CategoryChoice : PageChoice);
    if (optHome->isChecked()) {
        for (int slot = 1; slot <= decltype(global_.Categories)::Capacity; ++slot)
            comPage->addEntry(global_.Categories[slot].Name);
    } else {
        for (int page = 1; page <= qm::layout::ForumPageCount; ++page)
            comPage->addEntry(PageWord + qm::DecimalText(page) + PageSuffix);
    }
    comPage->selectFromCode(0);
    comPageChange(Sender);
}

void TfrmMain::optHKClick(QObject *Sender)
{
    optHomeClick(Sender); // both buttons look at optHome
}

void TfrmMain::comPageChange(QObject *)
{
    if (optHome->isChecked()) {
        ReadIndex1({global_.DataRoot, qm::layout::CategoryIndex(comPage->text())});
        global_.CurrentCategory = comPage->itemIndex() + 1;
        ShowPageValue(ListedSource::Category);
        return;
    }
    const int number = comPage->itemIndex() + 1;
    const qm::CollectionPath page{global_.DataRoot, qm::layout::ForumPage(number)};
    if (qm::layout::TitlesInBold(number))
        ReadIndex(page);
    else
        ReadIndex2(page);
    ShowPageValue(ListedSource::Forum);
}

void TfrmMain::N1Click(QObject *)
{
    RichEdit1->copy();
}

void TfrmMain::N2Click(QObject *)
{
    RichEdit1->selectAll();
}

void TfrmMain::N3Click(QObject *)
{
    RichEdit2->selectAll();
}

void TfrmMain::N4Click(QObject *)
{
    RichEdit2->copy();
}

void TfrmMain::ListView1Click(QObject *)
{
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    const int slot = row + 1;
    if (optHK->isChecked()) {
        const qm::LinkQues topic = global_.ForumTopics[slot];
        ShowInfo(topic.QuestionId);
        ShowInfo2(topic.ReplyId);
        return;
    }
    const qm::GBQues &item = global_.CategoryItems[slot];
    RichEdit1->setPaneText(qm::PaneText(item.Summary));
    const qm::Bytes &category = global_.Categories[global_.CurrentCategory].Name;
    loadItemFile({global_.DataRoot, qm::layout::ItemFile(category, item.FileName)});
}

void TfrmMain::loadItemFile(const qm::CollectionPath &file)
{
    std::optional<qm::Bytes> content;
    try {
        content = qm::ReadWholeFile(file, MaxItemBytes);
    } catch (const qm::IoFailure &) {
        throw qm::Failure("Cannot open file " + qm::EncodeGb18030(qm::DisplayPath(file)));
    }
    if (!content)
        throw qm::Failure("Failed to Load Stream");
    RichEdit2->loadContent(*content);
}

void TfrmMain::imgExitClick(QObject *)
{
    environment_.quit();
}
