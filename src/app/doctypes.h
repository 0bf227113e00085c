#pragma once
// The four document types a main window accepts drops of (drops change nothing).
#include <QList>
#include <QString>
#include <QStringList>

struct FileType
{
    QString name;
    QStringList extensions;
    QString typeCode;
    QString creatorCode;
};

namespace FileTypes {
const FileType &pQuillariumDatabase();
const FileType &pSpecialAny();
const FileType &pSpecialDisk();
const FileType &pSpecialFolder();
// In declaration order.
QList<FileType> all();
} // namespace FileTypes

class QMimeData;
// A drop of local files, folders or disks: the kinds a main window accepts.
bool acceptsDocumentDrop(const QMimeData *mime);
