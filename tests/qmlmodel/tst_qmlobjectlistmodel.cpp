// The object list model that shows QObjects to QML: its rows and roles, the
// order of insertions, removals that never delete, the dirty flag, the
// objects kept from QML's garbage collector, and bad indexes that are
// reported and change nothing. Qt's model tester watches every case.

#include "qmlmodel/qmlobjectlistmodel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <memory>

namespace {

// An object that takes part in the dirty flag.
class DirtyItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dirty READ dirty WRITE setDirty NOTIFY dirtyChanged)
public:
    explicit DirtyItem(const QString &name) { setObjectName(name); }
    bool dirty() const { return m_dirty; }
    // Emits on each call, even when the value stays the same, so a test can see how the model
    // reacts to a repeated signal.
    void setDirty(bool dirty)
    {
        m_dirty = dirty;
        emit dirtyChanged(dirty);
    }
signals:
    void dirtyChanged(bool dirty);

private:
    bool m_dirty = false;
};

} // namespace

// Each test function and data row gets a new, empty model from init(). The model holds plain
// pointers; the objects come from make() and belong to m_objects, unless a test creates them
// itself.
class TestQmlObjectListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsAndRoles();
    void appendAnnouncesCountAndFirstDirty();
    void insertListKeepsItsOrder();
    void insertEmptyListStillAnnounces();
    void clearRemovesFromTheFrontWithoutDeleting();
    void removeRowsKeepsObjectsAndFlag();
    void removeAtUnhooksTheObject();
    void badIndexWarnsAndChangesNothing_data();
    void badIndexWarnsAndChangesNothing();
    void emptyRowsCannotBeInserted();
    void childDirtyReachesTheModel();
    void clearingDirtyClearsTheObjects();
    void setDataReplacesTheObject();
    void swapObjectListResets();
    void objectsStayWithTheApplication();
    void clearAndDeleteContentsDeletesAfterTheReset();
    void deleteListAndContents();

private:
    QObject *make(const QString &name);
    QStringList names() const;

    std::unique_ptr<QmlObjectListModel> m_model;
    // Watches m_model through its signals, so it has to be destroyed before the model.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Owns what make() returns. The vector may move its elements as it grows, but the objects stay
    // in place, so the pointers held by the model remain valid.
    std::vector<std::unique_ptr<QObject>> m_objects;
};

void TestQmlObjectListModel::init()
{
    m_model = std::make_unique<QmlObjectListModel>();
    // In this mode a broken model rule, such as a row signal that does not fit the row count, is
    // reported as a failure of the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestQmlObjectListModel::cleanup()
{
    // The order matters: the tester refers to the model, and the model to the objects. Freeing the
    // objects first would leave the model with pointers to deleted objects while it is being
    // destroyed.
    m_tester.reset();
    m_model.reset();
    m_objects.clear();
}

QObject *TestQmlObjectListModel::make(const QString &name)
{
    m_objects.push_back(std::make_unique<QObject>());
    m_objects.back()->setObjectName(name);
    return m_objects.back().get();
}

// Reads through data() and TextRole, which gives the object's name, so the tests see the rows as a
// view would.
QStringList TestQmlObjectListModel::names() const
{
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names << m_model->data(m_model->index(row), QmlObjectListModel::TextRole).toString();
    return names;
}

void TestQmlObjectListModel::rowsAndRoles()
{
    QObject *a = make(QStringLiteral("a"));
    m_model->append(a);
    m_model->append(make(QStringLiteral("b")));
    m_model->append(make(QStringLiteral("c")));

    QCOMPARE(m_model->count(), 3);
    QCOMPARE(m_model->property("count").toInt(), 3);
    QCOMPARE(names(), (QStringList { "a", "b", "c" }));
    QCOMPARE(m_model->data(m_model->index(0), QmlObjectListModel::ObjectRole).value<QObject *>(), a);
    // 256 is Qt::UserRole, where a model's own roles begin. QML delegates use the names "object"
    // and "text", so changing them breaks the QML side without a compile error.
    QCOMPARE(m_model->roleNames(),
             (QHash<int, QByteArray> { { 256, "object" }, { 257, "text" } }));

    QVERIFY(!m_model->data(m_model->index(0), Qt::DisplayRole).isValid());
    // Row 3 is past the end, so index(3) is itself invalid and data() must cope with that.
    QVERIFY(!m_model->data(m_model->index(3), QmlObjectListModel::ObjectRole).isValid());
    QStringListModel other({ QStringLiteral("x") });
    // The row number would fit, but the index belongs to another model and must be refused.
    QVERIFY(!m_model->data(other.index(0), QmlObjectListModel::TextRole).isValid());

    QCOMPARE(m_model->get(0), a);
    QCOMPARE((*m_model)[0], a);
    // Reads through a const model as well, which must give the same object.
    QCOMPARE(qAsConst(*m_model)[0], a);
    // Indexes outside the list give a null pointer, and so does the subscript operator below.
    QCOMPARE(m_model->get(3), nullptr);
    QCOMPARE(m_model->get(-1), nullptr);
    QCOMPARE((*m_model)[3], nullptr);
    // A list has no children: asked about one of its own rows, it must report none, or a view
    // could take it for a tree.
    QCOMPARE(m_model->rowCount(m_model->index(0)), 0);
}

void TestQmlObjectListModel::appendAnnouncesCountAndFirstDirty()
{
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);
    QSignalSpy dirty(m_model.get(), &QmlObjectListModel::dirtyChanged);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);

    m_model->append(make(QStringLiteral("a")));
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    // The first append turns the clean model dirty and is announced. The second finds it dirty
    // already, so the number of signals stays at one below.
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(dirty.at(0).at(0).toBool(), true);

    m_model->append(make(QStringLiteral("b")));
    QCOMPARE(counts.count(), 2);
    QCOMPARE(counts.at(1).at(0).toInt(), 2);
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(m_model->dirty(), true);

    QCOMPARE(inserted.count(), 2);
    // Arguments 1 and 2 of rowsInserted are the first and last new row, both 1 for the second
    // append.
    QCOMPARE(inserted.at(1).at(1).toInt(), 1);
    QCOMPARE(inserted.at(1).at(2).toInt(), 1);
}

