#pragma once

#include "databasefixture.h"
#include "records/barcodewindow.h"
#include "records/recordsclock.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// The records window on a real SQLite file in a fresh home directory, with the
// clock fixed at 3 May 2020 14:05:09 local time. The test's working directory
// (and so "./configs.ini") is the isolated runner's own.
class RecordsRig
{
public:
    static QDateTime startMoment() { return QDateTime(QDate(2020, 5, 3), QTime(14, 5, 9)); }

    RecordsRig() { RecordsClock::setNow(startMoment()); }
    ~RecordsRig()
    {
        window.reset();
        RecordsClock::setNow(QDateTime());
    }

    BarcodeWindow &open()
    {
        if (!window)
            window = std::make_unique<BarcodeWindow>(&db.database(), gimbal, nullptr);
        return *window;
    }

    template <typename T = QWidget>
    T *widget(const char *name)
    {
        T *found = open().findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }

    // Types a scan the way a scanner does and ends it with Enter.
    void scan(const QString &text)
    {
        auto *edit = widget<QLineEdit>("barcodeEdit");
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void fillRegistration(const QString &scanner = QStringLiteral("Lin"),
                          const QString &order = QStringLiteral("PO-1001"))
    {
        widget<QLineEdit>("ScannerInput")->setText(scanner);
        widget<QLineEdit>("order_number_lineEdit")->setText(order);
    }

    QStringList historyLines()
    {
        QStringList lines;
        const QTextDocument *doc = widget<QTextBrowser>("history_textBrowser")->document();
        if (doc->isEmpty())
            return lines;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }

    // One letter per history line: n the normal colour, g grey, r red (the
    // colour of the line's last fragment).
    QString historyColours()
    {
        QString codes;
        const QTextDocument *doc = widget<QTextBrowser>("history_textBrowser")->document();
        if (doc->isEmpty())
            return codes;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QColor colour;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                colour = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color()
                                                                     : QColor();
            }
            if (!colour.isValid())
                codes += QLatin1Char('n');
            else if (colour == QColor(150, 150, 150))
                codes += QLatin1Char('g');
            else if (colour.red() >= 254 && colour.green() == 0)
                codes += QLatin1Char('r');
            else
                codes += QLatin1Char('?');
        }
        return codes;
    }

    DatabaseFixture db;
    OrvGimbal *gimbal = nullptr; // the link's device model, when a test has one
    std::unique_ptr<BarcodeWindow> window;
};
