#pragma once
// The avatar picture of a user without a photo, shared by the main window and the settings
// dialog and kept until the program ends. Fetching it is the integrations' work, which install
// the loader at start-up; the screens below them only ask, and show the guest picture until
// a picture arrives. A failed fetch leaves no picture and tells nobody.

#include <QImage>
#include <QObject>

#include <functional>

class TAvatarUsuario {
public:
    using TPronto = std::function<void(const QImage &pImagem)>;
    // Starts the fetch and returns at once; calls pPronto on the main thread with the picture
    // when one arrives, and only while pContexto lives.
    using TCarregador = std::function<void(QObject *pContexto, TPronto pPronto)>;

    TAvatarUsuario() = delete;

    static void InstalarCarregador(TCarregador pCarregador);
    // False, doing nothing, when no loader is installed; pPronto at once when the picture is
    // already here.
    static bool Carregar(QObject *pContexto, TPronto pPronto);
    // Null until a picture arrived.
    static QImage Imagem();
    // From any thread.
    static void Definir(const QImage &pImagem);
};