void TestQmlObjectListModel::insertListKeepsItsOrder()
{
    m_model->append(make(QStringLiteral("x")));
    m_model->append(make(QStringLiteral("y")));
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);

    m_model->insert(1, QList<QObject *> { make(QStringLiteral("a")), make(QStringLiteral("b")) });

    QCOMPARE(names(), (QStringList { "x", "a", "b", "y" }));
    // The list goes in as one block: a single signal covers rows 1 to 2, not one signal per
    // object.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);

    m_model->append(QList<QObject *> { make(QStringLiteral("z")) });
    m_model->insert(0, make(QStringLiteral("w")));
    QCOMPARE(names(), (QStringList { "w", "x", "a", "b", "y", "z" }));
}

void TestQmlObjectListModel::insertEmptyListStillAnnounces()
{
    m_model->append(make(QStringLiteral("x")));
    // Appending has made the model dirty. It is cleaned here so that the flag at the end can come
    // only from the calls below.
    m_model->setDirty(false);
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);

    m_model->insert(1, QList<QObject *>());
    // A null object is no row.
    m_model->append(static_cast<QObject *>(nullptr));

    QCOMPARE(inserted.count(), 0);
    // The two calls add no row, and rowsInserted stays silent, yet the count is announced twice
    // with its unchanged value of 1 and the model becomes dirty.
    QCOMPARE(counts.count(), 2);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    QCOMPARE(m_model->count(), 1);
    QCOMPARE(m_model->dirty(), true);
}

void TestQmlObjectListModel::clearRemovesFromTheFrontWithoutDeleting()
{
    // A QPointer turns null when its object is destroyed, which makes a deletion by the model
    // visible.
    QPointer<QObject> a = make(QStringLiteral("a"));
    QPointer<QObject> b = make(QStringLiteral("b"));
    QPointer<QObject> c = make(QStringLiteral("c"));
    m_model->append(QList<QObject *> { a, b, c });
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);

    m_model->clear();

    // Three rows are removed one at a time, so the count is announced as 2, 1 and 0.
    QCOMPARE(counts.count(), 3);
    QCOMPARE(counts.at(0).at(0).toInt(), 2);
    QCOMPARE(counts.at(1).at(0).toInt(), 1);
    QCOMPARE(counts.at(2).at(0).toInt(), 0);
    QCOMPARE(removed.count(), 3);
    for (const QList<QVariant> &range : qAsConst(removed))
        QCOMPARE(range.at(1).toInt(), 0);
    // deleteLater() only posts an event, and no event loop runs here. Handling those events now
    // would expose an object the model had scheduled for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(a && b && c);
}

