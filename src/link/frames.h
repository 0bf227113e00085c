#pragma once
// Request frames: fields joined by "]':'[", nothing escaped, no terminator.
#include <QString>
#include <QStringList>

namespace gfs {

inline const QString kFrameSeparator = QStringLiteral("]':'[");
inline const QString kFrameMark = QStringLiteral("QuIl");

// The fields joined by the separator; an empty last field leaves the frame ending in it.
QString composeFrame(const QStringList &fields);

// "QuIl]':'[quil-ping]':'[LOCAL]':'[USER]':'[]':'[]':'[]':'[" and its getlist twin.
QString pingFrame(const QString &localAddress, const QString &user);
QString getlistFrame(const QString &localAddress, const QString &user);

// The tab id of a search or browse frame (field 8); empty when the frame has none.
QString frameTabId(const QString &frame);

} // namespace gfs
