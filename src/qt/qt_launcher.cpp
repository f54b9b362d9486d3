/*
 * Turns a launch request into a detached process. The program path, arguments and variable values
 * are decoded with the local file encoding, and the request's variables are laid over the system
 * environment. The result is an empty string on success, or a message saying why the start failed.
 */
#include "qt/qt_launcher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include "qt/qt_text.h"

namespace brevane::qt {

std::string QtProcessLauncher::start(const tk::LaunchRequest& request) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(request.program));
    const QFileInfo info(path);
    // QProcess only says "failed to start"; these say why.
    if (request.program.empty() || !info.exists()) return std::strerror(ENOENT);
    if (info.isDir()) return std::strerror(EISDIR);
#ifndef Q_OS_WIN
    // Outside Windows, a file without execute permission is refused before any start is tried.
    if (!info.isExecutable()) return std::strerror(EACCES);
#endif
    QStringList arguments;
    for (const std::string& argument : request.arguments)
        arguments << QFile::decodeName(QByteArray::fromStdString(argument));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : request.environment)
        environment.insert(QString::fromStdString(name), QFile::decodeName(QByteArray::fromStdString(value)));
    // The local QProcess only carries the settings, and startDetached leaves the child running on
    // its own.
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    if (!process.startDetached()) return fromQt(process.errorString());
    return {};
}

} // namespace brevane::qt