void TestQmlObjectListModel::removeRowsKeepsObjectsAndFlag()
{
    QPointer<QObject> a = make(QStringLiteral("a"));
    m_model->append(QList<QObject *> { a, make(QStringLiteral("b")), make(QStringLiteral("c")) });
    m_model->setDirty(false);
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);

    QVERIFY(m_model->removeRows(0, 2));

    QCOMPARE(names(), QStringList { "c" });
    // A range is removed in one step with a single count signal, unlike clear(), which sends one
    // per row.
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    // removeRows leaves a clean model clean, while removeAt marks it dirty.
    QCOMPARE(m_model->dirty(), false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(a);
}

void TestQmlObjectListModel::removeAtUnhooksTheObject()
{
    DirtyItem item(QStringLiteral("item"));
    m_model->append(make(QStringLiteral("a")));
    m_model->append(&item);
    m_model->setDirty(false);
    QSignalSpy dirty(m_model.get(), &QmlObjectListModel::dirtyChanged);

    // The removed object is handed back and not deleted; here it is a local variable, which the
    // model could not delete.
    QCOMPARE(m_model->removeAt(1), &item);
    QCOMPARE(names(), QStringList { "a" });
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(m_model->dirty(), true);

    // Cleaned and emptied again, so that a signal caused by the item after its removal would stand
    // out. None may arrive, because removal must cut the item's link to the model.
    m_model->setDirty(false);
    dirty.clear();
    item.setDirty(true);
    QCOMPARE(dirty.count(), 0);
    QCOMPARE(m_model->dirty(), false);
}

void TestQmlObjectListModel::badIndexWarnsAndChangesNothing_data()
{
    // The operation's name, then its index and, for removeRows, the number of rows, separated by
    // blanks.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("warning");

    QTest::newRow("insert before the start") << "insert -1" << "Invalid index index:count -1 3";
    // With three rows, index 3 would still be a valid insertion, at the end, so 4 is the first bad
    // one. For removal, 3 is already out of range.
    QTest::newRow("insert past the end") << "insert 4" << "Invalid index index:count 4 3";
    QTest::newRow("insert list past the end") << "insertList 5"
                                              << "Invalid index index:count 5 3";
    QTest::newRow("remove before the start") << "removeRows -1 1"
                                             << "Invalid position position:count -1 3";
    QTest::newRow("remove at the end") << "removeRows 3 1" << "Invalid position position:count 3 3";
    // The position is valid, but 1 + 5 goes past the 3 rows. The call is refused as a whole and
    // does not remove what it could.
    QTest::newRow("remove too many") << "removeRows 1 5"
                                     << "Invalid rows position:rows:count 1 5 3";
    // Removing zero rows counts as an error too, not as a call that quietly succeeds.
    QTest::newRow("remove none") << "removeRows 1 0" << "Invalid rows position:rows:count 1 0 3";
    QTest::newRow("removeAt past the end") << "removeAt 3" << "Invalid position position:count 3 3";
}

void TestQmlObjectListModel::badIndexWarnsAndChangesNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, warning);

    m_model->append(QList<QObject *> { make(QStringLiteral("a")), make(QStringLiteral("b")),
                                       make(QStringLiteral("c")) });
    m_model->setDirty(false);
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);
    QSignalSpy dirty(m_model.get(), &QmlObjectListModel::dirtyChanged);
    // The signals sent before a change are watched, so even a change that is begun and then
    // abandoned would be noticed.
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);

    const QStringList words = operation.split(QLatin1Char(' '));
    const int first = words.at(1).toInt();
    // Has to come before the call. It also checks the text, because the test fails if this exact
    // warning does not arrive.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (words.at(0) == QLatin1String("insert")) {
        m_model->insert(first, make(QStringLiteral("x")));
    } else if (words.at(0) == QLatin1String("insertList")) {
        m_model->insert(first, QList<QObject *> { make(QStringLiteral("x")) });
    } else if (words.at(0) == QLatin1String("removeRows")) {
        QVERIFY(!m_model->removeRows(first, words.at(2).toInt()));
    } else {
        // The remaining operation is removeAt, which reports the bad index with a null pointer.
        QCOMPARE(m_model->removeAt(first), nullptr);
    }

    QCOMPARE(names(), (QStringList { "a", "b", "c" }));
    QCOMPARE(counts.count(), 0);
    QCOMPARE(dirty.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
}

