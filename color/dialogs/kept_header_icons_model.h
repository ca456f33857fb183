#pragma once

#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>

#include <map>
#include <utility>

// A model seen unchanged, but for its header's pictures, which are drawn through kept icons.
//
// Qt's file system model answers each ask for its header's picture with a new image, and the file
// dialog's list header asks on every paint. Qt's pixmap cache keeps what an icon drew under a key of
// that very icon, so every paint of every file dialog left a picture and its key behind for good.
// With one kept icon for each picture, each paint finds what the last one drew. The icons live in a
// store of the caller's, to be shared by the models of the dialogs made one after another.
class KeptHeaderIconsModel : public QIdentityProxyModel {
public:
    struct KeptIcon {
        QImage image;
        QIcon icon;
    };
    // By the orientation and the section of the header.
    using Store = std::map<std::pair<Qt::Orientation, int>, KeptIcon>;

    explicit KeptHeaderIconsModel(Store& kept);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Store& kept_;
};
