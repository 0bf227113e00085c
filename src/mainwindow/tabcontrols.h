#pragma once
// The six controls of one tab, all on the tab's page: status field, path popup, result list,
// stop button, progress wheel and progress text. One object per tab, living on that page,
// so closing the tab deletes them; the window's templates are one more such set.
#include "mainwindow/windowtexts.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QComboBox;
class QLabel;
class QTextEdit;
class QWidget;
class tablistbox;
namespace platform {
class Canvas;
class LockLayout;
class ProgressWheel;
} // namespace platform

class TabControls : public QObject
{
    Q_OBJECT
public:
    // The page panel's designed size, for which the designed rectangles below are given.
    static const QSize kPanelDesignSize;
    static const QRect kStatusRect, kPopupRect, kListRect, kStopRect, kWheelRect, kTextRect;

    // The templates (index 0), made in the designer's order on the page panel itself.
    static TabControls *makeTemplates(QWidget *panel, platform::LockLayout *layout);
    // A tab's set on its page: the list first, so that the wheel and text made after it
    // lie in front of it. Each control gets its page as parent as it is made; the list is
    // fitted to the page less the status row and left disabled.
    static TabControls *makeForTab(QWidget *page, int index);

    int index = 0; // 0 for the templates, else the tab number it was made for
    QPointer<QTextEdit> EditField1;
    QPointer<QComboBox> PopupMenu1;
    QPointer<tablistbox> tmpField;
    QPointer<platform::Canvas> tabstopcanvas;
    QPointer<platform::ProgressWheel> ProgressWheel1;
    QPointer<QLabel> ProgressText1;
    platform::LockLayout *layout = nullptr;

    // The set made for a page (nullptr when the page has none).
    static TabControls *ofPage(QWidget *page);

    // The six control arrays. Each answers the window's 13 texts under keys of its own
    // ("mainWind.EditField1.sot_filesonly"); the program reads them through the window.
    enum class Array {
        EditField1,
        PopupMenu1,
        tmpField,
        tabstopcanvas,
        ProgressText1,
        ProgressWheel1
    };
    static QString text(Array array, windowtexts::Id id);

private:
    TabControls(QObject *parent, platform::LockLayout *layout, int index);
    void makeStatusField(QWidget *parent);
    void makePopup(QWidget *parent);
    void makeList(QWidget *parent);
    void makeStopButton(QWidget *parent);
    void makeWheel(QWidget *parent);
    void makeText(QWidget *parent);
};
