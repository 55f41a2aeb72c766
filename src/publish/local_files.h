#pragma once
// Writing the files publishing makes (downloads, sites.def, stripped copies):
// whole, through a temporary file renamed over the target, so a failure never
// leaves a half-written file and keeps the old one.

#include <QByteArray>
#include <QString>

namespace vt {

// False (with a reason in error) when the file could not be written.
bool WriteLocalFile(const QString& path, const QByteArray& data, QString* error = nullptr);

}  // namespace vt
