#pragma once
// An image control of the point-of-sale screens, as the image loaders see it: they clear it,
// load it from a file, or hand it and take from it the picture it shows.

#include <QImage>
#include <QString>

class IPDVImageControl {
public:
    virtual ~IPDVImageControl() = default;

    virtual void Clear() = 0;
    virtual void LoadFromFile(const QString &pFileName) = 0;
    virtual QImage Picture() const = 0;
    virtual void SetPicture(const QImage &pPicture) = 0;
};
