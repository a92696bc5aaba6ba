#pragma once

#include "resources/LibraryImage.h"
#include "support/Singleton.h"

#include <QImage>
#include <QLabel>
#include <QString>

namespace ResourceImages {

// The image of a lamp ("Led" group) or check ("ReportStatus" group) whose file is named so, as
// the resources hold it; null when none is.
inline QImage resourceImage(bool led, const QString& name)
{
    const LibraryImage* images = Pattern::Singleton<LibraryImage>::Instance();
    for (int index = 0; index < 6; ++index) {
        const QString path = QString::fromStdString(led ? images->getLedIconPath(0, index)
                                                        : images->getReportStatusIconPath(index));
        if (path.contains('/' + name + '.'))
            return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }
    return QImage();
}

inline QImage shownImage(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The names of the three marks of a system check, and of a lamp whose slot is not reported.
const QString CheckPassed = QStringLiteral("0.Good");
const QString CheckFailed = QStringLiteral("1.Failed");
const QString NotKnown = QStringLiteral("2.Unknown");
const QString LampNotKnown = QStringLiteral("Unknown");

} // namespace ResourceImages
