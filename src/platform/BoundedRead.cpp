#include "platform/BoundedRead.h"

#include <QIODevice>
#include <algorithm>

QByteArray readAtMost(QIODevice &device, qint64 limit)
{
    const qint64 most = std::max<qint64>(limit, 0) + 1;
    const qint64 said = device.isSequential() ? device.bytesAvailable() : device.size() - device.pos();
    QByteArray bytes;
    bytes.resize(std::clamp<qint64>(said, 0, most));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled >= most)
                break;
            // Full as the device said: one byte tells whether it holds more (a file grown since, a
            // device that could not say), and only then does the buffer grow.
            char next = 0;
            if (device.read(&next, 1) != 1)
                break;
            bytes.resize(std::min<qint64>(most, std::max<qint64>(filled * 2, 64 * 1024)));
            bytes[filled++] = next;
            continue;
        }
        const qint64 got = device.read(bytes.data() + filled, bytes.size() - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    if (bytes.capacity() > filled + filled / 4 + 4096)
        bytes.squeeze();
    return bytes;
}
