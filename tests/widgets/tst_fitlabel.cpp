#include "widgets/WgFitLabel.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

namespace {

const QChar Ellipsis(0x2026);

// The text without its blanks and line breaks: a long word wraps where it must.
QString flowed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

// A label whose text fits the room it is given: never wider or taller than its layout makes it,
// cut short with an ellipsis where the text goes on, and whole in its tip.
class TestFitLabel : public QObject
{
    Q_OBJECT

private slots:
    void fitsItsRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("width"); // in average characters of the font
        QTest::addColumn<int>("lines"); // the room's height, in lines of the font
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("shown"); // lines drawn
        QTest::newRow("a short value") << "SIM CORMORANT" << false << 30 << 1 << false << 1;
        QTest::newRow("a long value") << "33 = Vessel-Dredge,Underwater OP" << false << 12 << 1 << true << 1;
        QTest::newRow("wrapped into its two lines") << "Nothing heard since 19:58:58 UTC" << true << 22 << 2 << false
                                                    << 2;
        QTest::newRow("wrapped, more than two lines")
            << "Link on /dev/serial/by-id/usb-FTDI_FT232R_USB_UART-if00-port0 lost at 19:58:58 UTC (PC clock).\n"
               "Check the cable and the device's power."
            << true << 30 << 2 << true << 2;
        QTest::newRow("its own line break, room for both") << "Unknown model:\nSIM-X9" << false << 30 << 2 << false
                                                           << 2;
        QTest::newRow("its own line break, room for one") << "Unknown model, not supported:\nWWWWWWWWWWWWWWW" << false
                                                          << 20 << 1 << true << 1;
        QTest::newRow("a room lower than a line") << "Terrace Marina" << false << 30 << 0 << false << 1;
    }

    // The lines drawn lie inside the room and read as the text's start; a cut one ends in the
    // ellipsis, and the tip then shows the text whole.
    void fitsItsRoom()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        QFETCH(int, shown);
        WgFitLabel label;
        label.setWordWrap(wrap);
        label.setText(text);
        const QFontMetrics metrics = label.fontMetrics();
        const int height = lines == 0 ? metrics.height() / 2 : metrics.height() + (lines - 1) * metrics.lineSpacing();
        label.resize(width * metrics.averageCharWidth(), height);

        QCOMPARE(label.isCut(), cut);
        const QStringList drawn = label.shownLines();
        QCOMPARE(drawn.size(), shown);
        for (const QString& line : drawn)
            QVERIFY2(metrics.horizontalAdvance(line) <= label.contentsRect().width(), qPrintable(line));
        QString read = drawn.join(QLatin1Char(' '));
        if (cut) {
            QVERIFY2(read.endsWith(Ellipsis), qPrintable(read));
            read.chop(1);
        }
        QVERIFY2(flowed(text).startsWith(flowed(read)), qPrintable(read));
        QCOMPARE(label.cutTip(), cut ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QString());
    }

    // What looks like markup in a plain text is the text: fitted, and shown as it is in the tip.
    void plainTextTip()
    {
        WgFitLabel label;
        label.setTextFormat(Qt::PlainText);
        label.setText(QStringLiteral("<b>Quay</b> & <i>Marina</i> Guest Network"));
        label.resize(label.fontMetrics().averageCharWidth() * 8, label.fontMetrics().height());
        QVERIFY(label.isCut());
        QVERIFY(!label.cutTip().contains(QLatin1String("<b>")));
        QVERIFY(label.cutTip().contains(QLatin1String("&lt;b&gt;Quay&lt;/b&gt; &amp;")));

        // The pointer resting on it shows that tip; a tip of the label's own wins.
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QHelpEvent hover(QEvent::ToolTip, label.rect().center(), label.mapToGlobal(label.rect().center()));
        QApplication::sendEvent(&label, &hover);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), label.cutTip());
        label.setToolTip(QStringLiteral("own"));
        QCOMPARE(label.cutTip(), QString());
    }

    void outsideTextShownAsItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // in average characters of the font
        QTest::addColumn<bool>("cut");
        QTest::newRow("bold") << "<b>X</b>" << 30 << false;
        QTest::newRow("a picture from disk") << "<img src=big.png>" << 30 << false;
        QTest::newRow("a heading") << "<h1>2.0.7</h1>" << 30 << false;
        QTest::newRow("large type, cut") << "<font size=7>FREE</font> Marina Guest" << 12 << true;
        QTest::newRow("an entity and a tag, cut") << "Quay &amp; <i>Marina</i> Guest Network" << 12 << true;
        QTest::newRow("a lone angle bracket, cut") << "SEA<BREEZE & TERN>" << 8 << true;
    }

    // A value from outside that looks like markup is shown as it stands, by default: its lines
    // read as its text, and its tip, read as the rich text a tip is, reads as it too.
    void outsideTextShownAsItStands()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, cut);
        WgFitLabel label;
        label.setText(text);
        label.resize(width * label.fontMetrics().averageCharWidth(), label.fontMetrics().height());
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.isCut(), cut);
        QString read = label.shownLines().join(QLatin1Char(' '));
        if (!cut) {
            QCOMPARE(read, text);
            QCOMPARE(label.cutTip(), QString());
            return;
        }
        QVERIFY2(read.endsWith(Ellipsis), qPrintable(read));
        read.chop(1);
        QVERIFY2(text.startsWith(read), qPrintable(read));
        QTextDocument tip;
        tip.setHtml(label.cutTip());
        QCOMPARE(tip.toPlainText(), text);
    }

    // Rich text, asked for, is left to QLabel: nothing is fitted or cut.
    void richTextAsQLabelDrawsIt()
    {
        WgFitLabel label;
        label.setTextFormat(Qt::RichText);
        label.setText(QStringLiteral("<b>Quay</b> Marina Guest Network, a long name"));
        label.resize(40, label.fontMetrics().height());
        QVERIFY(!label.isCut());
        QVERIFY(label.shownLines().isEmpty());
    }

    // However long its text, the label neither widens nor lengthens its row: the button beside it
    // stays where it is.
    void leavesItsNeighboursInPlace()
    {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* label = new WgFitLabel(&row);
        label->setWordWrap(true);
        auto* button = new QPushButton(QStringLiteral("Connect"), &row);
        button->setFixedSize(100, 25);
        layout->addWidget(button);
        layout->addWidget(label, 1);
        row.resize(300, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const QRect place = button->geometry();
        const QSize rowHint = row.sizeHint();
        label->setText(QString(40, QLatin1Char('W')) + QStringLiteral(" lost at 19:58:58 UTC.\nCheck the cable."));
        QApplication::processEvents();
        QCOMPARE(button->geometry(), place);
        QCOMPARE(row.sizeHint(), rowHint);
        QVERIFY(label->width() <= row.width());
        QVERIFY(label->isCut());
    }
};

QTEST_MAIN(TestFitLabel)
#include "tst_fitlabel.moc"
