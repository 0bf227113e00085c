#include "mainwindow/tabcontrols.h"

#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "platform/canvas.h"
#include "platform/locklayout.h"
#include "platform/progresswheel.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

using platform::LockBottom;
using platform::LockLeft;
using platform::LockRight;
using platform::LockTop;

// In page coordinates: the window's designed positions less the page panel's (177, 111).
const QSize TabControls::kPanelDesignSize(600, 419);
const QRect TabControls::kStatusRect(0, 0, 555, 22);
const QRect TabControls::kPopupRect(557, 0, 22, 20);
const QRect TabControls::kListRect(20, 60, 520, 298);
const QRect TabControls::kStopRect(579, 0, 20, 20);
const QRect TabControls::kWheelRect(277, 151, 32, 32);
const QRect TabControls::kTextRect(150, 195, 300, 20);

TabControls::TabControls(QObject *parent, platform::LockLayout *layout, int index)
    : QObject(parent)
    , index(index)
    , layout(layout)
{ }

TabControls *TabControls::ofPage(QWidget *page)
{
    return page ? page->findChild<TabControls *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString TabControls::text(Array array, windowtexts::Id id)
{
    static const char *const owners[]
        = { "mainWind.EditField1", "mainWind.PopupMenu1", "mainWind.tmpField",
              "mainWind.tabstopcanvas", "mainWind.ProgressText1", "mainWind.ProgressWheel1" };
    return windowtexts::text(owners[int(array)], id);
}

TabControls *TabControls::makeTemplates(QWidget *panel, platform::LockLayout *layout)
{
    auto *set = new TabControls(panel, layout, 0);
    set->makeStatusField(panel);
    set->makePopup(panel);
    set->makeList(panel);
    set->makeStopButton(panel);
    set->makeText(panel);
    set->makeWheel(panel);
    return set;
}

TabControls *TabControls::makeForTab(QWidget *page, int index)
{
    auto *layout = new platform::LockLayout(page, kPanelDesignSize);
    layout->setGeometry(page->rect());
    auto *set = new TabControls(page, layout, index);
    set->makeList(page);
    const QSize now = page->size();
    layout->place(set->tmpField, QRect(0, 22, now.width(), now.height() - 22),
        LockLeft | LockTop | LockRight | LockBottom);
    set->tmpField->setEnabled(false);
    set->makePopup(page);
    set->makeStatusField(page);
    set->makeStopButton(page);
    set->makeWheel(page);
    set->makeText(page);
    return set;
}

void TabControls::makeStatusField(QWidget *parent)
{
    auto *field = new QTextEdit(parent);
    field->setObjectName(QStringLiteral("EditField1"));
    field->setReadOnly(true);
    field->setLineWrapMode(QTextEdit::NoWrap);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setTabChangesFocus(true);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->document()->setDocumentMargin(2);
    QFont font = field->font();
    font.setPointSize(10);
    field->setFont(font);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    field->setPalette(palette);
    field->hide();
    layout->addControl(field, kStatusRect, LockLeft | LockTop | LockRight);
    EditField1 = field;
}

void TabControls::makePopup(QWidget *parent)
{
    auto *popup = new QComboBox(parent);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->setFocusPolicy(Qt::NoFocus);
    popup->hide();
    layout->addControl(popup, kPopupRect, LockTop | LockRight);
    PopupMenu1 = popup;
}

void TabControls::makeList(QWidget *parent)
{
    auto *list = new tablistbox(parent);
    list->setObjectName(QStringLiteral("tmpField"));
    list->hide();
    layout->addControl(list, kListRect, LockLeft | LockTop | LockRight | LockBottom);
    tmpField = list;
}

void TabControls::makeStopButton(QWidget *parent)
{
    auto *stop = new platform::Canvas(parent);
    stop->setObjectName(QStringLiteral("tabstopcanvas"));
    stop->hide();
    layout->addControl(stop, kStopRect, LockTop | LockRight);
    tabstopcanvas = stop;
}

void TabControls::makeWheel(QWidget *parent)
{
    auto *wheel = new platform::ProgressWheel(parent);
    wheel->setObjectName(QStringLiteral("ProgressWheel1"));
    layout->addControl(wheel, kWheelRect, LockLeft | LockTop);
    ProgressWheel1 = wheel;
}

void TabControls::makeText(QWidget *parent)
{
    auto *text = new QLabel(parent);
    text->setObjectName(QStringLiteral("ProgressText1"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    text->setPalette(palette);
    // The progress text's open handler: the translated "Waiting for results from server".
    text->setText(mainWind::st_waitingserverresults());
    layout->addControl(text, kTextRect, LockLeft | LockTop);
    ProgressText1 = text;
}
