// libFuzzer target for the frame parser. The input drives a stream of noise,
// well-formed device frames and damaged frames into one parser, and every
// byte's outcome is held against what the frame layer promises its receivers.
// Built without Qt from the record, check-byte and parser sources only.

#include "protocol/cameracmd.h"
#include "protocol/crc32.h"
#include "protocol/frameparser.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void violated(const char *what)
{
    std::fprintf(stderr, "frame parser invariant violated: %s\n", what);
    std::abort();
}

void require(bool condition, const char *what)
{
    if (!condition)
        violated(what);
}

bool isCleared(const Camera_Cmd_Message_Typedef &msg)
{
    static const Camera_Cmd_Message_Typedef zero = {};
    return std::memcmp(&msg, &zero, sizeof msg) == 0;
}

// What every receiver of an accepted record relies on.
void checkAcceptedRecord(const Camera_Cmd_Parse_Status_Typedef &status,
                         const Camera_Cmd_Message_Typedef &msg)
{
    require(msg.len <= CAMERA_CMD_MAX_PAYLOAD, "len over 300");
    require(msg.crc_data[0] == msg.cmd, "crc_data[0] is not cmd");
    require(msg.crc_data[1] + 256u * msg.crc_data[2] == msg.len, "length bytes are not len");
    for (u32 i = 0; i < msg.len; ++i)
        require(msg.data[i] == msg.crc_data[3 + i], "payload not repeated in crc_data");
    for (u32 i = msg.len; i < CAMERA_CMD_MAX_PAYLOAD; ++i)
        require(msg.data[i] == 0 && msg.crc_data[3 + i] == 0, "bytes past the payload not zero");
    require(msg.crc == u8(get_crc32(msg.crc_data, msg.len + 3u) & 0xFF), "check byte mismatch");
    require(msg.func == (msg.len ? msg.data[0] : 0), "func is not data[0]");
    require(status.count == msg.len + 6u, "count is not len + 6");
}

struct Parser
{
    Parser()
    {
        Camera_Cmd_Init_Parse_Status(&status);
        Camera_Cmd_Init_Message(&msg);
    }

    // Whether a frame starting with the next byte is sure to be found.
    bool atFrameBoundary() const { return status.state == WAIT_HEADER1 || status.result == PARSE_OK; }

    // Feeds one byte and checks the outcome; true when it completed a frame.
    bool feed(u8 byte)
    {
        Camera_Cmd_Parse_Char(byte, &status, &msg);
        require(status.state <= WAIT_CRC, "state out of range");
        require(status.result <= PARSE_OK, "result out of range");
        switch (status.result) {
        case PARSE_OK:
            checkAcceptedRecord(status, msg);
            return true;
        case PARSE_BUSY:
            require(status.count >= 1 && status.count <= CAMERA_CMD_MAX_PAYLOAD + 5, "count out of range");
            return false;
        default:
            require(isCleared(msg), "record not cleared after an error");
            require(status.state == WAIT_HEADER1 && status.count == 0, "no reset after an error");
            return false;
        }
    }

    Camera_Cmd_Parse_Status_Typedef status;
    Camera_Cmd_Message_Typedef msg;
};

std::vector<u8> deviceFrame(u8 cmd, const std::vector<u8> &payload)
{
    std::vector<u8> covered = { cmd, u8(payload.size() & 0xFF), u8(payload.size() >> 8) };
    covered.insert(covered.end(), payload.begin(), payload.end());
    std::vector<u8> frame = { FRAME_HEADER1, FRAME_HEADER2_FROM_DEVICE };
    frame.insert(frame.end(), covered.begin(), covered.end());
    frame.push_back(u8(get_crc32(covered.data(), u32(covered.size())) & 0xFF));
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    Parser parser;

    while (input.remaining_bytes() > 0) {
        const int kind = input.ConsumeIntegralInRange<int>(0, 3);
        if (kind == 0) {
            // Noise of any kind, headers and half frames included.
            for (u8 byte : input.ConsumeBytes<u8>(input.ConsumeIntegralInRange<size_t>(0, 64)))
                parser.feed(byte);
            continue;
        }
        if (kind == 3) {
            // A device header announcing any length, mostly around the limit,
            // followed by whatever comes: the length check guards the record.
            const u16 announced = input.ConsumeBool()
                ? input.ConsumeIntegralInRange<u16>(CAMERA_CMD_MAX_PAYLOAD - 2,
                                                    CAMERA_CMD_MAX_PAYLOAD + 8)
                : input.ConsumeIntegral<u16>();
            const u8 header[] = { FRAME_HEADER1, FRAME_HEADER2_FROM_DEVICE,
                                  input.ConsumeIntegral<u8>(), u8(announced & 0xFF),
                                  u8(announced >> 8) };
            for (u8 byte : header)
                parser.feed(byte);
            const size_t body = input.ConsumeIntegralInRange<size_t>(0, CAMERA_CMD_MAX_PAYLOAD + 10);
            for (size_t i = 0; i < body; ++i)
                parser.feed(input.ConsumeIntegral<u8>());
            continue;
        }

        const u8 cmd = input.ConsumeIntegral<u8>();
        std::vector<u8> payload = input.ConsumeBytes<u8>(
            input.ConsumeIntegralInRange<size_t>(0, CAMERA_CMD_MAX_PAYLOAD));
        std::vector<u8> frame = deviceFrame(cmd, payload);

        if (kind == 2) {
            // A damaged frame: only the invariants are checked.
            const size_t at = input.ConsumeIntegralInRange<size_t>(0, frame.size() - 1);
            frame[at] ^= input.ConsumeIntegralInRange<u8>(1, 255);
            for (u8 byte : frame)
                parser.feed(byte);
            continue;
        }

        const bool findable = parser.atFrameBoundary();
        int completed = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            const bool ok = parser.feed(frame[i]);
            if (findable)
                require(ok == (i + 1 == frame.size()), "frame not completed exactly at its last byte");
            completed += ok;
        }
        if (findable) {
            require(completed == 1, "frame missed");
            require(parser.msg.cmd == cmd && parser.msg.len == payload.size()
                        && (payload.empty()
                            || std::memcmp(parser.msg.data, payload.data(), payload.size()) == 0),
                    "frame found with other contents");
        }
    }
    return 0;
}
