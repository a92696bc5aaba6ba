/*
 * Checks the program's start when the factory given to RunMainWindow throws. A timer polls every
 * 10 ms for the modal box, records its title, text and format, and accepts it so the start can
 * return. The test then requires a nonzero result, the reason in the box as plain text and in the
 * log, and no AisConfiguration window left at top level.
 */
#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfigurationStart.h"
#include "resources/ResourceCollections.h"

#include "LogCapture.h"

#include <QMessageBox>
#include <QtTest>
#include <algorithm>
#include <stdexcept>

// The program's start when the window cannot be built.
class TestMainWindowStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
    }

    void facadeThrows_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain words") << "serial layer missing";
        // Text that looks like markup shows whether the box prints the reason literally rather
        // than rendering it.
        QTest::newRow("a path that looks like markup") << "cannot read /home/<b>skipper</b>/<img src=big.png>.ini";
    }

    // Nothing half-built is shown or used: the user is told the reason as it stands, the log
    // keeps it and the start reports a failure.
    void facadeThrows()
    {
        QFETCH(QString, reason);
        QString boxTitle;
        QString boxText;
        Qt::TextFormat boxFormat = Qt::AutoText;
        // The modal box blocks RunMainWindow; this timer answers it from inside the box's event
        // loop, without which the test would wait forever.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxTitle = box->windowTitle();
                boxText = box->text();
                boxFormat = box->textFormat();
                QVERIFY(box->icon() == QMessageBox::Critical);
                box->accept();
            }
        });
        answer.start(10);
        // Clears earlier lines so the log check below sees only this start.
        LogCapture::take();
        const int result = RunMainWindow([&reason](QObject*) -> CCommSpacesManage* {
            throw std::runtime_error(reason.toStdString());
        });
        answer.stop();
        QVERIFY(result != 0);
        QCOMPARE(boxTitle, QStringLiteral("AIS Configuration Tool"));
        QVERIFY2(boxText.contains(reason), qPrintable(boxText));
        QCOMPARE(boxFormat, Qt::PlainText);
        const QStringList logged = LogCapture::take();
        QVERIFY2(logged.contains(QStringLiteral("AisConfiguration [X]") + reason),
                 qPrintable(logged.join('\n')));
        // Checks that no window of the failed build is left behind.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                             [](const QWidget* widget) { return widget->inherits("AisConfiguration"); }));
    }
};

QTEST_MAIN(TestMainWindowStart)
#include "tst_mainwindowstart.moc"
