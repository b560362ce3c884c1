#pragma once
// The random avatar of a user without a photo, from the public DiceBear avatar service: a PNG
// whose address is the installation setting "DICEBEAR_URL" ("%1" stands for the seed), saved
// as "Avatar/avatar.png" under the install folder and left as the shared avatar picture
// (TAvatarUsuario). A short time-out keeps a slow service from holding anything up; the
// loader it installs fetches on a worker thread.

#include <QObject>
#include <QString>

class TOtr_DiceBearAPI : public QObject {
    Q_OBJECT
public:
    explicit TOtr_DiceBearAPI(QObject *AOwner = nullptr);

    // Installs the background loader of the shared avatar picture.
    static void INICIALIZAR();
    // An empty seed draws a random one. Raises when the answer is not a PNG picture.
    void GetRandomAvatar(const QString &pSeed);
    static QString ArquivoAvatar();
};
