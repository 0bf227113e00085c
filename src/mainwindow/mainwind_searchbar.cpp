// The main window's search bar: the search field and its prompt, the search mode and case
// buttons, the Spotlight option, and the phrase a new tab searches for.
#include "app/app.h"
#include "link/frames.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/searchphrase.h"
#include "platform/customtabpanel.h"
#include "platform/loc.h"
#include "platform/locklayout.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "platform/text.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

// The phrase of a new tab. In the case-insensitive name modes the field shows the lowered
// text afterwards.
QString mainWind::getPhrase()
{
    const searchphrase::Mode mode = searchphrase::modeOf(m_sOptionc->picture());
    const bool insensitive = searchphrase::caseInsensitive(m_caser->picture());
    const searchphrase::Phrase phrase
        = searchphrase::build(mode, insensitive, m_searchField->text());
    if (searchphrase::isNameMode(mode) && insensitive)
        m_searchField->setText(phrase.fieldText);
    return phrase.phrase;
}

void mainWind::bindSearchBar()
{
    m_searchField->installEventFilter(this);
    using platform::PictureButton;
    connect(m_sOptionc, &PictureButton::mouseEntered, this, &mainWind::sOptionc_MouseEnter);
    connect(m_sOptionc, &PictureButton::mouseExited, this, &mainWind::sOptionc_MouseExit);
    connect(m_sOptionc, &PictureButton::mousePressed, this, &mainWind::sOptionc_MouseDown);
    connect(m_caser, &PictureButton::mouseEntered, this, &mainWind::caser_MouseEnter);
    connect(m_caser, &PictureButton::mouseExited, this, &mainWind::caser_MouseExit);
    connect(m_caser, &PictureButton::mousePressed, this, &mainWind::caser_MouseDown);
    connect(
        m_datasList, &QTreeWidget::itemDoubleClicked, this, [this] { datasList_DoubleClick(); });
    connect(m_spotlight_canvas, &PictureButton::mousePressed, this,
        &mainWind::spotlight_canvas_MouseDown);
    connect(m_spotlight_checkbox, &QCheckBox::clicked, this, &mainWind::spotlight_checkbox_Action);
    // The splitter works on the window's own mouse events; the mark lets them through.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
    m_Separator3->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The controls keep their own pointer when the window shows the splitter's: the pointer
    // may leave the gap straight into one of them.
    for (QWidget *control : centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->testAttribute(Qt::WA_SetCursor))
            control->setCursor(Qt::ArrowCursor);
}

void mainWind::setSearchPrompt(const QString &prompt)
{
    m_searchPrompt = prompt;
    m_searchField->setText(prompt);
}

void mainWind::searchField_Open()
{
    setSearchPrompt(gfs::status_writephrasetosearch());
}

// The first focus clears the prompt, and only the prompt: a condition placed into the
// field before it ever had the focus stays.
void mainWind::searchField_GotFocus()
{
    App()->vyberVsetkoEF = m_searchField;
    if (SearchFieldFirstClicked)
        return;
    SearchFieldFirstClicked = true;
    if (platform::textEquals(m_searchField->text(), m_searchPrompt))
        m_searchField->clear();
}

void mainWind::searchField_LostFocus()
{
    if (App()->vyberVsetkoEF == m_searchField)
        App()->vyberVsetkoEF = nullptr;
}

