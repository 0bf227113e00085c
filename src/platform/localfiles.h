#pragma once
// Items of the local file system for the result lists: finding an item by the path a catalog
// recorded, opening a file with its application and showing a folder in the file manager.
// One replaceable service, so tests record the launches instead of starting applications.
#include <QString>
#include <QStringList>

namespace platform {

// What the file system holds at a path.
struct LocalItem
{
    bool found = false; // the path is an absolute path on the local file system
    bool exists = false;
    bool folder = false;
    QString path; // the item as the file system resolves it; empty when its folder is not there
    QString parentFolder; // the folder that holds the item

    // The folder the file manager shows for the item: the item itself when it is a
    // folder, else the folder that holds it.
    QString shownFolder() const { return folder ? path : parentFolder; }
};

class LocalFiles
{
public:
    virtual ~LocalFiles() = default;
    // Only an absolute local path counts as found; a relative one is never resolved against
    // the working folder, and a path into the program's resources is none. The folder part is
    // resolved through the file system (links and ".." as the system follows them), the last
    // name kept as written: the one path to check, open and show. Nothing is cleaned as text.
    virtual LocalItem item(const QString &path);
    // Opens the item with the application the desktop associates with it. False when that
    // could not be done.
    virtual bool open(const QString &path);
    // Has the file manager show the folder. False when that could not be done.
    virtual bool reveal(const QString &folder);
};

LocalFiles &localFiles();
// Installs a service (not owned); nullptr restores the real one.
void setLocalFiles(LocalFiles *files);

} // namespace platform