void TestQmlObjectListModel::emptyRowsCannotBeInserted()
{
    m_model->append(make(QStringLiteral("a")));
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);

    // The generic calls supply no object for the new rows, so the model refuses them even at valid
    // positions. insertRow() below reaches the same function through the base class.
    QVERIFY(!m_model->insertRows(0, 2));
    QVERIFY(!m_model->insertRow(1));

    QCOMPARE(m_model->count(), 1);
    QCOMPARE(counts.count(), 0);
    QCOMPARE(inserted.count(), 0);
}

void TestQmlObjectListModel::childDirtyReachesTheModel()
{
    DirtyItem item(QStringLiteral("item"));
    m_model->append(&item);
    // Appending made the model dirty. Without this reset, the item's signal could not be seen to
    // change anything.
    m_model->setDirty(false);
    QSignalSpy dirty(m_model.get(), &QmlObjectListModel::dirtyChanged);

    item.setDirty(true);
    QCOMPARE(m_model->dirty(), true);
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(dirty.at(0).at(0).toBool(), true);

    // A clean child does not clean the model, but the model still tells.
    item.setDirty(false);
    QCOMPARE(m_model->dirty(), true);
    QCOMPARE(dirty.count(), 2);
    // The signal carries the model's own state, still true, and not the child's new value of
    // false.
    QCOMPARE(dirty.at(1).at(0).toBool(), true);
}

void TestQmlObjectListModel::clearingDirtyClearsTheObjects()
{
    // Three kinds of object: one with a declared dirty property and its signal, one with only a
    // dynamic property, and one with neither.
    DirtyItem item(QStringLiteral("item"));
    QObject *withDynamic = make(QStringLiteral("dynamic"));
    withDynamic->setProperty("dirty", true);
    QObject *plain = make(QStringLiteral("plain"));
    m_model->append(QList<QObject *> { &item, withDynamic, plain });
    item.setDirty(true);
    QSignalSpy dirty(m_model.get(), &QmlObjectListModel::dirtyChanged);

    // Goes through the property system, as an assignment in QML would.
    m_model->setProperty("dirty", false);

    QCOMPARE(m_model->dirty(), false);
    QCOMPARE(item.dirty(), false);
    QCOMPARE(withDynamic->property("dirty").toBool(), false);
    // QObject::setProperty creates a dynamic property when the name is unknown, so clearing must
    // leave out objects that have no dirty property.
    QVERIFY(!plain->property("dirty").isValid());
    // The item's own signal reaches the model while it clears.
    QCOMPARE(dirty.last().at(0).toBool(), false);

    dirty.clear();
    m_model->setDirty(false);
    // Cleaning a model that is clean already is no change and sends no signal.
    QCOMPARE(dirty.count(), 0);
}

void TestQmlObjectListModel::setDataReplacesTheObject()
{
    m_model->append(QList<QObject *> { make(QStringLiteral("a")), make(QStringLiteral("b")) });
    m_model->setDirty(false);
    QObject *replacement = make(QStringLiteral("r"));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(m_model->setData(m_model->index(1), QVariant::fromValue(replacement),
                             QmlObjectListModel::ObjectRole));
    QCOMPARE(names(), (QStringList { "a", "r" }));
    QCOMPARE(changed.count(), 1);
    // The top left and bottom right index are both row 1: only the replaced row is announced, and
    // views keep the others.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(1));
    // A replacement gets the same protection from QML's collector as an appended object.
    QCOMPARE(QQmlEngine::objectOwnership(replacement), QQmlEngine::CppOwnership);
    // Unlike an insertion, replacing an object leaves the dirty flag as it was.
    QCOMPARE(m_model->dirty(), false);

    // Three refusals in turn: a role that cannot be written, a row past the end and a null object.
    // dataChanged must stay at one signal afterwards.
    QVERIFY(!m_model->setData(m_model->index(0), QVariant::fromValue(replacement),
                              QmlObjectListModel::TextRole));
    QVERIFY(!m_model->setData(m_model->index(2), QVariant::fromValue(replacement),
                              QmlObjectListModel::ObjectRole));
    QVERIFY(!m_model->setData(m_model->index(0), QVariant::fromValue<QObject *>(nullptr),
                              QmlObjectListModel::ObjectRole));
    QCOMPARE(changed.count(), 1);
}

