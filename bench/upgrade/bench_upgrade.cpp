// Upgrade throughput through the real serial link and worker against the
// emulated boot loader on a pseudo-terminal.
//
// Paced: the emulator takes and gives bytes at 115200 baud 8N1 (11,520 bytes
// a second) and answers at once. Each 256-byte block then costs at best a
// 268-byte command plus a 13-byte acknowledgement, 281 bytes of wire time,
// which is 10,495 image bytes a second; "of_best_case" is the share of that
// rate an upgrade reached (the goal is at least 0.98). The 1 MiB upgrade is
// also run with the command console open, its log filled to the line cap,
// logging every frame the link sends and receives as it does in the
// application; the goal is the same there.
//
// Unpaced: as fast as the pseudo-terminal carries the frames; reports blocks
// a second and the process's CPU time per block (worker, link and emulator
// together).

#include "benchdata.h"
#include "bootloaderemulation.h"
#include "emulatordevice.h"
#include "eventloop.h"
#include "orvfilewriter.h"

#include "engineering/toolsdialog.h"
#include "link/connectserial.h"
#include "link/declaredserialports.h"
#include "link/orvgimbal.h"
#include "protocol/devicetable.h"
#include "protocol/utils.h"
#include "upgrade/serialbootloaderwoker.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QTemporaryDir>

#include <time.h>

#include <memory>

namespace {

constexpr double kBestCaseBytesPerSecond = 256.0 * 11520.0 / 281.0;

// The device, the link and the worker, set up once: connected, with the
// device's boards known, as when the upgrade page has been shown.
class Bench
{
public:
    Bench()
    {
        const QString path = m_dir.filePath(QStringLiteral("ka420"));
        qputenv(kExtraSerialPortsVariable, (path + QStringLiteral("=04D9:B534")).toLocal8Bit());
        m_device.identity().workingMode = 1;
        m_device.identity().deviceType = kMakerGimbalType;
        m_bootloader = EmulatedBootloader::of(m_device);
        m_device.plugIn(path);
        QObject::connect(&m_link, &ConnectSerial::receiveOneMsg, &m_worker,
                         [this](Camera_Cmd_Message_Typedef msg) { m_worker.receiveMsg(msg); });
        QObject::connect(&m_worker, &SerialBootloaderWoker::update_state_ui_msg, &m_worker,
                         [this](Upgrade_State state, const QString &, uint) {
                             if (state == UPGRADE_STATE_SUCCESS || state == UPGRADE_STATE_FAILED)
                                 m_finalState = state;
                             if (state == UPGRADE_STATE_INFO_RECEIVED)
                                 m_infoReceived = true;
                         });
        m_link.startDetectDeviceTimer();
        BenchData::runUntil([this] { return m_gimbal.isConnect(); }, 10000);
        m_worker.receiveUpgradeEvent(UPGRADE_EVENT_GET_INFO, QString());
        m_worker.receiveUpgradeEvent(UPGRADE_EVENT_IDLE, QString());
        BenchData::runUntil([this] { return m_infoReceived; }, 10000);
    }

    bool ready() const { return m_infoReceived; }

    bool load(int imageBytes)
    {
        OrvPackage package;
        package.packageVersion = 1002003;
        QByteArray image(imageBytes, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 31 + i / 256);
        package.images << OrvBoardImage { 0, image, 1002003, 0, 0 };
        m_worker.networkFirmware(buildOrvFile(package));
        BenchData::runUntil([this] { return !m_bootloader->modeSwitches().isEmpty(); }, 2000);
        return m_worker.state() == UPGRADE_STATE_FILE_LOADED;
    }

    // Runs one upgrade; false when it did not succeed.
    bool upgrade(bool paced)
    {
        m_bootloader->clearStorage();
        m_bootloader->setPacedAtWireRate(paced);
        m_finalState = -1;
        m_worker.receiveUpgradeEvent(UPGRADE_EVENT_START, QString());
        BenchData::runUntil([this] { return m_finalState >= 0; }, 600000);
        return m_finalState == UPGRADE_STATE_SUCCESS;
    }

