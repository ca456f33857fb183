/*
 * Answers the header's pictures with icons kept in the caller's store, one for each orientation
 * and section, so each paint draws the same icon.
 */
#include "kept_header_icons_model.h"

#include <QPixmap>

KeptHeaderIconsModel::KeptHeaderIconsModel(Store& kept)
    : kept_(kept)
{
}

QVariant KeptHeaderIconsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    QVariant answer = QIdentityProxyModel::headerData(section, orientation, role);
    // Every other role, and any picture that is not a QImage, passes through unchanged.
    if (role != Qt::DecorationRole || answer.typeId() != QMetaType::QImage)
        return answer;
    const QImage image = answer.value<QImage>();
    KeptIcon& kept = kept_[{orientation, section}];
    // A new icon only for a new entry or a changed image; otherwise the kept icon is returned.
    if (kept.icon.isNull() || kept.image != image)
        kept = {image, QIcon(QPixmap::fromImage(image))};
    return kept.icon;
}
