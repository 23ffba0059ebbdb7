// Throughput of the frame parser and of the check byte, in bytes per second.
// The serial link runs at 115200 baud, 8N1: 11,520 bytes a second at most.

#include "protocol/cameracmd.h"
#include "protocol/crc32.h"
#include "protocol/frameparser.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<u8> deviceFrame(u8 cmd, int payloadSize)
{
    std::vector<u8> covered = { cmd, u8(payloadSize & 0xFF), u8(payloadSize >> 8) };
    for (int i = 0; i < payloadSize; ++i)
        covered.push_back(u8(i * 31 + 7));
    std::vector<u8> frame = { FRAME_HEADER1, FRAME_HEADER2_FROM_DEVICE };
    frame.insert(frame.end(), covered.begin(), covered.end());
    frame.push_back(u8(get_crc32(covered.data(), u32(covered.size())) & 0xFF));
    return frame;
}

// A read's worth of frames of one payload size, back to back.
std::vector<u8> frameStream(int payloadSize)
{
    std::vector<u8> stream;
    while (stream.size() < 64 * 1024) {
        const std::vector<u8> frame = deviceFrame(0x0B, payloadSize);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

void BM_ParseFrames(benchmark::State &state)
{
    const std::vector<u8> stream = frameStream(int(state.range(0)));
    Camera_Cmd_Parse_Status_Typedef status;
    Camera_Cmd_Message_Typedef msg;
    Camera_Cmd_Init_Parse_Status(&status);
    Camera_Cmd_Init_Message(&msg);
    std::size_t frames = 0;
    for (auto _ : state) {
        for (u8 byte : stream) {
            Camera_Cmd_Parse_Char(byte, &status, &msg);
            frames += status.result == PARSE_OK;
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
// The connect reply, the monitor report, the boot-loader block and the
// largest frame the parser accepts.
BENCHMARK(BM_ParseFrames)->Arg(8)->Arg(86)->Arg(262)->Arg(300);

void BM_CheckByte(benchmark::State &state)
{
    std::vector<u8> covered(std::size_t(state.range(0)));
    for (std::size_t i = 0; i < covered.size(); ++i)
        covered[i] = u8(i * 13 + 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(get_crc32(covered.data(), u32(covered.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(covered.size()));
}
// The covered bytes of the same frames.
BENCHMARK(BM_CheckByte)->Arg(11)->Arg(89)->Arg(265)->Arg(303);

} // namespace

BENCHMARK_MAIN();