void TestQmlObjectListModel::swapObjectListResets()
{
    QObject *a = make(QStringLiteral("a"));
    m_model->append(a);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);

    QObject *x = make(QStringLiteral("x"));
    QObject *y = make(QStringLiteral("y"));
    const QList<QObject *> previous = m_model->swapObjectList({ x, y });

    // The former list comes back to the caller, who can go on using or free its objects.
    QCOMPARE(previous, QList<QObject *> { a });
    QCOMPARE(names(), (QStringList { "x", "y" }));
    // The whole list changes at once, so views get one reset and one count signal in place of
    // separate row signals.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 2);
    QCOMPARE(QQmlEngine::objectOwnership(x), QQmlEngine::CppOwnership);
}

void TestQmlObjectListModel::objectsStayWithTheApplication()
{
    // Objects handed out through get() would otherwise belong to QML's
    // collector, which could delete them under the list.
    QQmlEngine engine;
    QPointer<QObject> held = make(QStringLiteral("held"));
    // Set to the opposite on purpose, so that the ownership found after append() must have been
    // set by the model.
    QQmlEngine::setObjectOwnership(held, QQmlEngine::JavaScriptOwnership);
    m_model->append(held.data());
    QCOMPARE(QQmlEngine::objectOwnership(held), QQmlEngine::CppOwnership);

    engine.rootContext()->setContextProperty(QStringLiteral("listModel"), m_model.get());
    QQmlExpression fetch(engine.rootContext(), nullptr,
                         QStringLiteral("listModel.get(0).objectName"));
    // Calling get() from QML gives the engine a reference to the object, which is what would make
    // it a candidate for collection.
    QCOMPARE(fetch.evaluate().toString(), QStringLiteral("held"));
    // The expression is done, so nothing in QML holds the object any more. The deferred deletes
    // are handled as well, in case a deletion was only scheduled.
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(held);
}

void TestQmlObjectListModel::clearAndDeleteContentsDeletesAfterTheReset()
{
    // Created with new and not with make(), because the model deletes them and m_objects would
    // then delete them a second time.
    auto *a = new QObject;
    auto *b = new DirtyItem(QStringLiteral("b"));
    QPointer<QObject> guardA = a;
    QPointer<QObject> guardB = b;
    m_model->append(QList<QObject *> { a, b });
    m_model->setDirty(false);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy counts(m_model.get(), &QmlObjectListModel::countChanged);
    bool aliveAtReset = false;
    // Records whether both objects still exist while the reset is announced. A view may touch the
    // old objects until then, so deleting them earlier would leave it with dangling pointers.
    connect(m_model.get(), &QAbstractItemModel::modelReset, this,
            [&] { aliveAtReset = guardA && guardB; });

    m_model->clearAndDeleteContents();

    QCOMPARE(m_model->count(), 0);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 0);
    // Emptying the model counts as a change, so a clean model becomes dirty.
    QCOMPARE(m_model->dirty(), true);
    QVERIFY(aliveAtReset);
    // The objects go only when the deferred deletes are handled; the guards below must then be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guardA);
    QVERIFY(!guardB);
}

void TestQmlObjectListModel::deleteListAndContents()
{
    // A separate model on the heap, since the call deletes the model itself and m_model belongs to
    // a unique_ptr.
    auto *model = new QmlObjectListModel;
    QPointer<QmlObjectListModel> guardModel = model;
    QPointer<QObject> guardObject = new QObject;
    model->append(guardObject.data());

    model->deleteListAndContents();
    // Nothing may be gone when the call returns: both deletions wait for the event loop, so code
    // that is still using the model can finish.
    QVERIFY(guardModel && guardObject);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guardModel);
    QVERIFY(!guardObject);
}

// Creates a QCoreApplication, which the posted events and the QML engine need, but no GUI, so no
// display is required.
QTEST_GUILESS_MAIN(TestQmlObjectListModel)

#include "tst_qmlobjectlistmodel.moc"
