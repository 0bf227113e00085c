#pragma once
// The result list of one tab together with that tab's state.
#include <QPointer>
#include <QString>
#include <QTableView>

class tablistbox : public QTableView
{
    Q_OBJECT
public:
    explicit tablistbox(QWidget *parent = nullptr) : QTableView(parent) {}

    QString w_un_id;     // the tab id, echoed by the server in its result
    QString lbttype;     // "search" or "browse"
    QString zapamatajma; // a browse tab's request template
};
