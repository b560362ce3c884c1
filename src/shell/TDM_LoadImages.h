#pragma once
// The shared image module of the screens: the few pictures several screens show. Screens
// copy what a getter returns; they never change it.

#include <QImage>
#include <QList>
#include <QObject>

class TDM_LoadImages : public QObject {
    Q_OBJECT

public:
    explicit TDM_LoadImages(QObject *AOwner = nullptr);
    ~TDM_LoadImages() override;

    // Creates the module; a creation that raises a std::exception is tried once more, and a
    // second failure (or any other exception) propagates.
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static TDM_LoadImages *Instancia();

    // The "add" glyph of combo-box entries that create a record (15 x 15, with alpha).
    const QImage &getImagemAdd() const;
    // The magnifiers of dashboard search fields, as 24-bit bitmaps (17 x 13 and 22 x 22).
    const QImage &getImagemLupaDashboard2() const;
    const QImage &getImagemLupaGrandeDashboard2() const;
    // The picture of a user without a photo (900 x 900).
    const QImage &getNoImageGuest() const;
    // The vertical advertising pictures of the login screen; pIndex 0 to 3, any other index
    // throws std::out_of_range.
    const QImage &getPropagandaVertical(int pIndex) const;

private:
    QImage FImagemAdd;
    QImage FLupaDashboard2;
    QImage FLupaGrandeDashboard2;
    QImage FSemImagemGuest;
    QList<QImage> FPropagandaVertical;
};
