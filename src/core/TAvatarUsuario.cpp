#include "core/TAvatarUsuario.h"

#include <QMutex>

namespace {

struct TEstado {
    QMutex Lock;
    QImage Imagem;
    TAvatarUsuario::TCarregador Carregador;
};

TEstado &Estado()
{
    static TEstado estado;
    return estado;
}

} // namespace

void TAvatarUsuario::InstalarCarregador(TCarregador pCarregador)
{
    QMutexLocker locker(&Estado().Lock);
    Estado().Carregador = std::move(pCarregador);
}

bool TAvatarUsuario::Carregar(QObject *pContexto, TPronto pPronto)
{
    const QImage atual = Imagem();
    if (!atual.isNull()) {
        pPronto(atual);
        return true;
    }
    TCarregador carregador;
    {
        QMutexLocker locker(&Estado().Lock);
        carregador = Estado().Carregador;
    }
    if (!carregador)
        return false;
    carregador(pContexto, std::move(pPronto));
    return true;
}

QImage TAvatarUsuario::Imagem()
{
    QMutexLocker locker(&Estado().Lock);
    return Estado().Imagem;
}

void TAvatarUsuario::Definir(const QImage &pImagem)
{
    QMutexLocker locker(&Estado().Lock);
    Estado().Imagem = pImagem;
}
