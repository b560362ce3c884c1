#pragma once
// The Google account as the settings dialogs of the shell show it: linked or not, link,
// profile and unlink. The Google client of the integrations installs the operations at
// start-up; without them the account is never linked and linking fails.

#include <QImage>
#include <QString>

#include <functional>

struct TPerfilGoogle {
    QString Nome;
    QString Email;
    QImage Foto;
};

class TContaGoogleSink {
public:
    struct TOperacoes {
        std::function<bool(int pUsuario)> UsuarioVinculado;
        // Links the user's account, with the progress window; true on success.
        std::function<bool(int pUsuario)> Vincular;
        std::function<bool(TPerfilGoogle &pPerfil)> LoadPerfil;
        std::function<void()> Deslogar;
    };

    TContaGoogleSink() = delete;

    static void Instalar(TOperacoes pOperacoes);
    static bool UsuarioVinculado(int pUsuario);
    static bool Vincular(int pUsuario);
    static bool LoadPerfil(TPerfilGoogle &pPerfil);
    static void Deslogar();
};
