#pragma once

#include <QByteArray>
#include <QString>

namespace FileWrite {

// Writes the bytes to the named file in place of what it held. False, with *reason the
// system's text, when the file could not be opened, written whole or closed; whatever was
// written stays in the file.
[[nodiscard]] bool writeWhole(const QString& name, const QByteArray& bytes, QString* reason);

} // namespace FileWrite
