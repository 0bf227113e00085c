/*
 * Each document type is a function-local static built on its first call, so the references
 * returned stay valid for the whole run. all() copies the four of them in declaration order.
 * acceptsDocumentDrop looks only at URLs, never at file contents or the file types.
 */
#include "app/doctypes.h"

namespace FileTypes {

const FileType &pQuillariumDatabase()
{
    static const FileType t { QStringLiteral("Quillarium database"), { QStringLiteral(".qil") },
        QStringLiteral("BINA"), QStringLiteral("QuIl") };
    return t;
}

const FileType &pSpecialAny()
{
    static const FileType t { QStringLiteral("special/any"), {}, QStringLiteral("????"),
        QStringLiteral("????") };
    return t;
}

const FileType &pSpecialDisk()
{
    static const FileType t { QStringLiteral("special/disk"), {}, QStringLiteral("disk"),
        QStringLiteral("MACS") };
    return t;
}

const FileType &pSpecialFolder()
{
    static const FileType t { QStringLiteral("special/folder"), {}, QStringLiteral("fold"),
        QStringLiteral("MACS") };
    return t;
}

QList<FileType> all()
{
    return { pQuillariumDatabase(), pSpecialAny(), pSpecialDisk(), pSpecialFolder() };
}

} // namespace FileTypes

#include <QMimeData>
#include <QUrl>

// A null or URL-less drop is refused. A single non-local URL refuses the whole drop, and an empty
// URL list is refused as well.
bool acceptsDocumentDrop(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls)
        if (!url.isLocalFile())
            return false;
    return !urls.isEmpty();
}
