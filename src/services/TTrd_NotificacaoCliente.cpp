#include "services/TTrd_NotificacaoCliente.h"

#include "core/TPN_Versao.h"

using namespace Qt::StringLiterals;

TTrd_NotificacaoCliente::TTrd_NotificacaoCliente()
    : TTrd_Trabalhador(u"TTrd_NotificacaoCliente"_s)
{
}

QStringList TTrd_NotificacaoCliente::ProdutosCliente()
{
    return ListaConfigurada(u"NOTIFICACAO_PRODUTOS_CLIENTE"_s, QString());
}

bool TTrd_NotificacaoCliente::ProdutoCliente(const QString &pCodigo)
{
    return ProdutosCliente().contains(pCodigo);
}

void TTrd_NotificacaoCliente::Execute()
{
    while (!PedidoParar()) {
        int espera = kCicloMs;
        try {
            Ciclo();
        } catch (const std::exception &E) {
            Reportar(E);
            espera = kCicloAposErroMs;
        }
        Desconectar();
        if (PedidoParar() || !Aguarda(espera))
            return;
    }
}

void TTrd_NotificacaoCliente::Ciclo()
{
    Conectar();
    if (!Aguarda(kEsperaAntesMs))
        return;
    if (!ProdutoCliente(TPN_Versao::GetCurrentVersionInformation().InternalName))
        Parar();
}
