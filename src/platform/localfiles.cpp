#include "platform/localfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

LocalItem LocalFiles::item(const QString &path)
{
    LocalItem item;
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return item;
    const QFileInfo info(path);
    item.found = true;
    item.path = QDir::cleanPath(info.absoluteFilePath());
    item.exists = info.exists();
    item.folder = info.isDir();
    item.parentFolder = QFileInfo(item.path).absolutePath();
    return item;
}

bool LocalFiles::open(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool LocalFiles::reveal(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

namespace {
LocalFiles realLocalFiles;
LocalFiles *currentLocalFiles = &realLocalFiles;
} // namespace

LocalFiles &localFiles()
{
    return *currentLocalFiles;
}

void setLocalFiles(LocalFiles *files)
{
    currentLocalFiles = files ? files : &realLocalFiles;
}

} // namespace platform