    u32 blocks() const { return m_worker.upgradeInfo().needUpgrade_times; }

    ConnectSerial *link() { return &m_link; }
    QSerialPort *port() { return &m_port; }

private:
    QTemporaryDir m_dir;
    EmulatorDevice m_device;
    EmulatedBootloader *m_bootloader = nullptr;
    Utils m_mirror;
    OrvGimbal m_gimbal;
    QSerialPort m_port;
    ConnectSerial m_link { &m_port, &m_gimbal, nullptr };
    SerialBootloaderWoker m_worker { &m_port, &m_gimbal };
    bool m_infoReceived = false;
    int m_finalState = -1;
};

Bench *bench = nullptr;

// Console: the command console open and its log at the line cap, wired as
// the application wires it; null for none.
void pacedUpgrade(benchmark::State &state, ToolsDialog *console)
{
    const int imageBytes = int(state.range(0));
    if (!bench->load(imageBytes)) {
        state.SkipWithError("the file was refused");
        return;
    }
    // The rate over every iteration: all bytes written in all the time taken.
    double seconds = 0;
    int upgrades = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!bench->upgrade(true)) {
            state.SkipWithError("the upgrade failed");
            return;
        }
        const double elapsed = double(clock.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        ++upgrades;
    }
    const double rate = double(imageBytes) * upgrades / seconds;
    state.counters["image_bytes_per_s"] = rate;
    state.counters["of_best_case"] = rate / kBestCaseBytesPerSecond;
    if (console)
        state.counters["console_cap"] = console->lineCap();
}

void BM_PacedUpgrade(benchmark::State &state)
{
    pacedUpgrade(state, nullptr);
}

void BM_PacedUpgradeConsoleOpen(benchmark::State &state)
{
    // The frame mirror is the rig's, so every frame the worker builds is
    // logged as sent; the link's frames are logged as received.
    ToolsDialog console(bench->port(), [](const QString &) {});
    QObject::connect(bench->link(), &ConnectSerial::receiveOneMsg, &console,
                     &ToolsDialog::receiveMsg);
    console.show();
    Camera_Cmd_Message_Typedef ack {};
    ack.cmd = 0x0B;
    ack.len = 4;
    for (int n = 0; n < console.lineCap(); ++n) {
        ack.data[0] = u8(n);
        console.receiveMsg(ack);
    }
    QCoreApplication::processEvents();
    // The frames the console was handed while the upgrade ran, both ways.
    int frames = 0;
    QObject::connect(bench->link(), &ConnectSerial::receiveOneMsg, &console,
                     [&frames](Camera_Cmd_Message_Typedef) { ++frames; });
    QObject::connect(getPackInstance(), &Utils::sendCmdMessage, &console,
                     [&frames](QByteArray) { ++frames; });
    pacedUpgrade(state, &console);
    state.counters["console_frames"] = frames;
}

void BM_UnpacedUpgrade(benchmark::State &state)
{
    const int imageBytes = int(state.range(0));
    if (!bench->load(imageBytes)) {
        state.SkipWithError("the file was refused");
        return;
    }
    double cpu = 0;
    double wall = 0;
    u32 blocks = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = BenchData::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        if (!bench->upgrade(false)) {
            state.SkipWithError("the upgrade failed");
            return;
        }
        const double elapsed = double(clock.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(elapsed);
        wall += elapsed;
        cpu += BenchData::cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
        blocks += bench->blocks();
    }
    state.counters["blocks_per_s"] = blocks / wall;
    state.counters["cpu_us_per_block"] = cpu * 1e6 / blocks;
}

BENCHMARK(BM_PacedUpgrade)->Arg(64 * 1024)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PacedUpgrade)->Arg(1024 * 1024)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PacedUpgradeConsoleOpen)->Arg(1024 * 1024)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_UnpacedUpgrade)->Arg(1024 * 1024)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The frame builder and the link write lines for every frame.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    Bench rig;
    if (!rig.ready()) {
        fprintf(stderr, "bench_upgrade: the emulated device did not connect\n");
        return 1;
    }
    bench = &rig;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
