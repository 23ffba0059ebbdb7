/*
 * Fills the three result table models with records made up here and reads them back through the
 * QAbstractItemModel interface, without a window or a database. The tests that apply to each table
 * get its name as a data column; filled() turns the name into a loaded model and headersOf() into
 * the captions it should show. The last test works on the concrete classes instead, because
 * replacing the records is not part of the common interface. main() sets the time zone before
 * anything else, since the expected times are written in UTC.
 */
#include "records/querytablemodels.h"
#include "records/scantablemodel.h"
#include "records/tableheaders.h"

#include <QColor>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The query pages' result tables on their own: the text and colour of every
// column, what every cell and caption answers, and the reset that replaces
// the held list.
class TestResultTableModels : public QObject
{
    Q_OBJECT

private slots:
    void cellOfEveryColumn_data();
    void cellOfEveryColumn();
    void everyCellIsCentredReadOnlyAndAnswersNoOtherRole_data();
    void everyCellIsCentredReadOnlyAndAnswersNoOtherRole();
    void captions_data();
    void captions();
    void nothingOutsideTheTable_data();
    void nothingOutsideTheTable();
    void newRecordsReplaceTheHeldOnesInOneReset();
};

namespace {

const QColor kNumberRed(255, 0, 0);
const QColor kUncheckedOrange(255, 69, 0);

// Two production records. The first leaves its stored time alone and the second sets one that must
// not appear in the table.
QList<ProductionBean> productions()
{
    ProductionBean first;
    first.SNNumber = QStringLiteral("CF84H7792");
    first.Version = QStringLiteral("1.0.2");
    first.Product = QStringLiteral("Aardvark");
    ProductionBean second;
    second.SNNumber = QStringLiteral("DF71P5843");
    second.Version = QStringLiteral("2.3.0");
    second.Product = QStringLiteral("Tessel Prime");
    // Would read 1970/01/02 if the table showed it; the expected cell for this row has a date in
    // 2021.
    second.ProductionTime = 86400;
    return {first, second};
}

// Three repairs that differ in the cells with special treatment: a checked one, one with the
// unchecked mark, a long price and no minutes, and one whose checker resembles the mark.
QList<RepairInfoBean> repairs()
{
    RepairInfoBean checked;
    checked.Id_R = 7;
    checked.SNNumber = QStringLiteral("CE82O6999");
    checked.RepairProduct = QStringLiteral("Aardvark");
    checked.RepairGimbalComeFrom = QStringLiteral("Vantor");
    checked.RepairTestState = QStringLiteral("已测");
    checked.RepairerName = QStringLiteral("张三");
    checked.RepairCheckerName = QStringLiteral("赵六");
    checked.RepairProblem = QStringLiteral("不开机");
    checked.RepairContent = QStringLiteral("换主板");
    // One day after the epoch, shown as 1970/01/02 00:00:00.
    checked.RepairReceivedDateTime = 86400;
    // 86400 + 3600 + 60 + 1, so day, hour, minute and second each move by one and a mixed-up
    // format would show.
    checked.RepairCompletedDateTime = 90061;
    checked.RepairPrice = 12.5f;
    checked.RepairWorkingTimeMinute = 45;
    RepairInfoBean unchecked = checked;
    unchecked.SNNumber = QStringLiteral("DF71P5843");
    unchecked.RepairCheckerName = QStringLiteral("未检");
    // Has seven digits, one more than the six that the price cell shows, and so appears as
    // 1.23457e+06.
    unchecked.RepairPrice = 1234567.0f;
    unchecked.RepairWorkingTimeMinute = 0;
    // Only the exact mark stands out, not a name that merely contains it.
    RepairInfoBean nearly = checked;
    nearly.RepairCheckerName = QStringLiteral("未检 ");
    return {checked, unchecked, nearly};
}

// One list for each repair, matched by position: the first repair has a board, the other two have
// no materials. The number of lists must follow the number of records in repairs().
QList<QList<RepairMaterial>> materials()
{
    RepairMaterial board;
    board.RepairMaterialName = QStringLiteral("主板");
    board.RepairMaterialCount = 1;
    board.RepairMaterialPrice = 12.5f;
    return {{board}, {}, {}};
}

// Two scans that differ in the serial number alone, so the other columns can be checked in either
// row.
QList<ScanDataBean> scans()
{
    ScanDataBean first;
    first.SNNumber = QStringLiteral("AA60A4040");
    // 3600 + 2 * 60 + 3 seconds, shown as 01:02:03 on the first day of the epoch.
    first.ScanTime = 3723;
    first.OrderNumber = QStringLiteral("PO-17");
    first.Seller = QStringLiteral("李四");
    first.Product = QStringLiteral("Tessel Prime");
    first.Distributor = QStringLiteral("Vantor");
    first.ContryRegin = QStringLiteral("中国");
    first.Scanner = QStringLiteral("王五");
    first.NoteContent = QStringLiteral("加急");
    ScanDataBean second = first;
    second.SNNumber = QStringLiteral("AA60A4041");
    return {first, second};
}

// One model of each kind, filled with the records above.
std::unique_ptr<QAbstractItemModel> filled(const QString &table)
{
    // The names are those of addTables(). A name that is neither "production" nor "repair" falls
    // through to the scan table, here as in headersOf().
    if (table == QLatin1String("production")) {
        auto model = std::make_unique<ProductionTableModel>();
        model->setRecords(productions());
        return model;
    }
    if (table == QLatin1String("repair")) {
        auto model = std::make_unique<RepairTableModel>();
        // Records and materials go in together, in one call, so the model does not hold one
        // without the other.
        model->setRecords(repairs(), materials());
        return model;
    }
    auto model = std::make_unique<ScanTableModel>();
    model->setRecords(scans());
    return model;
}

// The captions come from the same functions that the application offers, so the tests compare the
// models with that list and not with a copy of the texts.
QStringList headersOf(const QString &table)
{
    if (table == QLatin1String("production"))
        return productionTableHeaders();
    if (table == QLatin1String("repair"))
        return repairTableHeaders();
    return scanTableHeaders();
}

// The data shared by the tests that treat the three tables alike: one row for each, named after
// its table.
void addTables()
{
    QTest::addColumn<QString>("table");
    for (const char *table : {"production", "repair", "scan"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

} // namespace

// Lists cells with their exact text and colour. Production times have no leading zero in month and
// hour, as in "2020/6/15 7:22:07", while repair and scan times are padded.
void TestResultTableModels::cellOfEveryColumn_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // invalid: the view's own colour

    const struct {
        const char *table;
        int row;
        int column;
        const char *text;
        QColor colour;
    } cases[] = {
        {"production", 0, 0, "1", kNumberRed},
        {"production", 1, 0, "2", kNumberRed},
        {"production", 1, 1, "DF71P5843", QColor()},
        {"production", 1, 2, "Tessel Prime", QColor()},
        {"production", 1, 3, "2.3.0", QColor()},
        // The time is decoded from the serial number, not the stored time.
        {"production", 0, 4, "2020/6/15 7:22:07", QColor()},
        {"production", 1, 4, "2021/6/28 15:41:56", QColor()},

        {"repair", 0, 0, "1", kNumberRed},
        {"repair", 2, 0, "3", kNumberRed},
        {"repair", 0, 1, "CE82O6999", QColor()},
        {"repair", 0, 2, "Aardvark", QColor()},
        {"repair", 0, 3, "Vantor", QColor()},
        {"repair", 0, 4, "已测", QColor()},
        {"repair", 0, 5, "张三", QColor()},
        {"repair", 0, 6, "赵六", QColor()},
        {"repair", 1, 6, "未检", kUncheckedOrange},
        {"repair", 2, 6, "未检 ", QColor()},
        {"repair", 0, 7, "不开机", QColor()},
        {"repair", 0, 8, "换主板", QColor()},
        {"repair", 0, 9, "1970/01/02 00:00:00", QColor()},
        {"repair", 0, 10, "1970/01/02 01:01:01", QColor()},
        {"repair", 0, 11, "12.5(元)", QColor()},
        {"repair", 1, 11, "1.23457e+06(元)", QColor()},
        {"repair", 0, 12, "45(分钟)", QColor()},
        {"repair", 1, 12, "0(分钟)", QColor()},

        {"scan", 0, 0, "1", kNumberRed},
        {"scan", 1, 0, "2", kNumberRed},
        {"scan", 1, 1, "AA60A4041", QColor()},
        {"scan", 1, 2, "1970/01/01 01:02:03", QColor()},
        {"scan", 1, 3, "PO-17", QColor()},
        {"scan", 1, 4, "李四", QColor()},
        {"scan", 1, 5, "Tessel Prime", QColor()},
        {"scan", 1, 6, "Vantor", QColor()},
        {"scan", 1, 7, "中国", QColor()},
        {"scan", 1, 8, "王五", QColor()},
        {"scan", 1, 9, "加急", QColor()},
    };
    for (const auto &c : cases) {
        // Names the row after table and cell, for example "repair 1,6", so a failure says where to
        // look. The texts are UTF-8 literals and are decoded as such.
        QTest::addRow("%s %d,%d", c.table, c.row, c.column)
            << QString::fromLatin1(c.table) << c.row << c.column << QString::fromUtf8(c.text)
            << c.colour;
    }
}

void TestResultTableModels::cellOfEveryColumn()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const auto model = filled(table);
    const QModelIndex cell = model->index(row, column);
    QVERIFY(cell.isValid());
    const QVariant display = cell.data(Qt::DisplayRole);
    // The row number too has to be delivered as text, not as an int that merely converts to the
    // same characters.
    QCOMPARE(display.type(), QVariant::String);
    QCOMPARE(display.toString(), text);
    const QVariant foreground = cell.data(Qt::ForegroundRole);
    // A cell without a colour of its own must answer nothing at all, so that the view's palette
    // applies; an invalid colour in the data stands for that.
    QCOMPARE(foreground.isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(foreground.value<QColor>(), colour);
}

void TestResultTableModels::everyCellIsCentredReadOnlyAndAnswersNoOtherRole_data()
{
    addTables();
}

// Goes through the full grid of each table, unlike the test above, which checks chosen cells.
void TestResultTableModels::everyCellIsCentredReadOnlyAndAnswersNoOtherRole()
{
    QFETCH(QString, table);
    const auto model = filled(table);
    QCOMPARE(model->columnCount(), headersOf(table).size());
    // Makes sure that the loops below have rows to visit; with an empty model they would pass
    // without checking anything.
    QVERIFY(model->rowCount() > 1);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            QCOMPARE(cell.data(Qt::TextAlignmentRole), QVariant(int(Qt::AlignCenter)));
            // Compared as a whole, so an additional flag such as editable would fail as well as a
            // missing one.
            QCOMPARE(model->flags(cell), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // EditRole is among them: the display text is not offered for editing either.
            for (int role : {int(Qt::EditRole), int(Qt::ToolTipRole), int(Qt::BackgroundRole),
                             int(Qt::FontRole), int(Qt::CheckStateRole), int(Qt::UserRole)})
                QVERIFY2(!cell.data(role).isValid(),
                         qPrintable(QStringLiteral("%1,%2 role %3").arg(row).arg(column).arg(role)));
            // The refusal must also hold for a caller that ignores the flags and writes directly.
            QVERIFY(!model->setData(cell, QStringLiteral("edited")));
        }
    }
}

void TestResultTableModels::captions_data()
{
    addTables();
}

// Checks the captions inside the table first and then the sections beyond it, where the models
// differ.
void TestResultTableModels::captions()
{
    QFETCH(QString, table);
    const auto model = filled(table);
    const QStringList headers = headersOf(table);
    for (int section = 0; section < headers.size(); ++section) {
        QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
        QCOMPARE(model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole),
                 QVariant(int(Qt::AlignCenter)));
        QVERIFY(!model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    // The row captions are hidden in the window. The outbound table leaves
    // them, and any section past its columns, to Qt's numbering from 1; the
    // other two answer nothing there.
    const bool numbered = table == QLatin1String("scan");
    // Sections without a caption: two rows and the columns just outside either end.
    const struct {
        int section;
        Qt::Orientation orientation;
    } beyond[] = {{0, Qt::Vertical},
                  {1, Qt::Vertical},
                  {int(headers.size()), Qt::Horizontal},
                  {-1, Qt::Horizontal}};
    for (const auto &b : beyond) {
        // With Qt's numbering the answer is the section plus one, so row 1 gives 2 and column -1
        // gives 0. The production and repair tables give an invalid QVariant.
        QCOMPARE(model->headerData(b.section, b.orientation),
                 numbered ? QVariant(b.section + 1) : QVariant());
        QVERIFY(!model->headerData(b.section, b.orientation, Qt::TextAlignmentRole).isValid());
    }
}

void TestResultTableModels::nothingOutsideTheTable_data()
{
    addTables();
}

// Asks for positions just past the last row and column, before the first row, and below a cell.
// None may give a valid index, and the model must cope with being handed the invalid one.
void TestResultTableModels::nothingOutsideTheTable()
{
    QFETCH(QString, table);
    const auto model = filled(table);
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    for (const QModelIndex &outside : {model->index(rows, 0), model->index(0, columns),
                                       model->index(-1, 0), model->index(0, 0, model->index(0, 0))}) {
        QVERIFY(!outside.isValid());
        QVERIFY(!model->data(outside).isValid());
        QVERIFY(!model->data(outside, Qt::TextAlignmentRole).isValid());
        QCOMPARE(model->flags(outside), Qt::NoItemFlags);
    }
    // A table has no children.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    QCOMPARE(model->columnCount(model->index(0, 0)), 0);
}

// Loads the three models, replaces their contents with shorter lists and listens to what they
// announce. A view that keeps indexes depends on these signals coming at the right time.
void TestResultTableModels::newRecordsReplaceTheHeldOnesInOneReset()
{
    ProductionTableModel production;
    RepairTableModel repair;
    ScanTableModel scan;
    QCOMPARE(production.rowCount(), 0);
    QCOMPARE(repair.rowCount(), 0);
    QCOMPARE(scan.rowCount(), 0);

    production.setRecords(productions());
    repair.setRecords(repairs(), materials());
    scan.setRecords(scans());

    // Each replacement is one reset: the old rows until it starts, the new
    // ones once it ends, and no other announcement.
    const struct {
        QAbstractItemModel *model;
        // A function for each case, because setRecords takes different arguments in the three
        // classes and is not known to QAbstractItemModel.
        std::function<void()> replace;
        int before;
        int after;
    } cases[] = {
        {&production, [&] { production.setRecords(productions().mid(1)); }, 2, 1},
        {&repair, [&] { repair.setRecords(repairs().mid(0, 1), materials().mid(0, 1)); }, 3, 1},
        {&scan, [&] { scan.setRecords({}); }, 2, 0},
    };
    for (const auto &c : cases) {
        QStringList heard;
        QList<int> rowsHeard;
        // Notes the signal and the number of rows at that moment, which shows whether the list was
        // exchanged between the two signals and not before or after them.
        const auto hear = [&](const char *name) {
            heard << QString::fromLatin1(name);
            rowsHeard << c.model->rowCount();
        };
        // Kept so that they can be cut after the replacement: the lambdas refer to lists that
        // exist for one pass of the loop.
        const QMetaObject::Connection connections[] = {
            connect(c.model, &QAbstractItemModel::modelAboutToBeReset, this, [&] { hear("aboutToBeReset"); }),
            connect(c.model, &QAbstractItemModel::modelReset, this, [&] { hear("reset"); }),
            connect(c.model, &QAbstractItemModel::rowsInserted, this, [&] { hear("rowsInserted"); }),
            connect(c.model, &QAbstractItemModel::rowsRemoved, this, [&] { hear("rowsRemoved"); }),
            connect(c.model, &QAbstractItemModel::dataChanged, this, [&] { hear("dataChanged"); }),
            connect(c.model, &QAbstractItemModel::layoutChanged, this, [&] { hear("layoutChanged"); }),
        };
        c.replace();
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);
        // The complete list in order, so an extra signal or a second reset fails too.
        QCOMPARE(heard, (QStringList{"aboutToBeReset", "reset"}));
        // For the production table this is 2 and then 1: the old list is still held when the reset
        // starts, the new one when it ends.
        QCOMPARE(rowsHeard, (QList<int>{c.before, c.after}));
    }

    QCOMPARE(production.records().size(), 1);
    // mid(1) dropped the first record, so the second one has moved up to row 0.
    QCOMPARE(production.index(0, 1).data().toString(), QStringLiteral("DF71P5843"));
    QCOMPARE(repair.records().size(), 1);
    QCOMPARE(repair.materials().size(), 1);
    // The list that stays has to be the one of the repair that stays, which is the first with its
    // board.
    QCOMPARE(repair.materials().at(0).at(0).RepairMaterialName, QStringLiteral("主板"));
    QVERIFY(scan.records().isEmpty());
    QVERIFY(!scan.index(0, 0).isValid());
}

// Written out instead of using a QTest macro, because the time zone has to be set before the first
// time is converted; on a machine in another zone the expected hours would not match.
int main(int argc, char **argv)
{
    // The time cells are local time.
    qputenv("TZ", "UTC");
    // No widgets are created and QColor is a plain value, so the core application object is
    // enough.
    QCoreApplication app(argc, argv);
    TestResultTableModels test;
    // The result of qExec becomes the exit code, which is not zero when a test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resulttablemodels.moc"
