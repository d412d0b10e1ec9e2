#pragma once
// Reading a file or device no further than a limit, in a buffer as large as what it holds.
#include <QByteArray>

class QIODevice;

// The device's bytes from where it stands, at most limit + 1 of them: one more than the limit tells
// the caller the device holds more than it allows. The buffer is sized by the bytes the device says
// it holds (a file's size), growing only for a device that cannot say, never by the limit alone.
QByteArray readAtMost(QIODevice &device, qint64 limit);
