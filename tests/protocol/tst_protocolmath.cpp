/*
 * Checks the byte-order swaps, the one-step smoothing filter and the attitude estimate. The
 * estimate is kept in globals, a quaternion q0 to q3 and the error sums exInt, eyInt and ezInt,
 * which calcEuler() updates and the tests read directly.
 */
#include "protocol/protocolmath.h"

#include <QtTest>

#include <cmath>
#include <cstring>

class TestProtocolMath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void byteSwitches();
    void oneLevelFilter();
    void eulerIgnoresAReadingWithAZeroAxis();
    void eulerTurnsTowardsGravity_data();
    void eulerTurnsTowardsGravity();
};

void TestProtocolMath::init()
{
    // Back to a level attitude with no accumulated error; otherwise a test would start from where
    // the previous one left the globals.
    q0 = 1.0f;
    q1 = q2 = q3 = 0.0f;
    exInt = eyInt = ezInt = 0.0f;
}

void TestProtocolMath::byteSwitches()
{
    QCOMPARE(Byte_Switch_2(0x1234), u16(0x3412));
    QCOMPARE(Byte_Switch_4(0x12345678u), 0x78563412u);
    // 1.0f is 3F 80 00 00; reversed, 00 00 80 3F is read back as 1.0f.
    const u32 one = 0x0000803Fu;
    float bigEndianOne;
    std::memcpy(&bigEndianOne, &one, sizeof one);
    QCOMPARE(Byte_Switch_Float(bigEndianOne), 1.0f);
    QCOMPARE(Byte_Switch_Float(Byte_Switch_Float(-2.5f)), -2.5f);
}

void TestProtocolMath::oneLevelFilter()
{
    // The first argument is the weight of the third: 0.75 * 8 + 0.25 * 4 = 7. Weights 0 and 1
    // return one input unchanged.
    QCOMPARE(calcOneLevelFilter(0.25f, 8.0f, 4.0f), 7.0f);
    QCOMPARE(calcOneLevelFilter(0.0f, 8.0f, 4.0f), 8.0f);
    QCOMPARE(calcOneLevelFilter(1.0f, 8.0f, 4.0f), 4.0f);
}

void TestProtocolMath::eulerIgnoresAReadingWithAZeroAxis()
{
    // Distinct non-zero values, so that an output overwritten by mistake would show.
    float roll = 11, pitch = 22, yaw = 33;
    calcEuler(&roll, &pitch, &yaw, 0.1f, 0.1f, 0.1f, 0.0f, 0.5f, 0.8f);
    QCOMPARE(roll, 11.0f);
    QCOMPARE(pitch, 22.0f);
    QCOMPARE(yaw, 33.0f);
    QCOMPARE(q0, 1.0f);
    QCOMPARE(exInt, 0.0f);
}

void TestProtocolMath::eulerTurnsTowardsGravity_data()
{
    QTest::addColumn<float>("tiltDegrees");
    QTest::newRow("rolled right") << 30.0f;
    QTest::newRow("rolled left") << -30.0f;
}

void TestProtocolMath::eulerTurnsTowardsGravity()
{
    // The step has no time step, so it overshoots; one step from level still
    // has to turn the estimate the way gravity leans, about the x axis only.
    QFETCH(float, tiltDegrees);
    const float tilt = tiltDegrees / 57.3f;
    float roll = 0, pitch = 0, yaw = 0;
    // The x reading is tiny but not zero, because a zero axis would make the call skip the
    // reading.
    calcEuler(&roll, &pitch, &yaw, 0, 0, 0, 1e-4f, std::sin(tilt), std::cos(tilt));
    // The product is positive only when both have the same sign, so one check serves both tilts.
    QVERIFY2(roll * tiltDegrees > 0, qPrintable(QString::number(roll)));
    QVERIFY2(std::fabs(pitch) < 0.5f, qPrintable(QString::number(pitch)));
    QVERIFY2(std::fabs(yaw) < 0.5f, qPrintable(QString::number(yaw)));
    QVERIFY(std::fabs(q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3 - 1.0f) < 1e-5f);
    QVERIFY(exInt * tiltDegrees > 0);
}

QTEST_APPLESS_MAIN(TestProtocolMath)
#include "tst_protocolmath.moc"
