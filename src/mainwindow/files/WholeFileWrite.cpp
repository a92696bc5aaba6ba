#include "mainwindow/files/WholeFileWrite.h"

#include <QFile>

bool FileWrite::writeWhole(const QString& name, const QByteArray& bytes, QString* reason)
{
    QFile file(name);
    // Unbuffered: each write reaches the system at once, so a refused one comes back with its
    // reason; a buffered flush would drop it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    // A disk that fills takes part of a write, and QFile gives that part's count without the
    // system's reason; only a write of the rest brings the reason back.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            *reason = file.errorString();
            return false;
        }
        written += step;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
