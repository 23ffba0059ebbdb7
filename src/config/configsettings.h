#pragma once

#include <QString>
#include <QVariant>

// The application's settings live in "./configs.ini" (INI format, relative to
// the working directory). Every part of the program reads and writes them
// through these functions, so the file name and format are decided once.
//
// Secrets (passwords, sign-off codes, guard words) are never stored in the
// clear: only a salted PBKDF2-SHA256 hash is written, and a secret has no
// built-in value. A feature guarded by a secret that is not set refuses.
namespace OrvConfig {

QString filePath();

QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
// False when the file could not be written (read-only file or folder).
bool setValue(const QString &key, const QVariant &value);
bool contains(const QString &key);

bool hasSecret(const QString &key);
bool verifySecret(const QString &key, const QString &candidate);
// Stores the hash of `plain`; an empty text removes the secret.
bool setSecret(const QString &key, const QString &plain);

// The stored form of a secret, exposed for tests of the format.
QString hashSecret(const QString &plain, const QByteArray &salt, int iterations);

} // namespace OrvConfig
