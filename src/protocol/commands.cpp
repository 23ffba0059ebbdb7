/*
 * Generates the codec functions and their lookup tables from one catalogue, commands.def, by
 * including it three times under different macro definitions: function bodies first, then the
 * encoder table, then the decoder table. Each pass relies on commands.def dropping the macros at
 * its end and accepting that some are not defined, as the table passes define only their own kind.
 */
#include "protocol/commands.h"

#include "protocol/cameracmd.h"

u8 guiMode = 1;

// Every encoder is the codec core at a fixed length, every decoder the core's
// copy at a fixed size; the lengths never exceed the record, so the core's
// length refusal cannot trigger here.
#define ORV_ENCODER(command, name, function, length)                                       \
    void Cmd_##command##_##name##_Func##function##_Encode(Camera_Cmd_Message_Typedef *msg,  \
                                                          const u8 *payload)                \
    {                                                                                       \
        static_assert(length <= CAMERA_CMD_MAX_PAYLOAD, "request longer than a frame");     \
        Camera_CMD_Msg_Encode(msg, 0x##command, length, payload);                           \
    }
#define ORV_ENCODER_NO_FUNC(command, name, length)                                          \
    void Cmd_##command##_##name##_Encode(Camera_Cmd_Message_Typedef *msg, const u8 *payload) \
    {                                                                                       \
        static_assert(length <= CAMERA_CMD_MAX_PAYLOAD, "request longer than a frame");     \
        Camera_CMD_Msg_Encode(msg, 0x##command, length, payload);                           \
    }
// No length assertion is needed: for a size beyond the record, the core copies what the record
// holds and leaves the rest of `out` zero.
#define ORV_DECODER(command, name, function, size)                                         \
    void Cmd_##command##_##name##_Func##function##_Decode(const Camera_Cmd_Message_Typedef *msg, \
                                                          u8 *out)                          \
    {                                                                                       \
        Camera_CMD_Msg_Decode(msg, size, out);                                              \
    }
#include "protocol/commands.def"

// Arguments of # and ## are not macro-expanded, so the catalogue must give bare hexadecimal
// digits, not constants such as CMD_CAMERA: 14 becomes 0x14, which is 20 in decimal, and also the
// "14" in the function's name.
#define ORV_ENCODER(command, name, function, length)                                       \
    { 0x##command, true, 0x##function, "Cmd_" #command "_" #name "_Func" #function "_Encode", \
      length, &Cmd_##command##_##name##_Func##function##_Encode },
// The 0 for func is only a filler; it means something only where hasFunc is true.
#define ORV_ENCODER_NO_FUNC(command, name, length)                                          \
    { 0x##command, false, 0, "Cmd_" #command "_" #name "_Encode", length,                   \
      &Cmd_##command##_##name##_Encode },
const Camera_Cmd_Encoder_Entry Camera_Cmd_Encoders[] = {
#include "protocol/commands.def"
};
// The header declares the arrays without a size and they have no end marker, so the count must be
// taken here and loops must stop at it.
const std::size_t Camera_Cmd_Encoder_Count = sizeof(Camera_Cmd_Encoders) / sizeof(Camera_Cmd_Encoders[0]);

#define ORV_DECODER(command, name, function, size)                                         \
    { 0x##command, 0x##function, "Cmd_" #command "_" #name "_Func" #function "_Decode", size, \
      &Cmd_##command##_##name##_Func##function##_Decode },
const Camera_Cmd_Decoder_Entry Camera_Cmd_Decoders[] = {
#include "protocol/commands.def"
};
const std::size_t Camera_Cmd_Decoder_Count = sizeof(Camera_Cmd_Decoders) / sizeof(Camera_Cmd_Decoders[0]);
