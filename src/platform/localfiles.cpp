#include "platform/localfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

LocalItem LocalFiles::item(const QString &path)
{
    LocalItem item;
    // A path into Qt's built-in resources (":/...") or any other virtual file system is no
    // local path, however absolute it looks.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isNativePath())
        return item;
    item.found = true;

    // The last name, after any closing separators; a closing separator asks for a folder.
    const QChar separator = u'/';
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == separator)
        --end;
    const bool folderAsked = end < path.size();
    const qsizetype cut = path.lastIndexOf(separator, end - 1);
    const QString name = path.mid(cut + 1, end - cut - 1);

    // The folder part goes through the file system (links and ".." as the system follows
    // them); the last name is kept as it is, unless it is a step itself ("." or "..") or
    // there is none (the root).
    if (name.isEmpty() || name == u"." || name == u"..") {
        item.path = QFileInfo(path.left(end)).canonicalFilePath();
    } else {
        const QString folder = QFileInfo(path.left(cut + 1)).canonicalFilePath();
        if (!folder.isEmpty())
            item.path = folder + (folder.endsWith(separator) ? QString() : separator) + name;
    }
    if (item.path.isEmpty())
        return item; // the folder part leads nowhere

    const QFileInfo info(item.path);
    item.folder = info.isDir();
    item.exists = info.exists() && (item.folder || !folderAsked);
    item.parentFolder = info.path();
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
