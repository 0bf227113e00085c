// The About box: one window however often it is opened, closed by Close, Return and Escape.
#include "app/app.h"
#include "prefs/aboutcredits.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Each slot uses the box that AboutCredits::instance() creates on demand; cleanup deletes any box
// left over, so the next slot starts without one.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (AboutCredits::exists())
            delete AboutCredits::instance();
    }

    void showsTitleButtonAndCredits()
    {
        AboutCredits *about = AboutCredits::instance();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("About & Credits"));
        // The fixed 500 × 200 size is part of the check, so a layout change that resizes the box
        // fails here.
        QCOMPARE(about->size(), QSize(500, 200));
        auto *close = about->findChild<QPushButton *>(QStringLiteral("PushButton1"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Close"));

        auto *credits = about->findChild<QPlainTextEdit *>(QStringLiteral("EditField1"));
        QVERIFY(credits);
        QVERIFY(credits->isReadOnly());
        const QStringList lines = credits->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), QStringLiteral("Quillarium - list your backups"));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Developed by ")));
        QVERIFY(lines.at(4).isEmpty());
        QCOMPARE(lines.at(5), QStringLiteral("This sofware uses:"));
        QVERIFY(lines.at(6).isEmpty());
        QVERIFY(lines.at(7).startsWith(QStringLiteral("Custom TabPanel by ")));

        // Typing into the credits changes nothing.
        credits->setFocus();
        QTest::keyClicks(credits, QStringLiteral("xyz"));
        QCOMPARE(credits->toPlainText().split(QLatin1Char('\n')), lines);
    }

    void openedTwiceIsOneWindowInFront()
    {
        App()->_WindowAboutCredits_Action();
        QPointer<AboutCredits> first = AboutCredits::instance();
        // Waits for focus, not just for showing, so the later check can tell that the box was
        // raised again.
        QVERIFY(QTest::qWaitForWindowActive(first));

        QWidget other;
        other.show();
        other.activateWindow();
        // A plain widget takes focus, so the second call has to bring the existing box back to the
        // front.
        QVERIFY(QTest::qWaitForWindowActive(&other));

        App()->_WindowAboutCredits_Action();
        QCOMPARE(AboutCredits::instance(), first.data());
        int boxes = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            boxes += qobject_cast<AboutCredits *>(w) ? 1 : 0;
        QCOMPARE(boxes, 1);
        // QTRY_ retries while events are processed, because activation arrives asynchronously.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(first.data()));
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void keysClose()
    {
        QFETCH(int, key);
        App()->_WindowAboutCredits_Action();
        QPointer<AboutCredits> about = AboutCredits::instance();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The key goes to whatever has focus in the box, as a user's key press would, and all
        // three rows must close it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The guard pointer turns null only once the box is actually deleted, not when it is
        // merely hidden.
        QTRY_VERIFY(about.isNull());
        QVERIFY(!AboutCredits::exists());

        // The next use makes a new box.
        QVERIFY(AboutCredits::instance());
        QVERIFY(AboutCredits::instance()->isVisible());
    }

    void closeButtonCloses()
    {
        QPointer<AboutCredits> about = AboutCredits::instance();
        // PushButton1 is the Close button checked in the first test.
        QTest::mouseClick(
            about->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