// Return or keypad Enter opens one search tab per key press, while the server lists a
// database. The key then goes on to the field.
bool mainWind::searchField_KeyDown(const QKeyEvent *event)
{
    if (App()->remdatabases.isEmpty())
        return false;
    if (event->isAutoRepeat() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    if (refusesFrameSeparator(true))
        return false;
    // The caption keeps the text as typed; the new tab's phrase may lower the field.
    const QString caption = m_searchField->text();
    m_CustomTabPanelTabs1->appendTab(
        caption, pictures::iconsearchpic(), true, QStringLiteral("search"));
    return false;
}

bool mainWind::refusesFrameSeparator(bool searchTab)
{
    const bool spotlight = searchTab && m_spotlight_checkbox->isChecked();
    if (!searchphrase::carriesFrameSeparator(
            searchphrase::modeOf(m_sOptionc->picture()), spotlight, m_searchField->text()))
        return false;
    platform::message(platform::loc("mainWind.msg_frameseparator",
        "The search text must not contain \"%1\". Please remove it and "
        "search again.")
                          .arg(quillink::kFrameSeparator));
    return true;
}

void mainWind::sOptionc_Open()
{
    searchOptionText = sot_basicsearch();
}

void mainWind::sOptionc_MouseEnter()
{
    if (!m_sOptionc->isVisible() || !aktivne)
        return;
    m_sOptionc->showHover();
    m_info->setText(searchOptionText);
}

void mainWind::sOptionc_MouseExit()
{
    if (!m_sOptionc->isVisible())
        return;
    m_sOptionc->showResting();
    m_info->setText(infotext);
}

// The next search mode: basic, files only, folders only, SQL, and back to basic. In the
// SQL mode the case button opens the SQL maker; the case mode waits in caserem_ibamale.
bool mainWind::sOptionc_MouseDown()
{
    const auto showMode = [this](const QPixmap *picture, const QString &label) {
        m_sOptionc->setPicture(picture);
        searchOptionText = label;
        m_info->setText(label);
        m_sOptionc->setToolTip(label);
    };
    switch (searchphrase::modeOf(m_sOptionc->picture())) {
    case searchphrase::Mode::Basic:
        showMode(pictures::searchfiles(), sot_filesonly());
        nastavenyspotlight(false);
        m_caser->show();
        break;
    case searchphrase::Mode::FilesOnly:
        showMode(pictures::searchdirs(), sot_foldersonly());
        m_caser->show();
        break;
    case searchphrase::Mode::FoldersOnly:
        showMode(pictures::searchsql(), sot_advsearch());
        caserem_ibamale = !m_caser->shows(pictures::casesens(), pictures::casesenscopy());
        m_caser->setPicture(pictures::sqlhelpcopy());
        break;
    case searchphrase::Mode::Sql:
        nastavenyspotlight(true);
        m_caser->setPicture(
            caserem_ibamale ? pictures::casenosenscopy() : pictures::casesenscopy());
        showMode(pictures::searchbasic(), sot_basicsearch());
        m_caser->show();
        break;
    case searchphrase::Mode::None:
        break;
    }
    return false;
}

// The case button's state: the SQL maker button, case-sensitive, or else case-insensitive.
// Shows its hover or resting picture, its text in the help tag, and in the m_info line the text
// while hovering, the resting text otherwise.
void mainWind::showCaseState(bool hover)
{
    QString text;
    if (m_caser->shows(pictures::sqlhelp(), pictures::sqlhelpcopy())) {
        m_caser->setPicture(hover ? pictures::sqlhelp() : pictures::sqlhelpcopy());
        text = status_opensqlhelp();
    } else if (m_caser->shows(pictures::casesens(), pictures::casesenscopy())) {
        m_caser->setPicture(hover ? pictures::casesens() : pictures::casesenscopy());
        text = status_casesensitive();
    } else {
        m_caser->setPicture(hover ? pictures::casenosens() : pictures::casenosenscopy());
        text = status_caseinsensitive();
    }
    m_caser->setToolTip(text);
    m_info->setText(hover ? text : infotext);
}

void mainWind::caser_MouseEnter()
{
    if (m_caser->isVisible() && aktivne)
        showCaseState(true);
}

void mainWind::caser_MouseExit()
{
    if (m_caser->isVisible())
        showCaseState(false);
}

bool mainWind::caser_MouseDown()
{
    QString text;
    if (m_caser->shows(pictures::sqlhelp(), pictures::sqlhelpcopy())) {
        m_caser->setPicture(pictures::sqlhelp());
        text = status_opensqlhelp();
    } else if (m_caser->shows(pictures::casesens(), pictures::casesenscopy())) {
        m_caser->setPicture(pictures::casenosens());
        text = status_caseinsensitive();
    } else {
        m_caser->setPicture(pictures::casesens());
        text = status_casesensitive();
    }
    m_info->setText(text);
    m_caser->setToolTip(text);
    if (m_caser->shows(pictures::sqlhelp())) {
        smartwin *maker = smartwin::instance();
        maker->Show();
        maker->almamater = this;
    }
    return false;
}

// Spotlight option.

bool mainWind::spotlight_canvas_MouseDown()
{
    const bool tick = !m_spotlight_checkbox->isChecked();
    m_spotlight_canvas->setPicture(tick ? pictures::spotlight_pic() : pictures::spotlight_picbw());
    m_spotlight_checkbox->setChecked(tick);
    return false;
}

void mainWind::spotlight_checkbox_Action()
{
    m_spotlight_canvas->setPicture(m_spotlight_checkbox->isChecked() ? pictures::spotlight_pic()
                                                                     : pictures::spotlight_picbw());
}

// The option takes 55 of the search field's width while shown. The field is locked to
// both sides, so the window's width less the field's tells which layout it has.
void mainWind::nastavenyspotlight(bool on)
{
    const QRect field = m_locks->designedRect(m_searchField);
    const int difference = m_locks->designSize().width() - field.width();
    if (on) {
        if (m_spotlight_canvas->isHidden() && difference <= 288) {
            m_locks->setDesignedRect(m_searchField, field.adjusted(0, 0, -55, 0));
            m_spotlight_canvas->show();
            m_spotlight_checkbox->show();
        }
    } else if (!m_spotlight_canvas->isHidden() && difference >= 343) {
        m_spotlight_canvas->hide();
        m_spotlight_checkbox->hide();
        m_locks->setDesignedRect(m_searchField, field.adjusted(0, 0, 55, 0));
    }
}
