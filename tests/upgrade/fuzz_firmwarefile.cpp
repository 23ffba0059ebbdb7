// libFuzzer target for the ".orv" reader: any bytes, read as a gimbal file
// and as a focus-motor file, never read past the input, and every image the
// reader calls valid lies within it.

#include "upgrade/firmwarefile.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact copy, so that AddressSanitizer catches a read one byte past.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(exact.get(), data, size);
    for (int descriptors : { 1, 7 }) {
        const OrvFirmwareFile::Contents contents =
            OrvFirmwareFile::read(exact.get(), qint64(size), descriptors);
        if (!contents.valid)
            continue;
        for (int k = 0; k < contents.descriptorCount; ++k) {
            const OrvFirmwareFile::Descriptor &d = contents.descriptors[k];
            if (d.present
                && (d.imageUnits == 0 || qint64(d.imageOffset) + d.imageSize() > qint64(size)))
                std::abort();
        }
    }
    return 0;
}
